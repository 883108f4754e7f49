#pragma once

// The book's data files read as values: the records of the headword index, the entries
// of the lexicon and the fables of the fable text. Each file has one reader here; the
// window's search, the study aids and the checks all read through them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/data_folders.h"
#include "reading/line_reader.h"

namespace quorvix {

// One record of the headword index: its headword, the exact start of a lexicon line,
// and its forms line, "/lupus/lupi/"; `lineNumber` is the headword's line.
struct IndexRecord {
  std::string headword;
  std::string forms;
  std::size_t lineNumber = 0;
};

// The forms a forms line lists: the pieces between two neighbouring "/", so that a word
// is listed exactly where "/word/" occurs in the line.
std::vector<std::string_view> ListedForms(std::string_view forms);

// Where the heading of a lexicon line ends: at its first dash between blanks (" — ",
// " – " or " - "), or at the end of a line that has none. `dashLength` is the dash's
// length with its blanks, 0 when there is none.
std::size_t HeadingEnd(std::string_view line, std::size_t* dashLength = nullptr);

// One lexicon line, as stored: long-vowel marks as "~". Its heading is what the line
// says before its dash, its gloss what follows it.
struct LexiconEntry {
  std::string line;
  std::size_t lineNumber = 0;

  std::string_view Heading() const;
  std::string_view Gloss() const;
};

// The headword index read a record at a time. Throws DataFileError as a channel does,
// and when the file ends after a headword without its line of forms.
class IndexReader {
 public:
  explicit IndexReader(const DataFile& file) : in_(file) {}
  // Reads the next record into `record`; false once the file is read.
  bool Next(IndexRecord& record);

 private:
  LineReader in_;
};

// The lexicon read an entry at a time.
class LexiconReader {
 public:
  explicit LexiconReader(const DataFile& file) : in_(file) {}
  bool Next(LexiconEntry& entry);

 private:
  LineReader in_;
};

std::vector<IndexRecord> ReadIndex(const DataFile& file);
std::vector<LexiconEntry> ReadLexicon(const DataFile& file);

// Finds, for each of a set of headwords, the first line that begins with it, offered the
// lines in file order. The headwords are kept sorted, each with the longest other
// headword that begins it, so one line is matched against all of them in a binary
// search and a walk along that chain: the cost grows with the lines and the headwords,
// never with their product.
class FirstLineFinder {
 public:
  explicit FirstLineFinder(const std::vector<std::string>& headwords);

  // Offers the next line; returns false once every headword has its line. The
  // headwords (their places in the list given) that this line is the first for are
  // added to `resolved`.
  bool Offer(std::string_view line, std::size_t lineNumber, std::vector<std::size_t>* resolved = nullptr);
  bool Done() const { return left_ == 0; }
  // For each headword given, the number of the line found (counting lines as offered
  // from 1), or nullopt.
  const std::vector<std::optional<std::size_t>>& Found() const { return found_; }

 private:
  std::vector<std::string> keys_;                 // distinct headwords, sorted
  std::vector<std::ptrdiff_t> parent_;            // the longest key that begins each, or -1
  std::vector<std::vector<std::size_t>> wanted_;  // the headwords given, by key
  std::vector<bool> resolved_;
  std::vector<std::optional<std::size_t>> found_;
  std::size_t left_ = 0;
};

// A fable as the fable text gives it: its notes with their marks as stored, its title
// (the first line of its Latin text) and the lines after it, numbered from 1.
struct Fable {
  int number = 0;
  std::vector<std::string> notes;
  std::string title;
  std::vector<std::string> lines;
};

// Every fable of the fable text, through the reader's own fable reading.
std::vector<Fable> ReadFables(const DataFolders& folders);

}  // namespace quorvix
