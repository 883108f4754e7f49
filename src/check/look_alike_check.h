#pragma once

#include <filesystem>
#include <vector>

#include "check/collatinus.h"
#include "check/data_check.h"

namespace quorvix {

// The book lists a rare word only where a fable means it: in a folder with readings, a
// heading that no reading names and whose word collatinus's lemma list counts under
// kCommonLemmaCount (every lemma it may be) is a fault, unless whitakers-allow.txt names
// its first word (a line "word" or "form/word") with a reason.
void CheckLookAlikes(const std::filesystem::path& folder, const std::vector<HeadingAt>& headings,
                     const std::vector<CollatinusLemma>& lemmas, const LemmaFinder& finder, CheckReport& report);

// The corpus count from which a word is one of the common words of Latin.
inline constexpr long kCommonLemmaCount = 250;

}  // namespace quorvix
