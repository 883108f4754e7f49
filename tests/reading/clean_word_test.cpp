#include "reading/clean_word.h"

#include <gtest/gtest.h>

namespace quorvix {
namespace {

struct CleanCase {
  std::string selection;
  std::string word;
};

class CleanWordTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanWordTest, KeepsOnlyTheLettersAToZInSmallLetters) {
  std::string s = GetParam().selection;
  CleanWord(s);
  EXPECT_EQ(s, GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Cases, CleanWordTest,
                         ::testing::Values(CleanCase{"Lupus", "lupus"}, CleanCase{"lupus,", "lupus"},
                                           CleanCase{"(lupus)", "lupus"}, CleanCase{"LUPUS", "lupus"},
                                           CleanCase{"lupus et", "lupuset"}, CleanCase{"lupus\r\net", "lupuset"},
                                           CleanCase{"lupus\net", "lupuset"}, CleanCase{"\tlupus ", "lupus"},
                                           CleanCase{"31", ""}, CleanCase{" - ", ""}, CleanCase{"", ""},
                                           CleanCase{"haec'", "haec"}, CleanCase{"semi-deus", "semideus"},
                                           CleanCase{"am\u00E2re", "amre"}, CleanCase{"\u00C2mo", "mo"},
                                           CleanCase{"caf\u00E9", "caf"}, CleanCase{"[Z]@`{", "z"}));

// Lower-casing keeps every character but the capitals A-Z, which become small letters.
TEST(LowerCased, OnlyCapitalsChange) {
  EXPECT_EQ(LowerCased("C~ep~i, Lupus!"), "c~ep~i, lupus!");
  EXPECT_EQ(LowerCased("[Z]@`{"), "[z]@`{");
  EXPECT_EQ(LowerCased("\u00C2mo"), "\u00C2mo");
  EXPECT_EQ(LowerCased(""), "");
}

}  // namespace
}  // namespace quorvix
