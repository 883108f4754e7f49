#pragma once

// The readings of the book's words: for each word of the Latin text, the reading it has in
// its sentence, as the author chose it. They are kept in one more data file beside the
// fable text and belong to it alone; a book without them has none.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  std::size_t fileLine = 0;  // its line in the readings file

  bool Proposed() const { return sureness != Sureness::Confirmed; }

  // The analyses as the file writes them, the enclitic after each: "abl. pl. + -que".
  std::vector<std::string> AnalysisTexts() const;
};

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

// The readings of a whole book, by fable.
class BookReadings {
 public:
  // Reads the whole file; throws DataFileError as ReadingsReader does.
  explicit BookReadings(const DataFile& file);

  // The readings of the fable text that `folders` finds: the readings file in the folder
  // the fable text is read from, and never another folder's; nullopt when there is none.
  static std::optional<BookReadings> Beside(const DataFolders& folders);

  // The readings of fable `fable` (1-31) in text order; none for a fable without them.
  const std::vector<Reading>& OfFable(int fable) const;
  // The reading of word `word` of line `line` of fable `fable`, or nullptr.
  const Reading* At(int fable, std::size_t line, std::size_t word) const;
  const DataFile& File() const { return file_; }

 private:
  DataFile file_;
  std::vector<std::vector<Reading>> fables_;  // by fable number - 1
};

}  // namespace quorvix
