#include "reading/fable_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "reading/data_file_error.h"
#include "reading/shown_text.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::FableFile;
using testing::TestFolder;

TEST(FableText, ReadsNotesThenLatinWithMarksOnlyInNotes) {
  TestFolder folder;
  folder.Write("quorvix.txt", "n~ostra\r\n#rest of mark line\r\nn~ostra\r\n#not a mark here\r\na*b\r\n*end\r\n");
  FableText fables(folder.Folders());
  fables.OpenFableText();
  EXPECT_EQ(fables.ReadNotesSection(1), "n\u00F4stra\r\n");
  EXPECT_EQ(fables.LineBuffer(), "#rest of mark line");
  EXPECT_EQ(fables.ReadLatinSection(1), "n~ostra\r\n#not a mark here\r\na*b\r\n");
  EXPECT_EQ(fables.LineBuffer(), "*end");
}

TEST(FableText, NotesAsStoredKeepTheirMarks) {
  TestFolder folder;
  folder.Write("quorvix.txt", "n~ostra\r\nabc~\r\n#\r\nx~a\r\n*\r\n");
  FableText fables(folder.Folders());
  fables.OpenFableText();
  EXPECT_EQ(fables.ReadNotesSectionAsStored(1), "n~ostra\r\nabc~\r\n");
  EXPECT_EQ(fables.LineBuffer(), "#");
  EXPECT_EQ(fables.ReadLatinSection(1), "x~a\r\n");
}

TEST(FableText, EmptySectionsAndLfFilesReadTheSame) {
  for (const char* eol : {"\r\n", "\n"}) {
    TestFolder folder;
    std::string e = eol;
    folder.Write("quorvix.txt", "#" + e + "*" + e + "n" + e + "#" + e + "t" + e + "*" + e);
    FableText fables(folder.Folders());
    fables.OpenFableText();
    EXPECT_EQ(fables.ReadNotesSection(1), "");
    EXPECT_EQ(fables.ReadLatinSection(1), "");
    EXPECT_EQ(fables.ReadNotesSection(2), "n\r\n");
    EXPECT_EQ(fables.ReadLatinSection(2), "t\r\n");
  }
}

TEST(FableText, TheLastLineOfTheFileIsNeverAppended) {
  TestFolder folder;
  folder.Write("quorvix.txt", "#\r\nfirst\r\nlost without a star");
  FableText fables(folder.Folders());
  fables.OpenFableText();
  fables.ReadNotesSection(1);
  EXPECT_EQ(fables.ReadLatinSection(1), "first\r\n");
  EXPECT_EQ(fables.LineBuffer(), "lost without a star");
}

TEST(FableText, SeekSkipsWholeFablesByCountingStarLines) {
  TestFolder folder;
  // A "#" and text lines are skipped alike; any line starting with "*" ends a fable.
  folder.Write("quorvix.txt", FableFile(31));
  FableText fables(folder.Folders());
  for (int current : {0, 1, 6, 30}) {
    fables.SeekFable(current);
    EXPECT_EQ(fables.ReadNotesSection(current + 1), "notes " + std::to_string(current + 1) + " f\u00E2bula\r\n");
    EXPECT_EQ(fables.ReadLatinSection(current + 1),
              "Fabula " + std::to_string(current + 1) + "\r\nline two of " + std::to_string(current + 1) + "\r\n");
  }
}

TEST(FableText, SeekCountsAStarLineWhateverFollowsTheStar) {
  TestFolder folder;
  folder.Write("quorvix.txt", "a\r\n#\r\nb\r\n*** the end\r\nc\r\n#\r\nd\r\n*\r\n");
  FableText fables(folder.Folders());
  fables.SeekFable(1);
  EXPECT_EQ(fables.ReadNotesSection(2), "c\r\n");
}

TEST(FableText, ReadingPastTheEndNamesTheFable) {
  TestFolder folder;
  folder.Write("quorvix.txt", FableFile(3));
  FableText fables(folder.Folders());
  fables.SeekFable(3);
  try {
    fables.ReadNotesSection(4);
    FAIL();
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), "quorvix.txt");
    EXPECT_NE(e.Fault().find("before fable 4"), std::string::npos) << e.Fault();
  }
}

