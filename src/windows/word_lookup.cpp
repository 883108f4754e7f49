#include "windows/word_lookup.h"

#include <utility>

#include "book/entry_format.h"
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
  // The search leaves LookupWord wrapped in "/", as the design's FindWord does.
  const std::string word = vars_.LookupWord;
  vars_.LookupWord = "/" + word + "/";
  LookupResult found = search_.FindWord(word, kMaxListedEntries);
  ReadForms(found);
  window_.LexBox->SetText(BoxText(found));
}

void WordLookup::LatinTextBox_KeyPress(int& keyAscii) {
  if (keyAscii != KEY_RETURN) return;
  keyAscii = 0;  // no line break is ever typed into the fable
  LookUpSelection();
}

}  // namespace quorvix
