#!/usr/bin/env bash
# The check's cost of whitakers-words, and the check's memory on a big book, whole-process:
#   bench/check_parser.sh TOOL [RUNS]
# 1. `check` on the bundled book with whitakers-words and without it (PATH without the
#    parser), run in turn RUNS times each (default 9); the medians and their ratio (target:
#    at most 8, and under 1 s with it).
# 2. Peak memory (GNU time's maximum resident set) of `check` on a book 100 times the
#    bundled size: each fable's Latin repeated 100 times, the index and lexicon grown to
#    100 times by generated entries, no readings; bytes of memory per byte of data (target:
#    at most 3), with and without the parser.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool=$(realpath "$1")
runs=${2:-9}
[[ -x "$tool" ]] || { echo "not a program: $1" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "GNU time (/usr/bin/time) is needed" >&2; exit 2; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvix-check-parser-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
nowords=$(tr ':' '\n' <<<"$PATH" | while read -r d; do [[ -x "$d/whitakers-words" ]] || printf '%s:' "$d"; done)
nowords=${nowords%:}
command -v whitakers-words >/dev/null || echo "whitakers-words is not installed: both columns are without it"

book="$scratch/book"
mkdir -p "$book"
cp "$root/data/"*.txt "$root/data/quohdwds.dat" "$book/"

ms() {  # ms PATH FOLDER: one run's wall time in milliseconds
  local start end
  start=$(date +%s%N)
  PATH=$1 "$tool" check "$2" >/dev/null || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

with=() without=()
for _ in $(seq "$runs"); do
  with+=("$(ms "$PATH" "$book")")
  without+=("$(ms "$nowords" "$book")")
done
tw=$(printf '%s\n' "${with[@]}" | median)
to=$(printf '%s\n' "${without[@]}" | median)
awk -v a="$tw" -v b="$to" -v n="$runs" 'BEGIN {
  printf "check, bundled book, median of %d: with whitakers-words %.3f s, without %.3f s; ratio %.1f (target at most 8)\n",
         n, a / 1000, b / 1000, a / b }'

big="$scratch/big"
mkdir -p "$big"
cp "$root/data/"*-allow.txt "$big/"
awk '/^#/ { latin = 1; print; next } /^\*/ { latin = 0; print; next }
     latin { for (i = 0; i < 100; i++) print; next } { print }' "$root/data/quorvix.txt" >"$big/quorvix.txt"
cp "$root/data/quohdwds.dat" "$root/data/quorvlex.txt" "$big/"
target=$((100 * ($(stat -c %s "$root/data/quohdwds.dat") + $(stat -c %s "$root/data/quorvlex.txt"))))
# Generated nouns, stems "q" and five letters (no Latin word begins so), until the two
# files hold 100 times their bundled bytes.
awk -v target="$target" -v idx="$big/quohdwds.dat" -v lex="$big/quorvlex.txt" 'BEGIN {
  split("abcdefghijklmnopqrstvwxyz", letter, "")
  for (i = 0; size < target; i++) {
    s = ""; k = i
    for (d = 0; d < 5; d++) { s = letter[k % 25 + 1] s; k = int(k / 25) }
    s = "q" s
    heading = s "us, " s "~i, m."
    a = sprintf("%s\r\n/%sus/%si/%so/%sum/%sorum/\r\n", heading, s, s, s, s, s)
    b = sprintf("%s \227 a generated word\r\n", heading)
    printf "%s", a >> idx; printf "%s", b >> lex
    size += length(a) + length(b)
  }
}'
bytes=$(cat "$big"/quorvix.txt "$big"/quohdwds.dat "$big"/quorvlex.txt "$big"/*-allow.txt | wc -c)
for mode in without with; do
  p=$nowords
  [[ $mode == with ]] && p=$PATH
  start=$(date +%s%N)
  kib=$(PATH=$p /usr/bin/time -f %M "$tool" check "$big" 2>&1 >/dev/null | tail -n1)
  end=$(date +%s%N)
  awk -v k="$kib" -v b="$bytes" -v m="$mode" -v t=$(((end - start) / 1000000)) 'BEGIN {
    printf "check, book of 100 times the bundled size (%.1f MB), %s whitakers-words: %.2f s, peak %.1f MiB, %.2f bytes a byte (target at most 3)\n",
           b / 1e6, m, t / 1000, k / 1024, k * 1024 / b }'
done