// A block is a fable once its "#" line is there; what follows the last "*" decides
// whether the file ends in one more fable, in none, or inside a fable's notes.
TEST(FableText, CountsTheFablesByTheirBlocks) {
  struct Case {
    std::string text;
    int count;  // 0: the file's fault
    const char* fault;
  };
  const Case cases[] = {
      {FableFile(1), 1, ""},
      {FableFile(40), 40, ""},
      {FableFile(2) + "\r\n  \r\n\t\r\n", 2, ""},
      {FableFile(2) + "notes\r\n#\r\ntext without its star\r\nlost", 3, ""},
      {FableFile(2) + "#", 3, ""},
      {"#\r\n*\r\n", 1, ""},
      {"\r\n\r\n#\r\n*\r\n", 1, ""},
      {"", 0, "holds no fable"},
      {"\r\n\r\n", 0, "holds no fable"},
      {"notes\r\ntext\r\n*\r\n", 0, "holds no fable"},
      {FableFile(2) + "notes of a third\r\n", 0, "ends inside the notes of fable 3"},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    folder.Write("quorvix.txt", c.text);
    FableText fables(folder.Folders());
    try {
      EXPECT_EQ(fables.CountFables(), c.count) << c.text;
    } catch (const DataFileError& e) {
      EXPECT_EQ(c.count, 0) << c.text << ": " << e.Fault();
      EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.Fault();
      continue;
    }
    // Counted on from a fable just read, the count is the same.
    fables.SeekFable(0);
    fables.ReadNotesSection(1);
    fables.ReadLatinSection(1);
    EXPECT_EQ(fables.CountFablesAfter(1), c.count) << c.text;
    // The last fable reads, its Latin text empty where its "#" line ends the file.
    fables.SeekFable(c.count - 1);
    fables.ReadNotesSection(c.count);
    std::string latin = fables.ReadLatinSection(c.count);
    if (c.text.ends_with("#")) {
      EXPECT_EQ(latin, "");
    }
  }
}

// The count is kept while the file stays as it was, and made again once it changes.
TEST(FableText, CountsAgainOnlyAChangedFile) {
  TestFolder folder;
  folder.Write("quorvix.txt", FableFile(3));
  FableText fables(folder.Folders());
  EXPECT_EQ(fables.CountFables(), 3);
  EXPECT_EQ(fables.CountFables(), 3);
  folder.Write("quorvix.txt", FableFile(5));
  EXPECT_EQ(fables.CountFables(), 5);
  std::filesystem::remove(folder.Path() / "quorvix.txt");
  EXPECT_THROW(fables.CountFables(), DataFileError);
}

TEST(FableText, MissingFileIsAFault) {
  TestFolder folder;
  FableText fables(folder.Folders());
  EXPECT_THROW(fables.OpenFableText(), DataFileError);
}

// The file changes between two steps of the reader: the next fable is read from the
// file as it now is, from the same place in the book, or the file's fault is reported.
// With a long first line the next fable lies beyond what the first read took, where an
// old offset into a new file would give a mixture of both.
TEST(FableText, AFileChangedBetweenStepsIsReadAfresh) {
  enum class Change { Replaced, RewrittenInPlace, Shortened, Removed };
  const std::string pad(kReadBufferSize, 'p');
  for (const std::string& first : {std::string("Prima"), pad}) {
    for (Change change : {Change::Replaced, Change::RewrittenInPlace, Change::Shortened, Change::Removed}) {
      TestFolder folder;
      std::string old = first + "\r\n" + FableFile(31);
      folder.Write("quorvix.txt", old);
      FableText fables(folder.Folders());
      fables.OpenFableText();
      fables.ReadNotesSection(1);
      fables.ReadLatinSection(1);
      fables.ReadNotesSection(2);
      fables.ReadLatinSection(2);
      // The same length, other letters: only the time of writing tells it from the old.
      std::string fresh = old;
      for (std::size_t at = 0; (at = fresh.find("notes", at)) != std::string::npos;) fresh.replace(at, 5, "NOTAE");
      auto path = folder.Path() / "quorvix.txt";
      switch (change) {
        case Change::Replaced:
          folder.Write("new.txt", fresh);
          std::filesystem::rename(folder.Path() / "new.txt", path);
          break;
        case Change::RewrittenInPlace: {
          auto written = std::filesystem::last_write_time(path);
          folder.Write("quorvix.txt", fresh);
          // Writes within one tick of the file system's clock share a time; a person's come later.
          std::filesystem::last_write_time(path, written + std::chrono::seconds(1));
          break;
        }
        case Change::Shortened: std::filesystem::resize_file(path, old.find("*\r\n") + 3); break;
        case Change::Removed: std::filesystem::remove(path); break;
      }
      std::string what =
          std::to_string(static_cast<int>(change)) + " after a first line of " + std::to_string(first.size());
      if (change == Change::Replaced || change == Change::RewrittenInPlace) {
        EXPECT_EQ(fables.ReadNotesSection(3), "NOTAE 3 f\u00E2bula\r\n") << what;
        EXPECT_EQ(fables.ReadLatinSection(3), "Fabula 3\r\nline two of 3\r\n") << what;
        EXPECT_EQ(fables.ReadNotesSection(4), "NOTAE 4 f\u00E2bula\r\n") << what;
      } else {
        try {
          fables.ReadNotesSection(3);
          ADD_FAILURE() << what << ": read on";
        } catch (const DataFileError& e) {
          EXPECT_EQ(e.Fault(),
                    change == Change::Removed ? "was not found" : "ends before fable 2, so fable 3 cannot be shown")
              << what;
        }
      }
    }
  }
}

