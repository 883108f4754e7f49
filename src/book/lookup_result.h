#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "book/book_files.h"
#include "inflection/word_forms.h"

namespace quorvix {

// One matching record of a lookup: the record's headword and line, the lexicon entry it
// reaches (none when no lexicon line begins with it), and once read, what the word
// looked up is under the entry's heading. The entry meant at the place of the text
// looked up is marked `meant`; its readings are then the one reading meant there.
struct FoundEntry {
  std::string headword;
  std::size_t indexLine = 0;
  std::optional<LexiconEntry> entry;
  std::vector<FormReading> readings;
  bool meant = false;
  bool proposed = false;  // the entry meant is a proposal, not yet confirmed
};

// What one lookup found: the matching records in index order. A lookup that gathers
// at most a number of entries keeps the records up to the last one gathered and counts
// in `more` the entries it left out.
struct LookupResult {
  std::string word;  // as looked up: letters a-z
  std::vector<FoundEntry> entries;
  std::size_t more = 0;
};

}  // namespace quorvix
