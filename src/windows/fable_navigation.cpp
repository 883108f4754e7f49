#include "windows/fable_navigation.h"

#include <QPushButton>

#include "captions/caption_texts.h"
#include "reading/reply_number.h"
#include "windows/platform.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"

namespace quorvix {

FableNavigation::FableNavigation(ReaderWindow& window, SharedState& shared, ReaderVariables& vars, FableText& fableText)
    : window_(window), shared_(shared), vars_(vars), fableText_(fableText) {}

void FableNavigation::LoadReader() {
  shared_.ViewMode = ViewMode::LatinText;
  if (applyCaptions) applyCaptions();
  fableText_.OpenFableText();
  // The book's length, and any fault of its form, are known before its first fable shows.
  fableText_.CountFables();
  vars_.CurrentFable = 0;
  ReadNotes();
  ReadFableText();
  window_.setVisible(false);
  if (showTitle) showTitle();
}

void FableNavigation::HideBoxOnShow() {
  if (shared_.ViewMode == ViewMode::LatinText) window_.LatinTextBox->setVisible(false);
  if (shared_.ViewMode == ViewMode::Notes) window_.NoteBox->setVisible(false);
}

void FableNavigation::RefillBox(TextBox* box, bool onShow, const std::function<std::string()>& read) {
  box->SetText("");
  if (onShow) box->setVisible(false);
  box->SetText(read());
  if (onShow) box->setVisible(true);
}

void FableNavigation::ReadNotes() {
  RefillBox(window_.NoteBox, shared_.ViewMode == ViewMode::Notes,
            [this] { return fableText_.ReadNotesSection(vars_.CurrentFable + 1); });
}

void FableNavigation::ReadFableText() {
  RefillBox(window_.LatinTextBox, shared_.ViewMode == ViewMode::LatinText,
            [this] { return fableText_.ReadLatinSection(vars_.CurrentFable + 1); });
  vars_.CurrentFable += 1;
  window_.SetCaption(FableCaption(vars_.CurrentFable));
}

void FableNavigation::SeekFable() { fableText_.SeekFable(vars_.CurrentFable); }

void FableNavigation::NextFable() {
  if (vars_.CurrentFable >= fableText_.CountFables()) return;
  HideBoxOnShow();
  ReadNotes();
  ReadFableText();
}

void FableNavigation::PreviousFable() {
  // A file shortened since leaves no fable before this one to go back to.
  if (vars_.CurrentFable <= 1 || vars_.CurrentFable - 1 > fableText_.CountFables()) return;
  HideBoxOnShow();
  vars_.CurrentFable -= 2;
  SeekFable();
  ReadNotes();
  ReadFableText();
}

void FableNavigation::ChooseFable() {
  std::string reply = InputBox(&window_, FablePrompt(shared_.Language, fableText_.CountFables()));
  // Counted again: the file may have changed while the box was open.
  int n = FableNumberFromReply(reply, fableText_.CountFables());
  if (n == 0) return;
  vars_.CurrentFable = n - 1;
  HideBoxOnShow();
  SeekFable();
  ReadNotes();
  ReadFableText();
}

void FableNavigation::ToggleNotes() {
  if (shared_.ViewMode == ViewMode::LatinText) {
    shared_.ViewMode = ViewMode::Notes;
    window_.LatinTextBox->setVisible(false);
    window_.NoteBox->setVisible(true);
  } else {
    shared_.ViewMode = ViewMode::LatinText;
    window_.NoteBox->setVisible(false);
    window_.LatinTextBox->setVisible(true);
  }
  window_.NoteButton->setText(QString::fromUtf8(NoteButtonCaption(shared_.Language, shared_.ViewMode)));
}

}  // namespace quorvix
