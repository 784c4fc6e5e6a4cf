#!/usr/bin/env bash
# Code size and T-states of the example and end-to-end programs, built for the
# TI-86 and the TI-83 with and without the peephole optimizer copt, and the
# totals. The two builds of every program must also give the same results.
# usage: bench/optimizer.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: optimizer.sh BUILD_DIR}" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
for t in drav tiasm tirun copt; do
  [ -x "$build/bin/$t" ] || { echo "optimizer.sh: $build/bin/$t not built" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$top/tests/optimizer/same_results.py" --report --opts "" \
  --drav "$build/bin/drav" --tiasm "$build/bin/tiasm" --tirun "$build/bin/tirun" \
  --copt "$build/bin/copt" --rules "$top/optimizer/RULES" --runtime "$top/runtime" --work "$work" \
  "$top/examples" "$top/tests/e2e/cases"
