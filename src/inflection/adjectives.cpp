// Adjectives, their degrees and adverbs, and the adverbs of their own.
#include <algorithm>
#include <array>
#include <cstring>

#include "inflection/paradigm_parts.h"
#include "reading/clean_word.h"
#include "reading/text_pieces.h"

namespace quorvix::inflection {

namespace {

constexpr CaseRow kFirstSecondMascSg = {{"*", "~i", "~o", "um", "~o", "e"}};
constexpr CaseRow kFirstSecondMascErSg = {{"*", "~i", "~o", "um", "~o", "*"}};
constexpr CaseRow kFirstSecondNeutSg = {{"um", "~i", "~o", "um", "~o", "um"}};
constexpr CaseRow kPronominalMascSg = {{"*", "~ius", "~i", "um", "~o", "*"}};
constexpr CaseRow kPronominalFemSg = {{"a", "~ius", "~i", "am", "~a", "a"}};
constexpr CaseRow kPronominalNeutSg = {{"um", "~ius", "~i", "um", "~o", "um"}};

constexpr CaseRow kThirdMfSg = {{"*", "is", "~i", "em", "~i", "*"}};
constexpr CaseRow kThirdMfPl = {{"~es", "ium", "ibus", "~es/~is", "ibus", "~es"}};
constexpr CaseRow kThirdNSg = {{"*", "is", "~i", "*", "~i", "*"}};
constexpr CaseRow kThirdNPl = {{"ia", "ium", "ibus", "ia", "ibus", "ia"}};
// Adjectives of one ending in -ns take -e beside -~i in the ablative.
constexpr CaseRow kThirdNsMfSg = {{"*", "is", "~i", "em", "~i/e", "*"}};
constexpr CaseRow kThirdNsNSg = {{"*", "is", "~i", "*", "~i/e", "*"}};
// The few that are consonant stems.
constexpr CaseRow kConsonantMfSg = {{"*", "is", "~i", "em", "e", "*"}};
constexpr CaseRow kConsonantNSg = {{"*", "is", "~i", "*", "e", "*"}};
constexpr CaseRow kConsonantMfPl = {{"~es", "um", "ibus", "~es", "ibus", "~es"}};
constexpr CaseRow kConsonantNPl = {{"a", "um", "ibus", "a", "ibus", "a"}};

constexpr CaseRow kComparativeMfSg = {{"or", "~oris", "~or~i", "~orem", "~ore", "or"}};
constexpr CaseRow kComparativeNSg = {{"us", "~oris", "~or~i", "us", "~ore", "us"}};
constexpr CaseRow kComparativeMfPl = {{"~or~es", "~orum", "~oribus", "~or~es/~or~is", "~oribus", "~or~es"}};
constexpr CaseRow kComparativeNPl = {{"~ora", "~orum", "~oribus", "~ora", "~oribus", "~ora"}};

// A comparative on its stem in -i (laeti-, meli-) or mai-, min-.
void DeclineComparative(Forms& out, const std::string& stem, const Analysis& base) {
  const std::string stems[3] = {stem, stem, stem};
  const CaseRow* const rows[2][3] = {{&kComparativeMfSg, &kComparativeMfSg, &kComparativeNSg},
                                     {&kComparativeMfPl, &kComparativeMfPl, &kComparativeNPl}};
  AddGendered(out, stems, rows, base, {"", "", ""});
}

// plūs: a neuter noun in the singular, an adjective in the plural.
void DeclinePlus(Forms& out) {
  static constexpr CaseRow kSg = {{"pl~us", "pl~uris", "", "pl~us", "pl~ure", ""}};
  AddCases(out, "", kSg, {.degree = Degree::Comparative, .gender = Gender::Neuter}, Number::Singular);
  static constexpr CaseRow kMfPl = {{"~es", "ium", "ibus", "~es/~is", "ibus", ""}};
  static constexpr CaseRow kNPl = {{"a", "ium", "ibus", "a", "ibus", ""}};
  const std::string stems[3] = {"pl~ur", "pl~ur", "pl~ur"};
  const CaseRow* const rows[2][3] = {{nullptr, nullptr, nullptr}, {&kMfPl, &kMfPl, &kNPl}};
  AddGendered(out, stems, rows, kComparative, {"", "", ""});
}

constexpr std::string_view kIndeclinableCardinals[] = {"quattuor", "quinque", "sex",     "septem",   "octo",
                                                       "novem",    "decem",   "undecim", "duodecim", "viginti",
                                                       "triginta", "centum",  "mille"};
constexpr std::string_view kSuperlativesInLimus[] = {"facilis",    "difficilis", "similis",
                                                     "dissimilis", "humilis",    "gracilis"};
// Declined as pronouns in the singular (-~ius, -~i); alius has a table of its own.
constexpr std::string_view kPronominalAdjectives[] = {"unus",  "solus", "totus",  "nullus",   "ullus",
                                                      "alter", "uter",  "neuter", "nonnullus"};

// Cells of the positive a grammar gives by name in place of the rule's, by the
// masculine nominative without marks: the six cases of one number and gender (None:
// each gender), "" keeping the rule's forms and "a/b" naming two.
struct NamedCells {
  std::string_view positive;
  Number number;
  Gender gender;
  CaseRow forms;
};
constexpr NamedCells kNamedAdjectiveCells[] = {
    // A consonant stem, but its neuter plural is the contracted d~itia.
    {"dives", Number::Plural, Gender::Neuter, {{"d~itia", "", "", "d~itia", "", "d~itia"}}},
    // An i-stem, save its genitive plural.
    {"celer", Number::Plural, Gender::None, {{"", "celerum", "", "", "", ""}}},
    // Declined as a pronoun in the singular, it still calls in -e.
    {"unus", Number::Singular, Gender::Masculine, {{"", "", "", "", "", "~une"}}},
};

struct Comparison {
  std::string comparative;  // stem: laeti, meli; "plus" for plūs
  std::string superlative;  // stem: laetissim, optim
  std::string adverb, comparativeAdverb, superlativeAdverb;
};

// The degrees grammars give by name rather than by rule, keyed by the positive.
const std::pair<std::string_view, Comparison> kIrregularComparisons[] = {
    {"bonus", {"meli", "optim", "bene", "melius", "optim~e"}},
    {"malus", {"pei", "pessim", "male", "peius", "pessim~e"}},
    // magnopere (magn~o opere) is the positive of magis and maxim~e in school grammars;
    // multum is multus's, and given to magnus too it would read every multum as both.
    {"magnus", {"mai", "maxim", "magnopere", "magis", "maxim~e"}},
    {"parvus", {"min", "minim", "parum", "minus", "minim~e"}},
    {"multus", {"plus", "pl~urim", "multum", "pl~us", "pl~urimum"}},
};

const Comparison* IrregularComparison(std::string_view plain) {
  for (const auto& [positive, comparison] : kIrregularComparisons)
    if (positive == plain) return &comparison;
  return nullptr;
}

// The adverb of the third declension by the rule; the others (facile, difficulter) are
// facts of single words (default_facts.cpp).
std::string AdverbOfThird(const std::string& stem) {
  // sapi~ens, sapienter: a stem in -nt- takes -er.
  if (CleanedWord(stem).ends_with("nt")) return stem + "er";
  return stem + "iter";
}

void AddComparison(Forms& out, const Comparison& c) {
  if (c.comparative == "plus")
    DeclinePlus(out);
  else if (!c.comparative.empty())
    DeclineComparative(out, c.comparative, kComparative);
  if (!c.superlative.empty()) DeclineFirstSecond(out, c.superlative, c.superlative + "us", kSuperlative);
  if (!c.adverb.empty()) out.push_back({c.adverb, kAdverb});
  if (!c.comparativeAdverb.empty()) out.push_back({c.comparativeAdverb, kComparativeAdverb});
  if (!c.superlativeAdverb.empty()) out.push_back({c.superlativeAdverb, kSuperlativeAdverb});
}

// Superlative stem by the rules: -er words add -rim-, six in -lis add -lim-, the rest -issim-.
std::string SuperlativeStem(std::string_view mascNom, const std::string& stem) {
  if (PlainEndsWith(mascNom, "er")) return std::string(mascNom) + "rim";
  if (PlainIn(mascNom, kSuperlativesInLimus)) return stem + "lim";
  return stem + "issim";
}

// Adjectives that have no degrees by the rules: those in -eus, -ius, -uus, -imus and
// -umus. The others (meus, pr~imus, vetus) are facts of single words (default_facts.cpp).
bool HasNoDegrees(std::string_view mascNom) {
  std::string plain = CleanedWord(mascNom);
  return plain.ends_with("eus") || plain.ends_with("ius") || plain.ends_with("uus") || plain.ends_with("imus") ||
         plain.ends_with("umus");
}

}  // namespace

void DeclineFirstSecond(Forms& out, std::string_view stem, std::string_view mascNom, const Analysis& base,
                        bool pronominal, bool pluralOnly) {
  static constexpr CaseRow kFSg = {{"a", "ae", "ae", "am", "~a", "a"}};
  static constexpr CaseRow kFPl = {{"ae", "~arum", "~is", "~as", "~is", "ae"}};
  static constexpr CaseRow kMPl = {{"~i", "~orum", "~is", "~os", "~is", "~i"}};
  static constexpr CaseRow kNPl = {{"a", "~orum", "~is", "a", "~is", "a"}};
  bool er = !PlainEndsWith(mascNom, "us");
  CaseRow mSg = pronominal ? kPronominalMascSg : er ? kFirstSecondMascErSg : kFirstSecondMascSg;
  // meus calls in m~i, added below.
  bool meus = CleanedWord(mascNom) == "meus";
  if (meus) mSg.endings[VocRow] = "";
  const CaseRow* const rows[2][3] = {{pluralOnly ? nullptr : &mSg,
                                      pluralOnly   ? nullptr
                                      : pronominal ? &kPronominalFemSg
                                                   : &kFSg,
                                      pluralOnly   ? nullptr
                                      : pronominal ? &kPronominalNeutSg
                                                   : &kFirstSecondNeutSg},
                                     {&kMPl, &kFPl, &kNPl}};
  std::string s(stem);
  const std::string stems[3] = {s, s, s};
  AddGendered(out, stems, rows, base, {std::string(mascNom), "", ""});
  if (meus) {
    Analysis vocative = base;
    vocative.grammaticalCase = Case::Vocative;
    vocative.number = Number::Singular;
    vocative.gender = Gender::Masculine;
    out.push_back({"m~i", vocative});
  }
}

void DeclinePresentParticiple(Forms& out, std::string_view nom, std::string_view stem, const Analysis& base) {
  static constexpr CaseRow kMfSg = {{"*", "is", "~i", "em", "e/~i", "*"}};
  static constexpr CaseRow kNSg = {{"*", "is", "~i", "*", "e/~i", "*"}};
  const std::string s(stem), n(nom);
  const std::string stems[3] = {s, s, s};
  const CaseRow* const rows[2][3] = {{&kMfSg, &kMfSg, &kNSg}, {&kThirdMfPl, &kThirdMfPl, &kThirdNPl}};
  AddGendered(out, stems, rows, base, {n, n, n});
}

namespace {

// alius: aliud in the neuter; its genitive is borrowed from alter.
constexpr GenderedTable kAlius = {{{"alius", "alia", "aliud"},
                                   {"alterius", "alterius", "alterius"},
                                   {"ali~i", "ali~i", "ali~i"},
                                   {"alium", "aliam", "aliud"},
                                   {"ali~o", "ali~a", "ali~o"},
                                   {}},
                                  {{"ali~i", "aliae", "alia"},
                                   {"ali~orum", "ali~arum", "ali~orum"},
                                   {"ali~is", "ali~is", "ali~is"},
                                   {"ali~os", "ali~as", "alia"},
                                   {"ali~is", "ali~is", "ali~is"},
                                   {}}};

// An adjective's heading: its parts and their spellings without marks.
struct AdjectiveHeading {
  const Parts& parts;
  const HeadingFacts& facts;
  std::vector<std::string> plain;
};

// The degrees the heading states: comparatives in -or (melior, maior) or pl~us, and
// superlatives in -us. The adverbs are the named table's, if the word is in it.
bool AddStatedDegrees(Forms& out, const HeadingFacts& facts, std::string_view plainPositive) {
  for (const std::string& c : facts.comparative) {
    if (CleanedWord(c) == "plus")
      DeclinePlus(out);
    else if (EndsWith(c, "or") && CleanedWord(c).size() > 3)
      DeclineComparative(out, Cut(c, 2), kComparative);
    else
      return false;
  }
  for (const std::string& s : facts.superlative) {
    if (!EndsWith(s, "us") || CleanedWord(s).size() < 4) return false;
    DeclineFirstSecond(out, Cut(s, 2), s, kSuperlative);
  }
  if (const Comparison* named = IrregularComparison(plainPositive)) {
    if (!named->adverb.empty()) out.push_back({named->adverb, kAdverb});
    if (!named->comparativeAdverb.empty()) out.push_back({named->comparativeAdverb, kComparativeAdverb});
    if (!named->superlativeAdverb.empty()) out.push_back({named->superlativeAdverb, kSuperlativeAdverb});
  }
  return true;
}

// A heading that states both its degrees and its adverb (aequus: comp. aequior, superl.
// aequissimus, adv. aequ~e) has the adverb's degrees too, as every adverb of a compared
// adjective does: the neuter of the comparative and the superlative in -~e (aequius,
// aequissim~e).
void AddAdverbDegrees(Forms& out, const HeadingFacts& facts) {
  for (const std::string& c : facts.comparative)
    if (EndsWith(c, "ior")) out.push_back({Cut(c, 3) + "ius", kComparativeAdverb});
  for (const std::string& s : facts.superlative) out.push_back({Cut(s, 2) + "~e", kSuperlativeAdverb});
}

// An adjective's degrees and adverbs: none when the heading says (no comp.) or the rules
// find none, the heading's own when it names them, else the named table's or the rule's.
// An adverb the heading names (adv. dupliciter) stands in place of the rule's.
bool AddDegrees(Forms& out, const AdjectiveHeading& h, bool noneByRule, const Comparison& byRule) {
  const HeadingFacts& f = h.facts;
  bool stated = !f.comparative.empty() || !f.superlative.empty();
  if (f.noComparison && stated) return false;
  std::size_t from = out.size();
  if (stated) {
    if (!AddStatedDegrees(out, f, h.plain[0])) return false;
  } else if (!f.noComparison && !noneByRule) {
    const Comparison* irregular = IrregularComparison(h.plain[0]);
    AddComparison(out, irregular ? *irregular : byRule);
  }
  if (!f.adverb.empty()) {
    // Where the rule's adverb stood, or last when there was none.
    auto isAdverb = [](const WordForm& w) { return w.analysis == kAdverb; };
    auto rule = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), isAdverb);
    std::size_t at = static_cast<std::size_t>(rule - out.begin());
    out.erase(std::remove_if(rule, out.end(), isAdverb), out.end());
    Forms stated;
    for (const std::string& a : f.adverb) stated.push_back({a, kAdverb});
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), stated.begin(), stated.end());
  }
  if (!f.adverb.empty() && stated && !IrregularComparison(h.plain[0])) AddAdverbDegrees(out, f);
  return true;
}

