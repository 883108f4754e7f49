#pragma once

#include <cstddef>
#include <functional>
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

  // The records FindWord finds, without a bound, each handed to `take` in index order
  // with its entry: they are found and read a batch at a time, so that a lookup of any
  // number of records holds no more than a batch of them.
  void EachFound(std::string_view word, const std::function<void(FoundEntry&)>& take) const;

  const DataFolders& Folders() const { return folders_; }

 private:
  DataFolders folders_;
};

// The records a batch of EachFound holds at most.
inline constexpr std::size_t kRecordsABatch = 1 << 16;

// The first words of the lexicon's headings that clean to `word` (a-z), each once, in the
// order of the lexicon: at most `most`, as stored (decoded), and the count of the others.
// One pass over the file's blocks, in which only the lines whose first letter is the
// word's are decoded. Throws DataFileError as a channel does.
struct HeadingsNamed {
  std::vector<std::string> firstWords;
  std::size_t more = 0;
};
HeadingsNamed HeadingsWithFirstWord(const DataFile& lexicon, std::string_view word, std::size_t most);

}  // namespace quorvix
