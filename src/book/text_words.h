#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

// One word of a line of the Latin text: a run of non-blank characters, looked up as a
// selection of it would be (`word`, what CleanWord keeps of it); [begin, end) are the
// bytes from its first letter to its last, [pieceBegin, pieceEnd) the whole run. A run
// that cleans to nothing is no word.
struct TextWord {
  std::size_t begin = 0, end = 0;
  std::string word;
  std::size_t pieceBegin = 0, pieceEnd = 0;
};
std::vector<TextWord> WordsOfLine(std::string_view line);

// Which word of `line` (counted from 1, as WordsOfLine counts them) a selection of the
// bytes [from, to) is whole: the selection, cleaned, equals the cleaned run of non-blank
// characters where it begins (its first non-blank byte). A word with or without its
// punctuation qualifies; part of a word, two words, or blanks and punctuation alone do not.
std::optional<std::size_t> WholeWordAt(std::string_view line, std::size_t from, std::size_t to);

// A fable's number as a command takes it: decimal digits, leading zeros allowed ("007"),
// from 1 to 32767, the most a book holds; whether the book has that fable is for the caller
// to say. `notANumber` tells a text that is no number (a character other than a
// digit, or digits that run on past any fable's number) from one out of range.
std::optional<int> ParseFableNumber(std::string_view text, bool* notANumber = nullptr);

// A word of the Latin text: its fable (from 1), its line (the title 0, then the lines after
// it from 1) and its place in the line from 1, counting the blank-separated pieces that
// clean to a word.
struct TextPlace {
  int fable = 0;
  std::size_t line = 0;
  std::size_t word = 0;
};

// A place written "N:LINE:WORD", as the readings and `lookup --at` write it: three decimal
// numbers of at most six digits, N a fable (1-32767), WORD from 1; nullopt for anything else.
std::optional<TextPlace> ParseTextPlace(std::string_view text);

}  // namespace quorvix
