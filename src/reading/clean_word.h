#pragma once

#include <string>
#include <string_view>

namespace quorvix {

// Reduces a selection to the letters a-z: capitals become small letters, and every
// other character (digits, blanks, line breaks, punctuation, accented letters) is dropped.
void CleanWord(std::string& s);
// The same, returning the cleaned copy: a marked spelling ("c~ep~i") as a selection of
// it cleans.
std::string CleanedWord(std::string_view s);
// Capitals A-Z as small letters, every other character kept: a marked form ("C~ep~i") in
// the small letters the book writes forms in.
std::string LowerCased(std::string_view s);

}  // namespace quorvix
