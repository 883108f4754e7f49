#!/usr/bin/env python3
"""Builds the book's three data files from its sources in data/source/.

data/source/fables/NN.txt   one fable block each (notes, "#", Latin, "*"), UTF-8
data/source/vocab/NN.tsv    heading TAB meaning TAB forms, the words of fable NN
data/source/headings.tsv    variant heading TAB the heading to use instead
data/source/lemma-counts.tsv  heading TAB corpus count of its word (tools/lemma_counts.py)
data/source/readings/NN.tsv  LINE:WORD TAB TEXT TAB FORM TAB HEADWORD TAB ANALYSIS [TAB ANALYSIS],
                            the reading of each word of fable NN in text order

Writes data/quorvix.txt, data/quorvlex.txt, data/quohdwds.dat and data/quorread.txt in
code page 1252 with CR LF line ends; each reading line of quorread.txt begins with its
fable's number, "7:1:3". The index headword of an entry is its whole heading, so the
first lexicon line that begins with it is its own. The lexicon is alphabetical; the
index lists the commoner word first, so that a form of two headwords shows the entry a
reader most likely means at the top.
"""
import collections
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "data" / "source"
SEPARATOR = " \u2014 "


def sort_key(heading):
    bare = heading.replace("~", "").lstrip("-").lower()
    return (bare, heading)


def read_aliases():
    aliases = {}
    path = SOURCE / "headings.tsv"
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                variant, canonical = line.split("\t")
                aliases[variant] = canonical
    return aliases


def read_counts():
    counts = {}
    path = SOURCE / "lemma-counts.tsv"
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                heading, count = line.split("\t")[:2]
                counts[heading] = int(count)
    return counts


def read_readings():
    lines = []
    for tsv in sorted((SOURCE / "readings").glob("*.tsv")):
        fable = int(tsv.stem)
        for number, line in enumerate(tsv.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip():
                continue
            if not 5 <= len(line.split("\t")) <= 6:
                sys.exit(f"{tsv}:{number}: not five or six fields separated by tabs")
            lines.append(f"{fable}:{line}")
    return lines


def main(out_dir):
    aliases = read_aliases()
    fables = sorted((SOURCE / "fables").glob("*.txt"))
    blocks = [f.read_text(encoding="utf-8").rstrip("\n").split("\n") for f in fables]

    meanings = {}
    forms = collections.defaultdict(set)
    for tsv in sorted((SOURCE / "vocab").glob("*.tsv")):
        for number, line in enumerate(tsv.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip():
                continue
            heading, meaning, words = line.split("\t")
            heading = aliases.get(heading.strip(), heading.strip())
            # Fables gloss a shared word differently; the fullest gloss serves them all.
            if len(meaning.strip()) > len(meanings.get(heading, "")):
                meanings[heading] = meaning.strip()
            forms[heading].update(words.split())

    headings = sorted(meanings, key=sort_key)
    lexicon = [h + SEPARATOR + meanings[h] for h in headings]
    counts = read_counts()
    missing = [h for h in headings if h not in counts]
    if missing:
        # Such a heading sorts as if rare until tools/lemma_counts.py is run again.
        print("no count in lemma-counts.tsv for: " + "; ".join(missing), file=sys.stderr)
    index = []
    for h in sorted(headings, key=lambda h: (-counts.get(h, 0), sort_key(h))):
        index += [h, "/" + "/".join(sorted(forms[h])) + "/"]
    fable_lines = [line for block in blocks for line in block]
    readings = read_readings()

    out = pathlib.Path(out_dir)
    for name, lines in (("quorvix.txt", fable_lines), ("quorvlex.txt", lexicon), ("quohdwds.dat", index),
                        ("quorread.txt", readings)):
        (out / name).write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    print(f"{len(blocks)} fables, {len(headings)} headwords, "
          f"{sum(len(f) for f in forms.values())} forms listed")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ROOT / "data")
