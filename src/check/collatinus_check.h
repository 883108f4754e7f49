#pragma once

#include <vector>

#include "book/study_book.h"
#include "check/check_context.h"

namespace quorvix {

// The long vowels of each heading against collatinus's lemma list (collatinus.h), when
// collatinus is installed; collatinus-allow.txt names the first words whose difference
// is deliberate.
void CheckQuantities(CheckContext& check, const std::vector<LexiconEntry>& lexicon);

}  // namespace quorvix
