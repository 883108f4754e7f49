#!/usr/bin/env bash
# Prints handouts of the bundled book as a teacher would, through headless Chromium,
# on A4 and on US Letter as the handout's --paper asks, and reads the PDFs back.
#   handout_pdf.sh QUORVIX_TOOL DATA_DIR
# Exit status 77 (skipped) when Chromium or pdftotext is not installed.
set -euo pipefail

tool=$1
data=$2
for program in chromium pdftotext pdfinfo; do
  if ! command -v "$program" >/dev/null; then
    echo "$program is not installed: skipped"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# print HTML PDF; the browser keeps whatever it writes inside the scratch folder.
print() {
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" chromium --headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update \
    --disable-sync --no-pdf-header-footer --user-data-dir="$(mktemp -d -p "$work")" "${sandbox[@]}" \
    --print-to-pdf="$2" "file://$1" >"$work/chromium.log" 2>&1 || { cat "$work/chromium.log"; return 1; }
  [ -s "$2" ] || { cat "$work/chromium.log"; return 1; }
}

# expect FABLE PAGES: the handout of FABLE prints on PAGES pages of either size, each of
# the size its page asks for, and its word list begins on the first page, under the notes.
expect() {
  local fable=$1 pages=$2
  for paper in a4 letter; do
    local page=$fable-$paper
    (cd "$data" && "$tool" handout "$fable" --paper "$paper" -o "$work/$page.html")
    print "$work/$page.html" "$work/$page.pdf"
    local count size
    count=$(pdfinfo "$work/$page.pdf" | awk '/^Pages:/ {print $2}')
    [ "$count" = "$pages" ] || fail "$page.pdf has $count pages, not $pages"
    size=$(pdfinfo "$work/$page.pdf" | awk '/^Page size:/ {print $3 "x" $5}')
    case $paper in
      a4) [[ $size == 59[4-6]*x84[12]* ]] || fail "$page.pdf is $size pt, not A4" ;;
      letter) [ "$size" = "612x792" ] || fail "$page.pdf is $size pt, not Letter" ;;
    esac
    pdftotext -f 1 -l 1 -layout "$work/$page.pdf" "$work/$page-first.txt"
    grep -q "NEW WORDS" "$work/$page-first.txt" || fail "$page.pdf: the word list does not begin on the first page"
  done
  pdftotext -layout "$work/$fable-letter.pdf" "$work/$fable.txt"
}

# contains FABLE TEXT...: each TEXT (a grep -E pattern) is in the printed handout.
contains() {
  local fable=$1
  shift
  for pattern in "$@"; do
    grep -qE -- "$pattern" "$work/$fable.txt" || fail "fable $fable: no \"$pattern\" in the printed text"
  done
}

# The first fable's long list of new words runs onto a second page; a short fable,
# its notes and its new words fit one. Fable 7's list, longer than the room under its
# notes, begins there all the same and runs on.
expect 1 2
contains 1 "Lupus et Agnus" "^ +5 +Agnus tremêns respondit" "^ +10 +\"Nê id quidem fêcî" \
  "accusative of extent of time" "lupus, lupî, m\\. +wolf" "Fabula 1, page 2"
expect 29 1
contains 29 "Milvus et Columbae" "^ +5 +At ille, simul ac rêgnum accêpit" "milvus, milvî, m\\. +kite \\(bird of prey\\)" "the ablative gives the agent of a passive verb"
expect 7 2
# The text carries the long vowels of its readings, as the notes do.
contains 7 "Lupô, cum agnum avidê dêvorâret, os in faucibus haesit" "Lupô ôs aperiente"

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "handouts print as expected"
