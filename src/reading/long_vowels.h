#pragma once

#include <string>
#include <string_view>

namespace quorvix {

// Notes and lexicon lines mark a long vowel by a "~" written before it. Rewrites each
// marked small vowel as the vowel with a circumflex; a mark before anything else
// vanishes together with that character; a mark at the very end stays.
void MarkLongVowels(std::string& s);

// The same rule, writing the vowel with a macron (\u0101 \u0113 \u012B \u014D \u016B), as school
// books print long vowels; for printed handouts.
void MarkLongVowelsWithMacrons(std::string& s);

// The way back for a word typed as the reader shows it: each small circumflexed vowel
// written as "~" and the vowel; everything else as it stands.
std::string MarksFromCircumflexes(std::string_view shown);

}  // namespace quorvix
