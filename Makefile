# The two commands of the README: `make demo` and `make test`.
JOBS ?= 2
BUILD := build
SANBUILD := build-san
FUZZBUILD := build-fuzz
FUZZ_MINUTES ?= 10
FUZZ_TARGETS ?=

.PHONY: all deps build demo test test-fast bench install clean format fuzz

all: build

deps:
	@./scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

demo: build
	@./scripts/demo.sh $(BUILD)

# Every test, once in the normal build and once under ASan and UBSan.
test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON >/dev/null
	cmake --build $(SANBUILD) -j$(JOBS)
	cd $(SANBUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# The normal build only.
test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: build
	@./scripts/bench.sh $(BUILD)

# The toolchain as users get it (build/toolchain: velk and its programs,
# tirun, the README and the examples) copied to PREFIX. Building with it
# needs no write access there.
install:
	@test -n "$(PREFIX)" || { echo "usage: make install PREFIX=/path/to/folder"; exit 1; }
	@$(MAKE) --no-print-directory build
	cmake --install $(BUILD) --prefix "$(PREFIX)" --component toolchain
	@echo "installed; put $(PREFIX) on your PATH and run velk -c86 game.c in any folder"

# AFL++ on every program (FUZZ_MINUTES each, two at a time; FUZZ_TARGETS to
# choose), built with afl-clang-fast and the sanitizers; the minimised corpus
# is saved in fuzz/corpus/, new crashes and hangs in fuzz/findings/.
fuzz:
	@./scripts/deps.sh afl++ clang
	CC=afl-clang-fast CXX=afl-clang-fast++ cmake -S . -B $(FUZZBUILD) -DCMAKE_BUILD_TYPE=Release -DSANITIZE=ON >/dev/null
	cmake --build $(FUZZBUILD) -j$(JOBS) --target drav dcpp tiasm copt tirun lupren devpac83 velk
	python3 fuzz/fuzz.py run --build $(FUZZBUILD) --minutes $(FUZZ_MINUTES) --jobs 2 $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD) $(SANBUILD) $(FUZZBUILD)

# The house style (.clang-format) applied to every C++ source; the C headers
# under runtime/ and tests/ are calculator code and test fixtures, kept as written.
format:
	git -c core.quotePath=false ls-files '*.cpp' '*.h' '*.hpp' | grep -v -E '^(runtime|tests)/.*\.h$$' | xargs clang-format -i
