#!/usr/bin/env bash
# The main job: compile examples/hello.c for the TI-86 and the TI-83,
# assemble it, package it and run it in the emulator, showing the screen.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
bin="$top/$build/bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/examples/hello.c" "$top"/runtime/{asm86c.h,asm83c.h,0CRTZ80.ASM,calc.h} "$work/"
cd "$work"
for model in 86 83; do
  echo "== TI-$model: drav -mTI$model hello.c, tiasm, $([ $model = 86 ] && echo lupren || echo devpac83), tirun"
  "$bin/drav" "-mTI$model" hello.c > drav.log 2>&1 || { cat drav.log; exit 1; }
  if [ $model = 86 ]; then
    "$bin/tiasm" -t80 -b hello.asm hello
    "$bin/lupren" hello > /dev/null
  else
    "$bin/tiasm" -t80 -b hello.asm hello.bin
    "$bin/devpac83" hello > /dev/null
  fi
  "$bin/tirun" --screen --stats "hello.${model}p" 2>&1
  echo
done
