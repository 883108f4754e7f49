// Verbs: the four conjugations and the -iô verbs, deponents, and the irregular verbs.
#include <algorithm>

#include "inflection/paradigm_parts.h"
#include "reading/clean_word.h"
#include "reading/text_pieces.h"

namespace quorvix::inflection {
namespace {

// The six persons of a tense, 1 sg. to 3 pl., as indices into its endings.
constexpr int kNoPerson = -1;
constexpr int k2Sg = 1, k3Sg = 2, k2Pl = 4, k3Pl = 5;

// An analysis of a finite form, `person` 0-5 as above.
constexpr Analysis Finite(Tense tense, Mood mood, Voice voice, int person) {
  Analysis a{.tense = tense, .mood = mood, .voice = voice};
  if (person != kNoPerson) {
    a.person = static_cast<std::uint8_t>(person % 3 + 1);
    a.number = person < 3 ? Number::Singular : Number::Plural;
  }
  return a;
}
constexpr Analysis NonFinite(Tense tense, VerbalNoun noun, Voice voice = Voice::None) {
  return {.tense = tense, .verbalNoun = noun, .voice = voice};
}
constexpr Analysis Gerund(Case c) { return {.verbalNoun = VerbalNoun::Gerund, .grammaticalCase = c}; }
constexpr Analysis kGerundive{.verbalNoun = VerbalNoun::Gerundive};
constexpr Tense kPres = Tense::Present, kImpf = Tense::Imperfect, kFut = Tense::Future, kPerf = Tense::Perfect,
                kPlpf = Tense::Pluperfect, kFutp = Tense::FuturePerfect;
constexpr Mood kInd = Mood::Indicative, kSubj = Mood::Subjunctive, kImp = Mood::Imperative;
constexpr Voice kAct = Voice::Active;

// The present system of one conjugation. Endings go on the present stem; a "theme"
// is the part before a pattern of endings. Irregular verbs give whole forms on an
// empty stem. A missing member is a form the verb lacks.
// In the present indicative every conjugation gives the second person passive in -ris
// only: -re there is the active infinitive (laudāre, monēre, regere, audīre) and rare;
// the other tenses keep -re beside -ris.
struct Conjugation {
  const char* presInd[6] = {};
  const char* presIndPass[6] = {};         // null: no passive
  const char* imperfectTheme = nullptr;    // "~a": ~abam, ~ab~as ...
  const char* futureBTheme = nullptr;      // "~a": ~ab~o ... ; null: the future in -am, -~es
  const char* futureFirst = nullptr;       // "am" (first person of that future)
  const char* futureTheme = nullptr;       // "e": ~es, et, ~emus ...
  const char* subjunctiveTheme = nullptr;  // "e": em, ~es, et ...
  const char* imperative[2] = {};          // 2 sg, 2 pl
  const char* futureImperative[4] = {};    // 2 sg, 3 sg, 2 pl, 3 pl
  const char* imperativePass[2] = {};
  const char* futureImperativePass[3] = {};  // 2 sg, 3 sg, 3 pl
  const char* infinitive = nullptr;
  const char* infinitivePass = nullptr;
  const char* participleNom = nullptr;   // "~ans"
  const char* participleStem = nullptr;  // "ant"
  const char* gerundStem = nullptr;      // "and"
};

constexpr Conjugation kFirst = {.presInd = {"~o", "~as", "at", "~amus", "~atis", "ant"},
                                .presIndPass = {"or", "~aris", "~atur", "~amur", "~amin~i", "antur"},
                                .imperfectTheme = "~a",
                                .futureBTheme = "~a",
                                .subjunctiveTheme = "e",
                                .imperative = {"~a", "~ate"},
                                .futureImperative = {"~at~o", "~at~o", "~at~ote", "ant~o"},
                                .imperativePass = {"~are", "~amin~i"},
                                .futureImperativePass = {"~ator", "~ator", "antor"},
                                .infinitive = "~are",
                                .infinitivePass = "~ar~i",
                                .participleNom = "~ans",
                                .participleStem = "ant",
                                .gerundStem = "and"};
constexpr Conjugation kSecond = {.presInd = {"e~o", "~es", "et", "~emus", "~etis", "ent"},
                                 .presIndPass = {"eor", "~eris", "~etur", "~emur", "~emin~i", "entur"},
                                 .imperfectTheme = "~e",
                                 .futureBTheme = "~e",
                                 .subjunctiveTheme = "ea",
                                 .imperative = {"~e", "~ete"},
                                 .futureImperative = {"~et~o", "~et~o", "~et~ote", "ent~o"},
                                 .imperativePass = {"~ere", "~emin~i"},
                                 .futureImperativePass = {"~etor", "~etor", "entor"},
                                 .infinitive = "~ere",
                                 .infinitivePass = "~er~i",
                                 .participleNom = "~ens",
                                 .participleStem = "ent",
                                 .gerundStem = "end"};
constexpr Conjugation kThird = {.presInd = {"~o", "is", "it", "imus", "itis", "unt"},
                                .presIndPass = {"or", "eris", "itur", "imur", "imin~i", "untur"},
                                .imperfectTheme = "~e",
                                .futureFirst = "am",
                                .futureTheme = "e",
                                .subjunctiveTheme = "a",
                                .imperative = {"e", "ite"},
                                .futureImperative = {"it~o", "it~o", "it~ote", "unt~o"},
                                .imperativePass = {"ere", "imin~i"},
                                .futureImperativePass = {"itor", "itor", "untor"},
                                .infinitive = "ere",
                                .infinitivePass = "~i",
                                .participleNom = "~ens",
                                .participleStem = "ent",
                                .gerundStem = "end"};
constexpr Conjugation kThirdIo = {.presInd = {"i~o", "is", "it", "imus", "itis", "iunt"},
                                  .presIndPass = {"ior", "eris", "itur", "imur", "imin~i", "iuntur"},
                                  .imperfectTheme = "i~e",
                                  .futureFirst = "iam",
                                  .futureTheme = "ie",
                                  .subjunctiveTheme = "ia",
                                  .imperative = {"e", "ite"},
                                  .futureImperative = {"it~o", "it~o", "it~ote", "iunt~o"},
                                  .imperativePass = {"ere", "imin~i"},
                                  .futureImperativePass = {"itor", "itor", "iuntor"},
                                  .infinitive = "ere",
                                  .infinitivePass = "~i",
                                  .participleNom = "i~ens",
                                  .participleStem = "ient",
                                  .gerundStem = "iend"};
constexpr Conjugation kFourth = {.presInd = {"i~o", "~is", "it", "~imus", "~itis", "iunt"},
                                 .presIndPass = {"ior", "~iris", "~itur", "~imur", "~imin~i", "iuntur"},
                                 .imperfectTheme = "i~e",
                                 .futureFirst = "iam",
                                 .futureTheme = "ie",
                                 .subjunctiveTheme = "ia",
                                 .imperative = {"~i", "~ite"},
                                 .futureImperative = {"~it~o", "~it~o", "~it~ote", "iunt~o"},
                                 .imperativePass = {"~ire", "~imin~i"},
                                 .futureImperativePass = {"~itor", "~itor", "iuntor"},
                                 .infinitive = "~ire",
                                 .infinitivePass = "~ir~i",
                                 .participleNom = "i~ens",
                                 .participleStem = "ient",
                                 .gerundStem = "iend"};
// dō: the first conjugation with a short a, save in dās, dā and before -ns.
constexpr Conjugation kDo = {.presInd = {"~o", "~as", "at", "amus", "atis", "ant"},
                             .presIndPass = {"or", "aris", "atur", "amur", "amin~i", "antur"},
                             .imperfectTheme = "a",
                             .futureBTheme = "a",
                             .futureFirst = nullptr,
                             .futureTheme = nullptr,
                             .subjunctiveTheme = "e",
                             .imperative = {"~a", "ate"},
                             .futureImperative = {"at~o", "at~o", "at~ote", "ant~o"},
                             .imperativePass = {"are", "amin~i"},
                             .futureImperativePass = {"ator", "ator", "antor"},
                             .infinitive = "are",
                             .infinitivePass = "ar~i",
                             .participleNom = "~ans",
                             .participleStem = "ant",
                             .gerundStem = "and"};
// ferō: a verb of the third conjugation that drops its vowel before -s, -t and -r.
constexpr Conjugation kFero = {.presInd = {"~o", "s", "t", "imus", "tis", "unt"},
                               .presIndPass = {"or", "ris", "tur", "imur", "imin~i", "untur"},
                               .imperfectTheme = "~e",
                               .futureFirst = "am",
                               .futureTheme = "e",
                               .subjunctiveTheme = "a",
                               .imperative = {"-", "te"},
                               .futureImperative = {"t~o", "t~o", "t~ote", "unt~o"},
                               .imperativePass = {"re", "imin~i"},
                               .futureImperativePass = {"tor", "tor", "untor"},
                               .infinitive = "re",
                               .infinitivePass = "r~i",
                               .participleNom = "~ens",
                               .participleStem = "ent",
                               .gerundStem = "end"};
// eō on its prefix (abeō, redeō); the passive is for the compounds that take an object
// (ineō, trānseō) and, impersonally, for the intransitive ones (ītur).
constexpr Conjugation kEo = {.presInd = {"e~o", "~is", "it", "~imus", "~itis", "eunt"},
                             .presIndPass = {"eor", "~iris", "~itur", "~imur", "~imin~i", "euntur"},
                             .imperfectTheme = "~i",
                             .futureBTheme = "~i",
                             .subjunctiveTheme = "ea",
                             .imperative = {"~i", "~ite"},
                             .futureImperative = {"~it~o", "~it~o", "~it~ote", "eunt~o"},
                             .imperativePass = {"~ire", "~imin~i"},
                             .futureImperativePass = {"~itor", "~itor", "euntor"},
                             .infinitive = "~ire",
                             .infinitivePass = "~ir~i",
                             .participleNom = "i~ens",
                             .participleStem = "eunt",
                             .gerundStem = "eund"};
constexpr Conjugation kVolo = {.presInd = {"vol~o", "v~is", "vult/volt", "volumus", "vultis/voltis", "volunt"},
                               .imperfectTheme = "vol~e",
                               .futureFirst = "volam",
                               .futureTheme = "vole",
                               .subjunctiveTheme = "veli",
                               .infinitive = "velle",
                               .participleNom = "vol~ens",
                               .participleStem = "volent"};
// The negated forms of vol~o stand in its table as two words: n~on v~is.
constexpr Conjugation kNolo = {.presInd = {"n~ol~o", "n~on v~is", "n~on vult", "n~olumus", "n~on vultis", "n~olunt"},
                               .imperfectTheme = "n~ol~e",
                               .futureFirst = "n~olam",
                               .futureTheme = "n~ole",
                               .subjunctiveTheme = "n~oli",
                               .imperative = {"n~ol~i", "n~ol~ite"},
                               .futureImperative = {"n~ol~it~o", "n~ol~it~o", "n~ol~it~ote", "n~olunt~o"},
                               .infinitive = "n~olle",
                               .participleNom = "n~ol~ens",
                               .participleStem = "n~olent"};
constexpr Conjugation kMalo = {.presInd = {"m~al~o", "m~av~is", "m~avult/m~avolt", "m~alumus", "m~avultis", "m~alunt"},
                               .imperfectTheme = "m~al~e",
                               .futureFirst = "m~alam",
                               .futureTheme = "m~ale",
                               .subjunctiveTheme = "m~ali",
                               .infinitive = "m~alle"};
constexpr Conjugation kFio = {.presInd = {"f~i~o", "f~is", "fit", "f~imus", "f~itis", "f~iunt"},
                              .imperfectTheme = "f~i~e",
                              .futureFirst = "f~iam",
                              .futureTheme = "f~ie",
                              .subjunctiveTheme = "f~ia",
                              .imperative = {"f~i", "f~ite"},
                              .infinitive = "fier~i"};

// The theme with its last vowel long: "e" -> "~e", "~aba" -> "~ab~a".
std::string Lengthened(std::string_view theme) {
  std::string t(theme);
  if (t.empty()) return t;
  if (t.size() >= 2 && t[t.size() - 2] == '~') return t;
  t.insert(t.size() - 1, "~");
  return t;
}

class VerbBuilder {
 public:
  // `thirdSingularOnly`: a verb of one person (decet) makes only its third singular and
  // its infinitives.
  VerbBuilder(Forms& out, Voice voiceAct, Voice voicePass, bool thirdSingularOnly = false)
      : out_(out), act_(voiceAct), pass_(voicePass), thirdSingularOnly_(thirdSingularOnly) {}

