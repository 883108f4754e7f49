#!/usr/bin/env bash
# The memory of `quorvix-tool check` on large books: its peak resident size (GNU time)
# against the bytes of the book's files, for the bundled book and four generated ones,
# each a book the check finds (nearly) sound, so that the figure is the check's own
# holding and not its list of faults:
#   entries   the bundled book with 1M records and their lexicon lines added
#   index     the bundled book with 1M records of eight forms each, and their lines
#   lexicon   the bundled book with lexicon lines added to 5M, each with its record
#   hundred   each fable's Latin lines repeated 100 times, and their readings with them
#   readings  each fable's Latin lines repeated until the readings reach 5M lines
#   bench/check_memory.sh TOOL [BASELINE_TOOL]
# With a baseline (an earlier build), both check each book in turn, and the last column
# says whether their outputs are the same.
# QUORVIX_BENCH_SCALE=N divides the generated counts by N (a quick run);
# QUORVIX_BENCH_OUT=DIR keeps each check's output there (FIXTURE.out), to compare two
# builds; QUORVIX_BENCH_ONLY="entries index" runs only those. whitakers-words is left
# out (PATH without it) unless QUORVIX_BENCH_WORDS=1. The books are made in a temporary
# folder and removed after.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool=$(realpath "$1")
[[ -x "$tool" ]] || { echo "not a program: $1" >&2; exit 2; }
baseline=""
if (($# > 1)); then
  baseline=$(realpath "$2")
  [[ -x "$baseline" ]] || { echo "not a program: $2" >&2; exit 2; }
fi
scale=${QUORVIX_BENCH_SCALE:-1}
only=${QUORVIX_BENCH_ONLY:-bundled hundred entries index lexicon readings}
out=${QUORVIX_BENCH_OUT:-}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvix-check-memory-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

path=$PATH
if [[ "${QUORVIX_BENCH_WORDS:-0}" != 1 ]]; then
  path=$(tr ':' '\n' <<<"$PATH" | while read -r d; do [[ -x "$d/whitakers-words" ]] || printf '%s:' "$d"; done)
  path=${path%:}
fi

copy_bundled() {  # copy_bundled FOLDER
  mkdir -p "$1"
  cp "$root/data/quorvix.txt" "$root/data/quohdwds.dat" "$root/data/quorvlex.txt" "$root/data/quorread.txt" \
    "$root/data/"*-allow.txt "$1/"
}

# add_entries FOLDER COUNT FORMS: COUNT records of a generated second-declension noun,
# each listing FORMS of its forms (5 or 8), and its lexicon line. The stems are "q" and
# five letters other than "u": no Latin word of the book begins so.
add_entries() {
  awk -v n="$2" -v forms="$3" -v idx="$1/quohdwds.dat" -v lex="$1/quorvlex.txt" 'BEGIN {
    split("abcdefghijklmnopqrstvwxyz", letter, "")
    split("us i o um orum e is os", ending, " ")
    for (i = 0; i < n; i++) {
      s = ""; k = i
      for (d = 0; d < 5; d++) { s = letter[k % 25 + 1] s; k = int(k / 25) }
      s = "q" s
      heading = s "us, " s "~i, m."
      line = "/"
      for (e = 1; e <= forms; e++) line = line s ending[e] "/"
      printf "%s\r\n%s\r\n", heading, line >> idx
      printf "%s \227 a generated word\r\n", heading >> lex
    }
  }'
}

# repeat_fables FOLDER READINGS: each fable's Latin lines after its title repeated, and
# its readings renumbered with them, until the readings file has READINGS lines.
repeat_fables() {
  python3 - "$1" "$2" <<'PY'
import sys
folder, wanted = sys.argv[1], int(sys.argv[2])
def lines(name):
    with open(f"{folder}/{name}", "rb") as f:
        return f.read().split(b"\r\n")[:-1]
text, readings = lines("quorvix.txt"), lines("quorread.txt")
copies = max(1, -(-wanted // len(readings)))
# Each fable: notes, "#", title, lines, "*".
fables, block, latin = [], None, False
for line in text:
    if block is None:
        block = {"notes": [], "latin": []}
    if not latin:
        block["notes"].append(line)
        latin = line.startswith(b"#")
    elif line.startswith(b"*"):
        fables.append(block)
        block, latin = None, False
    else:
        block["latin"].append(line)
by_fable = {}
for r in readings:
    fable, line, word = r.split(b"\t", 1)[0].split(b":")
    by_fable.setdefault(int(fable), []).append((int(line), word, r.split(b"\t", 1)[1]))
with open(f"{folder}/quorvix.txt", "wb") as t, open(f"{folder}/quorread.txt", "wb") as rd:
    for n, block in enumerate(fables, 1):
        for line in block["notes"]:
            t.write(line + b"\r\n")
        title, body = block["latin"][0], block["latin"][1:]
        t.write(title + b"\r\n")
        for _ in range(copies):
            for line in body:
                t.write(line + b"\r\n")
        t.write(b"*\r\n")
        own = by_fable.get(n, [])
        for line, word, rest in own:
            if line == 0:
                rd.write(b"%d:0:%s\t%s\r\n" % (n, word, rest))
        for c in range(copies):
            for line, word, rest in own:
                if line > 0:
                    rd.write(b"%d:%d:%s\t%s\r\n" % (n, line + c * len(body), word, rest))
PY
}

make_fixture() {  # make_fixture NAME FOLDER
  copy_bundled "$2"
  case $1 in
    bundled) ;;
    entries) add_entries "$2" $((1000000 / scale)) 5 ;;
    index) add_entries "$2" $((1000000 / scale)) 8 ;;
    lexicon) add_entries "$2" $((5000000 / scale - $(grep -c '' "$2/quorvlex.txt"))) 1 ;;
    hundred) repeat_fables "$2" $((100 * $(grep -c '' "$2/quorread.txt"))) ;;
    readings) repeat_fables "$2" $((5000000 / scale)) ;;
  esac
}

