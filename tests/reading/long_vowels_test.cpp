#include "reading/long_vowels.h"

#include <gtest/gtest.h>

namespace quorvix {
namespace {

struct MarkCase {
  const char* input;
  const char* expected;
};

class MarkLongVowelsTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkLongVowelsTest, RewritesAsTheMarksSay) {
  std::string s = GetParam().input;
  MarkLongVowels(s);
  EXPECT_EQ(s, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkLongVowelsTest,
                         ::testing::Values(MarkCase{"f~abula", "f\u00E2bula"}, MarkCase{"n~ost~er", "n\u00F4st\u00EAr"},
                                           MarkCase{"~a~e~i~o~u", "\u00E2\u00EA\u00EE\u00F4\u00FB"},
                                           MarkCase{"lupus", "lupus"}, MarkCase{"", ""}, MarkCase{"a~bc", "ac"},
                                           MarkCase{"~A", ""}, MarkCase{"~~a", "a"}, MarkCase{"abc~", "abc~"},
                                           MarkCase{"~a~", "\u00E2~"}, MarkCase{"~", "~"}, MarkCase{"x~~", "x"},
                                           MarkCase{"~~~a", "\u00E2"},
                                           // the character after a mark goes whole, even when it takes two bytes
                                           MarkCase{"r~\u00E9x", "rx"}, MarkCase{"~y~ a", "a"}));

// The same rule with the macron table.
class MacronsTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MacronsTest, RewritesAsTheMarksSay) {
  std::string s = GetParam().input;
  MarkLongVowelsWithMacrons(s);
  EXPECT_EQ(s, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MacronsTest,
                         ::testing::Values(MarkCase{"~a~e~i~o~u", "\u0101\u0113\u012B\u014D\u016B"},
                                           MarkCase{"n~ost~er", "n\u014Dst\u0113r"}, MarkCase{"a~bc", "ac"},
                                           MarkCase{"~A", ""}, MarkCase{"~~a", "a"}, MarkCase{"~a~", "\u0101~"},
                                           MarkCase{"r~\u00E9x", "rx"}, MarkCase{"\u00E2", "\u00E2"}));

// A headword typed as the reader shows it, back to the lexicon's marks; marking it
// again gives what was typed.
class MarksFromCircumflexesTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarksFromCircumflexesTest, WritesEachCircumflexAsAMark) {
  std::string marked = MarksFromCircumflexes(GetParam().input);
  EXPECT_EQ(marked, GetParam().expected);
  MarkLongVowels(marked);
  EXPECT_EQ(marked, GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarksFromCircumflexesTest,
                         ::testing::Values(MarkCase{"capi\u00F4", "capi~o"}, MarkCase{"c\u00EAp\u00EE", "c~ep~i"},
                                           MarkCase{"\u00E2\u00EA\u00EE\u00F4\u00FB", "~a~e~i~o~u"},
                                           MarkCase{"lupus", "lupus"}, MarkCase{"", ""},
                                           // capitals, other accents and macrons are not the reader's marks
                                           MarkCase{"\u00C2ra", "\u00C2ra"}, MarkCase{"r\u00E9x", "r\u00E9x"},
                                           MarkCase{"\u0101mo", "\u0101mo"}));

TEST(MarkLongVowels, LongLineInOnePass) {
  std::string s;
  for (int i = 0; i < 200000; ++i) s += "~a";
  MarkLongVowels(s);
  EXPECT_EQ(s.size(), 400000u);
  EXPECT_EQ(s.substr(0, 4), "\u00E2\u00E2");
}

}  // namespace
}  // namespace quorvix
