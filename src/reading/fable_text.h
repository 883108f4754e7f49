#pragma once

#include <optional>
#include <string>

#include "reading/data_folders.h"
#include "reading/line_reader.h"

namespace quorvix {

inline constexpr int FableCount = 31;
inline constexpr char EndOfFableMark = '*';
inline constexpr char EndOfNotesMark = '#';

// The fable text file on its long-lived channel, read strictly forwards: each fable is
// a notes section ended by a "#" line and a Latin section ended by a "*" line.
class FableText {
 public:
  // How much of a section is read: what a box shows (kMaxShownText, then a line saying what
  // was left out), or all of it, as the tool and the study aids read a fable.
  enum class Sections { AsShown, Whole };
  explicit FableText(DataFolders folders, Sections sections = Sections::AsShown);

  void OpenFableText();
  void CloseFableText();
  // Reopens the file and skips `currentFable` whole fables by counting "*" lines.
  void SeekFable(int currentFable);

  // Read the next section, each line followed by CR LF, the mark line excluded.
  // `fable` is the number of the fable being read, for the message when the file ends.
  std::string ReadNotesSection(int fable);
  std::string ReadLatinSection(int fable);
  // The notes section with its long-vowel marks as stored, for those who mark them otherwise.
  std::string ReadNotesSectionAsStored(int fable);
  // After the notes section, line `number` of the Latin section (the title 0), read no
  // further than it; nullopt when the section ends before it.
  std::optional<std::string> ReadLatinLine(int fable, std::size_t number);

  // The line read last, a section's mark line after a section has been read.
  const std::string& LineBuffer() const { return lineBuffer_; }

 private:
  std::string ReadSection(char mark, bool markLongVowels, int fable, const std::string& where);
  [[noreturn]] void EndsBefore(int wanted, const std::string& where) const;
  void ReadInto();
  LineReader& Channel();

  DataFolders folders_;
  Sections sections_;
  std::optional<LineReader> channel_;
  std::string lineBuffer_;
  int fablesPassed_ = 0;  // fables read or skipped since the file was opened, for messages
};

// The reader window's caption for a fable: "QUORVIX LIBER I   FABULA  7".
std::string FableCaption(int fable);

}  // namespace quorvix
