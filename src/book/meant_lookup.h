#pragma once

// A lookup of a word of the Latin text, led by the reading the book records for it there.
#include <cstddef>
#include <optional>
#include <string_view>

#include "book/lookup_result.h"
#include "lookup/lexicon_search.h"

namespace quorvix {

// A word of the Latin text: its fable (1-31), its line (the title 0, then the lines after
// it from 1) and its place in the line from 1, counting the blank-separated pieces that
// clean to a word.
struct TextPlace {
  int fable = 0;
  std::size_t line = 0;
  std::size_t word = 0;
};

// The lookup of `word` (letters a-z) as the lexicon box lists it: the entries in index
// order, each with its analyses, at most `maxEntries` of them. When `place` is given, the
// book beside the fable text the search's folders find has readings, and the reading there is one of this word whose
// record the index lists it under, that record's entry leads, marked as meant, with the
// meant analysis alone, and is not listed again. Otherwise the lookup is the plain one.
LookupResult LookUpWordAt(const LexiconSearch& search, std::string_view word, const std::optional<TextPlace>& place,
                          std::size_t maxEntries);

}  // namespace quorvix
