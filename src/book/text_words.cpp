#include "book/text_words.h"

#include "reading/clean_word.h"
#include "reading/fable_text.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::vector<TextWord> WordsOfLine(std::string_view line) {
  std::vector<TextWord> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    TextWord w{start, i, CleanedWord(line.substr(start, i - start)), start, i};
    if (w.word.empty()) continue;
    while (!IsLetter(line[w.begin])) ++w.begin;
    while (!IsLetter(line[w.end - 1])) --w.end;
    words.push_back(std::move(w));
  }
  return words;
}

std::optional<std::size_t> WholeWordAt(std::string_view line, std::size_t from, std::size_t to) {
  if (from >= to || to > line.size()) return std::nullopt;
  std::size_t first = from;
  while (first < to && IsBlank(line[first])) ++first;
  if (first == to) return std::nullopt;
  std::vector<TextWord> words = WordsOfLine(line);
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (first < words[k].pieceBegin || first >= words[k].pieceEnd) continue;
    if (CleanedWord(line.substr(from, to - from)) != words[k].word) return std::nullopt;
    return k + 1;
  }
  return std::nullopt;
}

std::optional<int> ParseFableNumber(std::string_view text, bool* notANumber) {
  int n = 0;
  bool number = true;
  for (char c : text) {
    if (c < '0' || c > '9' || n > kMaxFableCount) {
      number = false;
      break;
    }
    n = n * 10 + (c - '0');
  }
  if (notANumber != nullptr) *notANumber = !number;
  if (!number || n < 1 || n > kMaxFableCount) return std::nullopt;
  return n;
}

std::optional<TextPlace> ParseTextPlace(std::string_view text) {
  std::size_t numbers[3] = {};
  std::size_t from = 0;
  for (std::size_t& n : numbers) {
    std::size_t end = &n == &numbers[2] ? text.size() : text.find(':', from);
    if (end == std::string_view::npos || end == from || end - from > 6) return std::nullopt;
    for (char c : text.substr(from, end - from)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    from = end + 1;
  }
  if (numbers[0] < 1 || numbers[0] > static_cast<std::size_t>(kMaxFableCount) || numbers[2] < 1) return std::nullopt;
  return TextPlace{static_cast<int>(numbers[0]), numbers[1], numbers[2]};
}

}  // namespace quorvix
