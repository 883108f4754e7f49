// Pronouns and the words declined like them, by table.
#include <algorithm>
#include <array>
#include <cstring>

#include "inflection/paradigm_parts.h"
#include "reading/clean_word.h"
#include "reading/text_pieces.h"

namespace quorvix::inflection {
namespace {

constexpr Analysis kAblativeWithCum{.grammaticalCase = Case::Ablative, .withCum = true};
constexpr Analysis kSingularWithCum{.grammaticalCase = Case::Ablative, .number = Number::Singular, .withCum = true};
constexpr Analysis kPluralWithCum{.grammaticalCase = Case::Ablative, .number = Number::Plural, .withCum = true};

}  // namespace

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

namespace {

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
  constexpr Number kSg = Number::Singular;
  constexpr Gender kN = Gender::Neuter;
  static const WordForm kNihil[] = {
      {"nihil", Nominal(Case::Nominative, kSg, kN)}, {"n~il", Nominal(Case::Nominative, kSg, kN)},
      {"nihil~i", Nominal(Case::Genitive, kSg, kN)}, {"nihil", Nominal(Case::Accusative, kSg, kN)},
      {"n~il", Nominal(Case::Accusative, kSg, kN)},  {"nihil~o", Nominal(Case::Ablative, kSg, kN)}};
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

}  // namespace

bool PronounTable(std::string_view plain, Forms& out) {
  for (const Pronoun& p : kPronouns)
    if (p.name == plain) {
      p.add(out);
      return true;
    }
  return false;
}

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