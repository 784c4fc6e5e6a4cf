#!/usr/bin/env bash
# The main job: compile examples/hello.c for the TI-86 and show the result.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/examples/hello.c" "$work/"
cd "$work"
"$top/$build/bin/drav" -mTI86 hello.c
cat hello.asm
