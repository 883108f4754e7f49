// Nouns: the five declensions, the nouns a grammar declines by name, and what a heading
// states of a noun.
#include <algorithm>
#include <array>
#include <cstring>

#include "inflection/paradigm_parts.h"
#include "reading/clean_word.h"
#include "reading/text_pieces.h"

namespace quorvix::inflection {
namespace {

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
  bool parisyllabic =
      (h.plainNom.ends_with("is") || h.plainNom.ends_with("es")) && Syllables(h.nom) == Syllables(h.gen);
  std::size_t n = plainStem.size();
  bool twoConsonants = (h.plainNom.ends_with("s") || h.plainNom.ends_with("x")) && n >= 2 &&
                       !IsVowel(plainStem[n - 1]) && !IsVowel(plainStem[n - 2]);
  // The pure i-stems (turrim, turr~i) and the consonant stems of equal syllables
  // (canum) are facts of single words (default_facts.cpp).
  bool iStem = parisyllabic || twoConsonants;
  CaseRow sg = {{"*", "is", "~i", "em", "e", "*"}};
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
  static constexpr CaseRow kIPl = {{"~es", "ium", "ibus", "~es/~is", "ibus", "~es"}};
  static constexpr CaseRow kConsonantPl = {{"~es", "um", "ibus", "~es", "ibus", "~es"}};
  static constexpr CaseRow kINeuterPl = {{"ia", "ium", "ibus", "ia", "ibus", "ia"}};
  static constexpr CaseRow kConsonantNeuterPl = {{"a", "um", "ibus", "a", "ibus", "a"}};
  bool iStem = h.plainGen.ends_with("ium");
  std::string stem = Cut(h.gen, iStem ? 3 : 2);
  std::string plainStem = CleanedWord(stem);
  if (h.gender != 'n' && plainStem + "es" == h.plainNom)
    Noun(out, stem, nullptr, iStem ? &kIPl : &kConsonantPl, h.nom);
  else if (h.gender == 'n' && plainStem + (iStem ? "ia" : "a") == h.plainNom)
    Noun(out, stem, nullptr, iStem ? &kINeuterPl : &kConsonantNeuterPl, h.nom);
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
    bool vocativeInI = h.plainNom.ends_with("ius") && h.nom[0] >= 'A' && h.nom[0] <= 'Z';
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

// A singular case the heading states (turris ... (acc. sg. turrim)) in place of the
// rule's, where it stood; false when the noun has no such case to state.
bool StatedSingular(Forms& out, std::size_t from, Case c, const std::vector<std::string>& stated) {
  if (stated.empty()) return true;
  Forms kept(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(from));
  bool placed = false;
  for (std::size_t i = from; i < out.size(); ++i) {
    const WordForm& f = out[i];
    if (f.analysis.grammaticalCase != c || f.analysis.number != Number::Singular) {
      kept.push_back(f);
    } else if (!placed) {
      for (const std::string& s : stated) kept.push_back({s, f.analysis});
      placed = true;
    }
  }
  out = std::move(kept);
  return placed;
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
  return StatedSingular(out, from, Case::Accusative, facts.accusativeSingular) &&
         StatedSingular(out, from, Case::Ablative, facts.ablativeSingular) &&
         StatedSingular(out, from, Case::Vocative, facts.vocativeSingular);
}

}  // namespace quorvix::inflection
