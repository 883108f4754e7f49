// The whole book in memory must find what the reader's own search finds.
#include "book/study_book.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "book/entry_format.h"
#include "lookup/clean_word.h"
#include "lookup/lexicon_search.h"
#include "lookup/literal_search.h"

namespace quorvix {
namespace {

TEST(StudyBook, FindsForEveryWordOfTheBundledBookWhatTheReaderFinds) {
  DataFolders data({QUORVIX_DATA_DIR});
  StudyBook book(data);
  LexiconSearch search(data);
  std::set<std::string> seen;
  for (const BookFable& fable : book.Fables()) {
    std::vector<const BookLine*> lines{&fable.title};
    for (const BookLine& line : fable.lines) lines.push_back(&line);
    for (const BookLine* line : lines) {
      std::istringstream words(line->text);
      for (std::string word; words >> word;) {
        CleanWord(word);
        if (word.empty() || !seen.insert(word).second) continue;
        std::string mine;
        for (int id : book.Headwords().HeadwordsOf(word)) {
          const LexiconEntry* entry = book.Headwords().EntryOf(id);
          mine += (entry ? Shown(entry->line) : "(none)") + "\r\n";
        }
        EXPECT_EQ(mine, reference::ListedText(search.FindWord(word))) << word;
      }
    }
  }
  EXPECT_GT(seen.size(), 1000u);
}

}  // namespace
}  // namespace quorvix
