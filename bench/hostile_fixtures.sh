#!/usr/bin/env bash
# The hostile fixtures of the readers, made here rather than committed (they are hundreds
# of megabytes), and each command on them timed with its peak memory (/usr/bin/time):
#   - a readings file of 5,000,000 lines: the bundled readings, then readings of lines
#     no fable has, in text order;
#   - a lexicon of 5,000,000 lines after the bundled one;
#   - 80,000 headings whose first words all clean to "zqus" (zqus1, zqus2, ...);
#   - an index of 5,000,000 records that all list "multa".
# With the reader's benchmark program (bench/box_paint.cpp) the double-click in the
# window is timed on the first too (five double-clicks in fable 1).
#   bench/hostile_fixtures.sh TOOL [BOX_PAINT]
# QUORVIX_BENCH_BEFORE=PATH and QUORVIX_BOX_PAINT_BEFORE=PATH run older builds beside them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool=$(realpath "$1")
paint=${2:-}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvix-hostile-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

book() {  # book FOLDER: the bundled book, to be changed
  mkdir -p "$1"
  cp "$root/data/quorvix.txt" "$root/data/quohdwds.dat" "$root/data/quorvlex.txt" "$root/data/quorread.txt" "$1/"
}

book "$scratch/readings"
awk -v total=5000000 -F'\t' '
  { split($1, p, ":"); f = p[1] + 0
    if (f != last && last > 0) extra(last)
    printf "%s\r\n", $0; last = f; count++ }
  END { extra(last) }
  function extra(f,   i, l, w) {
    for (i = 0; i < int((total - 4000) / 31); i++) {
      l = 100000 + int(i / 10); w = i % 10 + 1
      printf "%d:%d:%d\tlupus\tlupus\tlupus, lup~i, m.\tnom. sg.\r\n", f, l, w
    }
  }' <(tr -d '\r' <"$root/data/quorread.txt") >"$scratch/readings/quorread.txt"

book "$scratch/lexicon"
awk 'BEGIN { for (i = 0; i < 5000000; i++) printf "qv%07d, qv%07d~i, m. \227 a generated word\r\n", i, i }' \
  >>"$scratch/lexicon/quorvlex.txt"

book "$scratch/headings"
awk 'BEGIN { for (i = 1; i <= 80000; i++) printf "zqus%d, zqus%d~i, m. \227 a generated word\r\n", i, i }' \
  >>"$scratch/headings/quorvlex.txt"

book "$scratch/records"
awk 'BEGIN { for (i = 0; i < 5000000; i++) printf "mult%d\r\n/multa/\r\n", i % 1000 }' >"$scratch/records/quohdwds.dat"
awk 'BEGIN { for (i = 0; i < 1000; i++) printf "mult%d, a generated word\r\n", i }' >"$scratch/records/quorvlex.txt"

echo "fixtures: readings $(wc -l <"$scratch/readings/quorread.txt") lines, lexicon $(wc -l <"$scratch/lexicon/quorvlex.txt") lines, index $(wc -l <"$scratch/records/quohdwds.dat") lines"

run() {  # run NAME FOLDER ARGS...: prints the time and peak memory of each build
  local name=$1 folder=$2
  shift 2
  for program in "$tool" ${QUORVIX_BENCH_BEFORE:-}; do
    local label=now
    [[ $program == "$tool" ]] || label=before
    (cd "$folder" && /usr/bin/time -f "$name ($label): %e s, %M KiB" "$program" "$@" >/dev/null 2>"$scratch/err") || true
    tail -n1 "$scratch/err"
  done
}

run "readings 1, readings of 5M lines" "$scratch/readings" readings 1
run "lookup --at 7:1:1, readings of 5M lines" "$scratch/readings" lookup --at 7:1:1
run "vocab 1, readings of 5M lines" "$scratch/readings" vocab 1
run "where lupum, readings of 5M lines" "$scratch/readings" where lupum
run "handout 1, readings of 5M lines" "$scratch/readings" handout 1
run "lookup zqus, lexicon of 5M lines" "$scratch/lexicon" lookup zqus
run "lookup lupum, lexicon of 5M lines" "$scratch/lexicon" lookup lupum
run "vocab 1, lexicon of 5M lines" "$scratch/lexicon" vocab 1
run "lookup zqus, 80,000 headings zqusN" "$scratch/headings" lookup zqus
(cd "$scratch/headings" && "$tool" lookup zqus 2>&1 | cut -c1-160) || true
run "lookup multa, 5M matching records" "$scratch/records" lookup multa
for program in $paint ${QUORVIX_BOX_PAINT_BEFORE:-}; do
  printf 'window, readings of 5M lines (%s): ' "$([[ $program == "$paint" ]] && echo now || echo before)"
  timeout 600 "$program" "$scratch/readings" 1 2>/dev/null || echo "did not finish"
done