// Each shape of an adjective's heading reads it or declines it, as a declension does.
using AdjectiveShape = std::optional<bool> (*)(const AdjectiveHeading&, Forms&);

// Adjectives declined like pronouns (duo, tr~es, ~ullus as a table) take their table.
std::optional<bool> PronominalShape(const AdjectiveHeading& h, Forms& out) {
  Forms table;
  if (!PronounTable(h.plain[0], table)) return std::nullopt;
  return PronounForms(h.parts, out);
}

std::optional<bool> IndeclinableCardinal(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 1) return std::nullopt;
  if (!PlainIn(h.parts[0], kIndeclinableCardinals)) return false;
  out.push_back({h.parts[0], {}});
  return true;
}

std::optional<bool> Alius(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 3 || h.plain[0] != "alius") return std::nullopt;
  AddTable(out, kAlius);
  return true;
}

// bonus, bona, bonum; pulcher, pulchra, pulchrum; ~unus, ~una, ~unum.
std::optional<bool> FirstSecondThreeEndings(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 3) return std::nullopt;
  const std::string &m = h.parts[0], &f = h.parts[1];
  const std::string &pm = h.plain[0], &pf = h.plain[1], &pn = h.plain[2];
  if (!pf.ends_with("a") || !pn.ends_with("um") || CleanedWord(Cut(f, 1)) != Cut(pn, 2)) return std::nullopt;
  std::string stem = Cut(f, 1);
  bool pronominal = PlainIn(m, kPronominalAdjectives);
  if (!pm.ends_with("us") && !pm.ends_with("r")) return false;
  DeclineFirstSecond(out, stem, m, kPositive, pronominal);
  std::string superl = SuperlativeStem(m, stem);
  return AddDegrees(out, h, pronominal || HasNoDegrees(m),
                    {stem + "i", superl, stem + "~e", stem + "ius", superl + "~e"});
}

