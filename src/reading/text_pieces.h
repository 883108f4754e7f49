#pragma once

// Text cut into its pieces, the one way every reader of the book's text cuts it.
#include <string_view>
#include <vector>

namespace quorvix {

// A blank: a space, a tab, a vertical tab, a form feed, a CR or an LF.
bool IsBlank(char c);

// `s` without the blanks at either end.
std::string_view Trimmed(std::string_view s);

// The lines of a text whose lines each end in CR LF, the last one perhaps without it:
// "a\r\nb\r\n" and "a\r\nb" are both "a", "b"; an empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// The alternatives of "a/b", each as written: "a", "b". A text without "/" is its one
// alternative, and an empty piece stays ("a/" is "a", "").
std::vector<std::string_view> SplitAlternatives(std::string_view text);

}  // namespace quorvix
