#pragma once

#include <optional>
#include <string>

#include "reading/data_folders.h"
#include "reading/line_reader.h"

namespace quorvix {

// The bundled book's fables; a book of one's own has as many as its file has blocks, up to
// the largest number a fable's 16-bit number can hold.
inline constexpr int FableCount = 31;
inline constexpr int kMaxFableCount = 32767;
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

  // How many fables the file holds: a block is a fable once its "#" line is there, with
  // its "*" line or, last in the file, without; blank lines after the last "*" are no
  // block. Counted in one pass of its own when first asked, and again only when the file
  // has changed since. A file with no "#" line, or one that ends inside a fable's notes,
  // throws DataFileError.
  int CountFables();
  // The same, once fable `fable` has just been read on the channel: the rest of the file is
  // counted on the channel itself, so one pass both reaches a fable and counts the book.
  // The channel is at the end of the file afterwards.
  int CountFablesAfter(int fable);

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
  // The file as the channel opened it, and as it was when its fables were counted.
  struct Stamp {
    long long device = 0, inode = 0, size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };
  static std::optional<Stamp> StampOf(const DataFile& file);
  std::optional<Stamp> openedStamp_, countedStamp_;
  int fableCount_ = 0;
};

// The reader window's caption for a fable: "QUORVIX LIBER I   FABULA  7".
std::string FableCaption(int fable);

}  // namespace quorvix