// Plural-only: pauc~i, paucae, pauca.
std::optional<bool> FirstSecondPlural(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 3) return std::nullopt;
  const std::string& n = h.parts[2];
  const std::string &pm = h.plain[0], &pf = h.plain[1], &pn = h.plain[2];
  if (!pm.ends_with("i") || !pf.ends_with("ae") || !pn.ends_with("a") || CleanedWord(Cut(n, 1)) + "ae" != pf)
    return std::nullopt;
  DeclineFirstSecond(out, Cut(n, 1), "", kPositive, false, true);
  return true;
}

// The i-stems of the third declension on `stem`, with the nominatives given.
void DeclineThirdIStem(Forms& out, const std::string& stem, const std::string (&nominatives)[3]) {
  const std::string stems[3] = {stem, stem, stem};
  const CaseRow* const rows[2][3] = {{&kThirdMfSg, &kThirdMfSg, &kThirdNSg}, {&kThirdMfPl, &kThirdMfPl, &kThirdNPl}};
  AddGendered(out, stems, rows, kPositive, nominatives);
}

// Three endings of the third declension: celer, celeris, celere.
std::optional<bool> ThirdThreeEndings(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 3) return std::nullopt;
  const std::string &m = h.parts[0], &f = h.parts[1], &n = h.parts[2];
  if (!h.plain[1].ends_with("is") || !h.plain[2].ends_with("e") || CleanedWord(Cut(n, 1)) + "is" != h.plain[1])
    return std::nullopt;
  std::string stem = Cut(n, 1);
  DeclineThirdIStem(out, stem, {m, f, n});
  std::string superl = SuperlativeStem(m, stem);
  return AddDegrees(out, h, false, {stem + "i", superl, AdverbOfThird(stem), stem + "ius", superl + "~e"});
}

