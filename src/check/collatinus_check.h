#pragma once

#include <cstdint>
#include <vector>

#include "book/study_book.h"
#include "check/check_context.h"

namespace quorvix {

// The long vowels of each heading against collatinus's lemma list (collatinus.h), when
// collatinus is installed; collatinus-allow.txt names the first words whose difference
// is deliberate.
// With `lacking`, the headings collatinus lacks are not noted but listed there, as places
// in `lexicon`, for the caller to note (LackedHeadingNote) when it has room.
void CheckQuantities(CheckContext& check, const std::vector<LexiconEntry>& lexicon,
                     std::vector<std::uint32_t>* lacking = nullptr);

}  // namespace quorvix
