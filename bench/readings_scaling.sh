#!/usr/bin/env bash
# `quorvix-tool lookup --at` on books 1, 10 and 100 times the bundled size
# (bench/scaled_book.py), beside `lookup --parse` of the same words in the same run: one
# process per place, the last reading of each fable's last copy; the best of five
# rounds, the commands and the sizes taken in turn. Then the peak memory (VmHWM, from
# /usr/bin/time) of `--at` at each size.
#   bench/readings_scaling.sh TOOL
# QUORVIX_BENCH_BEFORE=PATH times an older quorvix-tool's `--at` in the same rounds.
# QUORVIX_BOX_PAINT=PATH (bench/box_paint.cpp) also times the double-click in the window,
# to the box painted, at each size; QUORVIX_BOX_PAINT_BEFORE=PATH an older build of it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool=$(realpath "$1")
before=${QUORVIX_BENCH_BEFORE:-}
[[ -x "$tool" ]] || { echo "not a program: $1" >&2; exit 2; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvix-readings-bench-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
sizes=(1 10 100)
declare -A places words
for k in "${sizes[@]}"; do
  python3 "$root/bench/scaled_book.py" "$k" "$scratch/$k"
  # The last reading of each fable, and its word cleaned as a selection is.
  places[$k]=$(awk -F'\t' '{ split($1, p, ":"); last[p[1]] = $1 } END { for (f = 1; f <= 31; f++) print last[f] }' \
    "$scratch/$k/quorread.txt" | tr '\n' ' ')
  words[$k]=$(awk -F'\t' '{ split($1, p, ":"); last[p[1]] = $2 } END { for (f = 1; f <= 31; f++) print last[f] }' \
    "$scratch/$k/quorread.txt" | tr -cd 'A-Za-z\n' | tr 'A-Z' 'a-z' | tr '\n' ' ')
done

round() {  # round PROGRAM SIZE MODE: the nanoseconds of one process per place
  local program=$1 k=$2 mode=$3 start end
  start=$(date +%s%N)
  if [[ $mode == at ]]; then
    for p in ${places[$k]}; do (cd "$scratch/$k" && "$program" lookup --at "$p" >/dev/null 2>&1) || true; done
  else
    for w in ${words[$k]}; do (cd "$scratch/$k" && "$program" lookup --parse "$w" >/dev/null 2>&1) || true; done
  fi
  end=$(date +%s%N)
  echo $((end - start))
}

declare -A best
keep() { if [[ -z "${best[$1]:-}" ]] || (($2 < best[$1])); then best[$1]=$2; fi; }
for _ in 1 2 3 4 5; do
  for k in "${sizes[@]}"; do
    keep "at$k" "$(round "$tool" "$k" at)"
    keep "parse$k" "$(round "$tool" "$k" parse)"
    if [[ -n "$before" ]]; then keep "before$k" "$(round "$before" "$k" at)"; fi
  done
done

peak() {  # peak PROGRAM SIZE: the largest VmHWM of --at over the places, in KiB
  local program=$1 k=$2 m=0 kib
  for p in ${places[$k]}; do
    kib=$(cd "$scratch/$k" && /usr/bin/time -f '%M' "$program" lookup --at "$p" 2>&1 >/dev/null | tail -n1)
    if ((kib > m)); then m=$kib; fi
  done
  echo "$m"
}

for k in "${sizes[@]}"; do
  mb=$(du -m "$scratch/$k/quorread.txt" | cut -f1)
  awk -v k="$k" -v mb="$mb" -v a="${best[at$k]}" -v p="${best[parse$k]}" -v b="${best[before$k]:-0}" 'BEGIN {
    printf "lookup --at at %dx (readings %d MB): %.2f ms a place, --parse %.2f ms; ratio %.2f (target 1.1)%s\n",
           k, mb, a / 31e6, p / 31e6, a / p, (b > 0 ? sprintf("; before: %.2f ms, ratio %.2f", b / 31e6, b / p) : "") }'
done
awk -v a1="${best[at1]}" -v a100="${best[at100]}" 'BEGIN {
  printf "lookup --at at 100x beside 1x: ratio %.2f\n", a100 / a1 }'
m1=$(peak "$tool" 1)
m100=$(peak "$tool" 100)
line="peak memory of lookup --at: $((m1 / 1024)) MiB at 1x, $((m100 / 1024)) MiB at 100x"
if [[ -n "$before" ]]; then
  b1=$(peak "$before" 1)
  b100=$(peak "$before" 100)
  line+="; before: $((b1 / 1024)) MiB and $((b100 / 1024)) MiB"
fi
awk -v l="$line" -v a="$m1" -v b="$m100" 'BEGIN { printf "%s; ratio %.2f (target 1.1)\n", l, b / a }'

for program in ${QUORVIX_BOX_PAINT:-} ${QUORVIX_BOX_PAINT_BEFORE:-}; do
  for k in "${sizes[@]}"; do
    printf '%s at %dx: ' "$( [[ $program == "${QUORVIX_BOX_PAINT:-}" ]] && echo window || echo "window before")" "$k"
    "$program" "$scratch/$k" 2>/dev/null
  done
done
