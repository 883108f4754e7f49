#include "windows/caption_procedures.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "captions/caption_texts.h"
#include "windows/compendia_window.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"
#include "windows/title_window.h"

namespace quorvix {

CaptionTexts::CaptionTexts(std::function<TitleWindow&()> title, ReaderWindow& reader, SharedState& shared)
    : title_(std::move(title)), reader_(reader), shared_(shared) {}

void CaptionTexts::SetLatinCaptions() { SetCaptions(Language::Latin); }

void CaptionTexts::SetEnglishCaptions() { SetCaptions(Language::English); }

void CaptionTexts::SetCaptions(Language language) {
  const CaptionSet& c = CaptionsFor(language);
  auto text = [](const char* s) { return QString::fromUtf8(s); };

  // The first touch of the title window makes it and runs its load handler, which
  // sets Language; the value set at the end of this procedure is the one that holds.
  title_().Line1->setText(text(c.line1));
  TitleWindow& title = title_();
  title.Line2->setText(text(c.line2));
  title.Line3->setText(text(c.line3));
  title.Line4->setText(text(c.line4));
  title.QuitButton->setText(text(c.quitButton));
  title.ContinueButton->setText(text(c.continueButton));

  reader_.NoteButton->setText(text(NoteButtonCaption(language, shared_.ViewMode)));
  reader_.ChooseFab->setText(text(c.chooseFab));
  reader_.ChooseAux->setText(text(c.chooseAux));
  reader_.ChooseAbbr->setText(text(c.chooseAbbr));
  reader_.ChooseExit->setText(text(c.chooseExit));

  title.Picture1->setAccessibleName(text(c.pictureName));
  reader_.LatinTextBox->setAccessibleName(text(c.latinTextBoxName));
  reader_.NoteBox->setAccessibleName(text(c.noteBoxName));
  reader_.LexBox->setAccessibleName(text(c.lexBoxName));
  reader_.ForButton->setAccessibleName(text(c.forButtonName));
  reader_.RevButton->setAccessibleName(text(c.revButtonName));

  shared_.Language = language;
  // An open explanation follows the captions; a closed one is written when it opens.
  if (reader_.Compendia() && reader_.Compendia()->isVisible())
    reader_.ShowCompendia(c.compendiaTitle, CompendiaText(language), false);
}

void CaptionTexts::LanguageKey(int keyCode, int /*shift*/) {
  if (keyCode != KEY_F5) return;
  if (shared_.Language == Language::Latin)
    SetEnglishCaptions();
  else
    SetLatinCaptions();
}

}  // namespace quorvix
