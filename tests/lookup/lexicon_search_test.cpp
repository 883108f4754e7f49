#include "lookup/lexicon_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "book/entry_format.h"
#include "book/study_book.h"
#include "lookup/literal_search.h"
#include "reading/data_file_error.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using reference::ListedText;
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
  LexiconSearch search(folder.Folders());
  EXPECT_EQ(ListedText(search.FindWord(GetParam().word)), GetParam().lexText) << GetParam().word;
}

// The search returns values: each matching record's headword and line, and the entry
// it reaches as stored, or none.
TEST(FindWord, ReturnsTheRecordsAndTheirEntriesAsStored) {
  TestFolder folder;
  folder.Write("quohdwds.dat", kIndex);
  folder.Write("quorvlex.txt", kLexicon);
  LookupResult found = LexiconSearch(folder.Folders()).FindWord("lupi");
  EXPECT_EQ(found.word, "lupi");
  EXPECT_EQ(found.more, 0u);
  ASSERT_EQ(found.entries.size(), 2u);
  EXPECT_EQ(found.entries[0].headword, "lupus");
  EXPECT_EQ(found.entries[0].indexLine, 1u);
  ASSERT_TRUE(found.entries[0].entry);
  EXPECT_EQ(found.entries[0].entry->line, "lupus, lup~i, m.: wolf");
  EXPECT_EQ(found.entries[0].entry->lineNumber, 2u);
  EXPECT_EQ(found.entries[1].headword, "nullus");
  EXPECT_EQ(found.entries[1].indexLine, 11u);
  EXPECT_FALSE(found.entries[1].entry);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindWordTest,
    ::testing::Values(SearchCase{"vulpes", ""},  // no record lists it
                                                 // two records list it, in index order; "lupus" heads two records
                      SearchCase{"lupus", "lupus, lup\u00EE, m.: wolf\r\nhomo, hominis, m.: human being\r\n"},
                      SearchCase{"lupo", "lupus, lup\u00EE, m.: wolf\r\nlupus, lup\u00EE, m.: wolf\r\n"},
                      // nullus has no lexicon line: only lupus's entry shows
                      SearchCase{"lupi", "lupus, lup\u00EE, m.: wolf\r\n"},
                      SearchCase{"canis", ""},  // a forms line that does not begin with "/" never finds its first form
                      SearchCase{"canem", "canis, canis, m.: dog\r\n"},
                      SearchCase{"ovem", ""},  // nor its last form without a closing "/"
                      SearchCase{"lup", ""},   // no form inside a longer one
                      SearchCase{"homo", "homo, hominis, m.: human being\r\n"},
                      SearchCase{"nemo", ""},  // the headword line is not searched, and nullus has no entry
                      SearchCase{"am", "amo, am\u00E2re: to love\r\n"},      // the first line beginning with "am"
                      SearchCase{"vacuum", "amo, am\u00E2re: to love\r\n"},  // an empty headword takes the first line
                      // the marks of the headword are compared as stored, then converted
                      SearchCase{"gaudium", "gaudi\u00FBm, gaudi\u00EE, n.: joy\r\n"}));

// A box that lists only the first entries gathers only those and counts the rest; a
// record whose headword has no entry counts for neither.
TEST(FindWord, GathersAtMostTheEntriesABoxListsAndCountsTheRest) {
  TestFolder folder;
  folder.Write("quohdwds.dat", std::string(kIndex) + "\r\nhomo\r\n/lupi/\r\ncanis\r\n/lupi/");
  folder.Write("quorvlex.txt", kLexicon);
  LexiconSearch search(folder.Folders());
  struct Limit {
    std::size_t maxEntries;
    const char* lexText;
    std::size_t more;
  };
  const char* all = "lupus, lup\u00EE, m.: wolf\r\nhomo, hominis, m.: human being\r\ncanis, canis, m.: dog\r\n";
  for (const Limit& limit : {Limit{0, "", 3}, Limit{1, "lupus, lup\u00EE, m.: wolf\r\n", 2},
                             Limit{2, "lupus, lup\u00EE, m.: wolf\r\nhomo, hominis, m.: human being\r\n", 1},
                             Limit{3, all, 0}, Limit{100, all, 0}}) {
    LookupResult found = search.FindWord("lupi", limit.maxEntries);
    EXPECT_EQ(ListedText(found), limit.lexText) << limit.maxEntries;
    EXPECT_EQ(found.more, limit.more) << limit.maxEntries;
  }
}

