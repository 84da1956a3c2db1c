#!/usr/bin/env bash
# Builds the resource tree twice from scratch and once more over the first: the two fresh trees must be
# byte for byte the same, and the third run must write nothing.
#   reproducible.sh RESGEN CONTENT_DIR WORK_DIR
set -euo pipefail
resgen=$1 content=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
"$resgen" --content "$content" --out "$work/a" --jobs 8 >/dev/null
"$resgen" --content "$content" --out "$work/b" --jobs 8 >/dev/null
if ! diff -r "$work/a" "$work/b" >"$work/diff.txt"; then
  echo "two builds from the same sources differ:"
  head -20 "$work/diff.txt"
  exit 1
fi
again=$("$resgen" --content "$content" --out "$work/a" --jobs 8)
echo "$again"
case "$again" in
  "resgen: 0 files written (0 jobs)"*) ;;
  *) echo "an unchanged source regenerated files"; exit 1 ;;
esac
rm -rf "$work"
