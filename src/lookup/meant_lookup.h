#pragma once

// A lookup of a word of the Latin text, led by the reading the book records for it there.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "book/lookup_result.h"
#include "book/readings.h"
#include "book/text_words.h"
#include "lookup/lexicon_search.h"

namespace quorvix {

// A word of the Latin text where it stands: its place, and its blank-separated piece as
// the line holds it, punctuation and all.
struct PlacedWord {
  TextPlace place;
  std::string piece;
};

// The lookup of `word` (letters a-z) as the lexicon box lists it: the entries in index
// order, each with its analyses, at most `maxEntries` of them. When `readings` (the book's,
// or null) hold a reading at the place of `at` that belongs to that word (FitOf), that
// record's entry leads, marked as meant, with the meant analysis alone, and is not listed
// again; otherwise the lookup is the plain one.
LookupResult LookUpWordAt(const LexiconSearch& search, std::string_view word, const BookReadings* readings,
                          const std::optional<PlacedWord>& at, std::size_t maxEntries);

// The piece of line `line` that is its word `word` (from 1, as WordsOfLine counts), or nullopt.
std::optional<std::string> PieceOfLine(std::string_view line, std::size_t word);

}  // namespace quorvix
