#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reading/data_folders.h"

namespace quorvix {

// Finds the lexicon entries of every headword of which a word is a form. Nothing is
// kept between searches: each one reads the headword index and the lexicon afresh.
class LexiconSearch {
 public:
  explicit LexiconSearch(DataFolders folders);

  // Expects `lookupWord` to be a non-empty string of the letters a-z; leaves it wrapped
  // in "/". Returns the lexicon box text: one entry per matching record, each followed
  // by CR LF, in index order.
  std::string FindWord(std::string& lookupWord) const;
  // The same, gathering at most `maxEntries` entries; `more` counts the rest, so that a
  // box that lists only the first few never holds them all.
  std::string FindWord(std::string& lookupWord, std::size_t maxEntries, std::size_t& more) const;
  // FindWord of many words at once (each a non-empty string of a-z, not wrapped), from
  // one reading of each file: the box text of each word, in their order.
  std::vector<std::string> FindWords(const std::vector<std::string>& words) const;

  // Appends to `lexText` the first lexicon line that begins with `headword`, its marks
  // turned into circumflexed vowels, and CR LF; appends nothing when there is none.
  // Returns whether a line was found.
  bool LookUpHeadword(std::string headword, std::string& lexText) const;

  // The first lexicon line that begins with `headword`, as stored, and its number.
  struct Entry {
    std::size_t lineNumber;
    std::string line;
  };
  std::optional<Entry> FirstEntry(const std::string& headword) const;
  // FirstEntry of each headword, from one reading of the lexicon.
  std::vector<std::optional<Entry>> FirstEntries(const std::vector<std::string>& headwords) const;

 private:
  DataFolders folders_;
};

}  // namespace quorvix
