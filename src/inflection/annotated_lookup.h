#pragma once

#include <string>
#include <string_view>

#include "lookup/lexicon_search.h"

namespace quorvix {

// An entry line as the lexicon box shows it, followed on the same line by what the
// looked-up `word` (letters a-z) is under the entry's heading:
//   "capiô, capere, cêpî, captum, v. — to take  [cêperat: plpf. ind. act. 3 sg.]"
// one bracket for each marking of the word. The line comes back as it was when the
// heading is not one the inflection engine reads, or the word is none of its forms.
std::string AnnotateEntry(std::string_view shownLine, std::string_view word);

// The same for each CR LF ended line of a lexicon box text.
std::string AnnotateBoxText(std::string_view boxText, std::string_view word);

// FindWord, with each entry annotated for the word looked up.
std::string FindWordWithAnalyses(const LexiconSearch& search, std::string& lookupWord);

}  // namespace quorvix
