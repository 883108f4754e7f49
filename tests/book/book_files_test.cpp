// The readers of the book's files, on small files written to disk.
#include "book/book_files.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/inotify.h>
#include <unistd.h>

#include "book/readings.h"
#include "book/study_book.h"
#include "book/text_words.h"
#include "check/data_check.h"
#include "lookup/lexicon_search.h"
#include "lookup/literal_search.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "small_book.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::TestFolder;

// One row a file and a file a role; the bundled book holds the table's files and no other.
TEST(BookFileTable, NamesEachFileOnceAndTheBundledBookHasNoOther) {
  std::set<std::string> names;
  std::set<BookFileRole> roles;
  for (const BookFile& file : kBookFileTable) {
    EXPECT_TRUE(names.insert(file.name).second) << file.name;
    EXPECT_TRUE(roles.insert(file.role).second) << file.name;
    EXPECT_EQ(std::string_view(file.name).find('/'), std::string_view::npos) << file.name;
    EXPECT_TRUE(IsBookFileName(file.name));
  }
  EXPECT_FALSE(IsBookFileName("quorvix.txt.bak"));
  EXPECT_FALSE(IsBookFileName(""));
  std::set<std::string> bundled;
  for (const auto& entry : std::filesystem::directory_iterator(QUORVIX_DATA_DIR))
    if (!entry.is_directory()) bundled.insert(entry.path().filename().string());
  std::set<std::string> expected = names;
  expected.erase(kMadeFilesList);  // a book that make-book wrote has it, the bundled one not
  EXPECT_EQ(bundled, expected);
}

// The files of a book folder that the readers and the check open are files of the table,
// seen by the kernel as they are opened: the table misses none that -o must refuse.
TEST(BookFileTable, EveryFileTheReadersAndTheCheckOpenIsInIt) {
  TestFolder folder;
  testing::ReadingsBook().WriteTo(folder);
  for (const BookFile& file : kBookFileTable)
    if (file.codePage == BookCodePage::Utf8) folder.Write(file.name, "# nothing allowed\n");
  int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, folder.Path().c_str(), IN_OPEN), 0);

  FableText fables(folder.Folders());
  fables.SeekFable(0);
  fables.ReadLatinSection(1);
  LexiconSearch(folder.Folders()).FindWord("corvus");
  StudyBook book(folder.Folders());
  BookReadings::Beside(folder.Folders());
  CheckData(folder.Path());

  std::set<std::string> opened;
  alignas(inotify_event) char buffer[1 << 16];
  for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
    for (char* at = buffer; at < buffer + n;) {
      auto* event = reinterpret_cast<inotify_event*>(at);
      if (event->len > 0) opened.insert(event->name);
      at += sizeof(inotify_event) + event->len;
    }
  ::close(watch);
  for (const std::string& name : opened) EXPECT_TRUE(IsBookFileName(name)) << name << " is read but not in the table";
  for (const char* name : {kFableTextFile, kHeadwordIndexFile, kLexiconFile, kReadingsFile, kInflectionAllowFile})
    EXPECT_TRUE(opened.count(name)) << name << " was not seen opened";
}

TEST(IndexReader, ReadsRecordsWithTheLineOfTheirHeadword) {
  TestFolder folder;
  // Code page 1252 and LF line ends are read as the channel reads them.
  folder.Write(kHeadwordIndexFile, "lupus\r\n/lupus/lupi/\n\r\n/vacuum/\r\nn\xE2vis\r\n/navis/");
  std::vector<IndexRecord> records = ReadIndex(folder.Folders().Locate(kHeadwordIndexFile));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].headword, "lupus");
  EXPECT_EQ(records[0].forms, "/lupus/lupi/");
  EXPECT_EQ(records[0].lineNumber, 1u);
  EXPECT_EQ(records[1].headword, "");
  EXPECT_EQ(records[1].lineNumber, 3u);
  EXPECT_EQ(records[2].headword, "n\u00E2vis");
  EXPECT_EQ(records[2].forms, "/navis/");

  folder.Write(kHeadwordIndexFile, "lupus\r\n/lupus/\r\nvulpes\r\n");
  try {
    ReadIndex(folder.Folders().Locate(kHeadwordIndexFile));
    ADD_FAILURE() << "a headword without its forms line was read";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), kHeadwordIndexFile);
    EXPECT_EQ(e.Fault(), "ends after line 3, a headword without its line of forms");
  }
}

