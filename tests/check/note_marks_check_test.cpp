#include "check/note_marks_check.h"

#include <gtest/gtest.h>

#include "small_book.h"

namespace quorvix {
namespace {

using testing::ReadingsBook;
using testing::TestFolder;

std::vector<std::string> Faults(const std::string& notes, const std::string& secondNotes = "notes 1 f~abula") {
  ReadingsBook book;
  book.fables = notes + "\r\n" + book.fables.substr(book.fables.find("#\r\n"));
  std::size_t filler = book.fables.find("notes 1 f~abula");
  book.fables.replace(filler, 15, secondNotes);
  // A homograph: fable 1 writes its second corvus as c~orvus, so a note may cite either.
  std::size_t second = book.readings.find("1:2:1\tCorvus\tcorvus");
  book.readings.replace(second + 13, 6, "c~orvus");
  TestFolder folder;
  book.WriteTo(folder);
  CheckReport report;
  CheckNoteMarks(folder.Path(), report);
  std::vector<std::string> out;
  for (const CheckFault& f : report.faults) out.push_back(f.file + ":" + std::to_string(f.line) + ": " + f.message);
  return out;
}

TEST(NoteMarks, AMarkedWordHasTheMarksOfAReadingOfItsFable) {
  // Right marks, a homograph, English, and words the fable does not use pass.
  EXPECT_EQ(Faults("Corvus contentus: the raven sits on c~ase~o, corvus or c~orvus; n~oli."),
            std::vector<std::string>{});
  EXPECT_EQ(Faults("The raven on c~aseo, c~ase~o and c~as~e~o sedet."),
            (std::vector<std::string>{
                "quorvix.txt:1: the note marks \"c~aseo\", but the readings of fable 1 write \"c~ase~o\"",
                "quorvix.txt:1: the note marks \"c~as~e~o\", but the readings of fable 1 write \"c~ase~o\""}));
  // The lead of a note is Latin even without a mark; capitals are read as small letters.
  EXPECT_EQ(Faults("Caseo: ablative. S~edet is present."),
            (std::vector<std::string>{
                "quorvix.txt:1: the note leads with \"caseo\", but the readings of fable 1 write \"c~ase~o\"",
                "quorvix.txt:1: the note marks \"s~edet\", but the readings of fable 1 write \"sedet\""}));
  // The readings of fable 1 say nothing of the words of fable 2.
  EXPECT_EQ(Faults("notes", "c~aseo and s~edet"), std::vector<std::string>{});
}

TEST(NoteMarks, AFolderWithoutReadingsHasNothingChecked) {
  ReadingsBook book;
  book.fables = "S~edet\r\n" + book.fables.substr(book.fables.find("#\r\n"));
  TestFolder folder;
  book.WriteTo(folder, /*withReadings=*/false);
  CheckReport report;
  CheckNoteMarks(folder.Path(), report);
  EXPECT_TRUE(report.faults.empty());
}

}  // namespace
}  // namespace quorvix
