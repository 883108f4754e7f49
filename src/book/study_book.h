#pragma once

// The whole book in memory, for what needs all of it at once: a fable's vocabulary,
// where a word occurs, handouts and the checks. Read with the book's own readers.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "book/book_files.h"
#include "book/entry_format.h"
#include "book/readings.h"
#include "book/text_words.h"
#include "reading/data_folders.h"

namespace quorvix {

// The headwords of an index and the lexicon entries they reach.
class HeadwordTable {
 public:
  HeadwordTable(const std::vector<IndexRecord>& records, const std::vector<LexiconEntry>& lexicon);

  // The headwords of which `form` is a listed form: the records whose forms line holds
  // "/form/", in index order, a headword named by two such records once.
  const std::vector<int>& HeadwordsOf(std::string_view form) const;
  const std::string& Headword(int id) const { return records_[firstRecord_[id]].headword; }
  // The headword whose text is `headword`, as the index writes it, or nullopt.
  std::optional<int> IdOf(std::string_view headword) const;
  std::size_t Size() const { return firstRecord_.size(); }
  // The headword of the index's record `record` (counted from 0).
  int HeadwordOfRecord(std::size_t record) const { return recordHeadword_[record]; }
  // The first lexicon line that begins with the headword, or nullptr.
  const LexiconEntry* EntryOf(int id) const { return entry_[id] < 0 ? nullptr : &lexicon_[entry_[id]]; }

 private:
  void NumberHeadwords();
  void ListForms();
  void FindEntries();

  // A piece of a record's forms line, found by the hash of its text: no copy of the text
  // and no node per form, for an index of millions of forms.
  struct Listing {
    std::uint32_t hash, record, offset;  // the record, and where in its forms line the piece begins
  };
  struct Named {
    std::uint32_t hash;
    int id;
  };

  const std::vector<IndexRecord>& records_;
  const std::vector<LexiconEntry>& lexicon_;
  std::vector<std::uint32_t> firstRecord_;  // by headword: the first record that names it
  std::vector<int> recordHeadword_;
  std::vector<std::int32_t> entry_;  // by headword: its lexicon line's place, or -1
  std::vector<Listing> listings_;    // sorted by hash, then record and place
  std::vector<Named> ids_;           // sorted by hash, then id
  // The headwords of each form asked for, kept so that a reference to them stays valid.
  mutable std::mutex askedMutex_;
  mutable std::unordered_map<std::string, std::vector<int>> asked_;
};

// A line of the Latin text with its words, each with every headword it reaches and the
// ones the text means there: the headword of its reading when the book has one for it,
// and else every headword it reaches.
struct BookLine {
  std::string text;  // as stored and shown
  struct Word {
    std::size_t begin, end;      // its letters in the line: bytes [begin, end)
    std::vector<int> headwords;  // index order, each once
    std::vector<int> meant;
    const Reading* reading = nullptr;          // the word's reading, when it has one that belongs to it (FitOf)
    std::size_t pieceBegin = 0, pieceEnd = 0;  // the whole blank-separated piece
  };
  std::vector<Word> words;
};

struct BookFable {
  int number = 0;
  std::vector<std::string> notes;  // marks as stored
  BookLine title;                  // the first line of the Latin text
  std::vector<BookLine> lines;     // the lines after it, numbered from 1
};

class StudyBook {
 public:
  // Reads the fable text, the headword index and the lexicon of `folders`; throws
  // DataFileError as the reader's own reading does.
  explicit StudyBook(const DataFolders& folders);
  StudyBook(const StudyBook&) = delete;
  StudyBook& operator=(const StudyBook&) = delete;

  const std::vector<BookFable>& Fables() const { return fables_; }
  const BookFable& FableNumbered(int number) const { return fables_.at(number - 1); }
  const HeadwordTable& Headwords() const { return table_; }
  // The readings beside the fable text, or nullptr for a book without them.
  const BookReadings* Readings() const { return readings_ ? &*readings_ : nullptr; }

  // How many words of the whole book mean the headword, and the first fable that does.
  std::size_t Count(int id) const { return counts_[id]; }
  int FirstFable(int id) const { return firstFable_[id]; }

 private:
  BookLine ScanLine(std::string text);
  // Gives each word of the fable the reading that belongs to it, then what it means.
  void TakeReadings(BookFable& fable);

  std::optional<BookReadings> readings_;
  std::deque<Reading> kept_;  // the readings that belong to a word, and no others
  std::vector<IndexRecord> records_;
  std::vector<LexiconEntry> lexicon_;
  HeadwordTable table_;
  std::vector<BookFable> fables_;
  std::vector<std::size_t> counts_;
  std::vector<int> firstFable_;
};

// The headwords that fable `number` means, in the order its text first means them; with
// `newOnly`, only those that no earlier fable means.
std::vector<int> FableVocabulary(const StudyBook& book, int number, bool newOnly);

// The line as stored, each word that has a reading written with the long vowels of its form
// as `marks` asks, in the case the text gives its letters ("Lupō ōs"); the rest as it stands.
std::string LineWithLongVowels(const BookLine& line, VowelMarks marks);

}  // namespace quorvix
