// Nouns, adjectives and pronouns.
#include <algorithm>
#include <array>
#include <cstring>

#include "inflection/paradigm_parts.h"
#include "reading/clean_word.h"
#include "reading/text_pieces.h"

namespace quorvix::inflection {
namespace {

bool IsVowel(char c) { return std::strchr("aeiouy", c) != nullptr && c != '\0'; }

int Syllables(std::string_view marked) {
  std::string plain = CleanedWord(marked);
  int count = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (!IsVowel(plain[i])) continue;
    ++count;
    // Diphthongs are one syllable.
    if (i + 1 < plain.size()) {
      std::string_view pair(plain.data() + i, 2);
      if (pair == "ae" || pair == "au" || pair == "oe") ++i;
    }
  }
  return count;
}

bool PlainEndsWith(std::string_view marked, std::string_view tail) { return CleanedWord(marked).ends_with(tail); }

constexpr Analysis kAdverb{.adverb = true};
constexpr Analysis kComparativeAdverb{.degree = Degree::Comparative, .adverb = true};
constexpr Analysis kSuperlativeAdverb{.degree = Degree::Superlative, .adverb = true};
constexpr Analysis kAblativeWithCum{.grammaticalCase = Case::Ablative, .withCum = true};
constexpr Analysis kSingularWithCum{.grammaticalCase = Case::Ablative, .number = Number::Singular, .withCum = true};
constexpr Analysis kPluralWithCum{.grammaticalCase = Case::Ablative, .number = Number::Plural, .withCum = true};

// --- Nouns -------------------------------------------------------------------------

constexpr CaseRow kFirstSg = {{"*", "ae", "ae", "am", "~a", "*"}};
constexpr CaseRow kFirstPl = {{"ae", "~arum", "~is", "~as", "~is", "ae"}};
constexpr CaseRow kSecondSg = {{"*", "~i", "~o", "um", "~o", "e"}};
constexpr CaseRow kSecondIusSg = {{"*", "~i", "~o", "um", "~o", ""}};  // the vocative in -~i follows
constexpr CaseRow kSecondErSg = {{"*", "~i", "~o", "um", "~o", "*"}};
constexpr CaseRow kSecondPl = {{"~i", "~orum", "~is", "~os", "~is", "~i"}};
constexpr CaseRow kSecondNeuterSg = {{"*", "~i", "~o", "*", "~o", "*"}};
constexpr CaseRow kSecondNeuterPl = {{"a", "~orum", "~is", "a", "~is", "a"}};
constexpr CaseRow kFourthSg = {{"*", "~us", "u~i/~u", "um", "~u", "*"}};
constexpr CaseRow kFourthPl = {{"~us", "uum", "ibus", "~us", "ibus", "~us"}};
constexpr CaseRow kFourthNeuterSg = {{"*", "~us", "~u", "*", "~u", "*"}};
constexpr CaseRow kFourthNeuterPl = {{"ua", "uum", "ibus", "ua", "ibus", "ua"}};
constexpr CaseRow kFifthPl = {{"~es", "~erum", "~ebus", "~es", "~ebus", "~es"}};

void Noun(Forms& out, std::string_view stem, const CaseRow* sg, const CaseRow* pl, std::string_view nom) {
  if (sg) AddCases(out, stem, *sg, {}, Number::Singular, nom);
  if (pl) AddCases(out, stem, *pl, {}, Number::Plural, nom);
}

// The words grammars give as exceptions, by their nominative without marks.
constexpr std::string_view kPureIStems[] = {"sitis", "turris", "puppis", "securis", "febris", "tussis", "vis"};
// Parisyllables that are nonetheless consonant stems (canum, iuvenum).
constexpr std::string_view kParisyllableConsonantStems[] = {"canis", "iuvenis", "vates", "panis", "senex"};
// Second-declension names in -ius and the two common nouns that call in -~i (f~il~i).
constexpr std::string_view kVocativeInI[] = {"filius", "genius"};

template <std::size_t N>
bool PlainIn(std::string_view marked, const std::string_view (&words)[N]) {
  std::string plain = CleanedWord(marked);
  return std::find(std::begin(words), std::end(words), plain) != std::end(words);
}

// A noun's heading: the nominative and genitive, with their spellings without marks.
struct NounHeading {
  const std::string& nom;
  const std::string& gen;
  char gender;
  std::string plainNom, plainGen;
};

// Each declension reads a heading or declines it: nothing when the genitive is not its
// own, false when it is but the nominative does not fit.
using Declension = std::optional<bool> (*)(const NounHeading&, Forms&);

std::optional<bool> ThirdDeclension(const NounHeading& h, Forms& out) {
  if (!h.plainGen.ends_with("is") || h.plainGen.size() <= 2) return std::nullopt;
  std::string stem = Cut(h.gen, 2);
  std::string plainStem = CleanedWord(stem);
  if (plainStem.empty()) return false;
  if (h.gender == 'n') {
    // Neuters in -e, and in -al or -ar with a long a before the ending, are i-stems.
    bool iStem = h.plainNom.ends_with("e") || EndsWith(h.gen, "~alis") || EndsWith(h.gen, "~aris");
    CaseRow sg = {{"*", "is", "~i", "*", iStem ? "~i" : "e", "*"}};
    CaseRow pl =
        iStem ? CaseRow{{"ia", "ium", "ibus", "ia", "ibus", "ia"}} : CaseRow{{"a", "um", "ibus", "a", "ibus", "a"}};
    Noun(out, stem, &sg, &pl, h.nom);
    return true;
  }
  bool pure = PlainIn(h.nom, kPureIStems);
  bool parisyllabic = (h.plainNom.ends_with("is") || h.plainNom.ends_with("es")) &&
                      Syllables(h.nom) == Syllables(h.gen) && !PlainIn(h.nom, kParisyllableConsonantStems);
  std::size_t n = plainStem.size();
  bool twoConsonants = (h.plainNom.ends_with("s") || h.plainNom.ends_with("x")) && n >= 2 &&
                       !IsVowel(plainStem[n - 1]) && !IsVowel(plainStem[n - 2]);
  bool iStem = pure || parisyllabic || twoConsonants;
  CaseRow sg = {{"*", "is", "~i", pure ? "im" : "em", pure ? "~i" : "e", "*"}};
  CaseRow pl = {{"~es", iStem ? "ium" : "um", "ibus", iStem ? "~es/~is" : "~es", "ibus", "~es"}};
  Noun(out, stem, &sg, &pl, h.nom);
  return true;
}

std::optional<bool> FirstDeclensionPlural(const NounHeading& h, Forms& out) {
  if (!EndsWith(h.gen, "~arum") || !h.plainNom.ends_with("ae")) return std::nullopt;
  std::string stem = Cut(h.gen, 5);
  if (CleanedWord(stem) + "ae" != h.plainNom) return false;
  Noun(out, stem, nullptr, &kFirstPl, h.nom);
  return true;
}

std::optional<bool> SecondDeclensionPlural(const NounHeading& h, Forms& out) {
  if (!EndsWith(h.gen, "~orum")) return std::nullopt;
  std::string stem = Cut(h.gen, 5);
  bool neuter = h.gender == 'n';
  if (CleanedWord(stem) + (neuter ? "a" : "i") != h.plainNom) return false;
  Noun(out, stem, nullptr, neuter ? &kSecondNeuterPl : &kSecondPl, h.nom);
  return true;
}

// The third declension in the plural only: fauc~es, faucium; moenia, moenium.
std::optional<bool> ThirdDeclensionPlural(const NounHeading& h, Forms& out) {
  if (!h.plainGen.ends_with("um")) return std::nullopt;
  static constexpr CaseRow iPl = {{"~es", "ium", "ibus", "~es/~is", "ibus", "~es"}};
  static constexpr CaseRow consonantPl = {{"~es", "um", "ibus", "~es", "ibus", "~es"}};
  static constexpr CaseRow iNeuterPl = {{"ia", "ium", "ibus", "ia", "ibus", "ia"}};
  static constexpr CaseRow consonantNeuterPl = {{"a", "um", "ibus", "a", "ibus", "a"}};
  bool iStem = h.plainGen.ends_with("ium");
  std::string stem = Cut(h.gen, iStem ? 3 : 2);
  std::string plainStem = CleanedWord(stem);
  if (h.gender != 'n' && plainStem + "es" == h.plainNom)
    Noun(out, stem, nullptr, iStem ? &iPl : &consonantPl, h.nom);
  else if (h.gender == 'n' && plainStem + (iStem ? "ia" : "a") == h.plainNom)
    Noun(out, stem, nullptr, iStem ? &iNeuterPl : &consonantNeuterPl, h.nom);
  else
    return false;
  return true;
}

std::optional<bool> FirstDeclension(const NounHeading& h, Forms& out) {
  if (!h.plainGen.ends_with("ae")) return std::nullopt;
  std::string stem = Cut(h.gen, 2);
  if (CleanedWord(stem) + "a" != h.plainNom || h.gender == 'n') return false;
  Noun(out, stem, &kFirstSg, &kFirstPl, h.nom);
  return true;
}

std::optional<bool> FifthDeclension(const NounHeading& h, Forms& out) {
  if (!h.plainGen.ends_with("ei") || !h.plainNom.ends_with("es") || h.gender == 'n') return std::nullopt;
  std::string stem = Cut(h.nom, EndsWith(h.nom, "~es") ? 3 : 2);
  if (!h.gen.starts_with(stem)) return false;
  // di~e~i beside re~i: the genitive's own quantity is the dative's too.
  std::string genEnding = h.gen.substr(stem.size());
  CaseRow sg = {{"*", genEnding.c_str(), genEnding.c_str(), "em", "~e", "*"}};
  Noun(out, stem, &sg, &kFifthPl, h.nom);
  return true;
}

std::optional<bool> SecondDeclension(const NounHeading& h, Forms& out) {
  if (!h.plainGen.ends_with("i")) return std::nullopt;
  std::string stem = Cut(h.gen, EndsWith(h.gen, "~i") ? 2 : 1);
  std::string plainStem = CleanedWord(stem);
  if (h.gender == 'n') {
    if (h.plainNom == plainStem + "um")
      Noun(out, stem, &kSecondNeuterSg, &kSecondNeuterPl, h.nom);
    else if (h.plainNom == plainStem + "us")
      Noun(out, stem, &kSecondNeuterSg, nullptr, h.nom);  // vulgus
    else
      return false;
    return true;
  }
  if (h.plainNom == plainStem + "us") {
    bool vocativeInI =
        h.plainNom.ends_with("ius") && (PlainIn(h.nom, kVocativeInI) || (h.nom[0] >= 'A' && h.nom[0] <= 'Z'));
    Noun(out, stem, vocativeInI ? &kSecondIusSg : &kSecondSg, &kSecondPl, h.nom);
    if (vocativeInI) out.push_back({Cut(stem, 1) + "~i", Nominal(Case::Vocative, Number::Singular)});
    return true;
  }
  // puer, puer~i; ager, agr~i; vir, vir~i
  bool er = h.plainNom.ends_with("r") &&
            (h.plainNom == plainStem || (plainStem.ends_with("r") && h.plainNom == Cut(plainStem, 1) + "er"));
  if (!er) return false;
  Noun(out, stem, &kSecondErSg, &kSecondPl, h.nom);
  return true;
}

std::optional<bool> FourthDeclension(const NounHeading& h, Forms& out) {
  if (!h.plainGen.ends_with("us") || h.plainGen.ends_with("ius")) return std::nullopt;
  std::string stem = Cut(h.gen, EndsWith(h.gen, "~us") ? 3 : 2);
  std::string plainStem = CleanedWord(stem);
  if (h.gender == 'n' && h.plainNom == plainStem + "u")
    Noun(out, stem, &kFourthNeuterSg, &kFourthNeuterPl, h.nom);
  else if (h.gender != 'n' && h.plainNom == plainStem + "us")
    Noun(out, stem, &kFourthSg, &kFourthPl, h.nom);
  else
    return false;
  return true;
}

// In the order they are tried: a genitive plural names a word used in the plural only.
constexpr Declension kDeclensions[] = {FirstDeclensionPlural, SecondDeclensionPlural, ThirdDeclensionPlural,
                                       FirstDeclension,       FifthDeclension,        SecondDeclension,
                                       FourthDeclension,      ThirdDeclension};

// Nouns a grammar declines by table, with the heading that names each.
struct IrregularNoun {
  std::string_view nom, gen;
  char gender;  // 0: any
  std::string_view stem;
  int genitiveCut;  // >= 0: the stem is the genitive less so many letters
  CaseRow sg, pl;   // an empty row: no such number
  std::string_view locative;
};
constexpr IrregularNoun kIrregularNouns[] = {
    {"domus",
     "domus",
     0,
     "dom",
     -1,
     {{"*", "~us/~i", "u~i/~o", "um", "~o/~u", "*"}},
     {{"~us", "uum/~orum", "ibus", "~os/~us", "ibus", "~us"}},
     "dom~i"},
    {"vis",
     "vis",
     0,
     "",
     -1,
     {{"v~is", "v~is", "v~i", "vim", "v~i", "v~is"}},
     {{"v~ir~es", "v~irium", "v~iribus", "v~ir~es/v~ir~is", "v~iribus", "v~ir~es"}},
     ""},
    {"iuppiter", "iovis", 0, "", 2, {{"*", "is", "~i", "em", "e", "*"}}, {}, ""},
    {"deus",
     "dei",
     0,
     "",
     -1,
     {{"deus", "de~i", "de~o", "deum", "de~o", "deus"}},
     {{"d~i/de~i/di~i", "de~orum/deum", "d~is/de~is/di~is", "de~os", "d~is/de~is/di~is", "d~i/de~i/di~i"}},
     ""},
    // bōs: bov- before a vowel, with the contracted boum and bōbus or būbus.
    {"bos",
     "bovis",
     0,
     "",
     -1,
     {{"b~os", "bovis", "bov~i", "bovem", "bove", "b~os"}},
     {{"bov~es", "boum/bovum", "b~obus/b~ubus", "bov~es", "b~obus/b~ubus", "bov~es"}},
     ""},
    // famēs: of the third declension, save its ablative famē of the fifth.
    {"fames", "famis", 'f', "", -1, {{"fam~es", "famis", "fam~i", "famem", "fam~e", "fam~es"}}, {}, ""},
    // plūs: a noun in the singular, with an adjective's plural (plūrēs, plūra, plūrium).
    {"plus",
     "pluris",
     'n',
     "",
     -1,
     {{"pl~us", "pl~uris", "", "pl~us", "pl~ure", "pl~us"}},
     {{"pl~ur~es/pl~ura", "pl~urium", "pl~uribus", "pl~ur~es/pl~ur~is/pl~ura", "pl~uribus", "pl~ur~es/pl~ura"}},
     ""},
};

bool IrregularNounForms(const NounHeading& h, Forms& out) {
  for (const IrregularNoun& n : kIrregularNouns) {
    if (n.nom != h.plainNom || n.gen != h.plainGen || (n.gender && n.gender != h.gender)) continue;
    std::string stem = n.genitiveCut >= 0 ? Cut(h.gen, static_cast<std::size_t>(n.genitiveCut)) : std::string(n.stem);
    Noun(out, stem, &n.sg, n.pl.endings[0] ? &n.pl : nullptr, h.nom);
    if (!n.locative.empty()) out.push_back({std::string(n.locative), Nominal(Case::Locative, Number::Singular)});
    return true;
  }
  return false;
}

// A genitive plural the heading states (m~us, m~uris, m. (gen. pl. m~urium)) in place of
// the rule's; one in -ium makes the noun an i-stem, with -~is beside -~es in the
// accusative plural, and one in -um a consonant stem without it.
void StatedGenitivePlural(Forms& out, std::size_t from, const std::vector<std::string>& stated) {
  auto is = [](const WordForm& f, Case c) {
    return f.analysis.grammaticalCase == c && f.analysis.number == Number::Plural;
  };
  bool iStem = std::any_of(stated.begin(), stated.end(), [](const std::string& g) { return PlainEndsWith(g, "ium"); });
  // In the table's order: the stated forms where the rule's stood.
  Forms kept(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(from));
  bool placed = false;
  for (std::size_t i = from; i < out.size(); ++i) {
    const WordForm& f = out[i];
    if (is(f, Case::Genitive)) {
      if (!placed)
        for (const std::string& g : stated) kept.push_back({g, f.analysis});
      placed = true;
    } else if (!is(f, Case::Accusative) || !EndsWith(f.marked, "~is")) {
      kept.push_back(f);
      if (iStem && is(f, Case::Accusative) && EndsWith(f.marked, "~es"))
        kept.push_back({Cut(f.marked, 3) + "~is", f.analysis});
    }
  }
  out = std::move(kept);
}

}  // namespace

