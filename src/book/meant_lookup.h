#pragma once

// A lookup of a word of the Latin text, led by the reading the book records for it there.
#include <cstddef>
#include <optional>
#include <string_view>

#include "book/lookup_result.h"
#include "book/text_words.h"
#include "lookup/lexicon_search.h"

namespace quorvix {

// The lookup of `word` (letters a-z) as the lexicon box lists it: the entries in index
// order, each with its analyses, at most `maxEntries` of them. When `place` is given, the
// book beside the fable text the search's folders find has readings, and the reading there is one of this word whose
// record the index lists it under, that record's entry leads, marked as meant, with the
// meant analysis alone, and is not listed again. Otherwise the lookup is the plain one.
LookupResult LookUpWordAt(const LexiconSearch& search, std::string_view word, const std::optional<TextPlace>& place,
                          std::size_t maxEntries);

}  // namespace quorvix
