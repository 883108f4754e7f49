#pragma once

#include <string>

#include "captions/caption_texts.h"

namespace quorvix {

// What every window shares for the whole run.
struct SharedState {
  int Language = LatinLanguage;
  int ViewMode = 1;  // 1: the Latin text is on show; 0: the notes are
};

// The reader window's own variables (the line buffer lives with the fable file).
struct ReaderVariables {
  int CurrentFable = 0;
  std::string LookupWord;
};

}  // namespace quorvix