bool NounForms(const Parts& p, char gender, const HeadingFacts& facts, Forms& out) {
  if (p.size() != 2) return false;
  NounHeading h{p[0], p[1], gender, CleanedWord(p[0]), CleanedWord(p[1])};
  std::size_t from = out.size();
  bool read = IrregularNounForms(h, out);
  for (std::size_t i = 0; !read && i < std::size(kDeclensions); ++i)
    if (std::optional<bool> declined = kDeclensions[i](h, out)) {
      if (!*declined) return false;
      read = true;
    }
  if (!read) return false;
  // Only a noun with a plural has a genitive plural to state, or a plural to deny.
  auto isPlural = [](const WordForm& f) { return f.analysis.number == Number::Plural; };
  bool plural = std::any_of(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), isPlural);
  if (facts.noPlural && (!plural || !facts.genitivePlural.empty())) return false;
  if (facts.noPlural)
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), isPlural), out.end());
  if (!facts.genitivePlural.empty()) {
    if (!plural) return false;
    StatedGenitivePlural(out, from, facts.genitivePlural);
  }
  return true;
}

// --- Adjectives --------------------------------------------------------------------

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
  static constexpr CaseRow sg = {{"pl~us", "pl~uris", "", "pl~us", "pl~ure", ""}};
  AddCases(out, "", sg, {.degree = Degree::Comparative, .gender = Gender::Neuter}, Number::Singular);
  static constexpr CaseRow mfPl = {{"~es", "ium", "ibus", "~es/~is", "ibus", ""}};
  static constexpr CaseRow nPl = {{"a", "ium", "ibus", "a", "ibus", ""}};
  const std::string stems[3] = {"pl~ur", "pl~ur", "pl~ur"};
  const CaseRow* const rows[2][3] = {{nullptr, nullptr, nullptr}, {&mfPl, &mfPl, &nPl}};
  AddGendered(out, stems, rows, kComparative, {"", "", ""});
}

