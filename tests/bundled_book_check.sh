#!/usr/bin/env bash
# The bundled book passes its own check, save the faults listed here, which the engine is
# known to lack the forms for; a search for "knownFaults" finds them. Each is a grep -E
# pattern for one line of the check's output; a known fault that is gone is no failure.
#   bundled_book_check.sh QUORVIX_TOOL DATA_DIR
set -uo pipefail

knownFaults=(
  # famês has the ablative famê of the fifth declension; the engine makes it a third's.
  '^quorread\.txt:[0-9]+: the marks differ: the reading has "fam~e", the engine makes "fame" as abl\. sg\. from "fam~es, famis, f\."$'
  # ac, the short form of atque, which the index lists and the engine does not make.
  '^quorread\.txt:[0-9]+: the engine makes no "ac" from "atque, conj\."$'
)

out=$("$1" check "$2")
status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] && exit 0
[ "$status" -eq 1 ] || exit 1
faults=$(printf '%s\n' "$out" | tail -n 1 | awk '$2 == "faults" || $2 == "fault" { print $1 }')
known=$(printf '%s\n' "$out" | grep -cE -f <(printf '%s\n' "${knownFaults[@]}"))
if [ -n "$faults" ] && [ "$known" -eq "$faults" ]; then
  echo "all $faults faults are known faults"
  exit 0
fi
echo "faults beyond the known ones"
exit 1
