#pragma once

#include <functional>

#include "reading/fable_text.h"
#include "windows/reader_state.h"

namespace quorvix {

class ReaderWindow;
class TextBox;

// The reader's start and its moves through the fables: what is read, when, and which
// box is on show. The box on show is hidden while it is refilled.
class FableNavigation {
 public:
  FableNavigation(ReaderWindow& window, SharedState& shared, ReaderVariables& vars, FableText& fableText);

  // Steps of start-up that belong to other windows: the captions of the current
  // language, and showing the title window at the end.
  std::function<void()> applyCaptions;
  std::function<void()> showTitle;

  void LoadReader();
  void ToggleNotes();
  void NextFable();
  void PreviousFable();
  void ChooseFable();

  void ReadNotes();
  void ReadFableText();
  void SeekFable();

 private:
  void HideBoxOnShow();
  void RefillBox(TextBox* box, bool onShow, const std::function<std::string()>& read);

  ReaderWindow& window_;
  SharedState& shared_;
  ReaderVariables& vars_;
  FableText& fableText_;
};

}  // namespace quorvix