constexpr std::string_view kIndeclinableCardinals[] = {"quattuor", "quinque", "sex",     "septem",   "octo",
                                                       "novem",    "decem",   "undecim", "duodecim", "viginti",
                                                       "triginta", "centum",  "mille"};
constexpr std::string_view kSuperlativesInLimus[] = {"facilis",    "difficilis", "similis",
                                                     "dissimilis", "humilis",    "gracilis"};
// Besides those in -eus, -ius, -uus, -imus and -umus: possessives, ordinals,
// superlatives by nature, and words whose sense admits no degree.
constexpr std::string_view kWithoutDegrees[] = {
    "meus",      "tuus",      "suus",     "noster",    "vester",  "ceterus", "summus",   "supremus",
    "extremus",  "postremus", "secundus", "quartus",   "quintus", "sextus",  "septimus", "octavus",
    "nonus",     "decimus",   "satur",    "superstes", "vetus",   "pauper",  "par",      "dispar",
    "incolumis", "contentus", "quantus",  "tantus",    "primus"};
constexpr std::string_view kPronominalAdjectives[] = {"unus", "solus",  "totus",     "nullus", "ullus",  "alter",
                                                      "uter", "neuter", "nonnullus", "alius",  "uterque"};
// Adjectives of one ending that are consonant stems: veterum, pauperum.
constexpr std::string_view kConsonantStemAdjectives[] = {"vetus",    "pauper",    "dives",  "superstes",
                                                         "princeps", "particeps", "compos", "sospes"};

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
    {"parvus", {"min", "minim", "", "minus", "minim~e"}},
    {"multus", {"plus", "pl~urim", "multum", "pl~us", "pl~urimum"}},
};

