#include "lookup/meant_lookup.h"

#include <string>

#include "book/entry_format.h"
#include "book/readings.h"
#include "reading/clean_word.h"

namespace quorvix {

LookupResult LookUpWordAt(const LexiconSearch& search, std::string_view word, const BookReadings* readings,
                          const std::optional<TextPlace>& place, std::size_t maxEntries) {
  const Reading* meant = readings != nullptr && place ? readings->At(place->fable, place->line, place->word) : nullptr;
  // A reading recorded for another text than the one shown (the fable file changed and its
  // readings did not) is of another word: it leads nothing.
  if (meant != nullptr && CleanedWord(meant->text) != word) meant = nullptr;
  LookupResult result = search.FindWord(
      word, maxEntries, meant != nullptr ? std::optional<std::string_view>(meant->headword) : std::nullopt);
  ReadForms(result);
  if (meant != nullptr)
    LeadWithMeant(result, meant->headword, FormReading{meant->form, meant->enclitic, meant->analyses},
                  meant->Proposed());
  return result;
}

}  // namespace quorvix
