#!/usr/bin/env bash
# Whole-process timing of `quorvix-tool lookup --parse` beside a plain `lookup` on the
# bundled book: one process per word, as the reader makes one search per selection,
# for the first 200 distinct words of the fables; the best of five rounds of each.
#   bench/parse_lookup.sh TOOL
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool=$(realpath "$1")
[[ -x "$tool" ]] || { echo "not a program: $1" >&2; exit 2; }
cd "$root/data"
mapfile -t words < <(tr -cs 'A-Za-z' '\n' < quorvix.txt | tr 'A-Z' 'a-z' | awk 'length > 1 && !seen[$0]++' | head -n 200)

round() {  # prints the nanoseconds one round takes
  local start end
  start=$(date +%s%N)
  for w in "${words[@]}"; do "$tool" lookup "$@" "$w" >/dev/null 2>&1 || true; done
  end=$(date +%s%N)
  echo $((end - start))
}

best_plain=0 best_parse=0
for _ in 1 2 3 4 5; do
  p=$(round); a=$(round --parse)
  if ((best_plain == 0 || p < best_plain)); then best_plain=$p; fi
  if ((best_parse == 0 || a < best_parse)); then best_parse=$a; fi
done
awk -v n=${#words[@]} -v p="$best_plain" -v a="$best_parse" 'BEGIN {
  printf "lookup --parse beside lookup, %d words, one process each: %.2f ms vs %.2f ms a word; ratio %.2f (target 1.2)\n",
         n, a / n / 1e6, p / n / 1e6, a / p }'

# The same words in one process each way: the analysis alone, without the start-up.
once() {
  local start end
  start=$(date +%s%N)
  "$tool" lookup "$@" "${words[@]}" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $((end - start))
}
best_plain=0 best_parse=0
for _ in 1 2 3 4 5; do
  p=$(once); a=$(once --parse)
  if ((best_plain == 0 || p < best_plain)); then best_plain=$p; fi
  if ((best_parse == 0 || a < best_parse)); then best_parse=$a; fi
done
awk -v n=${#words[@]} -v p="$best_plain" -v a="$best_parse" 'BEGIN {
  printf "lookup --parse beside lookup, %d words in one process: %.1f ms vs %.1f ms; ratio %.2f\n", n, a / 1e6, p / 1e6, a / p }'
