// Nouns, adjectives and pronouns.
#include <algorithm>
#include <array>
#include <cstring>

#include "inflection/paradigm_parts.h"

namespace quorvix::inflection {
namespace {

bool IsVowel(char c) { return std::strchr("aeiouy", c) != nullptr && c != '\0'; }

int Syllables(std::string_view marked) {
  std::string plain = PlainSpelling(marked);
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

bool PlainIs(std::string_view marked, std::initializer_list<std::string_view> words) {
  std::string plain = PlainSpelling(marked);
  return std::find(words.begin(), words.end(), plain) != words.end();
}

bool PlainEndsWith(std::string_view marked, std::string_view tail) { return PlainSpelling(marked).ends_with(tail); }

constexpr Analysis kAdverb{.adverb = true};
constexpr Analysis kComparativeAdverb{.degree = Degree::kComparative, .adverb = true};
constexpr Analysis kSuperlativeAdverb{.degree = Degree::kSuperlative, .adverb = true};
constexpr Analysis kAblativeWithCum{.grammaticalCase = Case::kAblative, .withCum = true};
constexpr Analysis kSingularWithCum{.grammaticalCase = Case::kAblative, .number = Number::kSingular, .withCum = true};
constexpr Analysis kPluralWithCum{.grammaticalCase = Case::kAblative, .number = Number::kPlural, .withCum = true};

// --- Nouns -------------------------------------------------------------------------

constexpr CaseRow kFirstSg = {{"*", "ae", "ae", "am", "~a", "*"}};
constexpr CaseRow kFirstPl = {{"ae", "~arum", "~is", "~as", "~is", "ae"}};
constexpr CaseRow kSecondSg = {{"*", "~i", "~o", "um", "~o", "e"}};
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
  if (sg) AddCases(out, stem, *sg, {}, Number::kSingular, nom);
  if (pl) AddCases(out, stem, *pl, {}, Number::kPlural, nom);
}

bool ThirdDeclension(const Parts& p, char gender, Forms& out) {
  const std::string& nom = p[0];
  std::string stem = Cut(p[1], 2);
  std::string plainNom = PlainSpelling(nom), plainStem = PlainSpelling(stem);
  if (plainStem.empty()) return false;
  if (gender == 'n') {
    // Neuters in -e, and in -al or -ar with a long a before the ending, are i-stems.
    bool iStem = plainNom.ends_with("e") || EndsWith(p[1], "~alis") || EndsWith(p[1], "~aris");
    CaseRow sg = {{"*", "is", "~i", "*", iStem ? "~i" : "e", "*"}};
    CaseRow pl =
        iStem ? CaseRow{{"ia", "ium", "ibus", "ia", "ibus", "ia"}} : CaseRow{{"a", "um", "ibus", "a", "ibus", "a"}};
    Noun(out, stem, &sg, &pl, nom);
    return true;
  }
  // Pure i-stems, by list as grammars give them.
  bool pure = PlainIs(nom, {"sitis", "turris", "puppis", "securis", "febris", "tussis", "vis"});
  bool parisyllabic = (plainNom.ends_with("is") || plainNom.ends_with("es")) && Syllables(nom) == Syllables(p[1]) &&
                      !PlainIs(nom, {"canis", "iuvenis", "vates", "panis", "senex"});
  std::size_t n = plainStem.size();
  bool twoConsonants = (plainNom.ends_with("s") || plainNom.ends_with("x")) && n >= 2 && !IsVowel(plainStem[n - 1]) &&
                       !IsVowel(plainStem[n - 2]);
  bool iStem = pure || parisyllabic || twoConsonants;
  CaseRow sg = {{"*", "is", "~i", pure ? "im" : "em", pure ? "~i" : "e", "*"}};
  CaseRow pl = {{"~es", iStem ? "ium" : "um", "ibus", iStem ? "~es/~is" : "~es", "ibus", "~es"}};
  Noun(out, stem, &sg, &pl, nom);
  return true;
}

}  // namespace

bool NounForms(const Parts& p, char gender, Forms& out) {
  if (p.size() != 2) return false;
  const std::string& nom = p[0];
  const std::string& gen = p[1];
  std::string plainNom = PlainSpelling(nom), plainGen = PlainSpelling(gen);
  if (plainNom == "domus" && plainGen == "domus") {
    static constexpr CaseRow sg = {{"*", "~us/~i", "u~i/~o", "um", "~o/~u", "*"}};
    static constexpr CaseRow pl = {{"~us", "uum/~orum", "ibus", "~os/~us", "ibus", "~us"}};
    Noun(out, "dom", &sg, &pl, nom);
    out.push_back({"dom~i", Nominal(Case::kLocative, Number::kSingular)});
    return true;
  }
  if (plainNom == "vis" && plainGen == "vis") {
    static constexpr CaseRow sg = {{"v~is", "v~is", "v~i", "vim", "v~i", "v~is"}};
    static constexpr CaseRow pl = {{"~es", "ium", "ibus", "~es/~is", "ibus", "~es"}};
    AddCases(out, "", sg, {}, Number::kSingular);
    AddCases(out, "v~ir", pl, {}, Number::kPlural);
    return true;
  }
  if (plainNom == "iuppiter" && plainGen == "iovis") {
    static constexpr CaseRow sg = {{"*", "is", "~i", "em", "e", "*"}};
    AddCases(out, Cut(gen, 2), sg, {}, Number::kSingular, nom);
    return true;
  }
  if (plainNom == "deus" && plainGen == "dei") {
    static constexpr CaseRow sg = {{"deus", "de~i", "de~o", "deum", "de~o", "deus"}};
    static constexpr CaseRow pl = {
        {"d~i/de~i/di~i", "de~orum/deum", "d~is/de~is/di~is", "de~os", "d~is/de~is/di~is", "d~i/de~i/di~i"}};
    AddCases(out, "", sg, {}, Number::kSingular);
    AddCases(out, "", pl, {}, Number::kPlural);
    return true;
  }
  // plūs: a noun in the singular, with an adjective's plural (plūrēs, plūra, plūrium).
  if (plainNom == "plus" && plainGen == "pluris" && gender == 'n') {
    static constexpr CaseRow sg = {{"pl~us", "pl~uris", "", "pl~us", "pl~ure", "pl~us"}};
    static constexpr CaseRow pl = {
        {"pl~ur~es/pl~ura", "pl~urium", "pl~uribus", "pl~ur~es/pl~ur~is/pl~ura", "pl~uribus", "pl~ur~es/pl~ura"}};
    AddCases(out, "", sg, {}, Number::kSingular);
    AddCases(out, "", pl, {}, Number::kPlural);
    return true;
  }
  // Words used in the plural only.
  if (EndsWith(gen, "~arum") && plainNom.ends_with("ae")) {
    std::string stem = Cut(gen, 5);
    if (PlainSpelling(stem) + "ae" != plainNom) return false;
    Noun(out, stem, nullptr, &kFirstPl, nom);
    return true;
  }
  if (EndsWith(gen, "~orum")) {
    std::string stem = Cut(gen, 5);
    if (gender != 'n' && PlainSpelling(stem) + "i" == plainNom)
      Noun(out, stem, nullptr, &kSecondPl, nom);
    else if (gender == 'n' && PlainSpelling(stem) + "a" == plainNom)
      Noun(out, stem, nullptr, &kSecondNeuterPl, nom);
    else
      return false;
    return true;
  }
  // The third declension in the plural only: fauc~es, faucium; moenia, moenium.
  if (plainGen.ends_with("um")) {
    bool iStem = plainGen.ends_with("ium");
    std::string stem = Cut(gen, iStem ? 3 : 2);
    std::string plainStem = PlainSpelling(stem);
    static constexpr CaseRow iPl = {{"~es", "ium", "ibus", "~es/~is", "ibus", "~es"}};
    static constexpr CaseRow consonantPl = {{"~es", "um", "ibus", "~es", "ibus", "~es"}};
    static constexpr CaseRow iNeuterPl = {{"ia", "ium", "ibus", "ia", "ibus", "ia"}};
    static constexpr CaseRow consonantNeuterPl = {{"a", "um", "ibus", "a", "ibus", "a"}};
    if (gender != 'n' && plainStem + "es" == plainNom)
      Noun(out, stem, nullptr, iStem ? &iPl : &consonantPl, nom);
    else if (gender == 'n' && plainStem + (iStem ? "ia" : "a") == plainNom)
      Noun(out, stem, nullptr, iStem ? &iNeuterPl : &consonantNeuterPl, nom);
    else
      return false;
    return true;
  }
  if (plainGen.ends_with("ae")) {
    std::string stem = Cut(gen, 2);
    if (PlainSpelling(stem) + "a" != plainNom || gender == 'n') return false;
    Noun(out, stem, &kFirstSg, &kFirstPl, nom);
    return true;
  }
  if (plainGen.ends_with("ei") && plainNom.ends_with("es") && gender != 'n') {
    std::string stem = Cut(nom, EndsWith(nom, "~es") ? 3 : 2);
    if (!gen.starts_with(stem)) return false;
    std::string genEnding = gen.substr(stem.size());
    CaseRow sg = {{"*", genEnding.c_str(), genEnding.c_str(), "em", "~e", "*"}};
    Noun(out, stem, &sg, &kFifthPl, nom);
    return true;
  }
  if (plainGen.ends_with("i")) {
    std::string stem = Cut(gen, EndsWith(gen, "~i") ? 2 : 1);
    std::string plainStem = PlainSpelling(stem);
    if (gender == 'n') {
      if (plainNom == plainStem + "um")
        Noun(out, stem, &kSecondNeuterSg, &kSecondNeuterPl, nom);
      else if (plainNom == plainStem + "us")
        Noun(out, stem, &kSecondNeuterSg, nullptr, nom);  // vulgus
      else
        return false;
      return true;
    }
    if (plainNom == plainStem + "us") {
      // Proper names in -ius, and filius and genius, call in -~i.
      bool shortVocative =
          plainNom.ends_with("ius") && (PlainIs(nom, {"filius", "genius"}) || (nom[0] >= 'A' && nom[0] <= 'Z'));
      CaseRow sg = kSecondSg;
      std::string vocative = Cut(stem, 1) + "~i";
      if (shortVocative) sg.endings[kVoc] = "";
      Noun(out, stem, &sg, &kSecondPl, nom);
      if (shortVocative) out.push_back({vocative, Nominal(Case::kVocative, Number::kSingular)});
      return true;
    }
    // puer, puer~i; ager, agr~i; vir, vir~i
    bool er = plainNom.ends_with("r") &&
              (plainNom == plainStem || (plainStem.ends_with("r") && plainNom == Cut(plainStem, 1) + "er"));
    if (!er) return false;
    Noun(out, stem, &kSecondErSg, &kSecondPl, nom);
    return true;
  }
  if (plainGen.ends_with("us") && !plainGen.ends_with("ius")) {
    std::string stem = Cut(gen, EndsWith(gen, "~us") ? 3 : 2);
    std::string plainStem = PlainSpelling(stem);
    if (gender == 'n' && plainNom == plainStem + "u")
      Noun(out, stem, &kFourthNeuterSg, &kFourthNeuterPl, nom);
    else if (gender != 'n' && plainNom == plainStem + "us")
      Noun(out, stem, &kFourthSg, &kFourthPl, nom);
    else
      return false;
    return true;
  }
  if (plainGen.ends_with("is") && plainGen.size() > 2) return ThirdDeclension(p, gender, out);
  return false;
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
  AddCases(out, "", sg, {.degree = Degree::kComparative, .gender = Gender::kNeuter}, Number::kSingular);
  static constexpr CaseRow mfPl = {{"~es", "ium", "ibus", "~es/~is", "ibus", ""}};
  static constexpr CaseRow nPl = {{"a", "ium", "ibus", "a", "ibus", ""}};
  const std::string stems[3] = {"pl~ur", "pl~ur", "pl~ur"};
  const CaseRow* const rows[2][3] = {{nullptr, nullptr, nullptr}, {&mfPl, &mfPl, &nPl}};
  AddGendered(out, stems, rows, kComparative, {"", "", ""});
}

struct Comparison {
  std::string comparative;  // stem: laeti, meli; "plus" for plūs
  std::string superlative;  // stem: laetissim, optim
  std::string adverb, comparativeAdverb, superlativeAdverb;
};

// The degrees grammars give by name rather than by rule, keyed by the positive.
std::optional<Comparison> IrregularComparison(std::string_view plain) {
  if (plain == "bonus") return Comparison{"meli", "optim", "bene", "melius", "optim~e"};
  if (plain == "malus") return Comparison{"pei", "pessim", "male", "peius", "pessim~e"};
  if (plain == "magnus") return Comparison{"mai", "maxim", "", "magis", "maxim~e"};
  if (plain == "parvus") return Comparison{"min", "minim", "", "minus", "minim~e"};
  if (plain == "multus") return Comparison{"plus", "pl~urim", "multum", "pl~us", "pl~urimum"};
  return std::nullopt;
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
  if (PlainIs(mascNom, {"facilis", "difficilis", "similis", "dissimilis", "humilis", "gracilis"})) return stem + "lim";
  return stem + "issim";
}

// Adjectives that have no degrees: possessives, pronominal words, numbers and
// ordinals, superlatives by nature, and those in -eus, -ius, -uus.
bool HasNoDegrees(std::string_view mascNom) {
  std::string plain = PlainSpelling(mascNom);
  if (plain.ends_with("eus") || plain.ends_with("ius") || plain.ends_with("uus") || plain.ends_with("imus") ||
      plain.ends_with("umus"))
    return true;
  return PlainIs(mascNom,
                 {"meus",      "tuus",      "suus",     "noster",    "vester",  "ceterus", "summus",   "supremus",
                  "extremus",  "postremus", "secundus", "quartus",   "quintus", "sextus",  "septimus", "octavus",
                  "nonus",     "decimus",   "satur",    "superstes", "vetus",   "pauper",  "par",      "dispar",
                  "incolumis", "contentus", "quantus",  "tantus",    "primus"});
}

constexpr std::array kPronominalAdjectives = {"unus", "solus",  "totus",     "nullus", "ullus",  "alter",
                                              "uter", "neuter", "nonnullus", "alius",  "uterque"};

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
  if (PlainIs(mascNom, {"meus"})) mSg.endings[kVoc] = "";  // mī, added below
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
  if (PlainIs(mascNom, {"meus"})) {
    Analysis vocative = base;
    vocative.grammaticalCase = Case::kVocative;
    vocative.number = Number::kSingular;
    vocative.gender = Gender::kMasculine;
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

bool AdjectiveForms(const Parts& p, Forms& out) {
  std::string first = PlainSpelling(p[0]);
  Forms table;
  if (PronounTable(first, table)) return PronounForms(p, out);
  if (p.size() == 1) {
    // Cardinal numbers that do not decline.
    if (!PlainIs(p[0], {"quattuor", "quinque", "sex", "septem", "octo", "novem", "decem", "undecim", "duodecim",
                        "viginti", "triginta", "centum", "mille"}))
      return false;
    out.push_back({p[0], {}});
    return true;
  }
  if (p.size() == 3 && first == "alius") {
    const std::string& pm = first;
    if (pm == "alius") {
      // alius: aliud in the neuter; its genitive is borrowed from alter.
      static constexpr GenderedTable alius = {{{"alius", "alia", "aliud"},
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
      AddTable(out, alius);
      return true;
    }
  }
  if (p.size() == 3) {
    const std::string &m = p[0], &f = p[1], &n = p[2];
    std::string pm = PlainSpelling(m), pf = PlainSpelling(f), pn = PlainSpelling(n);
    if (pf.ends_with("a") && pn.ends_with("um") && PlainSpelling(Cut(f, 1)) == Cut(pn, 2)) {
      std::string stem = Cut(f, 1);
      bool pronominal =
          std::find(kPronominalAdjectives.begin(), kPronominalAdjectives.end(), pm) != kPronominalAdjectives.end();
      if (!pm.ends_with("us") && !pm.ends_with("r")) return false;
      DeclineFirstSecond(out, stem, m, kPositive, pronominal);
      if (pronominal || HasNoDegrees(m)) return true;
      if (auto irregular = IrregularComparison(pm)) {
        AddComparison(out, *irregular);
        return true;
      }
      AddComparison(out,
                    {stem + "i", SuperlativeStem(m, stem), stem + "~e", stem + "ius", SuperlativeStem(m, stem) + "~e"});
      return true;
    }
    // Plural-only: pauc~i, paucae, pauca.
    if (pm.ends_with("i") && pf.ends_with("ae") && pn.ends_with("a") && PlainSpelling(Cut(n, 1)) + "ae" == pf) {
      DeclineFirstSecond(out, Cut(n, 1), "", kPositive, false, true);
      return true;
    }
    // Three endings of the third declension: celer, celeris, celere.
    if (pf.ends_with("is") && pn.ends_with("e") && PlainSpelling(Cut(n, 1)) + "is" == pf) {
      std::string stem = Cut(n, 1);
      const std::string stems[3] = {stem, stem, stem};
      const CaseRow* const rows[2][3] = {{&kThirdMfSg, &kThirdMfSg, &kThirdNSg},
                                         {&kThirdMfPl, &kThirdMfPl, &kThirdNPl}};
      AddGendered(out, stems, rows, kPositive, {m, f, n});
      std::string superl = SuperlativeStem(m, stem);
      AddComparison(out, {stem + "i", superl, stem + "iter", stem + "ius", superl + "~e"});
      return true;
    }
    return false;
  }
  if (p.size() != 2) return false;
  const std::string &a = p[0], &b = p[1];
  std::string pa = PlainSpelling(a), pb = PlainSpelling(b);
  // Comparatives as headwords: prior, prius.
  if (pa.ends_with("ior") && pb.ends_with("ius") && Cut(pa, 2) == Cut(pb, 2)) {
    DeclineComparative(out, Cut(a, 2), kPositive);
    return true;
  }
  // Two endings: facilis, facile.
  if (pa.ends_with("is") && pb.ends_with("e") && Cut(pa, 2) == Cut(pb, 1)) {
    std::string stem = Cut(b, 1);
    const std::string stems[3] = {stem, stem, stem};
    const CaseRow* const rows[2][3] = {{&kThirdMfSg, &kThirdMfSg, &kThirdNSg}, {&kThirdMfPl, &kThirdMfPl, &kThirdNPl}};
    AddGendered(out, stems, rows, kPositive, {a, a, b});
    if (HasNoDegrees(a)) return true;
    std::string superl = SuperlativeStem(a, stem);
    std::string adverb = pa == "facilis" ? "facile" : pa == "difficilis" ? "difficulter" : stem + "iter";
    AddComparison(out, {stem + "i", superl, adverb, stem + "ius", superl + "~e"});
    return true;
  }
  // One ending, with the genitive: aud~ax, aud~acis.
  if (pb.ends_with("is") && pb.size() > 2) {
    std::string stem = Cut(b, 2);
    std::string plainStem = PlainSpelling(stem);
    bool consonant = PlainIs(a, {"vetus", "pauper", "dives", "superstes", "princeps", "particeps", "compos", "sospes"});
    bool ns = pa.ends_with("ns");
    const CaseRow* mf = consonant ? &kConsonantMfSg : ns ? &kThirdNsMfSg : &kThirdMfSg;
    const CaseRow* nn = consonant ? &kConsonantNSg : ns ? &kThirdNsNSg : &kThirdNSg;
    const std::string stems[3] = {stem, stem, stem};
    const CaseRow* const rows[2][3] = {
        {mf, mf, nn},
        {consonant ? &kConsonantMfPl : &kThirdMfPl, consonant ? &kConsonantMfPl : &kThirdMfPl,
         consonant ? &kConsonantNPl : &kThirdNPl}};
    AddGendered(out, stems, rows, kPositive, {a, a, a});
    if (HasNoDegrees(a)) return true;
    std::string adverb = plainStem.ends_with("nt") ? stem + "er" : pa == "audax" ? "aud~acter" : stem + "iter";
    std::string superl = SuperlativeStem(a, stem);
    AddComparison(out, {stem + "i", superl, adverb, stem + "ius", superl + "~e"});
    return true;
  }
  return false;
}

// Adverbs: the word itself, and the degrees of those in -~e and -(i)ter.
bool AdverbForms(const Parts& p, Forms& out) {
  for (const std::string& part : p) out.push_back({part, {}});
  if (p.size() != 1) return true;
  const std::string& a = p[0];
  std::string plain = PlainSpelling(a);
  struct Degrees {
    const char* adverb;
    const char* comparative;
    const char* superlative;
  };
  static constexpr Degrees irregular[] = {{"bene", "melius", "optim~e"},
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
  for (const Degrees& d : irregular) {
    if (plain != PlainSpelling(d.adverb)) continue;
    if (*d.comparative) out.push_back({d.comparative, kComparativeAdverb});
    if (*d.superlative) out.push_back({d.superlative, kSuperlativeAdverb});
    return true;
  }
  // Adverbs from adjectives: alt~e, fortiter, ~acriter, celeriter, sapienter, aud~acter.
  std::string stem;
  if (EndsWith(a, "~e") && !PlainIs(a, {"fere", "hodie", "cotidie", "pridie", "postridie", "ferme"}))
    stem = Cut(a, 2);
  else if (plain.ends_with("iter") && !PlainIs(a, {"aliter", "pariter", "circiter", "obiter", "similiter"}))
    stem = Cut(a, 4);
  else if (plain.ends_with("nter"))
    stem = Cut(a, 2);
  else if (plain.ends_with("cter"))
    stem = Cut(a, 3);
  if (PlainSpelling(stem).size() < 2) return true;
  std::string ps = PlainSpelling(stem);
  std::string superlative;
  std::size_t n = ps.size();
  if (n >= 2 && ps.ends_with("er"))
    superlative = stem + "rim~e";  // celer-, l~iber-
  else if (n >= 2 && ps.back() == 'r' && !IsVowel(ps[n - 2]))
    superlative = Cut(stem, 1) + "errim~e";  // ~acr-, aegr-
  else
    superlative = stem + "issim~e";
  out.push_back({stem + "ius", kComparativeAdverb});
  out.push_back({superlative, kSuperlativeAdverb});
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
        std::string_view all(cell);
        std::size_t from = 0;
        while (true) {
          std::size_t slash = all.find('/', from);
          std::string one(all.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
          out.push_back({std::string(prefix) + one + std::string(suffix), analysis});
          if (slash == std::string_view::npos) break;
          from = slash + 1;
        }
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

bool PronounTable(std::string_view plain, Forms& out) {
  // Grammars decline ego and t~u with n~os and v~os as their plurals; cum follows
  // the ablative of these pronouns as one word.
  static constexpr CaseRow nos = {{"n~os", "nostrum/nostr~i", "n~ob~is", "n~os", "n~ob~is", ""}};
  static constexpr CaseRow vos = {{"v~os", "vestrum/vestr~i", "v~ob~is", "v~os", "v~ob~is", "v~os"}};
  if (plain == "ego") {
    static constexpr CaseRow row = {{"ego", "me~i", "mihi/mih~i/m~i", "m~e", "m~e", ""}};
    AddPersonal(out, row, Number::kSingular);
    AddPersonal(out, nos, Number::kPlural);
    out.push_back({"m~ecum", kSingularWithCum});
    out.push_back({"n~ob~iscum", kPluralWithCum});
  } else if (plain == "tu") {
    static constexpr CaseRow row = {{"t~u", "tu~i", "tibi/tib~i", "t~e", "t~e", "t~u"}};
    AddPersonal(out, row, Number::kSingular);
    AddPersonal(out, vos, Number::kPlural);
    out.push_back({"t~ecum", kSingularWithCum});
    out.push_back({"v~ob~iscum", kPluralWithCum});
  } else if (plain == "nos") {
    AddPersonal(out, nos, Number::kPlural);
    out.push_back({"n~ob~iscum", kPluralWithCum});
  } else if (plain == "vos") {
    AddPersonal(out, vos, Number::kPlural);
    out.push_back({"v~ob~iscum", kPluralWithCum});
  } else if (plain == "sui") {
    // The reflexive has one set of forms for both numbers.
    static const WordForm kSui[] = {{"su~i", Nominal(Case::kGenitive)},     {"sibi", Nominal(Case::kDative)},
                                    {"sib~i", Nominal(Case::kDative)},      {"s~e", Nominal(Case::kAccusative)},
                                    {"s~es~e", Nominal(Case::kAccusative)}, {"s~e", Nominal(Case::kAblative)},
                                    {"s~es~e", Nominal(Case::kAblative)},   {"s~ecum", kAblativeWithCum}};
    out.insert(out.end(), std::begin(kSui), std::end(kSui));
  } else if (plain == "is") {
    AddTable(out, kIs);
  } else if (plain == "hic") {
    AddTable(out, kHic);
  } else if (plain == "ille" || plain == "iste" || plain == "ipse") {
    std::string stem = plain == "ille" ? "ill" : plain == "iste" ? "ist" : "ips";
    GenderedTable t = IlleLike("e", plain == "ipse" ? "um" : "ud");
    Forms forms;
    AddTable(forms, t, stem);
    out.insert(out.end(), forms.begin(), forms.end());
  } else if (plain == "idem") {
    AddTable(out, kIdem);
  } else if (plain == "qui") {
    AddTable(out, kQui);
  } else if (plain == "quis") {
    AddTable(out, WithSingular(kQui, kQuisSg));
  } else if (plain == "aliquis" || plain == "aliqui") {
    static constexpr const char* pronoun[6][3] = {
        {"aliquis", "aliquis", "aliquid"}, {"alicuius", "alicuius", "alicuius"}, {"alicui", "alicui", "alicui"},
        {"aliquem", "aliquem", "aliquid"}, {"aliqu~o", "aliqu~o", "aliqu~o"},    {}};
    static constexpr const char* adjective[6][3] = {
        {"aliqu~i", "aliqua", "aliquod"},  {"alicuius", "alicuius", "alicuius"}, {"alicui", "alicui", "alicui"},
        {"aliquem", "aliquam", "aliquod"}, {"aliqu~o", "aliqu~a", "aliqu~o"},    {}};
    static constexpr GenderedTable plural = {{},
                                             {{"aliqu~i", "aliquae", "aliqua"},
                                              {"aliqu~orum", "aliqu~arum", "aliqu~orum"},
                                              {"aliquibus", "aliquibus", "aliquibus"},
                                              {"aliqu~os", "aliqu~as", "aliqua"},
                                              {"aliquibus", "aliquibus", "aliquibus"},
                                              {}}};
    AddTable(out, WithSingular(plural, plain == "aliquis" ? pronoun : adjective));
  } else if (plain == "quisque") {
    static constexpr const char* sg[6][3] = {{"quis", "quis", "quid"}, {"cuius", "cuius", "cuius"},
                                             {"cui", "cui", "cui"},    {"quem", "quam", "quid"},
                                             {"qu~o", "qu~a", "qu~o"}, {}};
    AddTable(out, WithSingular(kQui, sg), "", "que");
  } else if (plain == "quidam") {
    static constexpr const char* sg[6][3] = {{"qu~i", "quae", "quid/quod"}, {"cuius", "cuius", "cuius"},
                                             {"cui", "cui", "cui"},         {"quen", "quan", "quid/quod"},
                                             {"qu~o", "qu~a", "qu~o"},      {}};
    static constexpr GenderedTable pl = {{},
                                         {{"qu~i", "quae", "quae"},
                                          {"qu~orun", "qu~arun", "qu~orun"},
                                          {"quibus", "quibus", "quibus"},
                                          {"qu~os", "qu~as", "quae"},
                                          {"quibus", "quibus", "quibus"},
                                          {}}};
    AddTable(out, WithSingular(pl, sg), "", "dam");
  } else if (plain == "nihil") {
    constexpr Number sg = Number::kSingular;
    constexpr Gender n = Gender::kNeuter;
    static const WordForm kNihil[] = {
        {"nihil", Nominal(Case::kNominative, sg, n)}, {"n~il", Nominal(Case::kNominative, sg, n)},
        {"nihil~i", Nominal(Case::kGenitive, sg, n)}, {"nihil", Nominal(Case::kAccusative, sg, n)},
        {"n~il", Nominal(Case::kAccusative, sg, n)},  {"nihil~o", Nominal(Case::kAblative, sg, n)}};
    out.insert(out.end(), std::begin(kNihil), std::end(kNihil));
  } else if (plain == "duo") {
    static constexpr GenderedTable t = {{},
                                        {{"duo", "duae", "duo"},
                                         {"du~orum", "du~arum", "du~orum"},
                                         {"du~obus", "du~abus", "du~obus"},
                                         {"duo/du~os", "du~as", "duo"},
                                         {"du~obus", "du~abus", "du~obus"},
                                         {}}};
    AddTable(out, t);
  } else if (plain == "tres") {
    static constexpr GenderedTable t = {{},
                                        {{"tr~es", "tr~es", "tria"},
                                         {"trium", "trium", "trium"},
                                         {"tribus", "tribus", "tribus"},
                                         {"tr~es/tr~is", "tr~es/tr~is", "tria"},
                                         {"tribus", "tribus", "tribus"},
                                         {}}};
    AddTable(out, t);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool PronounForms(const Parts& p, Forms& out) {
  Forms forms;
  if (!PronounTable(PlainSpelling(p[0]), forms)) return false;
  // The heading must name forms of the table it is read by.
  for (const std::string& part : p) {
    std::string plain = PlainSpelling(part);
    if (std::none_of(forms.begin(), forms.end(), [&](const WordForm& f) { return PlainSpelling(f.marked) == plain; }))
      return false;
  }
  out.insert(out.end(), forms.begin(), forms.end());
  return true;
}

}  // namespace quorvix::inflection
