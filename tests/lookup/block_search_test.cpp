// The search reads its files a block at a time; here it is held against the lookup as
// its algorithm reads, line by line, on files whose telling bytes sit at every place
// around the first block boundary.
#include <gtest/gtest.h>

#include "book/study_book.h"
#include "literal_search.h"
#include "lookup/block_scan.h"
#include "lookup/lexicon_search.h"
#include "test_folder.h"

namespace quorvix {
namespace reference {
void PrintTo(const Outcome& o, std::ostream* os) {
  *os << (o.faultFile ? "fault in " + *o.faultFile : "\"" + o.lexText + "\"");
}
}  // namespace reference
namespace {

using testing::TestFolder;

// Whole records of filler, "h" with forms of x, ending exactly at `length` bytes.
std::string IndexFiller(std::size_t length, const std::string& eol) {
  std::string head = "h" + eol + "/";
  std::string tail = "/" + eol;
  std::string out;
  const std::size_t smallest = head.size() + 1 + tail.size();
  while (out.size() + smallest * 2 + 1000 <= length) out += head + std::string(500, 'x') + tail;
  out += head + std::string(length - out.size() - head.size() - tail.size(), 'x') + tail;
  return out;
}

// Lexicon lines of filler ending exactly at `length` bytes.
std::string LexiconFiller(std::size_t length, const std::string& eol) {
  std::string out;
  while (out.size() + 2000 <= length) out += "q" + std::string(500, 'z') + eol;
  out += "q" + std::string(length - out.size() - 1 - eol.size(), 'z') + eol;
  return out;
}

std::string WithEol(std::string text, const std::string& eol) {
  std::string out;
  for (char c : text) out += c == '|' ? eol : std::string(1, c);
  return out;
}

struct Around {
  const char* what;
  const char* index;    // after the filler; "|" stands for the line end
  const char* lexicon;  // likewise
  bool found;           // whether the word finds an entry
};

// Tails placed so that the block boundary falls on each of their bytes in turn.
const Around kAround[] = {
    {"a hit across the boundary", "lupus|/lupi/lupus/lupo/|", "lupus: wolf|", true},
    {"a hit in a headword line, which is never matched", "/lupus/|/canis/|", "/lupus/|", false},
    {"a hit in the last line, with no line end", "canis|/canis/|lupus|/lupus/", "lupus: wolf", true},
    {"two hits in one record, listed once", "lupus|/lupus/lupus/|", "lupus: wolf|", true},
    {"a hit after an empty headword", "|/lupus/|", "first|lupus|", true},
    {"a record of empty lines, then a hit", "|||/lupus/|", "first|", true},
    {"the entry behind a line that only holds the headword", "lupus|/lupus/|", "x lupus|lupus: wolf|", true},
    {"the entry of a longer word first", "lup|/lupus/|", "lupus: wolf|lup: no|", true},
    {"an index ending on a headword", "canis|/lupus/|vulpes|", "canis|", false},
};

TEST(BlockSearch, AgreesWithTheLiteralSearchAroundTheBlockBoundary) {
  TestFolder folder;
  LexiconSearch search(folder.Folders());
  for (const Around& c : kAround) {
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
      std::string index = WithEol(c.index, eol), lexicon = WithEol(c.lexicon, eol);
      for (std::size_t before = 1; before <= index.size() + 2; ++before) {
        SCOPED_TRACE(std::string(c.what) + ", line ends " +
                     (eol == "\r\n" ? "CR LF"
                      : eol == "\n" ? "LF"
                                    : "CR") +
                     ", boundary " + std::to_string(before) + " bytes before the end of the index's tail");
        folder.Write(kHeadwordIndexFile, IndexFiller(kSearchBlockSize + before - index.size(), eol) + index);
        std::size_t lexiconBefore = std::min(before, lexicon.size() + 2);
        folder.Write(kLexiconFile, LexiconFiller(kSearchBlockSize + lexiconBefore - lexicon.size(), eol) + lexicon);
        reference::Outcome expected = reference::LiteralFindWord(folder.Folders(), "lupus");
        reference::Outcome got;
        try {
          got.lexText = reference::ListedText(search.FindWord("lupus"));
        } catch (const DataFileError& e) {
          got.faultFile = e.File();
        }
        EXPECT_EQ(got, expected);
        EXPECT_EQ(!expected.lexText.empty(), c.found);
      }
    }
  }
}

// A CR LF cut by the boundary is one line end: were it two, every line after it would
// change from headword to forms and back.
TEST(BlockSearch, CountsACrLfCutByTheBoundaryOnce) {
  TestFolder folder;
  LexiconSearch search(folder.Folders());
  for (const std::string eol : {"\r\n", "\r", "\n"}) {
    for (std::size_t shift = 0; shift < 4; ++shift) {
      // The boundary falls inside the line end after the filler, or just after it.
      std::string index = IndexFiller(kSearchBlockSize - 1 + shift, eol) + "lupus" + eol + "/lupus/" + eol;
      folder.Write(kHeadwordIndexFile, index);
      folder.Write(kLexiconFile, LexiconFiller(kSearchBlockSize - 1 + shift, eol) + "lupus: wolf" + eol);
      LookupResult found = search.FindWord("lupus");
      EXPECT_EQ(reference::ListedText(found), "lupus: wolf\r\n") << "shift " << shift << ", line end of " << eol.size();
      ASSERT_EQ(found.entries.size(), 1u);
      ASSERT_TRUE(found.entries[0].entry);
      EXPECT_EQ(found.entries[0].entry->lineNumber,
                reference::LiteralFirstEntry(folder.Folders(), "lupus")->lineNumber);
    }
  }
}

TEST(BlockSearch, FindsTheEntriesOfManyHeadwordsInOnePass) {
  TestFolder folder;
  std::vector<std::string> records, headwords;
  std::string lexicon = "\xEF\xBB\xBF";
  // More headwords than are sought across the block, so that they are looked up in a
  // table, some of them prefixes of others, one of them empty, one not ASCII.
  for (int i = 0; i < 20; ++i) {
    std::string h = "verbum" + std::string(i % 4, 'a') + std::to_string(i);
    headwords.push_back(h);
    lexicon += h + ": entry " + std::to_string(i) + "\r\n";
  }
  headwords.insert(headwords.end(), {"verbum", "", "n\u00E2vis", "absent"});
  lexicon += "n\xE2vis: ship\r\n";
  folder.Write(kLexiconFile, lexicon);
  LexiconSearch search(folder.Folders());
  for (std::size_t count : {std::size_t{1}, std::size_t{3}, headwords.size()}) {
    std::vector<std::string> some(headwords.end() - count, headwords.end());
    std::string index;
    for (const std::string& h : some) index += h + "\r\n/lupus/\r\n";
    folder.Write(kHeadwordIndexFile, index);
    LookupResult found = search.FindWord("lupus");
    ASSERT_EQ(found.entries.size(), some.size());
    for (std::size_t i = 0; i < some.size(); ++i) {
      auto expected = reference::LiteralFirstEntry(folder.Folders(), some[i]);
      const auto& entry = found.entries[i].entry;
      ASSERT_EQ(entry.has_value(), expected.has_value()) << some[i];
      if (expected) {
        EXPECT_EQ(entry->line, expected->line) << some[i];
        EXPECT_EQ(entry->lineNumber, expected->lineNumber) << some[i];
      }
    }
    EXPECT_EQ(reference::ListedText(found), reference::LiteralFindWord(folder.Folders(), "lupus").lexText);
  }
}

// A file that begins with a UTF-16 byte-order mark is read line by line by the channel,
// which decodes it; the search finds what the literal search finds.
TEST(BlockSearch, ReadsAUtf16FileAsTheChannelReadsIt) {
  auto utf16 = [](const std::string& ascii, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii) out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return out;
  };
  TestFolder folder;
  LexiconSearch search(folder.Folders());
  for (bool littleEndian : {true, false}) {
    for (bool indexToo : {true, false}) {
      std::string index = "lupus\r\n/lupus/lupi/\r\n";
      folder.Write(kHeadwordIndexFile, indexToo ? utf16(index, littleEndian) : index);
      folder.Write(kLexiconFile, utf16("canis: dog\r\nlupus: wolf\r\n", littleEndian));
      reference::Outcome got;
      try {
        got.lexText = reference::ListedText(search.FindWord("lupi"));
      } catch (const DataFileError& e) {
        got.faultFile = e.File();
      }
      EXPECT_EQ(got, reference::LiteralFindWord(folder.Folders(), "lupi")) << littleEndian << indexToo;
      // The book's readers, as the study aids and the checks use them, read it alike.
      try {
        std::vector<IndexRecord> records = ReadIndex(folder.Folders().Locate(kHeadwordIndexFile));
        std::vector<LexiconEntry> lexicon = ReadLexicon(folder.Folders().Locate(kLexiconFile));
        HeadwordTable table(records, lexicon);
        std::string text;
        for (int id : table.HeadwordsOf("lupi"))
          if (const LexiconEntry* entry = table.EntryOf(id)) text += Shown(entry->line) + "\r\n";
        EXPECT_EQ(text, got.lexText);
        EXPECT_FALSE(got.faultFile);
      } catch (const DataFileError& e) {
        EXPECT_EQ(e.File(), got.faultFile.value_or("no fault"));
      }
    }
  }
}