// A section longer than a box shows is cut, with a line saying how much was left out;
// the reading goes on from the right place.
TEST(FableText, ASectionKeepsWhatABoxShows) {
  TestFolder folder;
  std::string many;
  for (int i = 0; i < 50'000; ++i) many += "Lupus et agnus, versus " + std::to_string(i) + "\r\n";
  std::string oneLine;
  while (oneLine.size() < 3 * kMaxShownText) oneLine += "n~ostra ";
  folder.Write("quorvix.txt", many + "#\r\n" + oneLine + "\r\n*\r\nsecunda\r\n#\r\n");
  FableText fables(folder.Folders());
  fables.OpenFableText();
  std::string notes = fables.ReadNotesSection(1);
  EXPECT_LE(notes.size(), kMaxShownText + 100);
  // What is shown is the section's beginning, its last line perhaps cut; the statement
  // counts the lines not shown whole.
  std::size_t statement = notes.rfind("\r\n", notes.size() - 3) + 2;
  std::string body = notes.substr(0, statement - 2);
  ASSERT_TRUE(many.starts_with(body));
  bool cut = many.substr(body.size(), 2) != "\r\n";
  std::size_t whole = std::count(body.begin(), body.end(), '\n') + (cut ? 0 : 1);
  EXPECT_EQ(notes.substr(statement), "[... " + std::to_string(50'000 - whole) +
                                         " lines of this section not shown: a box shows at most 1024 KiB of text]\r\n");
  // One long line is cut between characters, never inside one.
  std::string latin = fables.ReadLatinSection(1);
  EXPECT_EQ(latin.substr(0, 10), "n~ostra n~");
  EXPECT_TRUE(latin.ends_with(" of text]\r\n"));
  EXPECT_LE(latin.size(), kMaxShownText + 100);
  EXPECT_EQ(fables.ReadNotesSection(2), "secunda\r\n");
  // Cut among circumflexed vowels, the notes stay whole characters.
  folder.Write("quorvix.txt", std::string(kMaxShownText - 3, 'x') + "~a~a~a\r\n#\r\n");
  fables.OpenFableText();
  // (Compared as a whole: a failure would print a megabyte.)
  EXPECT_TRUE(fables.ReadNotesSection(1) ==
              std::string(kMaxShownText - 3, 'x') +
                  "\r\n[... 1 line of this section not shown: a box shows at most 1024 KiB of text]\r\n");
}

TEST(ShownText, ALookupListsAtMostAHundredEntries) {
  auto entries = [](int n, const std::string& text) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text + std::to_string(i) + "\r\n";
    return s;
  };
  EXPECT_EQ(ListedEntries(""), "");
  EXPECT_EQ(ListedEntries(entries(100, "lupus ")), entries(100, "lupus "));
  EXPECT_EQ(ListedEntries(entries(150, "lupus ")),
            entries(100, "lupus ") + "[... and 50 more entries, not listed]\r\n");
  std::string big(kMaxShownText / 2 + 10, 'w');
  std::string two = ListedEntries(entries(2, big));
  EXPECT_EQ(two.substr(0, big.size() + 3), big + "0\r\n");
  EXPECT_TRUE(two.ends_with("\r\n[... and 1 more entry, not listed]\r\n")) << two.substr(two.size() - 60);
  EXPECT_LE(two.size(), kMaxShownText + 100);
}

TEST(FableText, CaptionWritesTheNumberAfterASignPlace) {
  EXPECT_EQ(FableCaption(7), "QUORVIX LIBER I   FABULA  7");
  EXPECT_EQ(FableCaption(31), "QUORVIX LIBER I   FABULA  31");
}

}  // namespace
}  // namespace quorvix
