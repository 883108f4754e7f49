#!/usr/bin/env python3
"""Writes data/source/lemma-counts.tsv: how often each heading's word occurs in the
corpus counts of the lemma list of Debian's collatinus (/usr/share/collatinus/data/
lemmes.la, last field of each line). The book's build reads the file, not collatinus.

A heading is matched to the lemmas whose word, without quantities and with j as i and
v as u, is the heading's first word, and whose part of speech (and, for verbs, the
conjugation of the infinitive) is the heading's; names (capitalised) are left out. Of
several such lemmas the one whose long vowels agree with the heading counts; CHOICES
settles the few that still differ. A heading collatinus lacks counts 0.

usage: tools/lemma_counts.py [LEMMES.LA]
"""
import pathlib
import re
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "data" / "source"
LEMMAS = pathlib.Path("/usr/share/collatinus/data/lemmes.la")
OUT = SOURCE / "lemma-counts.tsv"

VERB = {"amo": "are", "moneo": "~ere", "lego": "ere", "capio": "ere", "audio": "ire", "imitor": "ari",
        "uereor": "~eri", "sequor": "i", "patior": "i", "potior": "iri", "morior": "i"}
IRREGULAR_VERB = set("facio dico eo fio fero sum edo scio possum prosum uolo nolo malo aio do licet".split())
PRONOUN = set("nihil ego tu nos uos se hic ille ipse is idem qui quis quidam quilibet quinam quisnam quispiam "
              "quisquam quisque quisquis quiuis quicumque siquis".split())
ADJECTIVE = set("doctus fortis aureus miser infans felix diues pulcher acer facilis nonus deni unus deterior "
                "uetus multus plerique alter meus duo mille qualiscumque quantuscumque uter uterque "
                "unusquisque".split())
PARTICLES = {"adv.", "prep.", "conj.", "interj."}
ADVERB = set("adve advr adv facile fortiter humiliter acriter misere".split())
# Prefixes collatinus writes unassimilated (its assimilations.la): ours first.
PREFIXES = [("acc", "adc"), ("aff", "adf"), ("agg", "adg"), ("all", "adl"), ("ann", "adn"), ("app", "adp"),
            ("acq", "adq"), ("arr", "adr"), ("ass", "ads"), ("att", "adt"), ("coll", "conl"), ("comm", "conm"),
            ("comp", "conp"), ("corr", "conr"), ("ill", "inl"), ("imm", "inm"), ("imp", "inp"), ("irr", "inr"),
            ("occ", "obc"), ("off", "obf"), ("opp", "obp"), ("succ", "subc"), ("suff", "subf"), ("sugg", "subg"),
            ("summ", "subm"), ("supp", "subp")]
# Headings whose lemma the rules above leave open or miss, with the lemma meant ("":
# none, as for the enclitic -ne, which collatinus does not list as a lemma).
CHOICES = {
    "liber, libr~i, m.": "lĭber2",
    "pecus, pecudis, f.": "pĕcus2",
    "os, ossis, n.": "ŏs",
    "~os, ~oris, n.": "ōs2",
    "m~alum, m~al~i, n.": "mālum2",
    "praesentia, praesentiae, f.": "praesentĭa",
    "-ne, enclitic interrog.": "",
    "vesper, vesperis, m.": "vesper2",
    "pauc~i, paucae, pauca, adj.": "pauci",
    "salvus, salva, salvum, adj.": "salvos",
    "su~i, sibi, s~e, pron.": "sē",
    "i~us (2), i~uris, n.": "",  # its one jūs is the law
    "pudet, pud~ere, puduit, v.": "pŭdĕo",
    "sterquil~inium, sterquil~ini~i, n.": "sterquĭlīnum",
}
# Lemmas collatinus counts apart that are forms of the heading's word, added to its count.
EXTRA = {
    "s~olus, s~ola, s~olum, adj.": ["sōlum2"],  # the neuter solum, "only", counted as an adverb
}


def strip(s):
    return "".join(c for c in unicodedata.normalize("NFD", s) if not unicodedata.combining(c))


def fold(s):
    return strip(s).lower().replace("j", "i").replace("v", "u")


def marks(s):
    """The vowels of a word with collatinus's marks: (vowel, '-' long, 'u' short, '' none)."""
    out = []
    for c in unicodedata.normalize("NFD", s):
        if c in "\u0304\u0306" and out:
            v, m = out[-1]
            out[-1] = (v, "x" if m and m != ("-" if c == "\u0304" else "u") else ("-" if c == "\u0304" else "u"))
        elif c.lower() in "aeiouy":
            out.append((c.lower(), ""))
    return out


