#include "lookup/meant_lookup.h"

#include <algorithm>
#include <string>

#include "book/entry_format.h"
#include "book/readings.h"
#include "reading/clean_word.h"

namespace quorvix {

LookupResult LookUpWordAt(const LexiconSearch& search, std::string_view word, const BookReadings* readings,
                          const std::optional<PlacedWord>& at, std::size_t maxEntries) {
  std::optional<Reading> meant;
  if (readings != nullptr && at) meant = readings->At(at->place.fable, at->place.line, at->place.word);
  LookupResult result =
      search.FindWord(word, maxEntries, meant ? std::optional<std::string_view>(meant->headword) : std::nullopt);
  ReadForms(result);
  // The records found are those that list the word; the one entry the bound may leave
  // out is the reading's, and the search gathers that one past it.
  if (meant && FitOf(*meant, at->place, at->piece, word, [&](std::string_view headword) {
                 return std::any_of(result.entries.begin(), result.entries.end(),
                                    [&](const FoundEntry& f) { return f.headword == headword; });
               }) == ReadingFit::Fits)
    LeadWithMeant(result, meant->headword, FormReading{meant->form, meant->enclitic, meant->analyses},
                  meant->Proposed());
  return result;
}

std::optional<std::string> PieceOfLine(std::string_view line, std::size_t word) {
  std::vector<TextWord> words = WordsOfLine(line);
  if (word < 1 || word > words.size()) return std::nullopt;
  const TextWord& w = words[word - 1];
  return std::string(line.substr(w.pieceBegin, w.pieceEnd - w.pieceBegin));
}

}  // namespace quorvix
