#include "reading/fable_text.h"

#include <gtest/gtest.h>

#include "reading/data_file_error.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::FableFile;
using testing::TestFolder;

TEST(FableText, ReadsNotesThenLatinWithMarksOnlyInNotes) {
  TestFolder folder;
  folder.Write("quorvix.txt", "n~ostra\r\n#rest of mark line\r\nn~ostra\r\n#not a mark here\r\na*b\r\n*end\r\n");
  FableText fables(folder.folders());
  fables.OpenFableText();
  EXPECT_EQ(fables.ReadNotesSection(1), "n\u00F4stra\r\n");
  EXPECT_EQ(fables.LineBuffer(), "#rest of mark line");
  EXPECT_EQ(fables.ReadLatinSection(1), "n~ostra\r\n#not a mark here\r\na*b\r\n");
  EXPECT_EQ(fables.LineBuffer(), "*end");
}

TEST(FableText, NotesAsStoredKeepTheirMarks) {
  TestFolder folder;
  folder.Write("quorvix.txt", "n~ostra\r\nabc~\r\n#\r\nx~a\r\n*\r\n");
  FableText fables(folder.folders());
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
    FableText fables(folder.folders());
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
  FableText fables(folder.folders());
  fables.OpenFableText();
  fables.ReadNotesSection(1);
  EXPECT_EQ(fables.ReadLatinSection(1), "first\r\n");
  EXPECT_EQ(fables.LineBuffer(), "lost without a star");
}

TEST(FableText, SeekSkipsWholeFablesByCountingStarLines) {
  TestFolder folder;
  // A "#" and text lines are skipped alike; any line starting with "*" ends a fable.
  folder.Write("quorvix.txt", FableFile(31));
  FableText fables(folder.folders());
  for (int current : {0, 1, 6, 30}) {
    fables.SeekFable(current);
    EXPECT_EQ(fables.ReadNotesSection(current + 1), "notes " + std::to_string(current + 1) + " f\u00E2bula\r\n");
    EXPECT_EQ(fables.ReadLatinSection(current + 1), "Fabula " + std::to_string(current + 1) + "\r\nline two of " +
                                                        std::to_string(current + 1) + "\r\n");
  }
}

TEST(FableText, SeekCountsAStarLineWhateverFollowsTheStar) {
  TestFolder folder;
  folder.Write("quorvix.txt", "a\r\n#\r\nb\r\n*** the end\r\nc\r\n#\r\nd\r\n*\r\n");
  FableText fables(folder.folders());
  fables.SeekFable(1);
  EXPECT_EQ(fables.ReadNotesSection(2), "c\r\n");
}

TEST(FableText, ReadingPastTheEndNamesTheFable) {
  TestFolder folder;
  folder.Write("quorvix.txt", FableFile(3));
  FableText fables(folder.folders());
  fables.SeekFable(3);
  try {
    fables.ReadNotesSection(4);
    FAIL();
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.file(), "quorvix.txt");
    EXPECT_NE(e.fault().find("before fable 4"), std::string::npos) << e.fault();
  }
}

TEST(FableText, MissingFileIsAFault) {
  TestFolder folder;
  FableText fables(folder.folders());
  EXPECT_THROW(fables.OpenFableText(), DataFileError);
}

TEST(FableText, CaptionWritesTheNumberAfterASignPlace) {
  EXPECT_EQ(FableCaption(7), "QUORVIX LIBER I   FABULA  7");
  EXPECT_EQ(FableCaption(31), "QUORVIX LIBER I   FABULA  31");
}

}  // namespace
}  // namespace quorvix