measure() {  # measure PROGRAM FOLDER OUTPUT BYTES: prints "MiB bytes-a-byte seconds"
  local start end kib
  start=$(date +%s%N)
  PATH=$path /usr/bin/time -f '%M' -o "$3.time" "$1" check "$2" >"$3" 2>&1 || true
  end=$(date +%s%N)
  kib=$(tail -n 1 "$3.time")
  awk -v k="$kib" -v b="$4" -v ns=$((end - start)) 'BEGIN { printf "%9.1f MiB %8.2f %8.2f", k / 1024, k * 1024 / b, ns / 1e9 }'
}

echo "quorvix-tool check: peak resident size against the bytes of the book's files"
header=$(printf '%13s %8s %8s' "peak RSS" "RSS/byte" seconds)
if [[ -n "$baseline" ]]; then
  printf '%-9s %12s %10s | %s | baseline: %s | output\n' fixture "data bytes" lines "$header" "$header"
else
  printf '%-9s %12s %10s | %s\n' fixture "data bytes" lines "$header"
fi
for name in $only; do
  folder=$scratch/$name
  make_fixture "$name" "$folder"
  bytes=$(cat "$folder"/* | wc -c)
  lines=$(cat "$folder"/* | wc -l)
  line=$(printf '%-9s %12d %10d | %s' "$name" "$bytes" "$lines" "$(measure "$tool" "$folder" "$scratch/$name.out" "$bytes")")
  if [[ -n "$baseline" ]]; then
    figures=$(measure "$baseline" "$folder" "$scratch/$name.baseline" "$bytes")
    same=differs
    if cmp -s "$scratch/$name.out" "$scratch/$name.baseline"; then same=same; fi
    line="$line | baseline: $figures | $same"
  fi
  echo "$line"
  if [[ -n "$out" ]]; then
    mkdir -p "$out"
    cp "$scratch/$name.out" "$out/$name.out"
  fi
  rm -rf "$folder"
done
