#pragma once

// The readings of the book's words: for each word of the Latin text, the reading it has in
// its sentence, as the author chose it. They are kept in one more data file beside the
// fable text and belong to it alone; a book without them has none.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/text_words.h"
#include "inflection/analysis.h"
#include "reading/data_folders.h"
#include "reading/line_reader.h"

namespace quorvix {

// How sure the book is of a reading: chosen by its author, or proposed by make-book and
// not yet confirmed, as likely or as a guess (the file's last field "?likely", "?guess").
enum class Sureness : std::uint8_t { Confirmed, Likely, Guess };

// One word's reading: where the word stands (its fable, the line as `where` counts them,
// the title being 0, and the word's place in the line from 1, counting the blank-separated
// pieces that clean to a word), the piece as it stands, the whole form in lower case with
// a "~" before each long vowel, the headword of the index record it is a form of (as the
// index writes it) and what it is there. Two analyses only where the sentence allows both;
// a word that does not inflect has one empty analysis.
struct Reading {
  int fable = 0;
  std::size_t line = 0;
  std::size_t word = 0;
  std::string text;
  std::string form;
  std::string headword;
  std::string enclitic;  // "que", "ne", "ve" or empty
  std::vector<Analysis> analyses;
  Sureness sureness = Sureness::Confirmed;
  std::size_t fileLine = 0;  // its line in the readings file; 0 where it was found by its place

  bool Proposed() const { return sureness != Sureness::Confirmed; }

  // The analyses as the file writes them, the enclitic after each: "abl. pl. + -que".
  std::vector<std::string> AnalysisTexts() const;
};

// One line of the readings file, decoded, read as a reading: false, `problem` saying what
// is wrong, for a line that is not one. The place's order is the caller's to judge.
bool ParseReadingLine(std::string_view line, Reading& reading, std::string& problem);

// The readings file read a line at a time: "7:1:3 TAB TEXT TAB FORM TAB HEADWORD TAB
// ANALYSIS [TAB ANALYSIS] [TAB ?likely|?guess]"; a line without the last field is confirmed. A line that is not so, or
// one that does not come after the one before it in text order, is a fault of the data: DataFileError naming its line.
class ReadingsReader {
 public:
  explicit ReadingsReader(const DataFile& file) : in_(file) {}
  bool Next(Reading& reading);
  // The line read last: the one at fault when Next throws.
  std::size_t LineNumber() const { return in_.LineNumber(); }
  // What is wrong with that line, when Next threw for its format; else empty.
  const std::string& Problem() const { return problem_; }

 private:
  LineReader in_;
  std::string problem_;
  int lastFable_ = 0;
  std::size_t lastLine_ = 0, lastWord_ = 0;
};

// Why a reading is or is not the reading of a word of the text.
enum class ReadingFit {
  Fits,
  OtherPlace,  // it stands at another place
  OtherText,   // its TEXT is not the piece as it stands
  OtherForm,   // its FORM's letters are not the word's
  NotListed,   // no record of its HEADWORD lists the word
};

// The one tie between a reading and a word of the text, for the box, `lookup --at`, the
// study aids and the check alike: the reading belongs to the word at `place`, the piece
// `piece` as it stands cleaning to `word`, when its place is that place, its text the
// piece, its form's letters the word's, and `headwordListsWord(reading.headword)` says
// that a record of that headword lists the word. Anything else is no reading.
ReadingFit FitOf(const Reading& reading, const TextPlace& place, std::string_view piece, std::string_view word,
                 const std::function<bool(std::string_view headword)>& headwordListsWord);

// The readings of a book, read from the file only where they are wanted: the file lists
// them in text order, so the readings of one fable, or of one place, are found by halving
// the file, and only their lines are read. Where each fable begins is kept in a table,
// built as fables are asked for and dropped when the file is replaced or its size or
// modification time changes; every question opens the file afresh. A line read is checked
// as ReadingsReader checks it, and faults the same way; the lines not read are not.
class BookReadings {
 public:
  explicit BookReadings(const DataFile& file);

  // The readings of the fable text that `folders` finds: the readings file in the folder
  // the fable text is read from, and never another folder's; nullopt when there is none.
  static std::optional<BookReadings> Beside(const DataFolders& folders);

  // The readings of fable `fable` in text order, each handed to `take` as it is read.
  void EachOfFable(int fable, const std::function<void(const Reading&)>& take) const;
  // The same gathered; none for a fable without them.
  std::vector<Reading> OfFable(int fable) const;
  // The reading of word `word` of line `line` of fable `fable`, or nullopt.
  std::optional<Reading> At(int fable, std::size_t line, std::size_t word) const;
  const DataFile& File() const { return file_; }

  // The file as last read, and where each fable's lines begin and end in it (the offsets
  // of their first line and of the line after their last).
  struct FableTable {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
    std::map<int, std::pair<std::uint64_t, std::uint64_t>> fables;
  };

 private:
  DataFile file_;
  std::shared_ptr<FableTable> table_;  // shared by copies: they read the same file
};

}  // namespace quorvix
