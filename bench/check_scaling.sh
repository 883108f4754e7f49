#!/usr/bin/env bash
# How `quorvix-tool check` grows with the book: the bundled book with generated entries
# added (each a record of five noun forms and its lexicon line), at two sizes, timed
# whole-process side by side in one run; the ratio of the two times against the ratio
# of the sizes (8 for 10,000 and 80,000: linear growth gives about 8, quadratic 64).
#   bench/check_scaling.sh TOOL [SMALL LARGE]
# whitakers-words is left out (PATH without it) unless QUORVIX_BENCH_WORDS=1, so the
# figure is the check's own; the parser's part is one batched run either way.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool=$(realpath "$1")
[[ -x "$tool" ]] || { echo "not a program: $1" >&2; exit 2; }
small=${2:-10000}
large=${3:-80000}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvix-check-bench-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

make_book() {  # make_book FOLDER COUNT
  mkdir -p "$1"
  cp "$root/data/quorvix.txt" "$root/data/quohdwds.dat" "$root/data/quorvlex.txt" "$root/data/"*-allow.txt "$1/"
  # Stems "q" and five letters: no Latin word begins with "qa".."qz" but "qu", and
  # these never take a "u" second.
  awk -v n="$2" -v idx="$1/quohdwds.dat" -v lex="$1/quorvlex.txt" 'BEGIN {
    split("abcdefghijklmnopqrstvwxyz", letter, "")
    for (i = 0; i < n; i++) {
      s = ""; k = i
      for (d = 0; d < 5; d++) { s = letter[k % 25 + 1] s; k = int(k / 25) }
      s = "q" s
      heading = s "us, " s "~i, m."
      printf "%s\r\n/%sus/%si/%so/%sum/%sorum/\r\n", heading, s, s, s, s, s >> idx
      printf "%s \227 a generated word\r\n", heading >> lex
    }
  }'
}

path=$PATH
if [[ "${QUORVIX_BENCH_WORDS:-0}" != 1 ]]; then
  path=$(tr ':' '\n' <<<"$PATH" | while read -r d; do [[ -x "$d/whitakers-words" ]] || printf '%s:' "$d"; done)
  path=${path%:}
fi

best() {  # best FOLDER: the best of three runs, in milliseconds
  local b=0 start end ms
  for _ in 1 2 3; do
    start=$(date +%s%N)
    PATH=$path "$tool" check "$1" >/dev/null || true
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    if ((b == 0 || ms < b)); then b=$ms; fi
  done
  echo "$b"
}

make_book "$scratch/small" "$small"
make_book "$scratch/large" "$large"
ts=$(best "$scratch/small")
tl=$(best "$scratch/large")
awk -v s="$small" -v l="$large" -v ts="$ts" -v tl="$tl" 'BEGIN {
  printf "check with %d and %d generated entries: %.2f s and %.2f s; ratio %.1f for %.0f times the entries (linear: about %.0f)\n",
         s, l, ts / 1000, tl / 1000, tl / ts, l / s, l / s }'
