#include "reading/fable_text.h"

#include <sys/stat.h>

#include "reading/data_file_error.h"
#include "reading/long_vowels.h"
#include "reading/shown_text.h"

namespace quorvix {

namespace {

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The fables from a block's first line to the end of the file, `before` fables ahead of it.
int CountBlocks(LineReader& in, int before) {
  int count = before;
  auto noHash = [&] {
    in.Fail(count == 0 ? std::string("holds no fable: no line begins with \"#\", the mark that ends a fable's notes")
                       : "ends inside the notes of fable " + std::to_string(count + 1) +
                             ": no line beginning with \"#\" ends them");
  };
  while (!in.AtEnd()) {
    std::string_view line = in.ReadLine();
    while (IsBlankLine(line) && !in.AtEnd()) line = in.ReadLine();
    if (IsBlankLine(line)) break;
    if (line.front() != EndOfNotesMark && !in.ReadNextLineStartingWith(EndOfNotesMark)) noHash();
    if (++count > kMaxFableCount) in.Fail("holds more than " + std::to_string(kMaxFableCount) + " fables");
    if (!in.ReadNextLineStartingWith(EndOfFableMark)) break;
  }
  if (count == 0) noHash();
  return count;
}

}  // namespace

FableText::FableText(DataFolders folders, Sections sections) : folders_(std::move(folders)), sections_(sections) {}

std::optional<FableText::Stamp> FableText::StampOf(const DataFile& file) {
  struct stat s {};
  if (::stat(file.Path().c_str(), &s) != 0) return std::nullopt;
  return Stamp{static_cast<long long>(s.st_dev), static_cast<long long>(s.st_ino), static_cast<long long>(s.st_size),
               static_cast<long long>(s.st_mtim.tv_sec), static_cast<long long>(s.st_mtim.tv_nsec)};
}

void FableText::OpenFableText() {
  DataFile file = folders_.Locate(kFableTextFile);
  // Taken before the open: a file changed in between is counted again, never wrongly kept.
  openedStamp_ = StampOf(file);
  channel_.emplace(file);
  fablesPassed_ = 0;
}

int FableText::CountFables() {
  DataFile file = folders_.Locate(kFableTextFile);
  std::optional<Stamp> now = StampOf(file);
  if (now && countedStamp_ == now) return fableCount_;
  LineReader in(file);
  fableCount_ = CountBlocks(in, 0);
  countedStamp_ = now;
  return fableCount_;
}

int FableText::CountFablesAfter(int fable) {
  fableCount_ = CountBlocks(Channel(), fable);
  countedStamp_ = openedStamp_;
  return fableCount_;
}

void FableText::CloseFableText() { channel_.reset(); }

LineReader& FableText::Channel() {
  if (!channel_) throw DataFileError(kFableTextFile, folders_.Describe(), "is not open");
  return *channel_;
}

void FableText::ReadInto() { lineBuffer_.assign(Channel().ReadLine()); }

void FableText::SeekFable(int currentFable) {
  CloseFableText();
  OpenFableText();
  if (currentFable <= 0) return;
  LineReader& in = Channel();
  if (in.AtEnd()) EndsBefore(currentFable + 1, "");
  ReadInto();  // the first line is not tested
  int count = 0;
  while (count < currentFable && !in.AtEnd()) {
    // Only lines beginning with the mark count: the others are passed over undecoded.
    std::optional<std::string_view> mark = in.ReadNextLineStartingWith(EndOfFableMark);
    if (!mark) {
      // Too few fables: the read that follows fails. The line buffer still ends as a
      // line-by-line pass leaves it, holding the file's last line.
      LineReader again(in.File());
      while (!again.AtEnd()) lineBuffer_.assign(again.ReadLine());
      break;
    }
    lineBuffer_.assign(*mark);
    ++count;
  }
  fablesPassed_ = count;
}

void FableText::EndsBefore(int wanted, const std::string& where) const {
  std::string fault = "ends " + where + "before fable " + std::to_string(fablesPassed_ + 1);
  if (where.empty() && wanted != fablesPassed_ + 1)
    fault += ", so fable " + std::to_string(wanted) + " cannot be shown";
  channel_->Fail(fault);
}

std::string FableText::ReadSection(char mark, bool markLongVowels, int fable, const std::string& where) {
  LineReader& in = Channel();
  if (in.AtEnd()) EndsBefore(fable, where);
  ShownText text(sections_ == Sections::AsShown ? kMaxShownText : static_cast<std::size_t>(-1),
                 static_cast<std::size_t>(-1));
  ReadInto();
  while ((lineBuffer_.empty() || lineBuffer_.front() != mark) && !in.AtEnd()) {
    if (text.Full()) {
      text.AddLine({});  // counted only: the box has all it can show
    } else {
      if (markLongVowels) MarkLongVowels(lineBuffer_);
      text.AddLine(lineBuffer_);
    }
    ReadInto();
  }
  return text.Take(SectionLeftOutStatement(text.LeftOut()));
}

std::string FableText::ReadNotesSection(int fable) {
  // A fable begins each step. Should the file have been replaced or written since it
  // was opened, what is left in the buffer is of the old file and the offset means
  // nothing in the new one: it is opened again and read on from the same fable.
  if (channel_ && channel_->ChangedSinceOpened()) SeekFable(fablesPassed_);
  return ReadSection(EndOfNotesMark, true, fable, "");
}

std::string FableText::ReadNotesSectionAsStored(int fable) { return ReadSection(EndOfNotesMark, false, fable, ""); }

std::string FableText::ReadLatinSection(int fable) {
  // A last block whose "#" line ends the file has an empty Latin text.
  if (channel_ && channel_->AtEnd() && !lineBuffer_.empty() && lineBuffer_.front() == EndOfNotesMark) {
    ++fablesPassed_;
    return "";
  }
  std::string text = ReadSection(EndOfFableMark, false, fable, "with the notes of a fable, ");
  ++fablesPassed_;
  return text;
}

std::optional<std::string> FableText::ReadLatinLine(int fable, std::size_t number) {
  LineReader& in = Channel();
  if (in.AtEnd()) EndsBefore(fable, "with the notes of a fable, ");
  // As ReadSection reads it: a line read at the end of the file ends the section as its
  // mark would. The lines before the one wanted are looked at only for the mark.
  for (std::size_t n = 0;; ++n) {
    std::string_view line = n == number ? in.ReadLine() : in.PassLine();
    bool mark = !line.empty() && line.front() == EndOfFableMark;
    if (mark || n == number) lineBuffer_.assign(line);
    if (mark || in.AtEnd()) return std::nullopt;
    if (n == number) return lineBuffer_;
  }
}

std::string FableCaption(int fable) {
  // The number is written with a leading blank, where a minus sign would stand.
  return "QUORVIX LIBER I   FABULA  " + std::to_string(fable);
}

}  // namespace quorvix
