#pragma once

#include <string>

#include "captions/caption_texts.h"

namespace quorvix {

// What every window shares for the whole run. The members bear the names of what
// they hold, so their types are named in full.
struct SharedState {
  quorvix::Language Language = quorvix::Language::Latin;
  quorvix::ViewMode ViewMode = quorvix::ViewMode::LatinText;
};

// The reader window's own variables (the line buffer lives with the fable file).
struct ReaderVariables {
  int CurrentFable = 0;
  std::string LookupWord;
};

}  // namespace quorvix
