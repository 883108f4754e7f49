// Verbs: the four conjugations and the -iô verbs, deponents, and the irregular verbs.
#include <algorithm>

#include "inflection/paradigm_parts.h"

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
    a.number = person < 3 ? Number::kSingular : Number::kPlural;
  }
  return a;
}
constexpr Analysis NonFinite(Tense tense, VerbalNoun noun, Voice voice = Voice::kNone) {
  return {.tense = tense, .verbalNoun = noun, .voice = voice};
}
constexpr Analysis Gerund(Case c) { return {.verbalNoun = VerbalNoun::kGerund, .grammaticalCase = c}; }
constexpr Analysis kGerundive{.verbalNoun = VerbalNoun::kGerundive};
constexpr Tense kPres = Tense::kPresent, kImpf = Tense::kImperfect, kFut = Tense::kFuture, kPerf = Tense::kPerfect,
                kPlpf = Tense::kPluperfect, kFutp = Tense::kFuturePerfect;
constexpr Mood kInd = Mood::kIndicative, kSubj = Mood::kSubjunctive, kImp = Mood::kImperative;
constexpr Voice kAct = Voice::kActive;

// The present system of one conjugation. Endings go on the present stem; a "theme"
// is the part before a pattern of endings. Irregular verbs give whole forms on an
// empty stem.
struct Conjugation {
  const char* presInd[6];
  const char* presIndPass[6];       // null: no passive
  const char* imperfectTheme;       // "~a": ~abam, ~ab~as ...
  const char* futureBTheme;         // "~a": ~ab~o ... ; null: the future in -am, -~es
  const char* futureFirst;          // "am" (first person of that future)
  const char* futureTheme;          // "e": ~es, et, ~emus ...
  const char* subjunctiveTheme;     // "e": em, ~es, et ...
  const char* imperative[2];        // 2 sg, 2 pl
  const char* futureImperative[4];  // 2 sg, 3 sg, 2 pl, 3 pl
  const char* imperativePass[2];
  const char* futureImperativePass[3];  // 2 sg, 3 sg, 3 pl
  const char* infinitive;
  const char* infinitivePass;
  const char* participleNom;   // "~ans"
  const char* participleStem;  // "ant"
  const char* gerundStem;      // "and"
};

constexpr Conjugation kFirst = {{"~o", "~as", "at", "~amus", "~atis", "ant"},
                                {"or", "~aris/~are", "~atur", "~amur", "~amin~i", "antur"},
                                "~a",
                                "~a",
                                nullptr,
                                nullptr,
                                "e",
                                {"~a", "~ate"},
                                {"~at~o", "~at~o", "~at~ote", "ant~o"},
                                {"~are", "~amin~i"},
                                {"~ator", "~ator", "antor"},
                                "~are",
                                "~ar~i",
                                "~ans",
                                "ant",
                                "and"};
constexpr Conjugation kSecond = {{"e~o", "~es", "et", "~emus", "~etis", "ent"},
                                 {"eor", "~eris/~ere", "~etur", "~emur", "~emin~i", "entur"},
                                 "~e",
                                 "~e",
                                 nullptr,
                                 nullptr,
                                 "ea",
                                 {"~e", "~ete"},
                                 {"~et~o", "~et~o", "~et~ote", "ent~o"},
                                 {"~ere", "~emin~i"},
                                 {"~etor", "~etor", "entor"},
                                 "~ere",
                                 "~er~i",
                                 "~ens",
                                 "ent",
                                 "end"};
// In the present indicative the third and fourth conjugations give the second person
// passive in -ris only: -re there would be the infinitive (regere, audīre), and authors
// avoid it; the other tenses keep -re beside -ris.
constexpr Conjugation kThird = {{"~o", "is", "it", "imus", "itis", "unt"},
                                {"or", "eris", "itur", "imur", "imin~i", "untur"},
                                "~e",
                                nullptr,
                                "am",
                                "e",
                                "a",
                                {"e", "ite"},
                                {"it~o", "it~o", "it~ote", "unt~o"},
                                {"ere", "imin~i"},
                                {"itor", "itor", "untor"},
                                "ere",
                                "~i",
                                "~ens",
                                "ent",
                                "end"};
