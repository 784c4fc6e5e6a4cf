#!/usr/bin/env bash
# Runs every benchmark under bench/ against the given build.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
for b in "$top"/bench/*.sh; do
  [ -e "$b" ] || continue
  echo "== $(basename "$b" .sh)"
  bash "$b" "$top/$build"
done