TEST(LexiconReader, ReadsEntriesAsStored) {
  TestFolder folder;
  folder.Write(kLexiconFile, "gr~us, gruis, m. or f. \x97 crane\r\n\r\nlupus - wolf");
  std::vector<LexiconEntry> lexicon = ReadLexicon(folder.Folders().Locate(kLexiconFile));
  ASSERT_EQ(lexicon.size(), 3u);
  EXPECT_EQ(lexicon[0].line, "gr~us, gruis, m. or f. \u2014 crane");
  EXPECT_EQ(lexicon[0].Heading(), "gr~us, gruis, m. or f.");
  EXPECT_EQ(lexicon[0].Gloss(), "crane");
  EXPECT_EQ(lexicon[1].line, "");
  EXPECT_EQ(lexicon[2].lineNumber, 3u);
  EXPECT_EQ(lexicon[2].Heading(), "lupus");
}

TEST(ListedForms, ThePiecesBetweenNeighbouringSlashes) {
  using Forms = std::vector<std::string_view>;
  EXPECT_EQ(ListedForms("/lupus/lupi/"), (Forms{"lupus", "lupi"}));
  EXPECT_EQ(ListedForms("canis/canem/"), (Forms{"canem"}));
  EXPECT_EQ(ListedForms("/ovis/ovem"), (Forms{"ovis"}));
  EXPECT_EQ(ListedForms("//a//"), (Forms{"a"}));
  EXPECT_EQ(ListedForms(""), Forms{});
}

// The first line that begins with each headword, in one pass, as the design's search
// finds it one headword at a time: a longer word's line standing first takes it, an
// empty headword takes the first line, a headword named twice finds the same line.
TEST(FirstLineFinder, FindsWhatTheLiteralSearchFinds) {
  TestFolder folder;
  const std::string lexicon =
      "amo, am~are: to love\r\nam: short\r\nlupus: wolf\r\nlup: a piece\r\nlupa: she-wolf\r\n"
      "n\xE2vis: ship\r\nverbum: word\r\nverbumaa: longer\r\nverb: short\r\n";
  folder.Write(kLexiconFile, lexicon);
  const std::vector<std::string> headwords = {"lupus",  "lup",   "am",         "a",      "",
                                              "lupa",   "lupus", "verb",       "verbum", "verbumaa",
                                              "absent", "zz",    "n\u00E2vis", "lupusx", "a\r\nb"};
  FirstLineFinder finder(headwords);
  std::vector<std::size_t> resolved;
  for (const LexiconEntry& e : ReadLexicon(folder.Folders().Locate(kLexiconFile)))
    if (!finder.Offer(e.line, e.lineNumber, &resolved)) break;
  std::size_t found = 0;
  for (std::size_t i = 0; i < headwords.size(); ++i) {
    std::optional<reference::Entry> expected = reference::LiteralFirstEntry(folder.Folders(), headwords[i]);
    ASSERT_EQ(finder.Found()[i].has_value(), expected.has_value()) << headwords[i];
    if (expected) {
      EXPECT_EQ(*finder.Found()[i], expected->lineNumber) << headwords[i];
      ++found;
    }
  }
  // Each headword found is told once, when its line is offered.
  EXPECT_EQ(resolved.size(), found);
  EXPECT_FALSE(finder.Done());
}