TEST(BlockSearch, RefusesALineLongerThanTheLimit) {
  const std::string longForms = "/" + std::string(kMaxLineLength, 'x') + "/";
  struct Case {
    std::string index, lexicon;
    const char* fault;  // the file named, or nullptr when the search succeeds
  };
  const Case cases[] = {
      {"lupus\r\n" + longForms + "lupus/\r\n", "lupus: wolf\r\n", kHeadwordIndexFile},
      {"lupus\r\n/lupus/" + longForms, "lupus: wolf\r\n", kHeadwordIndexFile},
      {longForms + "\r\n/lupus/\r\n", "lupus: wolf\r\n", kHeadwordIndexFile},
      // The lexicon is read up to the entry only: a long line after it does no harm.
      {"lupus\r\n/lupus/\r\n", "lupus: wolf\r\n" + longForms + "\r\n", nullptr},
      {"lupus\r\n/lupus/\r\n", longForms + "\r\nlupus: wolf\r\n", kLexiconFile},
      {"lupus\r\n/lupus/\r\n", "lupus: " + longForms, kLexiconFile},
      // A fault in the index comes after the lookup of an earlier record.
      {"lupus\r\n/lupus/\r\nx\r\n" + longForms, longForms, kLexiconFile},
  };
  TestFolder folder;
  LexiconSearch search(folder.Folders());
  for (const Case& c : cases) {
    folder.Write(kHeadwordIndexFile, c.index);
    folder.Write(kLexiconFile, c.lexicon);
    try {
      EXPECT_EQ(reference::ListedText(search.FindWord("lupus")), "lupus: wolf\r\n");
      EXPECT_EQ(c.fault, nullptr);
    } catch (const DataFileError& e) {
      ASSERT_NE(c.fault, nullptr) << e.what();
      EXPECT_EQ(e.File(), c.fault);
      EXPECT_NE(e.Fault().find("longer than 16 MiB"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace quorvix
