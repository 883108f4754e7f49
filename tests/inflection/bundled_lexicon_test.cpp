// Every heading of the bundled lexicon is read, and each of its words (nominative and
// genitive, principal parts) is among the forms made from it, long vowels and all.
#include <gtest/gtest.h>

#include "book/book_files.h"
#include "inflection/word_forms.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

TEST(BundledLexicon, EachHeadingMakesItsOwnWords) {
  LexiconReader lexicon(DataFolders({QUORVIX_DATA_DIR}).Locate(kLexiconFile));
  std::size_t headings = 0;
  for (LexiconEntry entry; lexicon.Next(entry);) {
    std::string heading(entry.Heading());
    ++headings;
    auto forms = FormsOfHeading(heading);
    ASSERT_TRUE(forms.has_value()) << "line " << entry.lineNumber << ": " << heading;
    // The words before the label and its notes: "capi~o", "capere", "c~ep~i", "captum";
    // "adeptus sum"; each of two perfects, "i~i/~iv~i".
    const std::string words = heading.substr(0, heading.rfind(", " + WordClassOfHeading(heading)));
    std::string_view rest = words;
    for (bool last = false; !last;) {
      std::size_t comma = rest.find(", ");
      last = comma == std::string_view::npos;
      std::string part(rest.substr(0, comma));
      if (!last) rest.remove_prefix(comma + 2);
      if (std::size_t number = part.find(" ("); number != std::string::npos) part.erase(number);
      if (part.ends_with(" sum")) part.erase(part.size() - 4);
      if (part.starts_with("-")) part.erase(0, 1);
      for (std::string_view word : SplitAlternatives(part)) {
        bool made = std::any_of(forms->begin(), forms->end(), [&](const WordForm& f) { return f.marked == word; });
        EXPECT_TRUE(made) << "line " << entry.lineNumber << ": " << word << " in " << heading;
      }
    }
  }
  EXPECT_GT(headings, 900u);
}

}  // namespace
}  // namespace quorvix