const Comparison* IrregularComparison(std::string_view plain) {
  for (const auto& [positive, comparison] : kIrregularComparisons)
    if (positive == plain) return &comparison;
  return nullptr;
}

// Adverbs of the third declension that do not end in -iter or -er by the rule.
constexpr std::pair<std::string_view, std::string_view> kIrregularThirdAdverbs[] = {
    {"facilis", "facile"}, {"difficilis", "difficulter"}, {"audax", "aud~acter"}};

std::string AdverbOfThird(const std::string& plainPositive, const std::string& stem) {
  for (auto [positive, adverb] : kIrregularThirdAdverbs)
    if (positive == plainPositive) return std::string(adverb);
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

// Adjectives that have no degrees: possessives, pronominal words, numbers and
// ordinals, superlatives by nature, and those in -eus, -ius, -uus.
bool HasNoDegrees(std::string_view mascNom) {
  std::string plain = CleanedWord(mascNom);
  if (plain.ends_with("eus") || plain.ends_with("ius") || plain.ends_with("uus") || plain.ends_with("imus") ||
      plain.ends_with("umus"))
    return true;
  return PlainIn(mascNom, kWithoutDegrees);
}

// Forms of the pronouns and the words declined like them, by table.
bool PronounTable(std::string_view plain, Forms& out);

// One row per case: masculine, feminine, neuter forms, each "a/b" for alternatives.
struct GenderedTable {
  const char* sg[6][3];
  const char* pl[6][3];
};
void AddTable(Forms& out, const GenderedTable& t, std::string_view prefix = {}, std::string_view suffix = {});

}  // namespace

