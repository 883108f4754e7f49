#pragma once

#include <functional>

#include "windows/reader_state.h"

namespace quorvix {

class ReaderWindow;
class TitleWindow;

// The virtual-key code of F5, the key that swaps the interface language.
inline constexpr int KEY_F5 = 116;

// The caption procedures: each writes one language's captions into both windows, the
// title window first, and records the language last.
class CaptionTexts {
 public:
  // `title` reaches the title window, making it on first use.
  CaptionTexts(std::function<TitleWindow&()> title, ReaderWindow& reader, SharedState& shared);

  void SetLatinCaptions();
  void SetEnglishCaptions();

  // Key-down handler of both windows; the shift state is not read.
  void LanguageKey(int keyCode, int shift);

 private:
  void SetCaptions(Language language);

  std::function<TitleWindow&()> title_;
  ReaderWindow& reader_;
  SharedState& shared_;
};

}  // namespace quorvix
