#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/lookup_result.h"
#include "reading/data_folders.h"

namespace quorvix {

// Finds the lexicon entries of every headword of which a word is a form. Nothing is
// kept between searches: each one reads the headword index and the lexicon afresh, the
// index in large blocks where it can, and else through the index's own reader.
class LexiconSearch {
 public:
  explicit LexiconSearch(DataFolders folders);

  // The records whose forms line lists `word` (a non-empty string of the letters a-z),
  // in index order, each with the first lexicon line that begins with its headword. At
  // most `maxEntries` entries are gathered; the rest are only counted, so that a box
  // that lists only the first few never holds them all. The first record of `alsoGather`
  // (a headword line as stored) is gathered past that bound too, so that the entry a
  // box leads with is never one left out.
  LookupResult FindWord(std::string_view word, std::size_t maxEntries = std::numeric_limits<std::size_t>::max(),
                        std::optional<std::string_view> alsoGather = std::nullopt) const;

  const DataFolders& Folders() const { return folders_; }

 private:
  DataFolders folders_;
};

}  // namespace quorvix