void DeclineFirstSecond(Forms& out, std::string_view stem, std::string_view mascNom, const Analysis& base,
                        bool pronominal, bool pluralOnly) {
  static constexpr CaseRow fSg = {{"a", "ae", "ae", "am", "~a", "a"}};
  static constexpr CaseRow fPl = {{"ae", "~arum", "~is", "~as", "~is", "ae"}};
  static constexpr CaseRow mPl = {{"~i", "~orum", "~is", "~os", "~is", "~i"}};
  static constexpr CaseRow nPl = {{"a", "~orum", "~is", "a", "~is", "a"}};
  bool er = !PlainEndsWith(mascNom, "us");
  CaseRow mSg = pronominal ? kPronominalMascSg : er ? kFirstSecondMascErSg : kFirstSecondMascSg;
  // meus calls in m~i, added below.
  bool meus = CleanedWord(mascNom) == "meus";
  if (meus) mSg.endings[VocRow] = "";
  const CaseRow* const rows[2][3] = {{pluralOnly ? nullptr : &mSg,
                                      pluralOnly   ? nullptr
                                      : pronominal ? &kPronominalFemSg
                                                   : &fSg,
                                      pluralOnly   ? nullptr
                                      : pronominal ? &kPronominalNeutSg
                                                   : &kFirstSecondNeutSg},
                                     {&mPl, &fPl, &nPl}};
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
  static constexpr CaseRow mfSg = {{"*", "is", "~i", "em", "e/~i", "*"}};
  static constexpr CaseRow nSg = {{"*", "is", "~i", "*", "e/~i", "*"}};
  const std::string s(stem), n(nom);
  const std::string stems[3] = {s, s, s};
  const CaseRow* const rows[2][3] = {{&mfSg, &mfSg, &nSg}, {&kThirdMfPl, &kThirdMfPl, &kThirdNPl}};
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
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                             [](const WordForm& w) { return w.analysis == kAdverb; }),
              out.end());
    for (const std::string& a : f.adverb) out.push_back({a, kAdverb});
  }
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
  return AddDegrees(out, h, false, {stem + "i", superl, AdverbOfThird(h.plain[0], stem), stem + "ius", superl + "~e"});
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
  return AddDegrees(out, h, HasNoDegrees(a),
                    {stem + "i", superl, AdverbOfThird(pa, stem), stem + "ius", superl + "~e"});
}

