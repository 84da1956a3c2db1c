#!/usr/bin/env bash
# Builds the resource tree from scratch and compares it byte for byte with the build's own tree (made step by
# step, build after build), or, with no such tree, with a second tree built from scratch; then runs once more
# over the fresh tree, which must write nothing.
#   reproducible.sh RESGEN CONTENT_DIR WORK_DIR [BUILT_TREE]
set -euo pipefail
resgen=$1 content=$2 work=$3 built=${4:-}
rm -rf "$work"
mkdir -p "$work"
"$resgen" --content "$content" --out "$work/a" --jobs 8 >/dev/null
if [ -z "$built" ]; then
  built="$work/b"
  "$resgen" --content "$content" --out "$built" --jobs 8 >/dev/null
fi
if ! diff -r "$work/a" "$built" >"$work/diff.txt"; then
  echo "a fresh build and $built differ:"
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
