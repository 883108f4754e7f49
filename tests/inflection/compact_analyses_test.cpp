// The analyses of one form written compactly, from headings as the lexicon stores them.
#include <gtest/gtest.h>

#include <optional>

#include "inflection/analysis.h"
#include "inflection/word_forms.h"
#include "reading/long_vowels.h"

namespace quorvix {
namespace {

// Each reading of `word` under `heading`, shown as the box shows a bracket's inside.
std::string CompactReadings(const char* heading, const char* word) {
  auto forms = FormsOfHeading(heading);
  if (!forms) return "(heading not read)";
  std::string out;
  for (const FormReading& r : ReadWord(*forms, word)) {
    std::string shown = r.marked;
    MarkLongVowels(shown);
    out += (out.empty() ? "[" : " [") + shown + ": " + CompactAnalyses(r.analyses, r.enclitic) + "]";
  }
  return out;
}

TEST(CompactAnalyses, MergesFullProductsAndGroupsTheRestCaseFirst) {
  struct Case {
    const char* heading;
    const char* word;
    const char* expected;
  };
  const Case cases[] = {
      // Two cases by three genders: one analysis.
      {"d~ic~o, d~icere, d~ix~i, dictum, v.", "dictis", "[dictîs: perf. ptcp. pass. dat./abl. pl. m./f./n.]"},
      {"rosa, rosae, f.", "rosa", "[rosa: nom./voc. sg.] [rosâ: abl. sg.]"},
      {"rosa, rosae, f.", "rosis", "[rosîs: dat./abl. pl.]"},
      // No full product: the cases of each number and gender, groups in the order they come.
      {"affectus, affecta, affectum, adj.", "affecta",
       "[affecta: nom./voc. sg. f.; nom./acc./voc. pl. n.] [affectâ: abl. sg. f.]"},
      {"bonus, bona, bonum, adj.", "bonum", "[bonum: nom./acc./voc. sg. n.; acc. sg. m.]"},
      // Cases are grouped before genders: the genitive joins the nominative and vocative
      // of m. and f., and its neuter stays apart.
      {"fortis, forte, adj.", "fortis", "[fortis: nom./gen./voc. sg. m./f.; gen. sg. n.] [fortîs: acc. pl. m./f.]"},
      // Cases with no number, a locative, persons, and analyses no category joins.
      {"su~i, pron.", "se", "[sê: acc./abl.]"},
      {"domus, domus, f.", "domi", "[domî: gen./loc. sg.]"},
      {"sum, esse, fu~i, fut~urus, v.", "esto", "[estô: fut. imp. act. 2/3 sg.]"},
      {"am~o, am~are, am~av~i, am~atum, v.", "amaverit", "[amâverit: futp. ind. act. 3 sg.; perf. subj. act. 3 sg.]"},
      // The enclitic follows each group, as it follows each analysis.
      {"rosa, rosae, f.", "rosaque", "[rosaque: nom./voc. sg. + -que] [rosâque: abl. sg. + -que]"},
      {"ego, me~i, pron.", "mecum", "[mêcum: abl. sg. + cum]"},
      {"et, conj.", "etque", "[etque: + -que]"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompactReadings(c.heading, c.word), c.expected) << c.word;
}

TEST(CompactAnalyses, KeepsAMissingCategoryApartAndWritesEachAnalysisOnce) {
  const Analysis nomSg{.grammaticalCase = Case::Nominative, .number = Number::Singular};
  Analysis nomSgM = nomSg;
  nomSgM.gender = Gender::Masculine;
  Analysis genSg = nomSg;
  genSg.grammaticalCase = Case::Genitive;
  // A value is never merged with "none": "nom. sg." and "nom. sg. m." stay two.
  EXPECT_EQ(CompactAnalyses({nomSg, nomSgM}), "nom. sg.; nom. sg. m.");
  // The grammar's order, whatever the order given; repeats written once.
  EXPECT_EQ(CompactAnalyses({genSg, nomSg, genSg}), "nom./gen. sg.");
  EXPECT_EQ(CompactAnalyses({}), "");
  EXPECT_EQ(AnalysisText(nomSgM, "ne"), "nom. sg. m. + -ne");
}

TEST(ParseAnalysis, ReadsBackEveryAnalysisTheEngineWritesAndNothingElse) {
  for (const char* heading : {"capi~o, capere, c~ep~i, captum, v.", "bonus, bona, bonum, adj.", "hic, haec, hoc, pron.",
                              "ego, me~i, pron.", "sequor, sequ~i, sec~utus sum, v."}) {
    auto forms = FormsOfHeading(heading);
    ASSERT_TRUE(forms) << heading;
    for (const WordForm& form : *forms)
      for (const char* enclitic : {"", "que"}) {
        std::string text = form.analysis.Empty() && !*enclitic ? "-" : AnalysisText(form.analysis, enclitic);
        std::string found = "x";
        std::optional<Analysis> read = ParseAnalysis(text, &found);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, form.analysis) << text;
        EXPECT_EQ(found, enclitic) << text;
      }
  }
  for (const char* text : {"", "sg. nom.", "nom. nom. sg.", "nom. sg. + -x", "nom.  sg.", "nom. sg. ", "vocative"})
    EXPECT_FALSE(ParseAnalysis(text, nullptr)) << text;
}

}  // namespace
}  // namespace quorvix