// Comparatives as headwords: prior, prius.
std::optional<bool> ComparativeHeadword(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 2) return std::nullopt;
  const std::string &pa = h.plain[0], &pb = h.plain[1];
  if (!pa.ends_with("ior") || !pb.ends_with("ius") || Cut(pa, 2) != Cut(pb, 2)) return std::nullopt;
  DeclineComparative(out, Cut(h.parts[0], 2), kPositive);
  return true;
}

// Two endings: facilis, facile.
std::optional<bool> ThirdTwoEndings(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 2) return std::nullopt;
  const std::string &a = h.parts[0], &b = h.parts[1];
  const std::string &pa = h.plain[0], &pb = h.plain[1];
  if (!pa.ends_with("is") || !pb.ends_with("e") || Cut(pa, 2) != Cut(pb, 1)) return std::nullopt;
  std::string stem = Cut(b, 1);
  DeclineThirdIStem(out, stem, {a, a, b});
  std::string superl = SuperlativeStem(a, stem);
  return AddDegrees(out, h, HasNoDegrees(a), {stem + "i", superl, AdverbOfThird(stem), stem + "ius", superl + "~e"});
}

// One ending, with the genitive: aud~ax, aud~acis.
std::optional<bool> ThirdOneEnding(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 2) return std::nullopt;
  const std::string &a = h.parts[0], &b = h.parts[1];
  const std::string &pa = h.plain[0], &pb = h.plain[1];
  if (!pb.ends_with("is") || pb.size() <= 2) return std::nullopt;
  std::string stem = Cut(b, 2);
  // A genitive plural in -um makes a consonant stem (veterum), one in -ium an i-stem.
  bool consonant = false;
  for (const std::string& g : h.facts.genitivePlural) {
    std::string plain = CleanedWord(g);
    if (plain != CleanedWord(stem) + "um" && plain != CleanedWord(stem) + "ium") return false;
    consonant = consonant || !plain.ends_with("ium");
  }
  bool ns = pa.ends_with("ns");
  const CaseRow* mf = consonant ? &kConsonantMfSg : ns ? &kThirdNsMfSg : &kThirdMfSg;
  const CaseRow* nn = consonant ? &kConsonantNSg : ns ? &kThirdNsNSg : &kThirdNSg;
  const CaseRow* mfPl = consonant ? &kConsonantMfPl : &kThirdMfPl;
  const CaseRow* nPl = consonant ? &kConsonantNPl : &kThirdNPl;
  const std::string stems[3] = {stem, stem, stem};
  const CaseRow* const rows[2][3] = {{mf, mf, nn}, {mfPl, mfPl, nPl}};
  AddGendered(out, stems, rows, kPositive, {a, a, a});
  std::string superl = SuperlativeStem(a, stem);
  return AddDegrees(out, h, HasNoDegrees(a), {stem + "i", superl, AdverbOfThird(stem), stem + "ius", superl + "~e"});
}