constexpr Conjugation kThirdIo = {{"i~o", "is", "it", "imus", "itis", "iunt"},
                                  {"ior", "eris", "itur", "imur", "imin~i", "iuntur"},
                                  "i~e",
                                  nullptr,
                                  "iam",
                                  "ie",
                                  "ia",
                                  {"e", "ite"},
                                  {"it~o", "it~o", "it~ote", "iunt~o"},
                                  {"ere", "imin~i"},
                                  {"itor", "itor", "iuntor"},
                                  "ere",
                                  "~i",
                                  "i~ens",
                                  "ient",
                                  "iend"};
constexpr Conjugation kFourth = {{"i~o", "~is", "it", "~imus", "~itis", "iunt"},
                                 {"ior", "~iris", "~itur", "~imur", "~imin~i", "iuntur"},
                                 "i~e",
                                 nullptr,
                                 "iam",
                                 "ie",
                                 "ia",
                                 {"~i", "~ite"},
                                 {"~it~o", "~it~o", "~it~ote", "iunt~o"},
                                 {"~ire", "~imin~i"},
                                 {"~itor", "~itor", "iuntor"},
                                 "~ire",
                                 "~ir~i",
                                 "i~ens",
                                 "ient",
                                 "iend"};
// dō: the first conjugation with a short a, save in dās, dā and before -ns.
constexpr Conjugation kDo = {.presInd = {"~o", "~as", "at", "amus", "atis", "ant"},
                             .presIndPass = {"or", "aris/are", "atur", "amur", "amin~i", "antur"},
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
constexpr Conjugation kFero = {{"~o", "s", "t", "imus", "tis", "unt"},
                               {"or", "ris", "tur", "imur", "imin~i", "untur"},
                               "~e",
                               nullptr,
                               "am",
                               "e",
                               "a",
                               {"-", "te"},
                               {"t~o", "t~o", "t~ote", "unt~o"},
                               {"re", "imin~i"},
                               {"tor", "tor", "untor"},
                               "re",
                               "r~i",
                               "~ens",
                               "ent",
                               "end"};
// eō on its prefix (abeō, redeō). Only the active is given.
constexpr Conjugation kEo = {
    {"e~o", "~is", "it", "~imus", "~itis", "eunt"}, {}, "~i", "~i",   nullptr, nullptr, "ea",   {"~i", "~ite"},
    {"~it~o", "~it~o", "~it~ote", "eunt~o"},        {}, {},   "~ire", nullptr, "i~ens", "eunt", "eund"};
constexpr Conjugation kVolo = {{"vol~o", "v~is", "vult/volt", "volumus", "vultis/voltis", "volunt"},
                               {},
                               "vol~e",
                               nullptr,
                               "volam",
                               "vole",
                               "veli",
                               {},
                               {},
                               {},
                               {},
                               "velle",
                               nullptr,
                               "vol~ens",
                               "volent",
                               nullptr};
constexpr Conjugation kNolo = {{"n~ol~o", "", "", "n~olumus", "", "n~olunt"},
                               {},
                               "n~ol~e",
                               nullptr,
                               "n~olam",
                               "n~ole",
                               "n~oli",
                               {"n~ol~i", "n~ol~ite"},
                               {"n~ol~it~o", "n~ol~it~o", "n~ol~it~ote", "n~olunt~o"},
                               {},
                               {},
                               "n~olle",
                               nullptr,
                               "n~ol~ens",
                               "n~olent",
                               nullptr};
constexpr Conjugation kMalo = {{"m~al~o", "m~av~is", "m~avult/m~avolt", "m~alumus", "m~avultis", "m~alunt"},
                               {},
                               "m~al~e",
                               nullptr,
                               "m~alam",
                               "m~ale",
                               "m~ali",
                               {},
                               {},
                               {},
                               {},
                               "m~alle",
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr};
constexpr Conjugation kFio = {{"f~i~o", "f~is", "fit", "f~imus", "f~itis", "f~iunt"},
                              {},
                              "f~i~e",
                              nullptr,
                              "f~iam",
                              "f~ie",
                              "f~ia",
                              {"f~i", "f~ite"},
                              {},
                              {},
                              {},
                              "fier~i",
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr};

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
  VerbBuilder(Forms& out, Voice voiceAct, Voice voicePass) : out_(out), act_(voiceAct), pass_(voicePass) {}

  void Six(std::string_view stem, const char* const (&endings)[6], Tense tense, Mood mood, bool passive) {
    for (int p = 0; p < 6; ++p)
      if (endings[p]) Add(out_, stem, endings[p], Finite(tense, mood, passive ? pass_ : act_, p));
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
    if (ending) Add(out_, stem, ending, analysis);
  }
  Voice act() const { return act_; }
  Voice pass() const { return pass_; }
  Forms& out() { return out_; }

 private:
  void AddSix(std::string_view stem, const std::string (&e)[6], Tense tense, Mood mood, Voice voice) {
    for (int p = 0; p < 6; ++p) Add(out_, stem, e[p], Finite(tense, mood, voice, p));
  }
  Forms& out_;
  Voice act_, pass_;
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
    Voice v = pass ? b.pass() : b.act();
    if (!pass) {
      b.One(stem, c.imperative[0], Finite(kPres, kImp, v, k2Sg));
      b.One(stem, c.imperative[1], Finite(kPres, kImp, v, k2Pl));
      constexpr int persons[4] = {k2Sg, k3Sg, k2Pl, k3Pl};
      for (int i = 0; i < 4; ++i) b.One(stem, c.futureImperative[i], Finite(kFut, kImp, v, persons[i]));
    } else {
      b.One(stem, c.imperativePass[0], Finite(kPres, kImp, v, k2Sg));
      b.One(stem, c.imperativePass[1], Finite(kPres, kImp, v, k2Pl));
      constexpr int persons[3] = {k2Sg, k3Sg, k3Pl};
      for (int i = 0; i < 3; ++i) b.One(stem, c.futureImperativePass[i], Finite(kFut, kImp, v, persons[i]));
    }
  }
}

