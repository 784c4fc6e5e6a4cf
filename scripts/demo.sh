#!/usr/bin/env bash
# The main job, as a user does it: examples/hello.c is put into the toolchain
# folder, built there with `./velk -c86 hello.c` and `./velk -c83 hello.c`,
# and each program file is run in the emulator, showing the screen.
# The work happens in a temporary copy of <build>/toolchain, which is left
# as the build laid it out.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
case $build in /*) ;; *) build="$top/$build" ;; esac
toolchain="$build/toolchain"
tirun="$build/bin/tirun"
for f in "$toolchain/velk" "$toolchain/VELK.INI" "$tirun"; do
  [ -e "$f" ] || { echo "demo: $f is missing; build first (make build)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A real copy: velk works only in the folder that holds its own binary.
cp -R "$toolchain" "$work/toolchain"
cp "$top/examples/hello.c" "$work/toolchain/"
cd "$work/toolchain"
for model in 86 83; do
  echo "== TI-$model: ./velk -c$model hello.c"
  ./velk "-c$model" hello.c
  echo
  [ -f "hello.${model}p" ] || { echo "demo: velk made no hello.${model}p" >&2; exit 1; }
  echo "== tirun --screen hello.${model}p"
  "$tirun" --screen "hello.${model}p"
  echo
done