// In the order they are tried.
constexpr AdjectiveShape kAdjectiveShapes[] = {PronominalShape,         IndeclinableCardinal, Alius,
                                               FirstSecondThreeEndings, FirstSecondPlural,    ThirdThreeEndings,
                                               ComparativeHeadword,     ThirdTwoEndings,      ThirdOneEnding};

}  // namespace

namespace {

// The named cells of the positive from `from` on, each where the rule's first stood.
void NameCells(Forms& out, std::size_t from, std::string_view plainPositive) {
  for (const NamedCells& row : kNamedAdjectiveCells) {
    if (row.positive != plainPositive) continue;
    Forms kept(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(from));
    std::vector<Analysis> placed;
    for (std::size_t i = from; i < out.size(); ++i) {
      const Analysis& a = out[i].analysis;
      const auto* c = std::find(std::begin(kRowCases), std::end(kRowCases), a.grammaticalCase);
      bool named = a.degree == Degree::Positive && !a.adverb && a.number == row.number &&
                   (row.gender == Gender::None || a.gender == row.gender) && c != std::end(kRowCases) &&
                   *row.forms.endings[c - std::begin(kRowCases)];
      if (!named) {
        kept.push_back(out[i]);
        continue;
      }
      if (std::find(placed.begin(), placed.end(), a) != placed.end()) continue;
      placed.push_back(a);
      Add(kept, "", row.forms.endings[c - std::begin(kRowCases)], a);
    }
    out = std::move(kept);
  }
}

}  // namespace

