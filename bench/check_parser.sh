#!/usr/bin/env bash
# The check's cost of whitakers-words, and the check's memory on a big book, whole-process:
#   bench/check_parser.sh TOOL [RUNS]
# 1. `check` on the bundled book with whitakers-words and without it (PATH without the
#    parser), run in turn RUNS times each (default 9); the medians and their ratio (target:
#    at most 8, and under 1 s with it).
# 2. Peak memory (GNU time's maximum resident set) of `check` on a book 100 times the
#    bundled size: each fable's Latin lines after its title repeated 100 times and its
#    readings renumbered, the index and lexicon as they are; bytes of memory per byte of
#    data (target: at most 3), with and without the parser.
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
cp "$root/data/"*-allow.txt "$root/data/quohdwds.dat" "$root/data/quorvlex.txt" "$big/"
# Each fable's Latin lines after its title repeated 100 times, its readings renumbered.
python3 - "$root/data" "$big" <<'PY'
import sys
src, out = sys.argv[1], sys.argv[2]
text = open(src + "/quorvix.txt", "rb").read().split(b"\r\n")
fables, lines, latin, fable = [], [], None, 0
for line in text:
    if latin is None:
        lines.append(line)
        if line.startswith(b"#"):
            latin = []
    elif line.startswith(b"*"):
        fable += 1
        fables.append(len(latin) - 1)
        lines += latin[:1] + latin[1:] * 100 + [line]
        latin = None
    else:
        latin.append(line)
if latin is None and lines and lines[-1] == b"":
    pass
open(out + "/quorvix.txt", "wb").write(b"\r\n".join(lines))
readings = [r for r in open(src + "/quorread.txt", "rb").read().split(b"\r\n") if r]
by_fable = {}
for r in readings:
    place, rest = r.split(b"\t", 1)
    f, l, w = (int(x) for x in place.split(b":"))
    by_fable.setdefault(f, []).append((l, w, rest))
with open(out + "/quorread.txt", "wb") as o:
    for f in sorted(by_fable):
        n = fables[f - 1]
        for l, w, rest in by_fable[f]:
            if l == 0:
                o.write(b"%d:0:%d\t%s\r\n" % (f, w, rest))
        for c in range(100):
            for l, w, rest in by_fable[f]:
                if l > 0:
                    o.write(b"%d:%d:%d\t%s\r\n" % (f, l + c * n, w, rest))
PY
PATH=$nowords "$tool" check "$big" | tail -n 3
bytes=$(cat "$big"/* | wc -c)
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
