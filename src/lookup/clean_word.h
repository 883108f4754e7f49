#pragma once

#include <string>

namespace quorvix {

// Reduces a selection to the letters a-z: capitals become small letters, and every
// other character (digits, blanks, line breaks, punctuation, accented letters) is dropped.
void CleanWord(std::string& s);

}  // namespace quorvix
