#!/usr/bin/env bash
# Benchmark: the whole resource tree built from scratch with 8 jobs must take less than two minutes.
#   full-tree.sh RESGEN CONTENT_DIR WORK_DIR
set -euo pipefail
resgen=$1 content=$2 work=$3
budget=120
rm -rf "$work"
start=$(date +%s%N)
"$resgen" --content "$content" --out "$work/res" --jobs 8
end=$(date +%s%N)
ms=$(( (end - start) / 1000000 ))
files=$(find "$work/res" -type f | wc -l)
rm -rf "$work"
echo "resources: full tree of $files files in $((ms / 1000)).$(printf %03d $((ms % 1000))) s (budget ${budget} s)"
if (( ms > budget * 1000 )); then
  echo "resources: over budget"
  exit 1
fi
