#pragma once

#include <optional>

#include "book/readings.h"
#include "lookup/lexicon_search.h"
#include "windows/reader_state.h"

namespace quorvix {

class ReaderWindow;

// Looks up the selection of the Latin text: through the clipboard into LookupWord,
// cleaned to the letters a-z, and every entry found listed in the lexicon box.
class WordLookup {
 public:
  WordLookup(ReaderWindow& window, ReaderVariables& vars, const LexiconSearch& search);

  void LookUpSelection();
  void LatinTextBox_KeyPress(int& keyAscii);

 private:
  ReaderWindow& window_;
  ReaderVariables& vars_;
  const LexiconSearch& search_;
  std::optional<BookReadings> readings_;  // the readings last used, with their table of fables
};

}  // namespace quorvix
