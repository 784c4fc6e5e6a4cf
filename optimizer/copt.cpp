// copt: the optimizer of the toolchain.
//
//   copt [-s|-v] RULES < in.asm > out.asm
//
// First each function the compiler wrote is rewritten with a model of what
// its code means (see functions.h); then the lines are rewritten by the rules
// of the file RULES (rules.h), again and again until no rule matches; then
// operations with constant operands are written in line (operations.h), the
// jumps straightened and loops turned (jumps.h), and the rules run again.
// Then a word of the frame goes to DE where it can (frameword.h), switches
// over bytes get their own tables (switches.h), functions take their last
// argument in HL (functions.h, arguments.h) and the rules run once more;
// the frames lose the places of locals now in registers (arguments.h);
// last, the jumps that surely reach are written short.
#include "arguments.h"
#include "asmline.h"
#include "frameword.h"
#include "functions.h"
#include "jumps.h"
#include "operations.h"
#include "rules.h"
#include "switches.h"

#include "hostio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Bounds on what is read: far beyond any program a calculator holds.
constexpr size_t kMaxRules = 1 << 20;
constexpr size_t kMaxInput = 16 << 20;

const char *kVersion = "copt 2.0";

void usage(std::FILE *f) {
  std::fputs("usage: copt [-s|-v] RULES < input.asm > output.asm\n"
             "Optimizer for the assembly the TI-83/TI-86 C compiler writes: rewrites\n"
             "each function it understands, then applies the rules of the file RULES\n"
             "until none applies.\n"
             "  -s         tell on standard error how often each rule was applied\n"
             "  -v         the same, and what was done to each function\n"
             "  --help     this text\n"
             "  --version  the version\n"
             "Exit status: 0 done, 1 the input cannot be read or the output written,\n"
             "2 bad usage or a bad rules file.\n",
             f);
}

// Reads standard input whole: a directory is refused, and at most `limit`
// bytes are taken from anything (a pipe, a device, a file).
bool readInput(std::string &text, std::string &why) {
  struct stat st;
  if (fstat(0, &st) == 0 && S_ISDIR(st.st_mode)) {
    why = "is a directory";
    return false;
  }
  char buf[1 << 16];
  while (true) {
    ssize_t n = read(0, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = std::strerror(errno);
      return false;
    }
    if (n == 0) return true;
    if (text.size() + static_cast<size_t>(n) > kMaxInput) {
      why = "is larger than " + std::to_string(kMaxInput >> 20) + " MiB";
      return false;
    }
    text.append(buf, static_cast<size_t>(n));
  }
}

} // namespace

int main(int argc, char **argv) {
  bool stats = false, verbose = false;
  if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
    usage(stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n", kVersion);
    return 0;
  }
  if (argc == 3 && (std::strcmp(argv[1], "-s") == 0 || std::strcmp(argv[1], "-v") == 0)) {
    stats = true;
    verbose = argv[1][1] == 'v';
    --argc;
    ++argv;
  }
  if (argc != 2 || argv[1][0] == '\0' || (argv[1][0] == '-' && argv[1][1] != '\0')) {
    usage(stderr);
    return 2;
  }
  std::string rulesText;
  hostio::ReadStatus status = hostio::read_file(argv[1], kMaxRules, rulesText);
  if (status != hostio::ReadStatus::ok) {
    std::string why = status == hostio::ReadStatus::cannot_open ? std::strerror(errno)
                      : status == hostio::ReadStatus::too_large
                          ? "is larger than " + std::to_string(kMaxRules >> 20) + " MiB"
                          : hostio::describe(status);
    std::fprintf(stderr, "copt: cannot read the rules file %s: %s\n", argv[1], why.c_str());
    return 2;
  }
  std::vector<copt::Rule> rules;
  try {
    rules = copt::readRules(rulesText);
  } catch (const copt::RuleError &e) {
    std::fprintf(stderr, "%s:%d: error: %s\n", argv[1], e.line, e.msg.c_str());
    return 2;
  }

  std::string text, why;
  if (!readInput(text, why)) {
    std::fprintf(stderr, "copt: cannot read the input: %s\n", why.c_str());
    return 1;
  }
  std::vector<std::string> lines;
  bool finalNewline = !text.empty() && text.back() == '\n';
  for (size_t p = 0; p < text.size();) {
    size_t q = text.find('\n', p);
    if (q == std::string::npos) q = text.size();
    lines.push_back(text.substr(p, q - p));
    p = q + 1;
  }
  text.clear();

  copt::FunctionReport report;
  copt::optimizeFunctions(lines, report);
  copt::setCallsIgnoringA(report.ignoresA);
  std::map<std::string, size_t> used;
  // The rules of the first phase, then the constant operations written in
  // line (the routines' calls still whole) and the jumps straightened, then
  // all the rules; a few rounds take nearly all there is.
  std::vector<copt::Rule> early;
  for (const copt::Rule &r : rules)
    if (r.phase == 0) early.push_back(r);
  bool finished = copt::rewriteByRules(lines, early, used);
  for (int round = 0; round < 2 && finished; ++round) {
    size_t inlined = copt::inlineConstantOperations(lines) + copt::popConstantsIntoDE(lines) +
                     copt::popsIntoDE(lines);
    size_t jumps = copt::straightenJumps(lines) + copt::placeBlocks(lines);
    // Loops turned until none is left (an inner loop waits for the one
    // around it), with a bound.
    size_t loops = 0;
    for (size_t turned = 1, k = 0; turned && k < 8; ++k) loops += turned = copt::rotateLoops(lines);
    if (loops) used["(loops turned)"] += loops;
    if (loops) jumps += copt::straightenJumps(lines) + copt::placeBlocks(lines);
    jumps += loops;
    if (inlined) used["(constant operations in line)"] += inlined;
    if (jumps) used["(jumps straightened)"] += jumps;
    if (round > 0 && !inlined && !jumps) break;
    finished = copt::rewriteByRules(lines, rules, used);
  }
  if (size_t n = finished ? copt::keepFrameWordInDE(lines, report.keepsBC) : 0) {
    used["(a word of the frame kept in DE)"] += n;
    finished = copt::rewriteByRules(lines, rules, used);
  }
  if (!finished) std::fprintf(stderr, "copt: warning: the rules kept rewriting; stopped\n");
  if (size_t n = copt::byteSwitches(lines, report.keepsBC)) used["(switches over bytes)"] += n;
  if (size_t n = copt::takeLastArgumentFromHL(lines, report))
    used["(last argument taken from HL)"] += n;
  if (size_t n = copt::passLastArgumentInHL(lines, report)) {
    used["(last argument passed in HL)"] += n;
    copt::rewriteByRules(lines, rules, used);
  }
  if (size_t n = copt::compactFrames(lines, report)) used["(frames packed)"] += n;
  if (size_t n = copt::topOfStackWords(lines, report)) {
    used["(words reached at the top of the stack)"] += n;
    copt::rewriteByRules(lines, rules, used);
  }
  copt::keepBCAcrossRoutines(lines, report);
  // Last, since the rules and the passes above know only `jp`.
  if (size_t shortened = copt::shortenJumps(lines)) used["(jumps made short)"] += shortened;
  if (verbose)
    for (const std::string &l : report.lines) std::fprintf(stderr, "%s\n", l.c_str());
  if (stats)
    for (const auto &[name, n] : used) std::fprintf(stderr, "%zu\t%s\n", n, name.c_str());
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    out += lines[i];
    if (i + 1 < lines.size() || finalNewline) out += '\n';
  }
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "copt: cannot write the output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}
