#pragma once

// Study aids drawn from the book itself: a fable's vocabulary, where a word occurs,
// and the material of a printed handout. The three data files are read once per run,
// with the reader's own reading code, and searched in memory.

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "reading/data_folders.h"

namespace quorvix {

enum class VowelMarks { Circumflex, Macron };

// One word of the Latin text as a selection of it is looked up.
struct WordUse {
  std::size_t begin, end;    // its letters in the line: bytes [begin, end)
  std::vector<int> headwords;  // every headword the cleaned word reaches, index order, each once
};

struct BookLine {
  std::string text;  // as stored and shown
  std::vector<WordUse> words;
};

struct BookFable {
  int number = 0;
  std::vector<std::string> notes;  // lines with their long-vowel marks as stored
  // The first line of the Latin text is the fable's title; the lines after it are
  // numbered from 1, as a printed text numbers them.
  BookLine title;
  std::vector<BookLine> lines;
};

// The parts of a lexicon entry: its heading and what the entry says of it.
struct EntryParts {
  std::string heading, rest;
};

class StudyBook {
 public:
  // Reads the fable text, the headword index and the lexicon of `folders`; throws
  // DataFileError as the reader's own reading does.
  explicit StudyBook(const DataFolders& folders);

  const std::vector<BookFable>& fables() const { return fables_; }
  const BookFable& fable(int number) const { return fables_.at(number - 1); }

  // The headwords of which `cleanWord` is a listed form: the records whose forms line
  // holds "/cleanWord/", in index order, a headword named by two such records once.
  const std::vector<int>& HeadwordsOf(const std::string& cleanWord) const;
  const std::string& Headword(int id) const { return headwords_[id]; }
  std::size_t HeadwordCount() const { return headwords_.size(); }

  // The headword's lexicon entry as the reader shows it (the first lexicon line that
  // begins with the headword), its long vowels written as `marks` asks; nullopt when
  // the lexicon has no such line.
  std::optional<std::string> Entry(int id, VowelMarks marks = VowelMarks::Circumflex) const;
  // The entry split into heading and meaning; a headword without an entry is all heading.
  EntryParts Parts(int id, VowelMarks marks = VowelMarks::Circumflex) const;

  // How many words of the whole book reach the headword, and the first fable that uses it.
  std::size_t Count(int id) const { return counts_[id]; }
  int FirstFable(int id) const { return firstFable_[id]; }

 private:
  void readIndex(const DataFolders& folders);
  void readLexicon(const DataFolders& folders);
  void readFables(const DataFolders& folders);
  BookLine scanLine(std::string text, int fable);

  std::vector<BookFable> fables_;
  std::vector<std::string> headwords_;
  std::unordered_map<std::string, int> headwordIds_;
  std::unordered_map<std::string, std::vector<int>> formHeadwords_;
  std::vector<std::string> lexicon_;            // decoded lines, marks as stored
  mutable std::vector<std::optional<std::optional<std::size_t>>> entryLine_;  // per headword, found lazily
  std::vector<std::size_t> counts_;
  std::vector<int> firstFable_;
};

// The headwords of fable `number` in the order its text first uses them; with
// `newOnly`, only those that no earlier fable uses.
std::vector<int> FableVocabulary(const StudyBook& book, int number, bool newOnly);

// A fable's number from the command line, or nullopt when it is none of 1 to 31.
std::optional<int> ParseFableNumber(const std::string& text);

// The commands. Each takes the words after its name, prints to `out`, and returns the
// exit status; a usage fault goes to `usage`, which prints it and returns the status.
using UsageFault = std::function<int(const std::string&)>;
int VocabCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage);
int WhereCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage);

}  // namespace quorvix
