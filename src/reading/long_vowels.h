#pragma once

#include <string>

namespace quorvix {

// Notes and lexicon lines mark a long vowel by a "~" written before it. Rewrites each
// marked small vowel as the vowel with a circumflex; a mark before anything else
// vanishes together with that character; a mark at the very end stays.
void MarkLongVowels(std::string& s);

}  // namespace quorvix