  bool Keeps(const Analysis& a) const {
    return !thirdSingularOnly_ || (a.person == 3 && a.number == Number::Singular && a.mood != Mood::Imperative) ||
           a.verbalNoun == VerbalNoun::Infinitive;
  }

  void Six(std::string_view stem, const char* const (&endings)[6], Tense tense, Mood mood, bool passive) {
    for (int p = 0; p < 6; ++p)
      if (endings[p]) One(stem, endings[p], Finite(tense, mood, passive ? pass_ : act_, p));
  }
  // em, ~es, et, ~emus, ~etis, ent on a theme, or r, ~eris/~ere ... in the passive.
  void Pattern(std::string_view stem, std::string_view theme, const char* first, Tense tense, Mood mood, bool passive) {
    std::string t(theme), l = Lengthened(theme);
    std::string f = first ? first : t + (passive ? "r" : "m");
    if (!passive) {
      std::string e[6] = {f, l + "s", t + "t", l + "mus", l + "tis", t + "nt"};
      AddSix(stem, e, tense, mood, act_);
    } else {
      std::string e[6] = {f, l + "ris/" + l + "re", l + "tur", l + "mur", l + "min~i", t + "ntur"};
      AddSix(stem, e, tense, mood, pass_);
    }
  }
  void BFuture(std::string_view stem, std::string_view theme, bool passive) {
    std::string t(theme);
    if (!passive) {
      std::string e[6] = {t + "b~o", t + "bis", t + "bit", t + "bimus", t + "bitis", t + "bunt"};
      AddSix(stem, e, kFut, kInd, act_);
    } else {
      std::string e[6] = {t + "bor", t + "beris/" + t + "bere", t + "bitur", t + "bimur", t + "bimin~i", t + "buntur"};
      AddSix(stem, e, kFut, kInd, pass_);
    }
  }
  void One(std::string_view stem, const char* ending, const Analysis& analysis) {
    if (ending && Keeps(analysis)) Add(out_, stem, ending, analysis);
  }
  Voice Act() const { return act_; }
  Voice Pass() const { return pass_; }
  Forms& Out() { return out_; }

