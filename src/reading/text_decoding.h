#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvix {

// Data files are code page 1252, UTF-8 or (with a byte-order mark) UTF-16; the rest of the program sees UTF-8 only.
// A line that is valid UTF-8 is kept as it is; any other line is read as code page 1252,
// whose five unassigned bytes become U+FFFD.
// Appends code point `cp` to `out` in UTF-8.
void AppendUtf8(char32_t cp, std::string& out);

bool IsAscii(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);
std::string DecodeCp1252(std::string_view bytes);

// Appends the UTF-8 of UTF-16 code units to `out`, an unpaired surrogate as U+FFFD.
// Returns the bytes used: an odd last byte, or a high surrogate at the end, waits for the
// bytes that follow unless `final`, when it too becomes U+FFFD.
std::size_t DecodeUtf16(std::string_view bytes, bool bigEndian, bool final, std::string& out);

}  // namespace quorvix
