#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "check/collatinus.h"
#include "check/data_check.h"

namespace quorvix {

// Names, as notes of the report (no faults), the headings whose word collatinus's lemma
// list lacks: their long vowels no source checks, so they are the ones to read again
// against a dictionary. "collatinus: etiams~i: not in its lemma list".
void NoteHeadingsCollatinusLacks(const std::vector<HeadingAt>& headings, const LemmaFinder& lemmas,
                                 CheckReport& report);
// The same in two steps, for a check that tells the notes later: the places in `headings`
// of those headings, and the note of one.
std::vector<std::uint32_t> HeadingsCollatinusLacks(const std::vector<HeadingAt>& headings, const LemmaFinder& lemmas);
CheckFault LackedHeadingNote(std::string_view heading);

}  // namespace quorvix