// The gerund and gerundive on their stem (amand-).
void AddGerund(Forms& out, const std::string& g) {
  out.push_back({g + "~i", Gerund(Case::kGenitive)});
  out.push_back({g + "~o", Gerund(Case::kDative)});
  out.push_back({g + "um", Gerund(Case::kAccusative)});
  out.push_back({g + "~o", Gerund(Case::kAblative)});
  DeclineFirstSecond(out, g, g + "us", kGerundive);
}

void AddPresentNonFinite(VerbBuilder& b, std::string_view stem, const Conjugation& c, bool active, bool passive) {
  if (active) b.One(stem, c.infinitive, NonFinite(kPres, VerbalNoun::kInfinitive, b.act()));
  if (passive && c.infinitivePass) b.One(stem, c.infinitivePass, NonFinite(kPres, VerbalNoun::kInfinitive, b.pass()));
  if (c.participleNom)
    DeclinePresentParticiple(b.out(), std::string(stem) + c.participleNom, std::string(stem) + c.participleStem,
                             NonFinite(kPres, VerbalNoun::kParticiple, b.act()));
  if (c.gerundStem) AddGerund(b.out(), std::string(stem) + c.gerundStem);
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
      PlainSpelling(present).starts_with(PlainSpelling(stem)))
    return;
  if (EndsWith(stem, "~av") || EndsWith(stem, "~ev") || EndsWith(stem, "~ov")) {
    std::string shortStem = Cut(stem, 1);
    if (is)
      out.push_back({shortStem + e.substr(1), analysis});
    else if (er && e != "~ere")
      out.push_back({shortStem + e.substr(e[0] == '~' ? 2 : 1), analysis});
    return;
  }
  std::string plain = PlainSpelling(stem);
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