bool AdjectiveForms(const Parts& p, const HeadingFacts& facts, Forms& out) {
  AdjectiveHeading h{p, facts, {}};
  for (const std::string& part : p) h.plain.push_back(CleanedWord(part));
  std::size_t from = out.size();
  for (AdjectiveShape shape : kAdjectiveShapes)
    if (std::optional<bool> read = shape(h, out)) {
      // Only an adjective of one ending has its genitive plural to state.
      if (!facts.genitivePlural.empty() && shape != ThirdOneEnding) return false;
      if (*read) NameCells(out, from, h.plain[0]);
      return *read;
    }
  return false;
}

namespace {

// Adverbs whose degrees a grammar gives by name.
struct AdverbDegrees {
  const char* adverb;
  const char* comparative;  // "": none
  const char* superlative;
};
constexpr AdverbDegrees kIrregularAdverbDegrees[] = {{"bene", "melius", "optim~e"},
                                                     {"male", "peius", "pessim~e"},
                                                     {"saepe", "saepius", "saepissim~e"},
                                                     {"prope", "propius", "proxim~e"},
                                                     {"diu", "di~utius", "di~utissim~e"},
                                                     {"magnopere", "magis", "maxim~e"},
                                                     {"multum", "pl~us", "pl~urimum"},
                                                     {"parum", "minus", "minim~e"},
                                                     {"facile", "facilius", "facillim~e"},
                                                     {"nuper", "", "nuperrim~e"},
                                                     {"s~er~o", "s~erius", ""}};
// The adjective's stem an adverb is formed on: alt~e, fortiter, ~acriter, sapienter, aud~acter.
std::string AdjectiveStemOfAdverb(const std::string& a) {
  std::string plain = CleanedWord(a);
  if (EndsWith(a, "~e")) return Cut(a, 2);
  if (plain.ends_with("iter")) return Cut(a, 4);
  if (plain.ends_with("nter")) return Cut(a, 2);
  if (plain.ends_with("cter")) return Cut(a, 3);
  return {};
}

// The superlative adverb on the adjective's stem: celer-, l~iber- -rim~e; ~acr-, aegr-
// -errim~e; the rest -issim~e.
std::string SuperlativeAdverb(const std::string& stem) {
  std::string ps = CleanedWord(stem);
  std::size_t n = ps.size();
  if (ps.ends_with("er")) return stem + "rim~e";
  if (ps.back() == 'r' && !IsVowel(ps[n - 2])) return Cut(stem, 1) + "errim~e";
  return stem + "issim~e";
}

}  // namespace

// Adverbs: the word itself, and the degrees of those in -~e and -(i)ter, save where the
// heading (or a default row: fer~e, aliter) says (no comp.).
bool AdverbForms(const Parts& p, const HeadingFacts& facts, Forms& out) {
  for (const std::string& part : p) out.push_back({part, {}});
  if (p.size() != 1 || facts.noComparison) return true;
  std::string plain = CleanedWord(p[0]);
  for (const AdverbDegrees& d : kIrregularAdverbDegrees) {
    if (plain != CleanedWord(d.adverb)) continue;
    if (*d.comparative) out.push_back({d.comparative, kComparativeAdverb});
    if (*d.superlative) out.push_back({d.superlative, kSuperlativeAdverb});
    return true;
  }
  std::string stem = AdjectiveStemOfAdverb(p[0]);
  if (CleanedWord(stem).size() < 2) return true;
  out.push_back({stem + "ius", kComparativeAdverb});
  out.push_back({SuperlativeAdverb(stem), kSuperlativeAdverb});
  return true;
}

}  // namespace quorvix::inflection