// The unbounded lookup, taken a batch at a time, finds the records FindWord finds, in the
// same order with the same entries, however many there are.
TEST(EachFound, FindsWhatFindWordFindsABatchAtATime) {
  auto same = [](const LexiconSearch& search, const std::string& word) {
    LookupResult all = search.FindWord(word);
    std::vector<FoundEntry> each;
    search.EachFound(word, [&](FoundEntry& f) { each.push_back(f); });
    EXPECT_EQ(each.size(), all.entries.size()) << word;
    for (std::size_t i = 0; i < std::min(each.size(), all.entries.size()); ++i) {
      EXPECT_EQ(each[i].headword, all.entries[i].headword) << word << " " << i;
      EXPECT_EQ(each[i].indexLine, all.entries[i].indexLine) << word << " " << i;
      EXPECT_EQ(each[i].entry.has_value(), all.entries[i].entry.has_value()) << word << " " << i;
      if (each[i].entry && all.entries[i].entry) {
        EXPECT_EQ(each[i].entry->line, all.entries[i].entry->line);
      }
    }
    return each.size();
  };
  TestFolder folder;
  folder.Write("quohdwds.dat", kIndex);
  folder.Write("quorvlex.txt", kLexicon);
  LexiconSearch search(folder.Folders());
  for (const char* word : {"vulpes", "lupus", "lupo", "lupi", "canem", "am", "vacuum", "gaudium"}) same(search, word);
  // More records than a batch, of headwords old and new, some long lines among them.
  std::string index;
  for (std::size_t i = 0; i < kRecordsABatch * 2 + 100; ++i)
    index += (i % 3 == 0   ? "lupus"
              : i % 3 == 1 ? "homo"
                           : "h" + std::to_string(i)) +
             "\r\n/lupi/" + (i % 1000 == 0 ? std::string(70'000, 'x') + "/" : "") + "\r\n";
  folder.Write("quohdwds.dat", index);
  folder.Write("quorvlex.txt", std::string(kLexicon) + "h9999 - a generated word\r\n");
  EXPECT_EQ(same(search, "lupi"), kRecordsABatch * 2 + 100);
  // A fault of the index comes after the records before it, as in FindWord.
  folder.Write("quohdwds.dat", index + "lupus\r\n");
  std::size_t taken = 0;
  EXPECT_THROW(search.EachFound("lupi", [&](FoundEntry&) { ++taken; }), DataFileError);
  EXPECT_EQ(taken, kRecordsABatch * 2 + 100);
}

TEST(HeadingsWithFirstWord, NamesTheHeadingsWhoseFirstWordIsTheWordAtMostFive) {
  struct Case {
    std::string lexicon;
    const char* word;
    std::vector<std::string> named;
    std::size_t more;
  };
  const Case cases[] = {
      {"lupus, lup~i, m. \x97 wolf\r\ncapi~o, capere, c~ep~i, captum, v. \x97 to take\r\n", "capio", {"capi~o"}, 0},
      {"lupus, lup~i, m. \x97 wolf\r\n", "capio", {}, 0},
      {"Capi~o, capere, v. \x97 to take", "capio", {"Capi~o"}, 0},         // capitals fold, no line end
      {"-que, enclitic conj. \x97 and\n", "que", {"-que"}, 0},             // LF alone
      {"lupus, lup~i, m.\rcapi~o, capere, v.\r", "capio", {"capi~o"}, 0},  // CR alone
      {"capi~o, capere, v.\r\n", "capi", {}, 0},                           // the whole first word, not its start
      {"capere, capi~o, v.\r\n", "capio", {}, 0},                          // only the first word counts
      {"et \x97 and\r\n", "et", {"et"}, 0},                                // a heading of one word
      {"et \x97 and, also\r\n", "and", {}, 0},                             // the meaning is no heading
      {std::string("\xFF\xFE") + std::string("c\0a\0p\0i\0o\0,\0 \0v\0.\0", 18), "capio", {"capio"}, 0},  // UTF-16
      {"capi~o, v.\r\ncapio, v.\r\ncapi~o, n.\r\ncap-io\r\nCAPIO\r\nc~apio\r\ncapi\xF4\r\nc.a.p.i.o\r\n",
       "capio",
       {"capi~o", "capio", "cap-io", "CAPIO", "c~apio"},
       1},  // each once, five, then how many more
  };
  for (const Case& c : cases) {
    TestFolder folder;
    folder.Write(kLexiconFile, c.lexicon);
    HeadingsNamed named = HeadingsWithFirstWord(folder.Folders().Locate(kLexiconFile), c.word, 5);
    EXPECT_EQ(named.firstWords, c.named) << c.lexicon;
    EXPECT_EQ(named.more, c.more) << c.lexicon;
  }
  // Across blocks, with a line far longer than a block.
  std::string lexicon;
  for (int i = 0; i < 20'000; ++i)
    lexicon += (i == 7'000 ? "capi~o, v." + std::string(200'000, 'y') : "lupus") + "\r\n";
  lexicon += "c~api~o, -ere\r\n";
  TestFolder folder;
  folder.Write(kLexiconFile, lexicon);
  HeadingsNamed named = HeadingsWithFirstWord(folder.Folders().Locate(kLexiconFile), "capio", 5);
  EXPECT_EQ(named.firstWords, (std::vector<std::string>{"capi~o", "c~api~o"}));
}

// The whole book in memory, as the study aids and the checks read it, finds for each
// word the headwords and entries that the search finds.
TEST(HeadwordTable, FindsForEachWordWhatFindWordFinds) {
  TestFolder folder;
  folder.Write("quohdwds.dat", std::string(kIndex) + "\r\nlupus\r\n/lupi/lupus/lupi/");
  folder.Write("quorvlex.txt", kLexicon);
  LexiconSearch search(folder.Folders());
  std::vector<IndexRecord> records = ReadIndex(folder.Folders().Locate(kHeadwordIndexFile));
  std::vector<LexiconEntry> lexicon = ReadLexicon(folder.Folders().Locate(kLexiconFile));
  HeadwordTable table(records, lexicon);
  for (const char* word : {"lupus", "vulpes", "lupo", "lupi", "canis", "canem", "ovem", "lup", "homo", "nemo", "am",
                           "vacuum", "gaudium"}) {
    // The table names a headword once however many records list the word under it.
    std::vector<std::string> expected, got;
    for (const FoundEntry& f : search.FindWord(word).entries)
      if (f.entry && std::find(expected.begin(), expected.end(), f.entry->line) == expected.end())
        expected.push_back(f.entry->line);
    for (int id : table.HeadwordsOf(word))
      if (const LexiconEntry* entry = table.EntryOf(id)) got.push_back(entry->line);
    EXPECT_EQ(got, expected) << word;
  }
}

TEST(FindWord, EveryLookupReadsTheFilesAfresh) {
  TestFolder folder;
  folder.Write("quohdwds.dat", "lupus\r\n/lupus/\r\n");
  folder.Write("quorvlex.txt", "lupus: wolf\r\n");
  LexiconSearch search(folder.Folders());
  EXPECT_EQ(ListedText(search.FindWord("lupus")), "lupus: wolf\r\n");
  folder.Write("quorvlex.txt", "lupus: a wolf, edited\r\n");
  EXPECT_EQ(ListedText(search.FindWord("lupus")), "lupus: a wolf, edited\r\n");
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
    LexiconSearch search(folder.Folders());
    try {
      search.FindWord("lupus");
      ADD_FAILURE() << "no fault for " << c.file;
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), c.file);
      EXPECT_EQ(e.Folder(), folder.Path().string());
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
      {"venit", {"veni\u00F4, ven\u00EEre, v\u00EAn\u00EE, ventum, v. intr."}},  // not v\u00EAne\u00F4, "be sold"
      {"potes", {"possum, posse, potu\u00EE, v. intr."}},                        // not p\u00F4t\u00F4, "drink"
      {"quis", {"quis, quid, pron."}},                                           // not que\u00F4
      {"unda", {"unda, undae, f."}},                                             // not und\u00F4
      {"hic", {"hic, haec, hoc, pron.", "h\u00EEc, adv."}},
      {"sola", {"s\u00F4lus, s\u00F4la, s\u00F4lum, adj.", "solum, sol\u00EE, n."}},
      {"canis", {"can\u00F4, canere, cecin\u00EE, cantum, v. tr.", "canis, canis, m."}},
      {"exitu", {"exitus, exit\u00FBs, m."}},  // not the supine of exe\u00F4
  };
  LexiconSearch search(DataFolders({QUORVIX_DATA_DIR}));
  for (const BundledCase& c : cases) {
    std::vector<std::string> headings;
    for (const FoundEntry& found : search.FindWord(c.word).entries)
      if (found.entry) headings.push_back(Shown(found.entry->Heading()));
    EXPECT_EQ(headings, c.headings) << c.word;
  }
}

}  // namespace
}  // namespace quorvix
