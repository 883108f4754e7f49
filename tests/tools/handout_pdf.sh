#!/usr/bin/env bash
# Prints handouts of the bundled book as a teacher would, through headless Chromium,
# on US Letter (Chromium's default) and on A4, and reads the PDFs back.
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

# expect FABLE PAGES: the handout of FABLE prints on PAGES pages of either size.
expect() {
  local fable=$1 pages=$2
  (cd "$data" && "$tool" handout "$fable" -o "$work/$fable.html")
  # The same page, told to print on A4.
  sed 's|</style>|@page { size: A4; }</style>|' "$work/$fable.html" >"$work/$fable-a4.html"
  for page in "$fable" "$fable-a4"; do
    print "$work/$page.html" "$work/$page.pdf"
    local count
    count=$(pdfinfo "$work/$page.pdf" | awk '/^Pages:/ {print $2}')
    [ "$count" = "$pages" ] || fail "$page.pdf has $count pages, not $pages"
  done
  pdftotext -layout "$work/$fable.pdf" "$work/$fable.txt"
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
# its notes and its new words fit one.
expect 1 2
contains 1 "Lupus et Agnus" "^ +5 +Agnus tremens respondit" "^ +10 +\"Ne id quidem feci" \
  "accusative of extent of time" "lupus, lupî, m\\. +wolf" "Fabula 1, page 2"
expect 29 1
contains 29 "Milvus et Columbae" "^ +5 +At ille, simul ac regnum accepit" "milvus, milvî, m\\. +kite \\(bird of prey\\)" "the ablative gives the agent of a passive verb"

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "handouts print as expected"
