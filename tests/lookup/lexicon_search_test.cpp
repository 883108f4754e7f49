#include "lookup/lexicon_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/data_file_error.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::TestFolder;

// A small book: each case below looks one word up in it.
constexpr const char* kIndex =
    "lupus\r\n/lupus/lupi/lupo/\r\n"
    "am\r\n/am/\r\n"
    "canis\r\ncanis/canem/\r\n"
    "homo\r\n/lupus/homo/\r\n"
    "lupus\r\n/lupo/\r\n"
    "nullus\r\n/nemo/lupi/\r\n"
    "gaudi~um\r\n/gaudium/\r\n"
    "\r\n/vacuum/\r\n"
    "ovis\r\n/ovis/ovem";
constexpr const char* kLexicon =
    "amo, am~are: to love\r\n"
    "lupus, lup~i, m.: wolf\r\n"
    "am: (the first line beginning with am is amo's)\r\n"
    "homo, hominis, m.: human being\r\n"
    "gaudi~um, gaudi~i, n.: joy\r\n"
    "canis, canis, m.: dog\r\n"
    "ovis, ovis, f.: sheep\r\n";

struct SearchCase {
  const char* word;
  std::string lexText;
};

class FindWordTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FindWordTest, ListsTheEntryOfEveryMatchingRecordInIndexOrder) {
  TestFolder folder;
  folder.Write("quohdwds.dat", kIndex);
  folder.Write("quorvlex.txt", kLexicon);
  LexiconSearch search(folder.folders());
  std::string word = GetParam().word;
  EXPECT_EQ(search.FindWord(word), GetParam().lexText) << GetParam().word;
  EXPECT_EQ(word, "/" + std::string(GetParam().word) + "/");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindWordTest,
    ::testing::Values(
        SearchCase{"vulpes", ""},  // no record lists it
        // two records list it, in index order; "lupus" heads two records
        SearchCase{"lupus", "lupus, lup\u00EE, m.: wolf\r\nhomo, hominis, m.: human being\r\n"},
        SearchCase{"lupo", "lupus, lup\u00EE, m.: wolf\r\nlupus, lup\u00EE, m.: wolf\r\n"},
        // nullus has no lexicon line: only lupus's entry shows
        SearchCase{"lupi", "lupus, lup\u00EE, m.: wolf\r\n"},
        SearchCase{"canis", ""},    // a forms line that does not begin with "/" never finds its first form
        SearchCase{"canem", "canis, canis, m.: dog\r\n"},
        SearchCase{"ovem", ""},     // nor its last form without a closing "/"
        SearchCase{"lup", ""},      // no form inside a longer one
        SearchCase{"homo", "homo, hominis, m.: human being\r\n"},
        SearchCase{"nemo", ""},     // the headword line is not searched, and nullus has no entry
        SearchCase{"am", "amo, am\u00E2re: to love\r\n"},  // the first line beginning with "am"
        SearchCase{"vacuum", "amo, am\u00E2re: to love\r\n"},  // an empty headword takes the first line
        // the marks of the headword are compared as stored, then converted
        SearchCase{"gaudium", "gaudi\u00FBm, gaudi\u00EE, n.: joy\r\n"}));

// A box that lists only the first entries gathers only those and counts the rest; a
// record whose headword has no entry counts for neither.
TEST(FindWord, GathersAtMostTheEntriesABoxListsAndCountsTheRest) {
  TestFolder folder;
  folder.Write("quohdwds.dat", std::string(kIndex) + "\r\nhomo\r\n/lupi/\r\ncanis\r\n/lupi/");
  folder.Write("quorvlex.txt", kLexicon);
  LexiconSearch search(folder.folders());
  struct Limit {
    std::size_t maxEntries;
    const char* lexText;
    std::size_t more;
  };
  const char* all = "lupus, lup\u00EE, m.: wolf\r\nhomo, hominis, m.: human being\r\ncanis, canis, m.: dog\r\n";
  for (const Limit& limit : {Limit{0, "", 3}, Limit{1, "lupus, lup\u00EE, m.: wolf\r\n", 2},
                             Limit{2, "lupus, lup\u00EE, m.: wolf\r\nhomo, hominis, m.: human being\r\n", 1},
                             Limit{3, all, 0}, Limit{100, all, 0}}) {
    std::string word = "lupi";
    std::size_t more = 99;
    std::string text = search.FindWord(word, limit.maxEntries, more);
    EXPECT_EQ(text, limit.lexText) << limit.maxEntries;
    EXPECT_EQ(more, limit.more) << limit.maxEntries;
    EXPECT_EQ(word, "/lupi/");
  }
}