def their_classes(model, morpho):
    """The parts of speech a lemma may stand for in our headings: exactly, and at most."""
    if model in VERB or model in IRREGULAR_VERB:
        return {"v."}, {"v."}
    if model in PRONOUN:
        return {"pron."}, {"pron.", "adj."}
    if model in ADJECTIVE:
        return {"adj."}, {"adj."}
    if model in ADVERB:
        return {"adv."}, PARTICLES
    if model == "inv":
        if "v." in morpho.split():
            return {"v."}, {"v."}
        if "num" in morpho:
            return {"adj."}, {"adj."}
        exact = {cls for key, cls in (("adv", "adv."), ("prép", "prep."), ("conj", "conj."), ("interj", "interj."),
                                      ("excl", "interj.")) if key in morpho}
        # Dictionaries part adverbs, prepositions and conjunctions differently.
        return exact, PARTICLES
    return {"m.", "f.", "n."}, {"m.", "f.", "n."}


def read_lemmas(path):
    lemmas = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("!") or "|" not in line:
            continue
        fields = line.split("|")
        key = fields[0].split("=")[0]
        word = key.rstrip("0123456789")
        count = int(fields[5]) if len(fields) > 5 and fields[5].strip().isdigit() else 0
        lemmas.setdefault(fold(word), []).append(
            {"key": key, "word": word, "model": fields[1], "count": count,
             "classes": their_classes(fields[1], fields[4])[1],
             "exact": their_classes(fields[1], fields[4])[0]})
    return lemmas


def heading_word(heading):
    first = re.sub(r"\s*\(\d\)", "", heading.split(",")[0]).strip().lstrip("-")
    return first.split()[0] if first else ""


def our_marks(word):
    """Vowels of a heading word: '-' after "~", else unmarked."""
    out, long_next = [], False
    for c in word:
        if c == "~":
            long_next = True
        elif c.lower() in "aeiouy":
            out.append((c.lower(), "-" if long_next else ""))
            long_next = False
    return out


def agrees(ours, theirs):
    if len(ours) != len(theirs):
        return False
    return all(not m or m == "x" or (m == "-") == (o == "-") for (_, o), (_, m) in zip(ours, theirs))


def conjugation(heading):
    parts = [p.strip() for p in heading.split(",")]
    if len(parts) < 3:
        return None
    infinitive = parts[1]
    for ending in ("~are", "~ari", "~ere", "~eri", "~ire", "~iri", "ere", "i"):
        if infinitive.endswith(ending):
            return {"~are": "are", "~ari": "ari", "~ire": "ire", "~iri": "iri"}.get(ending, ending)
    return None


def candidates(lemmas, heading):
    word = heading_word(heading)
    cls = heading.split()[-1]
    want = {"pron.", "adj."} if cls == "pron." else {"adv."} if cls in ("interrog.", "particle") else {cls}
    bare = fold(word.replace("~", ""))
    found = lemmas.get(bare, [])
    for ours, theirs in PREFIXES:
        if not found and bare.startswith(ours):
            found = lemmas.get(theirs + bare[len(ours):], [])
    # Names stand only for names.
    found = [c for c in found if c["word"][:1].isupper() == word[:1].isupper()]
    found = [c for c in found if c["exact"] & want] or [c for c in found if c["classes"] & want]
    if cls == "v." and len(found) > 1:
        conj = conjugation(heading)
        same = [c for c in found if VERB.get(c["model"]) == conj] or [c for c in found if c["model"] in IRREGULAR_VERB]
        found = same or found
    if len(found) > 1:
        same = [c for c in found if agrees(our_marks(word), marks(c["word"]))]
        found = same or found
    return found


def headings():
    aliases = {}
    for line in (SOURCE / "headings.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            variant, canonical = line.split("\t")
            aliases[variant] = canonical
    seen = []
    for tsv in sorted((SOURCE / "vocab").glob("*.tsv")):
        for line in tsv.read_text(encoding="utf-8").splitlines():
            if line.strip():
                heading = line.split("\t")[0].strip()
                heading = aliases.get(heading, heading)
                if heading not in seen:
                    seen.append(heading)
    return seen


def main(path):
    lemmas = read_lemmas(path)
    by_key = {c["key"]: c for cs in lemmas.values() for c in cs}
    rows = []
    for heading in headings():
        if heading in CHOICES:
            chosen = by_key.get(CHOICES[heading])
        else:
            found = candidates(lemmas, heading)
            if len(found) > 1:
                print(f"{heading}: several lemmas, {', '.join(c['key'] for c in found)}; "
                      f"the commonest counts", file=sys.stderr)
            chosen = max(found, key=lambda c: c["count"]) if found else None
        count = (chosen["count"] if chosen else 0) + sum(by_key[k]["count"] for k in EXTRA.get(heading, []))
        rows.append((heading, count, chosen["key"] if chosen else ""))
    rows.sort(key=lambda r: (r[0].replace("~", "").lstrip("-").lower(), r[0]))
    lines = ["# heading\tcorpus count of its lemma in collatinus's lemmes.la\tthat lemma (empty: not listed)"]
    lines += [f"{h}\t{n}\t{k}" for h, n, k in rows]
    OUT.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{len(rows)} headings, {sum(1 for r in rows if r[2])} found in {path}")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else LEMMAS)
