#!/usr/bin/env bash
# make-book on the text of the bundled book: its 31 fables as block files (data/source/
# fables/), with the bundled lexicon alone (--collatinus ''). Prints its time beside the
# check of the bundled book, the share of words read for certain, the share of proposals
# that the book's own readings confirm, whether the index it makes has every link the
# book's readings need, and its time on the text ten times over.
#   bench/make_book.sh QUORVIX_TOOL
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/ten"
for copy in 0 1 2 3 4 5 6 7 8 9; do
    for f in "$root"/data/source/fables/*.txt; do cp "$f" "$work/ten/$copy-$(basename "$f")"; done
done

python3 - "$tool" "$root" "$work" <<'PY'
import pathlib, statistics, subprocess, sys, time

tool, root, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
fables = sorted(str(p) for p in (root / "data" / "source" / "fables").glob("*.txt"))
ten = sorted(str(p) for p in (work / "ten").glob("*.txt"))

def timed(args, runs, before=None):
    times = []
    for _ in range(runs):
        if before: before()
        start = time.perf_counter()
        subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work)
        times.append(time.perf_counter() - start)
    return statistics.median(times)

def clear(folder):
    return lambda: subprocess.run(["rm", "-rf", str(folder)])

book = work / "book"
make = [tool, "make-book", "--collatinus", "", "-o", str(book)] + fables
t_make = timed(make, 5, clear(book))
t_check = timed([tool, "check", str(root / "data")], 5)
done = subprocess.run(make, capture_output=True, text=True, cwd=work)
t_ten = timed([tool, "make-book", "--collatinus", "", "-o", str(work / "big")] + ten, 3, clear(work / "big"))

def lines(path):
    return path.read_bytes().decode("cp1252").split("\r\n")[:-1]

ours = {l.split("\t")[0]: l.split("\t") for l in lines(book / "quorread.txt")}
theirs = {l.split("\t")[0]: l.split("\t") for l in lines(root / "data" / "quorread.txt")}
words = len(theirs)
proposed = [p for p, r in ours.items() if r[-1] in ("?likely", "?guess")]
certain = len(ours) - len(proposed)
right = sum(1 for p in proposed if p in theirs and ours[p][2:5] == theirs[p][2:5])
certain_right = sum(1 for p, r in ours.items() if r[-1] not in ("?likely", "?guess") and p in theirs
                    and r[2:5] == theirs[p][2:5])
index = lines(book / "quohdwds.dat")
records = {index[i]: set(index[i + 1].strip("/").split("/")) for i in range(0, len(index) - 1, 2)}
def clean(text):
    return "".join(c for c in text.lower() if "a" <= c <= "z")
missing = [(p, r[3]) for p, r in theirs.items() if clean(r[1]) not in records.get(r[3], set())]

print(f"make-book on the 31 fables, bundled lexicon only: {t_make * 1000:.0f} ms "
      f"beside check of the bundled book: {t_check * 1000:.0f} ms (ratio {t_make / t_check:.2f})")
print(f"  words read: {len(ours)} of {words}; read for certain: {certain} ({100 * certain / words:.1f}%), "
      f"of them as the book reads them: {certain_right}")
print(f"  proposals: {len(proposed)}; as the book's own readings: {right} ({100 * right / max(1, len(proposed)):.1f}%)")
print(f"  links the book's readings need that the index lacks: {len(missing)}"
      + ("" if not missing else " (" + "; ".join(f"{p} {h}" for p, h in missing[:8]) + ")"))
print(f"  the text ten times over (310 fables): {t_ten * 1000:.0f} ms, {t_ten / t_make:.1f} times the 31")
print("  " + done.stdout.strip())
PY
