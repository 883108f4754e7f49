#include "reading/text_pieces.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvix {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(TextPieces, Lines) {
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Pieces{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\nb"), (Pieces{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (Pieces{"a", "", "b"}));
  EXPECT_EQ(SplitLines(""), Pieces{});
  // A lone CR or LF is no line end of such a text.
  EXPECT_EQ(SplitLines("a\nb\rc\r\n"), (Pieces{"a\nb\rc"}));
}

TEST(TextPieces, Alternatives) {
  EXPECT_EQ(SplitAlternatives("~aris/~are"), (Pieces{"~aris", "~are"}));
  EXPECT_EQ(SplitAlternatives("d~i/de~i/di~i"), (Pieces{"d~i", "de~i", "di~i"}));
  EXPECT_EQ(SplitAlternatives("um"), (Pieces{"um"}));
  EXPECT_EQ(SplitAlternatives("a/"), (Pieces{"a", ""}));
  EXPECT_EQ(SplitAlternatives(""), (Pieces{""}));
}

TEST(TextPieces, Trimmed) {
  EXPECT_EQ(Trimmed(" \t lupus, lup~i, m. \r\n"), "lupus, lup~i, m.");
  EXPECT_EQ(Trimmed("a b"), "a b");
  EXPECT_EQ(Trimmed(" \v\f "), "");
  EXPECT_TRUE(IsBlank('\v') && !IsBlank('a') && !IsBlank('\xA0'));
}

}  // namespace
}  // namespace quorvix