void AddPerfectSystem(VerbBuilder& b, std::string_view stem, std::string_view present = {}) {
  const char* const* tables[5] = {kPerfect, kPluperfect, kFuturePerfect, kPerfectSubj, kPluperfectSubj};
  constexpr Tense tenses[5] = {kPerf, kPlpf, kFutp, kPerf, kPlpf};
  constexpr Mood moods[5] = {kInd, kInd, kInd, kSubj, kSubj};
  for (int t = 0; t < 5; ++t)
    for (int p = 0; p < 6; ++p) {
      Analysis analysis = Finite(tenses[t], moods[t], b.act(), p);
      std::string_view all(tables[t][p]);
      std::size_t from = 0;
      while (true) {
        std::size_t slash = all.find('/', from);
        std::string_view one =
            all.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
        b.out().push_back({std::string(stem) + std::string(one), analysis});
        AddShortened(b.out(), stem, one, analysis, present);
        if (slash == std::string_view::npos) break;
        from = slash + 1;
      }
    }
  Analysis analysis = NonFinite(kPerf, VerbalNoun::kInfinitive, b.act());
  b.out().push_back({std::string(stem) + "isse", analysis});
  AddShortened(b.out(), stem, "isse", analysis, present);
}

// The participles and the supine on the stem of the supine (capt-).
void AddSupineSystem(VerbBuilder& b, std::string_view stem, bool perfectParticiple, bool supine) {
  std::string s(stem);
  if (perfectParticiple) DeclineFirstSecond(b.out(), s, s + "us", NonFinite(kPerf, VerbalNoun::kParticiple, b.pass()));
  DeclineFirstSecond(b.out(), s + "~ur", s + "~urus", NonFinite(kFut, VerbalNoun::kParticiple, b.act()));
  if (supine) {
    b.out().push_back({s + "um", {.verbalNoun = VerbalNoun::kSupine, .grammaticalCase = Case::kAccusative}});
    b.out().push_back({s + "~u", {.verbalNoun = VerbalNoun::kSupine, .grammaticalCase = Case::kAblative}});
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
  static constexpr Row rows[] = {
      {kPres, kInd, {"sum", "es", "est", "sumus", "estis", "sunt"}},
      {kImpf, kInd, {"eram", "er~as", "erat", "er~amus", "er~atis", "erant"}},
      {kFut, kInd, {"er~o", "eris", "erit", "erimus", "eritis", "erunt"}},
      {kPres, kSubj, {"sim", "s~is", "sit", "s~imus", "s~itis", "sint"}},
      {kImpf, kSubj, {"essem", "ess~es", "esset", "ess~emus", "ess~etis", "essent"}},
      {kImpf, kSubj, {"forem", "for~es", "foret", "for~emus", "for~etis", "forent"}},
  };
  for (const Row& r : rows)
    for (int p = 0; p < 6; ++p) b.out().push_back({on(r.forms[p]), Finite(r.tense, r.mood, b.act(), p)});
  b.out().push_back({on("es"), Finite(kPres, kImp, b.act(), k2Sg)});
  b.out().push_back({on("este"), Finite(kPres, kImp, b.act(), k2Pl)});
  constexpr int persons[4] = {k2Sg, k3Sg, k2Pl, k3Pl};
  const char* future[4] = {"est~o", "est~o", "est~ote", "sunt~o"};
  for (int i = 0; i < 4; ++i) b.out().push_back({on(future[i]), Finite(kFut, kImp, b.act(), persons[i])});
  b.out().push_back({on("esse"), NonFinite(kPres, VerbalNoun::kInfinitive, b.act())});
  b.out().push_back({on("fore"), NonFinite(kFut, VerbalNoun::kInfinitive, b.act())});
}

void AddPossum(VerbBuilder& b) {
  struct Row {
    Tense tense;
    Mood mood;
    const char* forms[6];
  };
  static constexpr Row rows[] = {
      {kPres, kInd, {"possum", "potes", "potest", "possumus", "potestis", "possunt"}},
      {kImpf, kInd, {"poteram", "poter~as", "poterat", "poter~amus", "poter~atis", "poterant"}},
      {kFut, kInd, {"poter~o", "poteris", "poterit", "poterimus", "poteritis", "poterunt"}},
      {kPres, kSubj, {"possim", "poss~is", "possit", "poss~imus", "poss~itis", "possint"}},
      {kImpf, kSubj, {"possem", "poss~es", "posset", "poss~emus", "poss~etis", "possent"}},
  };
  for (const Row& r : rows)
    for (int p = 0; p < 6; ++p) b.out().push_back({r.forms[p], Finite(r.tense, r.mood, b.act(), p)});
  b.out().push_back({"posse", NonFinite(kPres, VerbalNoun::kInfinitive, b.act())});
}

// A verb of which only one person is used (decet, licet): its third singular forms.
void KeepImpersonal(Forms& out, std::size_t from) {
  auto keep = [](const WordForm& f) {
    const Analysis& a = f.analysis;
    return (a.person == 3 && a.number == Number::kSingular) || a.verbalNoun == VerbalNoun::kInfinitive;
  };
  out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                           [&](const WordForm& f) { return !keep(f); }),
            out.end());
}

