#pragma once

// A lookup of a word of the Latin text, led by the reading the book records for it there.
#include <cstddef>
#include <optional>
#include <string_view>

#include "book/lookup_result.h"
#include "book/readings.h"
#include "book/text_words.h"
#include "lookup/lexicon_search.h"

namespace quorvix {

// The lookup of `word` (letters a-z) as the lexicon box lists it: the entries in index
// order, each with its analyses, at most `maxEntries` of them. When `readings` (the book's,
// or null) hold a reading at `place` of this word, that record's entry leads, marked as
// meant, with the meant analysis alone, and is not listed again; otherwise the lookup is the
// plain one.
LookupResult LookUpWordAt(const LexiconSearch& search, std::string_view word, const BookReadings* readings,
                          const std::optional<TextPlace>& place, std::size_t maxEntries);

}  // namespace quorvix
