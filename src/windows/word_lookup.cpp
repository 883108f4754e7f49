#include "windows/word_lookup.h"

#include "inflection/annotated_lookup.h"
#include "lookup/clean_word.h"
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
  window_.LexBox->SetText(FindWordWithAnalyses(search_, vars_.LookupWord));
}

void WordLookup::LatinTextBox_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;  // no line break is ever typed into the fable
  LookUpSelection();
}

}  // namespace quorvix
