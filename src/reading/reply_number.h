#pragma once

#include <string_view>

namespace quorvix {

// The number at the start of a typed reply: leading blanks skipped, then the longest
// part that forms a decimal number (sign, digits, fraction, exponent). 0 when there is
// none. Never overflows: the value is read as a double; one too large for a double is
// infinity, with its sign, and one too close to zero for a double is zero.
double LeadingNumber(std::string_view reply);

// The fable a reply to the go-to prompt asks for: the leading number rounded to a whole
// number (a half to the even neighbour), or 0 unless that lies from 1 to `fableCount`.
int FableNumberFromReply(std::string_view reply, int fableCount);

}  // namespace quorvix
