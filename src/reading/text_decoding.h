#pragma once

#include <string>
#include <string_view>

namespace quorvix {

// Data files are code page 1252 or UTF-8; the rest of the program sees UTF-8 only.
// A line that is valid UTF-8 is kept as it is; any other line is read as code page 1252,
// whose five unassigned bytes become U+FFFD.
bool isAscii(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);
std::string decodeCp1252(std::string_view bytes);

}  // namespace quorvix
