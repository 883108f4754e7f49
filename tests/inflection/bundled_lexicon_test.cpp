// Every heading of the bundled lexicon is read, and each of its words (nominative and
// genitive, principal parts) is among the forms made from it, long vowels and all.
#include <gtest/gtest.h>

#include "book/book_files.h"
#include "inflection/word_forms.h"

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
    std::string_view rest = heading;
    // The words before the label: "capi~o", "capere", "c~ep~i", "captum"; "adeptus sum".
    for (std::size_t comma; (comma = rest.find(", ")) != std::string_view::npos; rest.remove_prefix(comma + 2)) {
      std::string word(rest.substr(0, comma));
      if (std::size_t number = word.find(" ("); number != std::string::npos) word.erase(number);
      if (word.ends_with(" sum")) word.erase(word.size() - 4);
      if (word.starts_with("-")) word.erase(0, 1);
      bool made = std::any_of(forms->begin(), forms->end(), [&](const WordForm& f) { return f.marked == word; });
      EXPECT_TRUE(made) << "line " << entry.lineNumber << ": " << word << " in " << heading;
    }
  }
  EXPECT_GT(headings, 900u);
}

}  // namespace
}  // namespace quorvix
