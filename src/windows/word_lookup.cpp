#include "windows/word_lookup.h"

#include <utility>

#include "inflection/annotated_lookup.h"
#include "lookup/clean_word.h"
#include "reading/shown_text.h"
#include "windows/platform.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"

namespace quorvix {

WordLookup::WordLookup(ReaderWindow& window, ReaderVariables& vars, const LexiconSearch& search)
    : window_(window), vars_(vars), search_(search) {}

void WordLookup::LookUpSelection() {
  Clipboard::SetText(window_.LatinTextBox->SelText());
  vars_.LookupWord = Clipboard::GetText();
  CleanWord(vars_.LookupWord);
  if (vars_.LookupWord.empty()) return;
  // A lookup lists no more than a box can lay out at once, with a line saying what is left out.
  // Only the entries the box lists are analysed: one lookup may match far more records.
  const std::string word = vars_.LookupWord;
  std::size_t more = 0;
  std::string first = search_.FindWord(vars_.LookupWord, kMaxListedEntries, more);
  window_.LexBox->SetText(AnnotateBoxText(ListedEntries(std::move(first), more), word));
}

void WordLookup::LatinTextBox_KeyPress(int& keyAscii) {
  if (keyAscii != KEY_RETURN) return;
  keyAscii = 0;  // no line break is ever typed into the fable
  LookUpSelection();
}

}  // namespace quorvix