// The conjugation an infinitive and a first person show, and the present stem.
struct Present {
  const Conjugation* conjugation = nullptr;
  std::string stem;
};

Present ReadActivePresent(const std::string& first, const std::string& inf) {
  std::string pf = PlainSpelling(first);
  auto check = [&](const Conjugation& c, std::size_t cut) -> Present {
    std::string stem = Cut(inf, cut);
    if (PlainSpelling(stem) + PlainSpelling(c.presInd[0]) != pf || PlainSpelling(stem).empty()) return {};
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
  std::string pf = PlainSpelling(first);
  auto check = [&](const Conjugation& c, std::size_t cut) -> Present {
    std::string stem = Cut(inf, cut);
    if (PlainSpelling(stem) + PlainSpelling(c.presIndPass[0]) != pf || PlainSpelling(stem).empty()) return {};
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
  if (!EndsWith(part, "us sum") || part.size() <= 6) return {};
  return Cut(part, 6);
}

}  // namespace

bool VerbForms(const Parts& p, Forms& out) {
  if (p.size() < 2) return false;
  const std::string &first = p[0], &inf = p[1];
  std::string pf = PlainSpelling(first), pi = PlainSpelling(inf);
  VerbBuilder active(out, Voice::kActive, Voice::kPassive);
  VerbBuilder single(out, Voice::kNone, Voice::kNone);  // one voice only: named by none

  // The perfect and supine parts that follow the present ones, when they are present and sound.
  auto perfectAndSupine = [&](VerbBuilder& b, std::size_t at, bool perfectParticiple) {
    if (p.size() > at) {
      std::string stem = PerfectStem(p[at]);
      if (stem.empty()) return false;
      AddPerfectSystem(b, stem, inf);
    }
    if (p.size() > at + 1) {
      auto supine = ReadSupine(p[at + 1]);
      if (!supine || p.size() > at + 2) return false;
      AddSupineSystem(b, supine->stem, perfectParticiple && supine->supine, supine->supine);
    }
    return true;
  };

  // sum, possum and the compounds of sum.
  if (pf == "possum" && pi == "posse") {
    AddPossum(active);
    return perfectAndSupine(active, 2, false);
  }
  if (pf.ends_with("sum") && pi.ends_with("esse") && EndsWith(first, "sum") && EndsWith(inf, "esse")) {
    std::string beforeConsonant = Cut(first, 3), beforeVowel = Cut(inf, 4);
    if (!PlainSpelling(beforeVowel).starts_with(PlainSpelling(beforeConsonant))) return false;
    AddSum(active, beforeConsonant, beforeVowel);
    return perfectAndSupine(active, 2, false);
  }
  if (pf == "inquam" && p.size() == 3) {
    const char* present[6] = {"inquam", "inquis", "inquit", "inquimus", "inquitis", "inquiunt"};
    active.Six("", present, kPres, kInd, false);
    out.push_back({"inqui~ebat", Finite(kImpf, kInd, kAct, k3Sg)});
    out.push_back({"inqui~es", Finite(kFut, kInd, kAct, k2Sg)});
    out.push_back({"inquiet", Finite(kFut, kInd, kAct, k3Sg)});
    out.push_back({"inqu~ist~i", Finite(kPerf, kInd, kAct, k2Sg)});
    out.push_back({"inquit", Finite(kPerf, kInd, kAct, k3Sg)});
    out.push_back({"inque", Finite(kPres, kImp, kAct, k2Sg)});
    return true;
  }
  if ((pf == "volo" && pi == "velle") || (pf == "nolo" && pi == "nolle") || (pf == "malo" && pi == "malle")) {
    const Conjugation& c = pf == "volo" ? kVolo : pf == "nolo" ? kNolo : kMalo;
    AddPresentSystem(active, "", c, true, false);
    AddPresentNonFinite(active, "", c, true, false);
    return perfectAndSupine(active, 2, false);
  }
  if (pf == "fio" && pi == "fieri") {
    AddPresentSystem(single, "", kFio, true, false, "fiere");
    AddPresentNonFinite(single, "", kFio, true, false);
    if (p.size() == 3) {
      std::string stem = DeponentPerfect(p[2]);
      if (stem.empty()) return false;
      AddSupineSystem(single, stem, true, false);
    }
    return p.size() <= 3;
  }
  // eō and its compounds.
  if (EndsWith(first, "e~o") && EndsWith(inf, "~ire") && PlainSpelling(Cut(first, 3)) == PlainSpelling(Cut(inf, 4)) &&
      p.size() >= 3 && (PlainSpelling(p[2]).ends_with("ii") || PlainSpelling(p[2]).ends_with("ivi"))) {
    std::string prefix = Cut(inf, 4);
    AddPresentSystem(active, prefix, kEo, true, false);
    AddPresentNonFinite(active, prefix, kEo, true, false);
    return perfectAndSupine(active, 2, false);
  }
  // ferō and its compounds.
  if (pi.ends_with("ferre") && pf == pi.substr(0, pi.size() - 5) + "fero") {
    std::string stem = Cut(inf, 2);
    AddPresentSystem(active, stem, kFero, true, true);
    AddPresentNonFinite(active, stem, kFero, true, true);
    return perfectAndSupine(active, 2, true);
  }
  // Verbs with only the perfect system: coepī, meminī.
  if (EndsWith(first, "~i") && pi.ends_with("isse") && pf + "sse" == pi) {
    AddPerfectSystem(active, PerfectStem(first));
    if (pf == "memini") {
      out.push_back({"mement~o", Finite(kFut, kImp, kAct, k2Sg)});
      out.push_back({"mement~ote", Finite(kFut, kImp, kAct, k2Pl)});
    }
    if (p.size() == 3) {
      auto supine = ReadSupine(p[2]);
      if (!supine) return false;
      AddSupineSystem(active, supine->stem, supine->supine, false);
    }
    return p.size() <= 3;
  }
  // Deponents: the passive forms with an active sense, and the participles of both voices.
  if (pf.ends_with("or")) {
    Present present = ReadDeponentPresent(first, inf);
    if (!present.conjugation || p.size() > 3) return false;
    AddPresentSystem(single, present.stem, *present.conjugation, false, true);
    // Their present infinitive and imperatives are the passive ones.
    single.One(present.stem, present.conjugation->infinitivePass, NonFinite(kPres, VerbalNoun::kInfinitive));
    const Conjugation& c = *present.conjugation;
    if (c.participleNom)
      DeclinePresentParticiple(out, present.stem + c.participleNom, present.stem + c.participleStem,
                               NonFinite(kPres, VerbalNoun::kParticiple));
    AddGerund(out, present.stem + c.gerundStem);
    if (p.size() == 3) {
      std::string stem = DeponentPerfect(p[2]);
      if (stem.empty()) return false;
      AddSupineSystem(single, stem, true, true);
    }
    return true;
  }
  if (!pf.ends_with("o") && !(pf.ends_with("et") && p.size() == 3)) return false;
  // Impersonal verbs: decet, dec~ere, decuit.
  bool impersonal = pf.ends_with("et") && EndsWith(inf, "~ere") && PlainSpelling(p[2]).ends_with("uit");
  if (pf.ends_with("et") && !impersonal) return false;
  Present present = impersonal ? Present{&kSecond, Cut(inf, 4)} : ReadActivePresent(first, inf);
  if (impersonal && PlainSpelling(present.stem) + "et" != pf) return false;
  if (!present.conjugation) {
    // dō, dare: the first conjugation with a short a.
    if (pf == "do" && pi == "dare") {
      AddPresentSystem(active, "d", kDo, true, true);
      AddPresentNonFinite(active, "d", kDo, true, true);
      return perfectAndSupine(active, 2, true);
    }
    return false;
  }
  const Conjugation& c = *present.conjugation;
  // Semi-deponents: audeō, aud~ere, ausus sum.
  if (p.size() == 3 && !DeponentPerfect(p[2]).empty()) {
    AddPresentSystem(single, present.stem, c, true, false);
    AddPresentNonFinite(single, present.stem, c, true, false);
    AddSupineSystem(single, DeponentPerfect(p[2]), true, false);
    return true;
  }
  std::size_t from = out.size();
  AddPresentSystem(active, present.stem, c, true, !impersonal);
  // edō: the old short forms beside the regular ones.
  if (pf == "edo" && p.size() >= 3 && PlainSpelling(p[2]) == "edi") {
    static const WordForm kShortEdo[] = {{"~es", Finite(kPres, kInd, kAct, k2Sg)},
                                         {"~est", Finite(kPres, kInd, kAct, k3Sg)},
                                         {"~estis", Finite(kPres, kInd, kAct, k2Pl)},
                                         {"~estur", Finite(kPres, kInd, Voice::kPassive, k3Sg)}};
    out.insert(out.end(), std::begin(kShortEdo), std::end(kShortEdo));
    active.Pattern("", "edi", nullptr, kPres, kSubj, false);
    active.Pattern("", "~esse", nullptr, kImpf, kSubj, false);
    static const WordForm kShortEdoImperative[] = {
        {"~es", Finite(kPres, kImp, kAct, k2Sg)},     {"~este", Finite(kPres, kImp, kAct, k2Pl)},
        {"~est~o", Finite(kFut, kImp, kAct, k2Sg)},   {"~est~o", Finite(kFut, kImp, kAct, k3Sg)},
        {"~est~ote", Finite(kFut, kImp, kAct, k2Pl)}, {"~esse", NonFinite(kPres, VerbalNoun::kInfinitive, kAct)}};
    out.insert(out.end(), std::begin(kShortEdoImperative), std::end(kShortEdoImperative));
  }
  // dīc, dūc, fac: the short imperatives of dīcō, dūcō, faciō and their compounds.
  for (auto [verb, imperative] : {std::pair{"dico", "d~ic"}, {"duco", "d~uc"}, {"facio", "fac"}}) {
    std::string v = verb;
    if (pf.ends_with(v)) {
      // The prefix is the part before the verb, as written.
      std::string before;
      std::size_t letters = 0;
      for (char ch : first) {
        if (letters == pf.size() - v.size()) break;
        before += ch;
        if (ch != '~') ++letters;
      }
      if (v == "facio" && !before.empty()) continue;  // compounds in -ficiō keep -fice
      out.push_back({before + imperative, Finite(kPres, kImp, kAct, k2Sg)});
    }
  }
  AddPresentNonFinite(active, present.stem, c, true, true);
  if (impersonal) {
    // decuit: a perfect named by its third person.
    AddPerfectSystem(active, Cut(p[2], 2));
    KeepImpersonal(out, from);
    return true;
  }
  return perfectAndSupine(active, 2, true);
}

}  // namespace quorvix::inflection