TEST(WordsOfLine, EachRunOfNonBlanksAsASelectionCleansIt) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
  };
  const Case cases[] = {
      {"Lupus et agnus.", {"lupus", "et", "agnus"}, {{0, 5}, {6, 8}, {9, 14}}},
      {"  \"Quid?\" \t - 7 ", {"quid"}, {{3, 7}}},
      {"(lupus,agnus)", {"lupusagnus"}, {{1, 12}}},
      {"am\u00E2re", {"amre"}, {{0, 6}}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<TextWord> words = WordsOfLine(c.line);
    ASSERT_EQ(words.size(), c.words.size()) << c.line;
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(words[i].word, c.words[i]) << c.line;
      EXPECT_EQ(words[i].begin, c.spans[i].first) << c.line;
      EXPECT_EQ(words[i].end, c.spans[i].second) << c.line;
    }
  }
}

TEST(WholeWordAt, ASelectionIsAWordOfTheLineOnlyWhenItCleansToTheWholePiece) {
  struct Case {
    const char* line;
    std::size_t from, to;
    std::optional<std::size_t> word;
  };
  const std::string_view line = "  Corvus, \u2014 caseo contentus, (7) \"abiit.\"";
  auto at = [&](std::string_view piece) { return line.find(piece); };
  const Case cases[] = {
      {line.data(), at("Corvus"), at("Corvus") + 6, 1},         // a double-click: the letters alone
      {line.data(), at("Corvus"), at("Corvus") + 7, 1},         // with its comma
      {line.data(), 0, at("Corvus") + 8, 1},                    // blanks before and after
      {line.data(), at("contentus"), at("contentus") + 10, 3},  // the dash and the number are no words
      {line.data(), at("\"abiit"), line.size(), 4},
      {line.data(), at("contentus") + 3, at("contentus") + 9, std::nullopt},  // part of a word
      {line.data(), at("Corvus"), at("Corvus") + 3, std::nullopt},
      {line.data(), at("caseo"), at("contentus") + 9, std::nullopt},  // two words
      {line.data(), at("\u2014"), at("caseo") + 5, std::nullopt},     // begins on a piece of no letters
      {line.data(), at("(7)"), at("(7)") + 3, std::nullopt},
      {line.data(), 0, 2, std::nullopt},                      // blanks alone
      {line.data(), at("caseo"), at("caseo"), std::nullopt},  // nothing selected
      {line.data(), at("caseo"), line.size() + 1, std::nullopt},
      {"lupus", 0, 5, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WholeWordAt(c.line, c.from, c.to), c.word) << std::string_view(c.line).substr(c.from, c.to - c.from);
}

TEST(ParseFableNumber, DigitsFromOneTo32767) {
  struct Case {
    const char* text;
    std::optional<int> number;
    bool notANumber;
  };
  const Case cases[] = {
      {"1", 1, false},
      {"7", 7, false},
      {"007", 7, false},
      {"31", 31, false},
      {"0031", 31, false},
      {"0", std::nullopt, false},
      {"32", 32, false},
      {"32767", 32767, false},
      {"32768", std::nullopt, false},
      {"99999", std::nullopt, false},
      {"", std::nullopt, false},
      {"x", std::nullopt, true},
      {"3x", std::nullopt, true},
      {"-1", std::nullopt, true},
      {" 7", std::nullopt, true},
      {"7.0", std::nullopt, true},
      // Digits that run on past any fable's number are no number: no overflow.
      {"999999", std::nullopt, true},
      {"99999999999999999999", std::nullopt, true},
  };
  for (const Case& c : cases) {
    bool notANumber = !c.notANumber;
    EXPECT_EQ(ParseFableNumber(c.text, &notANumber), c.number) << c.text;
    EXPECT_EQ(notANumber, c.notANumber) << c.text;
  }
}

TEST(ReadFables, TitleLinesAndNotesAsStored) {
  TestFolder folder;
  folder.Write(kFableTextFile, testing::FableFile(31));
  std::vector<Fable> fables = ReadFables(folder.Folders());
  ASSERT_EQ(fables.size(), 31u);
  EXPECT_EQ(fables[6].number, 7);
  EXPECT_EQ(fables[6].notes, std::vector<std::string>{"notes 7 f~abula"});
  EXPECT_EQ(fables[6].title, "Fabula 7");
  EXPECT_EQ(fables[6].lines, std::vector<std::string>{"line two of 7"});
}

}  // namespace
}  // namespace quorvix