 private:
  void AddSix(std::string_view stem, const std::string (&e)[6], Tense tense, Mood mood, Voice voice) {
    for (int p = 0; p < 6; ++p) One(stem, e[p].c_str(), Finite(tense, mood, voice, p));
  }
  Forms& out_;
  Voice act_, pass_;
  bool thirdSingularOnly_;
};

void AddPresentSystem(VerbBuilder& b, std::string_view stem, const Conjugation& c, bool active, bool passive,
                      const char* imperfectSubjunctiveBase = nullptr) {
  bool hasPassive = passive && c.presIndPass[0];
  std::string inf = std::string(stem) + (c.infinitive ? c.infinitive : "");
  std::string subjBase = imperfectSubjunctiveBase ? std::string(imperfectSubjunctiveBase) : inf;
  for (int voice = 0; voice < 2; ++voice) {
    bool pass = voice == 1;
    if (pass ? !hasPassive : !active) continue;
    b.Six(stem, pass ? c.presIndPass : c.presInd, kPres, kInd, pass);
    b.Pattern(stem, std::string(c.imperfectTheme) + "ba", nullptr, kImpf, kInd, pass);
    if (c.futureBTheme)
      b.BFuture(stem, c.futureBTheme, pass);
    else
      b.Pattern(
          stem, c.futureTheme,
          (std::string(c.futureFirst).substr(0, std::string(c.futureFirst).size() - 1) + (pass ? "r" : "m")).c_str(),
          kFut, kInd, pass);
    b.Pattern(stem, c.subjunctiveTheme, nullptr, kPres, kSubj, pass);
    b.Pattern("", subjBase, nullptr, kImpf, kSubj, pass);
    Voice v = pass ? b.Pass() : b.Act();
    if (!pass) {
      b.One(stem, c.imperative[0], Finite(kPres, kImp, v, k2Sg));
      b.One(stem, c.imperative[1], Finite(kPres, kImp, v, k2Pl));
      constexpr int kPersons[4] = {k2Sg, k3Sg, k2Pl, k3Pl};
      for (int i = 0; i < 4; ++i) b.One(stem, c.futureImperative[i], Finite(kFut, kImp, v, kPersons[i]));
    } else {
      b.One(stem, c.imperativePass[0], Finite(kPres, kImp, v, k2Sg));
      b.One(stem, c.imperativePass[1], Finite(kPres, kImp, v, k2Pl));
      constexpr int kPersons[3] = {k2Sg, k3Sg, k3Pl};
      for (int i = 0; i < 3; ++i) b.One(stem, c.futureImperativePass[i], Finite(kFut, kImp, v, kPersons[i]));
    }
  }
}

// The gerund and gerundive on their stem (amand-).
void AddGerund(Forms& out, const std::string& g) {
  out.push_back({g + "~i", Gerund(Case::Genitive)});
  out.push_back({g + "~o", Gerund(Case::Dative)});
  out.push_back({g + "um", Gerund(Case::Accusative)});
  out.push_back({g + "~o", Gerund(Case::Ablative)});
  DeclineFirstSecond(out, g, g + "us", kGerundive);
}

void AddPresentNonFinite(VerbBuilder& b, std::string_view stem, const Conjugation& c, bool active, bool passive) {
  if (active) b.One(stem, c.infinitive, NonFinite(kPres, VerbalNoun::Infinitive, b.Act()));
  if (passive && c.infinitivePass) b.One(stem, c.infinitivePass, NonFinite(kPres, VerbalNoun::Infinitive, b.Pass()));
  if (c.participleNom)
    DeclinePresentParticiple(b.Out(), std::string(stem) + c.participleNom, std::string(stem) + c.participleStem,
                             NonFinite(kPres, VerbalNoun::Participle, b.Act()));
  if (c.gerundStem) AddGerund(b.Out(), std::string(stem) + c.gerundStem);
}

constexpr const char* kPerfect[6] = {"~i", "ist~i", "it", "imus", "istis", "~erunt/~ere"};
constexpr const char* kPluperfect[6] = {"eram", "er~as", "erat", "er~amus", "er~atis", "erant"};
constexpr const char* kFuturePerfect[6] = {"er~o", "eris", "erit", "erimus", "eritis", "erint"};
constexpr const char* kPerfectSubj[6] = {"erim", "er~is", "erit", "er~imus", "er~itis", "erint"};
constexpr const char* kPluperfectSubj[6] = {"issem", "iss~es", "isset", "iss~emus", "iss~etis", "issent"};

// The shortened forms beside the full ones: amāstī, amārunt, audiit, audīsse, abiī, ābīstī.
// `present` is the infinitive where known: a v that the present has too is the root's
// (cāvī of cavēre, lāvī of lavāre), not the perfect's, and is never dropped.
void AddShortened(Forms& out, std::string_view stem, std::string_view ending, const Analysis& analysis,
                  std::string_view present) {
  std::string e(ending);
  bool is = e.starts_with("is");
  bool er = e.starts_with("er") || e.starts_with("~er");
  if ((EndsWith(stem, "~av") || EndsWith(stem, "~ev")) && !present.empty() &&
      CleanedWord(present).starts_with(CleanedWord(stem)))
    return;
  if (EndsWith(stem, "~av") || EndsWith(stem, "~ev") || EndsWith(stem, "~ov")) {
    std::string shortStem = Cut(stem, 1);
    if (is)
      out.push_back({shortStem + e.substr(1), analysis});
    else if (er && e != "~ere")
      out.push_back({shortStem + e.substr(e[0] == '~' ? 2 : 1), analysis});
    return;
  }
  std::string plain = CleanedWord(stem);
  std::string open;  // the stem ending in a short i, with the v dropped: audi-
  if (EndsWith(stem, "~iv"))
    open = Cut(stem, 3) + "i";
  else if (plain.ends_with("i") && !EndsWith(stem, "~i"))
    open = std::string(stem);
  if (open.empty()) return;
  if (is) out.push_back({Cut(open, 1) + "~i" + e.substr(1), analysis});
  // audiit, audieram; before -is- the contracted form alone (audîstî, audîsse).
  if (EndsWith(stem, "~iv") && !is) out.push_back({open + e, analysis});
}

// `contracted`: a stem in a short i (i-, abi-) has before -is- the contracted form
// alone (īstī, abīsse), as eō and its compounds do.
void AddPerfectSystem(VerbBuilder& b, std::string_view stem, std::string_view present = {}, bool contracted = false) {
  contracted = contracted && CleanedWord(stem).ends_with("i") && !EndsWith(stem, "~i");
  const char* const* tables[5] = {kPerfect, kPluperfect, kFuturePerfect, kPerfectSubj, kPluperfectSubj};
  constexpr Tense kTenses[5] = {kPerf, kPlpf, kFutp, kPerf, kPlpf};
  constexpr Mood kMoods[5] = {kInd, kInd, kInd, kSubj, kSubj};
  for (int t = 0; t < 5; ++t)
    for (int p = 0; p < 6; ++p) {
      Analysis analysis = Finite(kTenses[t], kMoods[t], b.Act(), p);
      if (!b.Keeps(analysis)) continue;
      for (std::string_view one : SplitAlternatives(tables[t][p])) {
        if (!contracted || !one.starts_with("is")) b.Out().push_back({std::string(stem) + std::string(one), analysis});
        AddShortened(b.Out(), stem, one, analysis, present);
      }
    }
  Analysis analysis = NonFinite(kPerf, VerbalNoun::Infinitive, b.Act());
  if (!contracted) b.Out().push_back({std::string(stem) + "isse", analysis});
  AddShortened(b.Out(), stem, "isse", analysis, present);
}

// The participles and the supine on the stem of the supine (capt-).
void AddSupineSystem(VerbBuilder& b, std::string_view stem, bool perfectParticiple, bool supine) {
  std::string s(stem);
  if (perfectParticiple) DeclineFirstSecond(b.Out(), s, s + "us", NonFinite(kPerf, VerbalNoun::Participle, b.Pass()));
  DeclineFirstSecond(b.Out(), s + "~ur", s + "~urus", NonFinite(kFut, VerbalNoun::Participle, b.Act()));
  if (supine) {
    b.Out().push_back({s + "um", {.verbalNoun = VerbalNoun::Supine, .grammaticalCase = Case::Accusative}});
    b.Out().push_back({s + "~u", {.verbalNoun = VerbalNoun::Supine, .grammaticalCase = Case::Ablative}});
  }
}

// A perfect in -~i: its stem, or "" when the word is not one.
std::string PerfectStem(std::string_view perfect) {
  if (EndsWith(perfect, "~i") && perfect.size() > 2) return Cut(perfect, 2);
  return {};
}

// The supine (captum) or future participle (fut~urus) that ends a heading.
struct SupinePart {
  std::string stem;
  bool supine = false;
};
std::optional<SupinePart> ReadSupine(std::string_view part) {
  if (part.find('/') != std::string_view::npos) return std::nullopt;
  if (EndsWith(part, "~urus") && part.size() > 5) return SupinePart{Cut(part, 5), false};
  if (EndsWith(part, "um") && part.size() > 2) return SupinePart{Cut(part, 2), true};
  return std::nullopt;
}

// sum and its compounds, on the prefix as it stands before a consonant and before a vowel.
void AddSum(VerbBuilder& b, const std::string& beforeConsonant, const std::string& beforeVowel) {
  auto on = [&](std::string_view form) {
    return (form.starts_with("e") || form.starts_with("~e") ? beforeVowel : beforeConsonant) + std::string(form);
  };
  struct Row {
    Tense tense;
    Mood mood;
    const char* forms[6];
  };
  static constexpr Row kRows[] = {
      {kPres, kInd, {"sum", "es", "est", "sumus", "estis", "sunt"}},
      {kImpf, kInd, {"eram", "er~as", "erat", "er~amus", "er~atis", "erant"}},
      {kFut, kInd, {"er~o", "eris", "erit", "erimus", "eritis", "erunt"}},
      {kPres, kSubj, {"sim", "s~is", "sit", "s~imus", "s~itis", "sint"}},
      {kImpf, kSubj, {"essem", "ess~es", "esset", "ess~emus", "ess~etis", "essent"}},
      {kImpf, kSubj, {"forem", "for~es", "foret", "for~emus", "for~etis", "forent"}},
  };
  for (const Row& r : kRows)
    for (int p = 0; p < 6; ++p) b.Out().push_back({on(r.forms[p]), Finite(r.tense, r.mood, b.Act(), p)});
  b.Out().push_back({on("es"), Finite(kPres, kImp, b.Act(), k2Sg)});
  b.Out().push_back({on("este"), Finite(kPres, kImp, b.Act(), k2Pl)});
  constexpr int kPersons[4] = {k2Sg, k3Sg, k2Pl, k3Pl};
  const char* future[4] = {"est~o", "est~o", "est~ote", "sunt~o"};
  for (int i = 0; i < 4; ++i) b.Out().push_back({on(future[i]), Finite(kFut, kImp, b.Act(), kPersons[i])});
  b.Out().push_back({on("esse"), NonFinite(kPres, VerbalNoun::Infinitive, b.Act())});
  b.Out().push_back({on("fore"), NonFinite(kFut, VerbalNoun::Infinitive, b.Act())});
}

void AddPossum(VerbBuilder& b) {
  struct Row {
    Tense tense;
    Mood mood;
    const char* forms[6];
  };
  static constexpr Row kRows[] = {
      {kPres, kInd, {"possum", "potes", "potest", "possumus", "potestis", "possunt"}},
      {kImpf, kInd, {"poteram", "poter~as", "poterat", "poter~amus", "poter~atis", "poterant"}},
      {kFut, kInd, {"poter~o", "poteris", "poterit", "poterimus", "poteritis", "poterunt"}},
      {kPres, kSubj, {"possim", "poss~is", "possit", "poss~imus", "poss~itis", "possint"}},
      {kImpf, kSubj, {"possem", "poss~es", "posset", "poss~emus", "poss~etis", "possent"}},
  };
  for (const Row& r : kRows)
    for (int p = 0; p < 6; ++p) b.Out().push_back({r.forms[p], Finite(r.tense, r.mood, b.Act(), p)});
  b.Out().push_back({"posse", NonFinite(kPres, VerbalNoun::Infinitive, b.Act())});
}

// The conjugation an infinitive and a first person show, and the present stem.
struct Present {
  const Conjugation* conjugation = nullptr;
  std::string stem;
};

Present ReadActivePresent(const std::string& first, const std::string& inf) {
  std::string pf = CleanedWord(first);
  auto check = [&](const Conjugation& c, std::size_t cut) -> Present {
    std::string stem = Cut(inf, cut);
    if (CleanedWord(stem) + CleanedWord(c.presInd[0]) != pf || CleanedWord(stem).empty()) return {};
    return {&c, stem};
  };
  if (EndsWith(inf, "~are")) return check(kFirst, 4);
  if (EndsWith(inf, "~ere")) return check(kSecond, 4);
  if (EndsWith(inf, "~ire")) return check(kFourth, 4);
  if (EndsWith(inf, "ere")) {
    Present io = check(kThirdIo, 3);
    return io.conjugation ? io : check(kThird, 3);
  }
  return {};
}

Present ReadDeponentPresent(const std::string& first, const std::string& inf) {
  std::string pf = CleanedWord(first);
  auto check = [&](const Conjugation& c, std::size_t cut) -> Present {
    std::string stem = Cut(inf, cut);
    if (CleanedWord(stem) + CleanedWord(c.presIndPass[0]) != pf || CleanedWord(stem).empty()) return {};
    return {&c, stem};
  };
  if (EndsWith(inf, "~ar~i")) return check(kFirst, 5);
  if (EndsWith(inf, "~er~i")) return check(kSecond, 5);
  if (EndsWith(inf, "~ir~i")) return check(kFourth, 5);
  if (EndsWith(inf, "~i")) {
    Present io = check(kThirdIo, 2);
    return io.conjugation ? io : check(kThird, 2);
  }
  return {};
}

// "adeptus sum": the stem of the perfect participle.
std::string DeponentPerfect(std::string_view part) {
  if (!EndsWith(part, "us sum") || part.size() <= 6 || part.find('/') != std::string_view::npos) return {};
  return Cut(part, 6);
}

// A verb's heading: its principal parts and the first two without marks.
struct VerbHeading {
  const Parts& p;
  const std::string &first, &inf;
  std::string pf, pi;
  const HeadingFacts& facts;
};

// The perfect and supine parts that follow the present ones from `at` on, when they
// are there and sound. The perfect may be two, "i~i/~iv~i".
bool PerfectAndSupine(VerbBuilder& b, const VerbHeading& h, std::size_t at, bool perfectParticiple,
                      bool contracted = false) {
  if (h.p.size() > at) {
    for (std::string_view perfect : SplitAlternatives(h.p[at])) {
      std::string stem = PerfectStem(perfect);
      if (stem.empty()) return false;
      AddPerfectSystem(b, stem, h.inf, contracted);
    }
  }
  if (h.p.size() > at + 1) {
    auto supine = ReadSupine(h.p[at + 1]);
    if (!supine || h.p.size() > at + 2) return false;
    AddSupineSystem(b, supine->stem, perfectParticiple && supine->supine, supine->supine);
  }
  return true;
}

// Each kind of verb reads a heading as a declension does: nothing when the heading is
// not of its kind, false when it is but its parts are not sound.
using VerbKind = std::optional<bool> (*)(const VerbHeading&, Forms&);

std::optional<bool> Possum(const VerbHeading& h, Forms& out) {
  if (h.pf != "possum" || h.pi != "posse") return std::nullopt;
  VerbBuilder b(out, Voice::Active, Voice::Passive);
  AddPossum(b);
  return PerfectAndSupine(b, h, 2, false);
}

// sum and its compounds (adsum, pr~osum): the prefix before a consonant and before a vowel.
std::optional<bool> SumAndCompounds(const VerbHeading& h, Forms& out) {
  if (!h.pf.ends_with("sum") || !h.pi.ends_with("esse") || !EndsWith(h.first, "sum") || !EndsWith(h.inf, "esse"))
    return std::nullopt;
  std::string beforeConsonant = Cut(h.first, 3), beforeVowel = Cut(h.inf, 4);
  if (!CleanedWord(beforeVowel).starts_with(CleanedWord(beforeConsonant))) return false;
  VerbBuilder b(out, Voice::Active, Voice::Passive);
  AddSum(b, beforeConsonant, beforeVowel);
  return PerfectAndSupine(b, h, 2, false);
}

// inquam: the few forms in use.
std::optional<bool> Inquam(const VerbHeading& h, Forms& out) {
  if (h.pf != "inquam" || h.p.size() != 3 || h.p[2].find('/') != std::string::npos) return std::nullopt;
  static const WordForm kInquam[] = {
      {"inquam", Finite(kPres, kInd, kAct, 0)},        {"inquis", Finite(kPres, kInd, kAct, 1)},
      {"inquit", Finite(kPres, kInd, kAct, 2)},        {"inquimus", Finite(kPres, kInd, kAct, 3)},
      {"inquitis", Finite(kPres, kInd, kAct, 4)},      {"inquiunt", Finite(kPres, kInd, kAct, 5)},
      {"inqui~ebat", Finite(kImpf, kInd, kAct, k3Sg)}, {"inqui~es", Finite(kFut, kInd, kAct, k2Sg)},
      {"inquiet", Finite(kFut, kInd, kAct, k3Sg)},     {"inqu~ist~i", Finite(kPerf, kInd, kAct, k2Sg)},
      {"inquit", Finite(kPerf, kInd, kAct, k3Sg)},     {"inque", Finite(kPres, kImp, kAct, k2Sg)},
      {"inquit~o", Finite(kFut, kImp, kAct, k2Sg)},    {"inquit~o", Finite(kFut, kImp, kAct, k3Sg)}};
  out.insert(out.end(), std::begin(kInquam), std::end(kInquam));
  return true;
}

// vol~o, n~ol~o, m~al~o: whole forms by table.
std::optional<bool> VoloNoloMalo(const VerbHeading& h, Forms& out) {
  static constexpr struct {
    std::string_view first, inf;
    const Conjugation* conjugation;
  } kVerbs[] = {{"volo", "velle", &kVolo}, {"nolo", "nolle", &kNolo}, {"malo", "malle", &kMalo}};
  for (const auto& v : kVerbs) {
    if (v.first != h.pf || v.inf != h.pi) continue;
    VerbBuilder b(out, Voice::Active, Voice::Passive);
    AddPresentSystem(b, "", *v.conjugation, true, false);
    AddPresentNonFinite(b, "", *v.conjugation, true, false);
    return PerfectAndSupine(b, h, 2, false);
  }
  return std::nullopt;
}

std::optional<bool> Fio(const VerbHeading& h, Forms& out) {
  if (h.pf != "fio" || h.pi != "fieri") return std::nullopt;
  VerbBuilder b(out, Voice::None, Voice::None);
  AddPresentSystem(b, "", kFio, true, false, "fiere");
  AddPresentNonFinite(b, "", kFio, true, false);
  if (h.p.size() == 3) {
    std::string stem = DeponentPerfect(h.p[2]);
    if (stem.empty()) return false;
    // factus is fīō's; its future participle is not (a grammar gives futūrus, factum īrī).
    DeclineFirstSecond(out, stem, stem + "us", NonFinite(kPerf, VerbalNoun::Participle));
  }
  return h.p.size() <= 3;
}

// e~o and its compounds: the perfect in -i~i or -~iv~i tells them from the fourth conjugation.
std::optional<bool> EoAndCompounds(const VerbHeading& h, Forms& out) {
  if (!EndsWith(h.first, "e~o") || !EndsWith(h.inf, "~ire") ||
      CleanedWord(Cut(h.first, 3)) != CleanedWord(Cut(h.inf, 4)) || h.p.size() < 3 ||
      !(CleanedWord(h.p[2]).ends_with("ii") || CleanedWord(h.p[2]).ends_with("ivi")))
    return std::nullopt;
  std::string prefix = Cut(h.inf, 4);
  VerbBuilder b(out, Voice::Active, Voice::Passive);
  // Unmarked, eō and its compounds keep to the active, as most of them are intransitive.
  bool passive = h.facts.transitive || h.facts.intransitive;
  AddPresentSystem(b, prefix, kEo, true, passive);
  AddPresentNonFinite(b, prefix, kEo, true, passive);
  return PerfectAndSupine(b, h, 2, passive, true);
}

std::optional<bool> FeroAndCompounds(const VerbHeading& h, Forms& out) {
  if (!h.pi.ends_with("ferre") || h.pf != h.pi.substr(0, h.pi.size() - 5) + "fero") return std::nullopt;
  std::string stem = Cut(h.inf, 2);
  VerbBuilder b(out, Voice::Active, Voice::Passive);
  AddPresentSystem(b, stem, kFero, true, true);
  AddPresentNonFinite(b, stem, kFero, true, true);
  return PerfectAndSupine(b, h, 2, true);
}

// Verbs with only the perfect system: coep~i, memin~i (with its imperative).
std::optional<bool> PerfectOnly(const VerbHeading& h, Forms& out) {
  if (!EndsWith(h.first, "~i") || !h.pi.ends_with("isse") || h.pf + "sse" != h.pi) return std::nullopt;
  VerbBuilder b(out, Voice::Active, Voice::Passive);
  AddPerfectSystem(b, PerfectStem(h.first));
  if (h.pf == "memini") {
    out.push_back({"mement~o", Finite(kFut, kImp, kAct, k2Sg)});
    out.push_back({"mement~ote", Finite(kFut, kImp, kAct, k2Pl)});
  }
  if (h.p.size() == 3) {
    auto supine = ReadSupine(h.p[2]);
    if (!supine) return false;
    AddSupineSystem(b, supine->stem, supine->supine, false);
  }
  return h.p.size() <= 3;
}

// Deponents: the passive forms with an active sense, and the participles of both voices.
std::optional<bool> Deponent(const VerbHeading& h, Forms& out) {
  if (!h.pf.ends_with("or")) return std::nullopt;
  Present present = ReadDeponentPresent(h.first, h.inf);
  if (!present.conjugation || h.p.size() > 3) return false;
  const Conjugation& c = *present.conjugation;
  VerbBuilder b(out, Voice::None, Voice::None);
  AddPresentSystem(b, present.stem, c, false, true);
  // Their present infinitive and imperatives are the passive ones.
  b.One(present.stem, c.infinitivePass, NonFinite(kPres, VerbalNoun::Infinitive));
  if (c.participleNom)
    DeclinePresentParticiple(out, present.stem + c.participleNom, present.stem + c.participleStem,
                             NonFinite(kPres, VerbalNoun::Participle));
  AddGerund(out, present.stem + c.gerundStem);
  if (h.p.size() == 3) {
    std::string stem = DeponentPerfect(h.p[2]);
    if (stem.empty()) return false;
    AddSupineSystem(b, stem, true, true);
  }
  return true;
}

// Impersonal verbs, of which only the third singular is used: decet, dec~ere, decuit.
// Unmarked, a heading is read as one when it is of the second conjugation with a perfect
// in -uit; marked v. impers., of any conjugation (pluit, pluere, pluit).
std::optional<bool> Impersonal(const VerbHeading& h, Forms& out) {
  bool stated = h.facts.impersonal;
  if (!stated && (!h.pf.ends_with("et") || h.p.size() != 3)) return std::nullopt;
  if (h.p.size() > 3 || (!stated && !CleanedWord(h.p[2]).ends_with("uit"))) return false;
  for (const Conjugation* c : {&kFirst, &kSecond, &kFourth, &kThird}) {
    if ((!stated && c != &kSecond) || !EndsWith(h.inf, c->infinitive)) continue;
    std::string stem = Cut(h.inf, std::string_view(c->infinitive).size());
    if (CleanedWord(stem).empty() || CleanedWord(stem) + CleanedWord(c->presInd[k3Sg]) != h.pf) continue;
    VerbBuilder b(out, Voice::Active, Voice::Passive, true);
    AddPresentSystem(b, stem, *c, true, false);
    b.One(stem, c->infinitive, NonFinite(kPres, VerbalNoun::Infinitive, kAct));
    if (h.p.size() == 3) {
      // decuit: a perfect named by its third person.
      if (!CleanedWord(h.p[2]).ends_with("it") || h.p[2].find('/') != std::string::npos) return false;
      AddPerfectSystem(b, Cut(h.p[2], 2));
    }
    return true;
  }
  return false;
}

// Verbs that keep old short forms or a short imperative beside the regular ones, by
// the first person without marks; the short imperatives hold for compounds too
// (~ed~uc), save where the compound changes the vowel (-fici~o keeps -fice).
struct ExtraForms {
  std::string_view verb;
  bool compounds;
  const WordForm* forms;
  std::size_t count;
};
const WordForm kShortEdo[] = {{"~es", Finite(kPres, kInd, kAct, k2Sg)},
                              {"~est", Finite(kPres, kInd, kAct, k3Sg)},
                              {"~estis", Finite(kPres, kInd, kAct, k2Pl)},
                              {"~estur", Finite(kPres, kInd, Voice::Passive, k3Sg)},
                              {"~es", Finite(kPres, kImp, kAct, k2Sg)},
                              {"~este", Finite(kPres, kImp, kAct, k2Pl)},
                              {"~est~o", Finite(kFut, kImp, kAct, k2Sg)},
                              {"~est~o", Finite(kFut, kImp, kAct, k3Sg)},
                              {"~est~ote", Finite(kFut, kImp, kAct, k2Pl)},
                              {"~esse", NonFinite(kPres, VerbalNoun::Infinitive, kAct)},
                              {"~ess~etur", Finite(kImpf, kSubj, Voice::Passive, k3Sg)}};
const WordForm kDic[] = {{"d~ic", Finite(kPres, kImp, kAct, k2Sg)}};
const WordForm kDuc[] = {{"d~uc", Finite(kPres, kImp, kAct, k2Sg)}};
const WordForm kFac[] = {{"fac", Finite(kPres, kImp, kAct, k2Sg)}};
const ExtraForms kExtraForms[] = {{"dico", true, kDic, 1}, {"duco", true, kDuc, 1}, {"facio", false, kFac, 1}};

// The part of `first` before the last `letters` letters, marks kept as written.
std::string PrefixOf(std::string_view first, std::size_t letters) {
  std::string before;
  std::size_t plain = CleanedWord(first).size(), seen = 0;
  for (char ch : first) {
    if (seen == plain - letters) break;
    before += ch;
    if (ch != '~') ++seen;
  }
  return before;
}

void AddExtraForms(const VerbHeading& h, Forms& out) {
  for (const ExtraForms& e : kExtraForms) {
    if (!h.pf.ends_with(e.verb) || (!e.compounds && h.pf != e.verb)) continue;
    std::string before = PrefixOf(h.first, e.verb.size());
    for (std::size_t i = 0; i < e.count; ++i) out.push_back({before + e.forms[i].marked, e.forms[i].analysis});
  }
}

// ed~o and its compounds (comed~o): the old short forms beside the regular ones.
void AddShortEdo(VerbBuilder& b, const VerbHeading& h, Forms& out) {
  if (!h.pf.ends_with("edo") || h.p.size() < 3 || CleanedWord(h.p[2]) != Cut(h.pf, 3) + "edi") return;
  std::string prefix = PrefixOf(h.first, 3);
  auto prefixed = [&](const WordForm* from, const WordForm* to) {
    for (const WordForm* f = from; f != to; ++f) out.push_back({prefix + f->marked, f->analysis});
  };
  prefixed(std::begin(kShortEdo), std::begin(kShortEdo) + 4);
  b.Pattern(prefix, "edi", nullptr, kPres, kSubj, false);
  b.Pattern(prefix, "~esse", nullptr, kImpf, kSubj, false);
  prefixed(std::begin(kShortEdo) + 4, std::end(kShortEdo));
}

// The four conjugations and d~o, with the semi-deponents (aude~o, aud~ere, ausus sum).
std::optional<bool> Regular(const VerbHeading& h, Forms& out) {
  if (!h.pf.ends_with("o")) return false;
  Present present = ReadActivePresent(h.first, h.inf);
  if (!present.conjugation && h.pf == "do" && h.pi == "dare") present = {&kDo, "d"};
  if (!present.conjugation) return false;
  const Conjugation& c = *present.conjugation;
  if (h.p.size() == 3 && !DeponentPerfect(h.p[2]).empty()) {
    VerbBuilder b(out, Voice::None, Voice::None);
    AddPresentSystem(b, present.stem, c, true, false);
    AddPresentNonFinite(b, present.stem, c, true, false);
    AddSupineSystem(b, DeponentPerfect(h.p[2]), true, false);
    return true;
  }
  VerbBuilder b(out, Voice::Active, Voice::Passive);
  AddPresentSystem(b, present.stem, c, true, true);
  AddShortEdo(b, h, out);
  AddExtraForms(h, out);
  AddPresentNonFinite(b, present.stem, c, true, true);
  return PerfectAndSupine(b, h, 2, true);
}

// In the order they are tried: the irregular verbs before the rules they break.
constexpr VerbKind kVerbKinds[] = {Possum,           SumAndCompounds, Inquam,   VoloNoloMalo, Fio,    EoAndCompounds,
                                   FeroAndCompounds, PerfectOnly,     Deponent, Impersonal,   Regular};

}  // namespace

namespace {

bool NeuterSingularNominative(const Analysis& a) {
  return a.number == Number::Singular && a.gender == Gender::Neuter &&
         (a.grammaticalCase == Case::Nominative || a.grammaticalCase == Case::Accusative);
}

// What the heading's facts take away from the forms the rules made: an intransitive
// verb keeps of its passive the third singular, the infinitive and the neuter of its
// participle and gerundive (ītur, īrī, itum est, eundum est); an impersonal one keeps
// only the third singular and the infinitives of the active.
bool Unstated(const Analysis& a, const HeadingFacts& facts) {
  bool finite = a.mood != Mood::None;
  bool passive = a.voice == Voice::Passive;
  if (facts.impersonal)
    return passive || (finite ? a.person != 3 || a.number != Number::Singular || a.mood == Mood::Imperative
                              : a.verbalNoun != VerbalNoun::Infinitive);
  if (facts.noSupine && a.verbalNoun == VerbalNoun::Supine) return true;
  bool futureParticiple = a.verbalNoun == VerbalNoun::Participle && a.tense == Tense::Future;
  if ((facts.noFutureParticiple || !facts.futureParticiple.empty()) && futureParticiple) return true;
  if (!facts.intransitive) return false;
  if (a.verbalNoun == VerbalNoun::Gerundive) return !NeuterSingularNominative(a);
  if (passive && finite) return a.person != 3 || a.number != Number::Singular || a.mood == Mood::Imperative;
  if (passive && a.verbalNoun == VerbalNoun::Participle) return !NeuterSingularNominative(a);
  return false;
}

}  // namespace

bool VerbForms(const Parts& p, const HeadingFacts& facts, Forms& out) {
  if (p.size() < 2) return false;
  VerbHeading h{p, p[0], p[1], CleanedWord(p[0]), CleanedWord(p[1]), facts};
  std::size_t from = out.size();
  std::optional<bool> read;
  for (VerbKind kind : kVerbKinds)
    if ((read = kind(h, out))) break;
  if (!read || !*read) return false;
  // A stated future participle (morit~urus) replaces the one made on the supine's stem,
  // where it stood.
  Voice active = std::any_of(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                             [](const WordForm& f) { return f.analysis.voice == Voice::Active; })
                     ? Voice::Active
                     : Voice::None;
  Forms stated;
  for (const std::string& f : facts.futureParticiple) {
    if (!EndsWith(f, "~urus") || CleanedWord(f).size() < 6) return false;
    DeclineFirstSecond(stated, Cut(f, 2), f, NonFinite(kFut, VerbalNoun::Participle, active));
  }
  Forms kept(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(from));
  for (std::size_t i = from; i < out.size(); ++i) {
    const Analysis& a = out[i].analysis;
    if (!stated.empty() && a.verbalNoun == VerbalNoun::Participle && a.tense == Tense::Future) {
      kept.insert(kept.end(), stated.begin(), stated.end());
      stated.clear();
    }
    if (!Unstated(a, facts)) kept.push_back(out[i]);
  }
  kept.insert(kept.end(), stated.begin(), stated.end());
  out = std::move(kept);
  return out.size() > from;
}

}  // namespace quorvix::inflection