// One ending, with the genitive: aud~ax, aud~acis.
std::optional<bool> ThirdOneEnding(const AdjectiveHeading& h, Forms& out) {
  if (h.parts.size() != 2) return std::nullopt;
  const std::string &a = h.parts[0], &b = h.parts[1];
  const std::string &pa = h.plain[0], &pb = h.plain[1];
  if (!pb.ends_with("is") || pb.size() <= 2) return std::nullopt;
  std::string stem = Cut(b, 2);
  bool consonant = PlainIn(a, kConsonantStemAdjectives);
  bool ns = pa.ends_with("ns");
  const CaseRow* mf = consonant ? &kConsonantMfSg : ns ? &kThirdNsMfSg : &kThirdMfSg;
  const CaseRow* nn = consonant ? &kConsonantNSg : ns ? &kThirdNsNSg : &kThirdNSg;
  const CaseRow* mfPl = consonant ? &kConsonantMfPl : &kThirdMfPl;
  const CaseRow* nPl = consonant ? &kConsonantNPl : &kThirdNPl;
  const std::string stems[3] = {stem, stem, stem};
  const CaseRow* const rows[2][3] = {{mf, mf, nn}, {mfPl, mfPl, nPl}};
  AddGendered(out, stems, rows, kPositive, {a, a, a});
  std::string superl = SuperlativeStem(a, stem);
  return AddDegrees(out, h, HasNoDegrees(a),
                    {stem + "i", superl, AdverbOfThird(pa, stem), stem + "ius", superl + "~e"});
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
// Words in -~e and -iter that are not formed from an adjective.
constexpr std::string_view kUnderivedInE[] = {"fere", "hodie", "cotidie", "pridie", "postridie", "ferme"};
constexpr std::string_view kUnderivedInIter[] = {"aliter", "pariter", "circiter", "obiter", "similiter"};

// The adjective's stem an adverb is formed on: alt~e, fortiter, ~acriter, sapienter, aud~acter.
std::string AdjectiveStemOfAdverb(const std::string& a) {
  std::string plain = CleanedWord(a);
  if (EndsWith(a, "~e") && !PlainIn(a, kUnderivedInE)) return Cut(a, 2);
  if (plain.ends_with("iter") && !PlainIn(a, kUnderivedInIter)) return Cut(a, 4);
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

// Adverbs: the word itself, and the degrees of those in -~e and -(i)ter.
bool AdverbForms(const Parts& p, Forms& out) {
  for (const std::string& part : p) out.push_back({part, {}});
  if (p.size() != 1) return true;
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

// --- Pronouns ----------------------------------------------------------------------

namespace {

void AddTable(Forms& out, const GenderedTable& t, std::string_view prefix, std::string_view suffix) {
  for (int n = 0; n < 2; ++n)
    for (int c = 0; c < 6; ++c)
      for (int g = 0; g < 3; ++g) {
        const char* cell = n == 0 ? t.sg[c][g] : t.pl[c][g];
        if (!cell || !*cell) continue;
        Analysis analysis = Nominal(kRowCases[c], kNumbers[n], kGenders[g]);
        for (std::string_view one : SplitAlternatives(cell))
          out.push_back({std::string(prefix) + std::string(one) + std::string(suffix), analysis});
      }
}

// Personal pronouns have no gender: one row of cases for the number they are.
void AddPersonal(Forms& out, const CaseRow& row, Number number) { AddCases(out, "", row, {}, number); }

constexpr GenderedTable kIs = {{{"is", "ea", "id"},
                                {"eius", "eius", "eius"},
                                {"e~i", "e~i", "e~i"},
                                {"eum", "eam", "id"},
                                {"e~o", "e~a", "e~o"},
                                {}},
                               {{"e~i/i~i/~i", "eae", "ea"},
                                {"e~orum", "e~arum", "e~orum"},
                                {"e~is/i~is/~is", "e~is/i~is/~is", "e~is/i~is/~is"},
                                {"e~os", "e~as", "ea"},
                                {"e~is/i~is/~is", "e~is/i~is/~is", "e~is/i~is/~is"},
                                {}}};
constexpr GenderedTable kHic = {{{"hic", "haec", "hoc"},
                                 {"huius", "huius", "huius"},
                                 {"huic", "huic", "huic"},
                                 {"hunc", "hanc", "hoc"},
                                 {"h~oc", "h~ac", "h~oc"},
                                 {}},
                                {{"h~i", "hae", "haec"},
                                 {"h~orum", "h~arum", "h~orum"},
                                 {"h~is", "h~is", "h~is"},
                                 {"h~os", "h~as", "haec"},
                                 {"h~is", "h~is", "h~is"},
                                 {}}};
// ille, iste, ipse share one pattern on their stems; only the neuter singular differs.
GenderedTable IlleLike(const char* nomM, const char* nomN) {
  return {{{nomM, "a", nomN}, {"~ius", "~ius", "~ius"}, {"~i", "~i", "~i"}, {"um", "am", nomN}, {"~o", "~a", "~o"}, {}},
          {{"~i", "ae", "a"},
           {"~orum", "~arum", "~orum"},
           {"~is", "~is", "~is"},
           {"~os", "~as", "a"},
           {"~is", "~is", "~is"},
           {}}};
}
constexpr GenderedTable kIdem = {{{"~idem", "eadem", "idem"},
                                  {"eiusdem", "eiusdem", "eiusdem"},
                                  {"e~idem", "e~idem", "e~idem"},
                                  {"eundem", "eandem", "idem"},
                                  {"e~odem", "e~adem", "e~odem"},
                                  {}},
                                 {{"e~idem/~idem/i~idem", "eaedem", "eadem"},
                                  {"e~orundem", "e~arundem", "e~orundem"},
                                  {"e~isdem/~isdem/i~isdem", "e~isdem/~isdem/i~isdem", "e~isdem/~isdem/i~isdem"},
                                  {"e~osdem", "e~asdem", "eadem"},
                                  {"e~isdem/~isdem/i~isdem", "e~isdem/~isdem/i~isdem", "e~isdem/~isdem/i~isdem"},
                                  {}}};
constexpr GenderedTable kQui = {{{"qu~i", "quae", "quod"},
                                 {"cuius", "cuius", "cuius"},
                                 {"cui", "cui", "cui"},
                                 {"quem", "quam", "quod"},
                                 {"qu~o", "qu~a", "qu~o"},
                                 {}},
                                {{"qu~i", "quae", "quae"},
                                 {"qu~orum", "qu~arum", "qu~orum"},
                                 {"quibus", "quibus", "quibus"},
                                 {"qu~os", "qu~as", "quae"},
                                 {"quibus", "quibus", "quibus"},
                                 {}}};
constexpr const char* kQuisSg[6][3] = {{"quis", "quis", "quid"}, {"cuius", "cuius", "cuius"}, {"cui", "cui", "cui"},
                                       {"quem", "quem", "quid"}, {"qu~o", "qu~o", "qu~o"},    {}};

GenderedTable WithSingular(const GenderedTable& pluralFrom, const char* const (&sg)[6][3]) {
  GenderedTable t{};
  for (int c = 0; c < 6; ++c)
    for (int g = 0; g < 3; ++g) {
      t.sg[c][g] = sg[c][g];
      t.pl[c][g] = pluralFrom.pl[c][g];
    }
  return t;
}

// Grammars decline ego and t~u with n~os and v~os as their plurals; cum follows
// the ablative of these pronouns as one word.
constexpr CaseRow kEgo = {{"ego", "me~i", "mihi/mih~i/m~i", "m~e", "m~e", ""}};
constexpr CaseRow kTu = {{"t~u", "tu~i", "tibi/tib~i", "t~e", "t~e", "t~u"}};
constexpr CaseRow kNos = {{"n~os", "nostrum/nostr~i", "n~ob~is", "n~os", "n~ob~is", ""}};
constexpr CaseRow kVos = {{"v~os", "vestrum/vestr~i", "v~ob~is", "v~os", "v~ob~is", "v~os"}};

void AddNos(Forms& out) {
  AddPersonal(out, kNos, Number::Plural);
  out.push_back({"n~ob~iscum", kPluralWithCum});
}
void AddVos(Forms& out) {
  AddPersonal(out, kVos, Number::Plural);
  out.push_back({"v~ob~iscum", kPluralWithCum});
}
void AddEgo(Forms& out) {
  AddPersonal(out, kEgo, Number::Singular);
  AddPersonal(out, kNos, Number::Plural);
  out.push_back({"m~ecum", kSingularWithCum});
  out.push_back({"n~ob~iscum", kPluralWithCum});
}
void AddTu(Forms& out) {
  AddPersonal(out, kTu, Number::Singular);
  AddPersonal(out, kVos, Number::Plural);
  out.push_back({"t~ecum", kSingularWithCum});
  out.push_back({"v~ob~iscum", kPluralWithCum});
}
// The reflexive has one set of forms for both numbers.
void AddSui(Forms& out) {
  static const WordForm kSui[] = {{"su~i", Nominal(Case::Genitive)},     {"sibi", Nominal(Case::Dative)},
                                  {"sib~i", Nominal(Case::Dative)},      {"s~e", Nominal(Case::Accusative)},
                                  {"s~es~e", Nominal(Case::Accusative)}, {"s~e", Nominal(Case::Ablative)},
                                  {"s~es~e", Nominal(Case::Ablative)},   {"s~ecum", kAblativeWithCum}};
  out.insert(out.end(), std::begin(kSui), std::end(kSui));
}
void AddNihil(Forms& out) {
  constexpr Number sg = Number::Singular;
  constexpr Gender n = Gender::Neuter;
  static const WordForm kNihil[] = {
      {"nihil", Nominal(Case::Nominative, sg, n)}, {"n~il", Nominal(Case::Nominative, sg, n)},
      {"nihil~i", Nominal(Case::Genitive, sg, n)}, {"nihil", Nominal(Case::Accusative, sg, n)},
      {"n~il", Nominal(Case::Accusative, sg, n)},  {"nihil~o", Nominal(Case::Ablative, sg, n)}};
  out.insert(out.end(), std::begin(kNihil), std::end(kNihil));
}

// aliquis has aliqua for a woman, as aliqu~i has.
constexpr const char* kAliquisSg[6][3] = {{"aliquis", "aliqua", "aliquid"},  {"alicuius", "alicuius", "alicuius"},
                                          {"alicui", "alicui", "alicui"},    {"aliquem", "aliquam", "aliquid"},
                                          {"aliqu~o", "aliqu~a", "aliqu~o"}, {}};
constexpr const char* kAliquiSg[6][3] = {{"aliqu~i", "aliqua", "aliquod"},  {"alicuius", "alicuius", "alicuius"},
                                         {"alicui", "alicui", "alicui"},    {"aliquem", "aliquam", "aliquod"},
                                         {"aliqu~o", "aliqu~a", "aliqu~o"}, {}};
constexpr GenderedTable kAliquiPl = {{},
                                     {{"aliqu~i", "aliquae", "aliqua"},
                                      {"aliqu~orum", "aliqu~arum", "aliqu~orum"},
                                      {"aliquibus", "aliquibus", "aliquibus"},
                                      {"aliqu~os", "aliqu~as", "aliqua"},
                                      {"aliquibus", "aliquibus", "aliquibus"},
                                      {}}};
// quisque and qu~idam on the forms of quis and qu~i; quidam's m becomes n before d.
// quisque has quaeque for a woman, and quodque beside quidque as qu~idam has quoddam.
constexpr const char* kQuisqueSg[6][3] = {{"quis", "quae", "quid/quod"}, {"cuius", "cuius", "cuius"},
                                          {"cui", "cui", "cui"},         {"quem", "quam", "quid/quod"},
                                          {"qu~o", "qu~a", "qu~o"},      {}};
constexpr const char* kQuidamSg[6][3] = {{"qu~i", "quae", "quid/quod"}, {"cuius", "cuius", "cuius"},
                                         {"cui", "cui", "cui"},         {"quen", "quan", "quid/quod"},
                                         {"qu~o", "qu~a", "qu~o"},      {}};
constexpr GenderedTable kQuidamPl = {{},
                                     {{"qu~i", "quae", "quae"},
                                      {"qu~orun", "qu~arun", "qu~orun"},
                                      {"quibus", "quibus", "quibus"},
                                      {"qu~os", "qu~as", "quae"},
                                      {"quibus", "quibus", "quibus"},
                                      {}}};
constexpr GenderedTable kDuo = {{},
                                {{"duo", "duae", "duo"},
                                 {"du~orum", "du~arum", "du~orum"},
                                 {"du~obus", "du~abus", "du~obus"},
                                 {"duo/du~os", "du~as", "duo"},
                                 {"du~obus", "du~abus", "du~obus"},
                                 {}}};
constexpr GenderedTable kTres = {{},
                                 {{"tr~es", "tr~es", "tria"},
                                  {"trium", "trium", "trium"},
                                  {"tribus", "tribus", "tribus"},
                                  {"tr~es/tr~is", "tr~es/tr~is", "tria"},
                                  {"tribus", "tribus", "tribus"},
                                  {}}};

// The pronouns and the words declined like them, by their first word without marks.
struct Pronoun {
  std::string_view name;
  void (*add)(Forms&);
};
const Pronoun kPronouns[] = {
    {"ego", AddEgo},
    {"tu", AddTu},
    {"nos", AddNos},
    {"vos", AddVos},
    {"sui", AddSui},
    {"is", [](Forms& out) { AddTable(out, kIs); }},
    {"hic", [](Forms& out) { AddTable(out, kHic); }},
    {"ille", [](Forms& out) { AddTable(out, IlleLike("e", "ud"), "ill"); }},
    {"iste", [](Forms& out) { AddTable(out, IlleLike("e", "ud"), "ist"); }},
    {"ipse", [](Forms& out) { AddTable(out, IlleLike("e", "um"), "ips"); }},
    {"idem", [](Forms& out) { AddTable(out, kIdem); }},
    {"qui", [](Forms& out) { AddTable(out, kQui); }},
    {"quis", [](Forms& out) { AddTable(out, WithSingular(kQui, kQuisSg)); }},
    {"aliquis", [](Forms& out) { AddTable(out, WithSingular(kAliquiPl, kAliquisSg)); }},
    {"aliqui", [](Forms& out) { AddTable(out, WithSingular(kAliquiPl, kAliquiSg)); }},
    {"quisque", [](Forms& out) { AddTable(out, WithSingular(kQui, kQuisqueSg), "", "que"); }},
    {"quidam", [](Forms& out) { AddTable(out, WithSingular(kQuidamPl, kQuidamSg), "", "dam"); }},
    {"nihil", AddNihil},
    {"duo", [](Forms& out) { AddTable(out, kDuo); }},
    {"tres", [](Forms& out) { AddTable(out, kTres); }},
};

bool PronounTable(std::string_view plain, Forms& out) {
  for (const Pronoun& p : kPronouns)
    if (p.name == plain) {
      p.add(out);
      return true;
    }
  return false;
}

}  // namespace

bool PronounForms(const Parts& p, Forms& out) {
  Forms forms;
  if (!PronounTable(CleanedWord(p[0]), forms)) return false;
  // The heading must name forms of the table it is read by.
  for (const std::string& part : p) {
    std::string plain = CleanedWord(part);
    if (std::none_of(forms.begin(), forms.end(), [&](const WordForm& f) { return CleanedWord(f.marked) == plain; }))
      return false;
  }
  out.insert(out.end(), forms.begin(), forms.end());
  return true;
}

}  // namespace quorvix::inflection
