#pragma once

#include <vector>

#include "book/study_book.h"
#include "check/check_context.h"

namespace quorvix {

// The readings beside the fable text, when the folder has them: every word has one, of
// the word as it stands; its headword's record lists the form; and the engine makes that
// form, marks and all, with each of its analyses from the heading of the headword's entry.
void CheckReadings(CheckContext& check, const std::vector<CheckLine>& latin, const HeadwordTable& table);

}  // namespace quorvix
