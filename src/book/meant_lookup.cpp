#include "book/meant_lookup.h"

#include <string>

#include "book/entry_format.h"
#include "book/readings.h"
#include "lookup/clean_word.h"

namespace quorvix {

LookupResult LookUpWordAt(const LexiconSearch& search, std::string_view word, const std::optional<TextPlace>& place,
                          std::size_t maxEntries) {
  std::optional<Reading> meant;
  if (place) {
    if (std::optional<BookReadings> readings = BookReadings::Beside(search.Folders())) {
      // A reading recorded for another text than the one shown (the fable file changed
      // and its readings did not) is of another word: it leads nothing.
      const Reading* at = readings->At(place->fable, place->line, place->word);
      if (at != nullptr && CleanedWord(at->text) == word) meant = *at;
    }
  }
  LookupResult result =
      search.FindWord(word, maxEntries, meant ? std::optional<std::string_view>(meant->headword) : std::nullopt);
  ReadForms(result);
  if (meant) LeadWithMeant(result, meant->headword, FormReading{meant->form, meant->enclitic, meant->analyses});
  return result;
}

}  // namespace quorvix