TEST(FindWords, FindsForEachWordWhatFindWordFinds) {
  TestFolder folder;
  folder.Write("quohdwds.dat", std::string(kIndex) + "\r\nlupus\r\n/lupi/lupus/lupi/");
  folder.Write("quorvlex.txt", kLexicon);
  LexiconSearch search(folder.folders());
  std::vector<std::string> words = {"lupus", "vulpes", "lupo", "lupi", "canis", "canem", "ovem", "lup",
                                    "homo", "nemo", "am", "vacuum", "gaudium", "lupus"};
  std::vector<std::string> texts = search.FindWords(words);
  ASSERT_EQ(texts.size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    EXPECT_EQ(texts[i], search.FindWord(word)) << words[i];
  }
}

TEST(FindWord, EveryLookupReadsTheFilesAfresh) {
  TestFolder folder;
  folder.Write("quohdwds.dat", "lupus\r\n/lupus/\r\n");
  folder.Write("quorvlex.txt", "lupus: wolf\r\n");
  LexiconSearch search(folder.folders());
  std::string word = "lupus";
  EXPECT_EQ(search.FindWord(word), "lupus: wolf\r\n");
  folder.Write("quorvlex.txt", "lupus: a wolf, edited\r\n");
  word = "lupus";
  EXPECT_EQ(search.FindWord(word), "lupus: a wolf, edited\r\n");
}

TEST(FindWord, FaultsNameTheFile) {
  struct Case {
    const char* index;
    const char* lexicon;
    const char* file;
  };
  for (const Case& c : {Case{nullptr, "x\r\n", "quohdwds.dat"}, Case{"lupus\r\n/lupus/\r\n", nullptr, "quorvlex.txt"},
                        Case{"lupus\r\n/lupus/\r\nvulpes\r\n", "lupus\r\n", "quohdwds.dat"}}) {
    TestFolder folder;
    if (c.index) folder.Write("quohdwds.dat", c.index);
    if (c.lexicon) folder.Write("quorvlex.txt", c.lexicon);
    LexiconSearch search(folder.folders());
    std::string word = "lupus";
    try {
      search.FindWord(word);
      ADD_FAILURE() << "no fault for " << c.file;
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.file(), c.file);
      EXPECT_EQ(e.folder(), folder.path().string());
    }
  }
}

}  // namespace
}  // namespace quorvix

namespace quorvix {
namespace {

// The bundled book lists another headword for a form only when a reader could mean it,
// the commoner word first: these are the headings of the entries each word lists.
struct BundledCase {
  const char* word;
  std::vector<std::string> headings;
};

TEST(BundledBook, ListsTheWordsAReaderCouldMeanCommonerFirst) {
  const BundledCase cases[] = {
      {"venit", {"veni\u00F4, ven\u00EEre, v\u00EAn\u00EE, ventum, v."}},  // not v\u00EAne\u00F4, "be sold"
      {"potes", {"possum, posse, potu\u00EE, v."}},                        // not p\u00F4t\u00F4, "drink"
      {"quis", {"quis, quid, pron."}},                                     // not que\u00F4
      {"unda", {"unda, undae, f."}},                                       // not und\u00F4
      {"hic", {"hic, haec, hoc, pron.", "h\u00EEc, adv."}},
      {"sola", {"s\u00F4lus, s\u00F4la, s\u00F4lum, adj.", "solum, sol\u00EE, n."}},
      {"canis", {"can\u00F4, canere, cecin\u00EE, cantum, v.", "canis, canis, m."}},
      {"exitu", {"exitus, exit\u00FBs, m."}},  // not the supine of exe\u00F4
  };
  LexiconSearch search(DataFolders({QUORVIX_DATA_DIR}));
  for (const BundledCase& c : cases) {
    std::string word = c.word;
    std::string box = search.FindWord(word);
    std::vector<std::string> headings;
    for (std::size_t at = 0, end; (end = box.find("\r\n", at)) != std::string::npos; at = end + 2) {
      std::string entry = box.substr(at, end - at);
      headings.push_back(entry.substr(0, entry.find(" \u2014 ")));
    }
    EXPECT_EQ(headings, c.headings) << c.word;
  }
}

}  // namespace
}  // namespace quorvix
