#!/usr/bin/env bash
# The whole chain per source file: `./velk -cNN FILE.c` run end to end
# (dcpp, drav, copt, tiasm, lupren or devpac83) in a copy of the toolchain
# folder, on every example program, for both calculators with and without
# -noopt. Prints the wall time of each build in milliseconds (best of 10)
# and the totals. Sizes and T-states with and without the optimizer are
# bench/optimizer.sh's.
# usage: bench/chain.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: chain.sh BUILD_DIR}" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$build/toolchain/velk" ] || { echo "chain.sh: $build/toolchain/velk not laid out" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A real copy: velk works only in the folder that holds its own binary.
cp -R "$build/toolchain" "$work/toolchain"
python3 - "$work/toolchain" "$top/examples" <<'PY'
import os, shutil, subprocess, sys, time
tc, examples = sys.argv[1], sys.argv[2]
RUNS = 10
columns = [("TI-86", ["-c86"], "86p"), ("TI-86 -noopt", ["-c86", "-noopt"], "86p"),
           ("TI-83", ["-c83"], "83p"), ("TI-83 -noopt", ["-c83", "-noopt"], "83p")]
rows = []
for f in sorted(os.listdir(examples)):
    if not f.endswith(".c"):
        continue
    shutil.copy(os.path.join(examples, f), os.path.join(tc, f))
    with open(os.path.join(tc, f)) as fh:
        lines = sum(1 for _ in fh)
    times = []
    for _, opts, ext in columns:
        best = None
        for _ in range(RUNS):
            t0 = time.perf_counter()
            p = subprocess.run(["./velk", "-nologo"] + opts + [f], cwd=tc, capture_output=True)
            t = time.perf_counter() - t0
            prog = os.path.join(tc, f[:-2] + "." + ext)
            if p.returncode != 0 or not os.path.exists(prog):
                sys.stdout.write((p.stdout + p.stderr).decode("latin-1")[:2000])
                sys.exit("chain.sh: velk %s %s failed with status %d" % (" ".join(opts), f, p.returncode))
            os.remove(prog)
            best = t if best is None else min(best, t)
        times.append(best)
    os.remove(os.path.join(tc, f))
    rows.append((f, lines, times))
head = "%-12s %6s" % ("program", "lines") + "".join(" %13s" % c[0] for c in columns)
print("velk end to end, milliseconds per build (best of %d)" % RUNS)
print(head)
print("-" * len(head))
for f, lines, times in rows:
    print("%-12s %6d" % (f, lines) + "".join(" %13.1f" % (t * 1000) for t in times))
print("-" * len(head))
print("%-12s %6d" % ("total", sum(r[1] for r in rows)) +
      "".join(" %13.1f" % (sum(r[2][i] for r in rows) * 1000) for i in range(len(columns))))
PY
