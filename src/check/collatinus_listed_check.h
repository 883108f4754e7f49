#pragma once

#include <vector>

#include "check/collatinus.h"
#include "check/data_check.h"

namespace quorvix {

// Names, as notes of the report (no faults), the headings whose word collatinus's lemma
// list lacks: their long vowels no source checks, so they are the ones to read again
// against a dictionary. "collatinus: etiams~i: not in its lemma list".
void NoteHeadingsCollatinusLacks(const std::vector<HeadingAt>& headings, const LemmaFinder& lemmas,
                                 CheckReport& report);

}  // namespace quorvix
