#include "windows/word_lookup.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "book/entry_format.h"
#include "book/text_words.h"
#include "lookup/meant_lookup.h"
#include "reading/clean_word.h"
#include "reading/shown_text.h"
#include "windows/platform.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"

namespace quorvix {

namespace {

// The place of the fable's text that the selection is one whole word of, while the box
// holds the text as it was read: none once the user has typed into it, or for part of a
// word, two words, or a selection that runs over a line break.
std::optional<PlacedWord> SelectedPlace(const TextBox& box, int fable) {
  if (fable < 1 || box.document()->isModified()) return std::nullopt;
  QTextCursor cursor = box.textCursor();
  if (!cursor.hasSelection()) return std::nullopt;
  QTextBlock block = box.document()->findBlock(cursor.selectionStart());
  int from = cursor.selectionStart() - block.position();
  int to = cursor.selectionEnd() - block.position();
  // The line as read, characters the box shows otherwise included: places are the file's.
  const QString text = box.LineAsSet(block);
  if (to > text.size()) return std::nullopt;
  // The core counts in the bytes of the line as read.
  std::size_t fromByte = static_cast<std::size_t>(text.left(from).toUtf8().size());
  std::size_t toByte = static_cast<std::size_t>(text.left(to).toUtf8().size());
  const std::string line = text.toStdString();
  std::optional<std::size_t> word = WholeWordAt(line, fromByte, toByte);
  if (!word) return std::nullopt;
  std::optional<std::string> piece = PieceOfLine(line, *word);
  if (!piece) return std::nullopt;
  return PlacedWord{TextPlace{fable, static_cast<std::size_t>(block.blockNumber()), *word}, std::move(*piece)};
}

}  // namespace

WordLookup::WordLookup(ReaderWindow& window, ReaderVariables& vars, const LexiconSearch& search)
    : window_(window), vars_(vars), search_(search) {}

void WordLookup::LookUpSelection() {
  Clipboard::SetText(window_.LatinTextBox->SelText());
  vars_.LookupWord = Clipboard::GetText();
  CleanWord(vars_.LookupWord);
  if (vars_.LookupWord.empty()) return;
  // A lookup lists no more than a box can lay out at once, with a line saying what is left out.
  // Only the entries the box lists are analysed: one lookup may match far more records.
  // The entry meant at the selection leads when the book records it.
  // The search leaves LookupWord wrapped in "/", as the design's FindWord does.
  const std::string word = vars_.LookupWord;
  vars_.LookupWord = "/" + word + "/";
  // Only the text on show is looked up, so its fable is the one last read.
  std::optional<PlacedWord> place = SelectedPlace(*window_.LatinTextBox, vars_.CurrentFable);
  // The readings are read afresh, as the index and the lexicon are, and only for a whole
  // word: the one reading at its place. Where the fables begin in the file is kept from one
  // lookup to the next while the file stays the same.
  const BookReadings* readings = nullptr;
  if (place) {
    std::optional<BookReadings> beside = BookReadings::Beside(search_.Folders());
    if (!beside)
      readings_.reset();
    else if (!readings_ || readings_->File().Path() != beside->File().Path())
      readings_ = std::move(beside);
    readings = readings_ ? &*readings_ : nullptr;
  }
  window_.LexBox->SetText(BoxText(LookUpWordAt(search_, word, readings, place, kMaxListedEntries)));
}

void WordLookup::LatinTextBox_KeyPress(int& keyAscii) {
  if (keyAscii != KEY_RETURN) return;
  keyAscii = 0;  // no line break is ever typed into the fable
  LookUpSelection();
}

}  // namespace quorvix
