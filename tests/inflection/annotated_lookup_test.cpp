// The lexicon box line with what the looked-up word is, on a small book.
#include "inflection/annotated_lookup.h"

#include <gtest/gtest.h>

#include "inflection/word_forms.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::TestFolder;

TEST(AnnotateEntry, AddsOneBracketPerMarkingOfTheWord) {
  struct Case {
    const char* line;
    const char* word;
    const char* expected;
  };
  const Case cases[] = {
      {"capi\u00F4, capere, c\u00EAp\u00EE, captum, v. \u2014 to take", "ceperat",
       "capi\u00F4, capere, c\u00EAp\u00EE, captum, v. \u2014 to take  [c\u00EAperat: plpf. ind. act. 3 sg.]"},
      // The same spelling with two quantities: one bracket each, in the grammar's order.
      {"rosa, rosae, f. \u2014 rose", "rosa",
       "rosa, rosae, f. \u2014 rose  [rosa: nom. sg.; voc. sg.] [ros\u00E2: abl. sg.]"},
      // An enclitic is named after the analysis of the word without it.
      {"maestus, maesta, maestum, adj. \u2014 sad", "maestusque",
       "maestus, maesta, maestum, adj. \u2014 sad  [maestusque: nom. sg. m. + -que]"},
      {"video, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v. \u2014 to see", "videsne",
       "video, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v. \u2014 to see  [vid\u00EAsne: pres. ind. act. 2 sg. + -ne]"},
      {"hortor, hort\u00E2r\u00EE, hort\u00E2tus sum, v. \u2014 to urge", "hortata",
       "hortor, hort\u00E2r\u00EE, hort\u00E2tus sum, v. \u2014 to urge  [hort\u00E2ta: perf. ptcp. nom. sg. f.; "
       "perf. ptcp. voc. sg. f.; perf. ptcp. nom. pl. n.; perf. ptcp. acc. pl. n.; perf. ptcp. voc. pl. n.] "
       "[hort\u00E2t\u00E2: perf. ptcp. abl. sg. f.]"},
      // Unreadable heading, a word the heading does not make, a word that does not inflect: unchanged.
      {"gr\u00FBs, gruis, m. or f. \u2014 crane", "gruem", "gr\u00FBs, gruis, m. or f. \u2014 crane"},
      {"rosa, rosae, f. \u2014 rose", "rosis", "rosa, rosae, f. \u2014 rose  [ros\u00EEs: dat. pl.; abl. pl.]"},
      {"rosa, rosae, f. \u2014 rose", "rosum", "rosa, rosae, f. \u2014 rose"},
      {"et, conj. \u2014 and", "et", "et, conj. \u2014 and"},
      {"", "et", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AnnotateEntry(c.line, c.word), c.expected) << c.word;
}

TEST(AnnotateEntry, ReadsTheHeadingAsStoredAndAsShown) {
  EXPECT_EQ(MarksFromCircumflexes("c\u00EAp\u00EE, v."), "c~ep~i, v.");
  EXPECT_EQ(HeadingOfEntry("lupus, lup~i, m. \u2014 wolf \u2014 beast"), "lupus, lup~i, m.");
  EXPECT_EQ(HeadingOfEntry("no dash here"), "no dash here");
}

TEST(FindWordWithAnalyses, AnnotatesEachLineOfTheBoxAndLeavesTheWordWrapped) {
  TestFolder folder;
  folder.Write("quohdwds.dat",
               "capi~o, capere, c~ep~i, captum, v.\r\n/ceperat/capit/\r\n"
               "gr~us, gruis, m. or f.\r\n/ceperat/\r\n"
               "capi~o, capere, c~ep~i, captum, v.\r\n/ceperat/\r\n");
  folder.Write("quorvlex.txt",
               "capi~o, capere, c~ep~i, captum, v. \x97 to take\r\n"
               "gr~us, gruis, m. or f. \x97 crane\r\n");
  LexiconSearch search(folder.folders());
  std::string word = "ceperat";
  const std::string capio =
      "capi\u00F4, capere, c\u00EAp\u00EE, captum, v. \u2014 to take  [c\u00EAperat: plpf. ind. act. 3 sg.]\r\n";
  EXPECT_EQ(FindWordWithAnalyses(search, word), capio + "gr\u00FBs, gruis, m. or f. \u2014 crane\r\n" + capio);
  EXPECT_EQ(word, "/ceperat/");
  std::string none = "lupus";
  EXPECT_EQ(FindWordWithAnalyses(search, none), "");
}

}  // namespace
}  // namespace quorvix
