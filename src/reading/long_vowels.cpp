#include "reading/long_vowels.h"

#include <algorithm>
#include <string_view>

namespace quorvix {
namespace {

// Length in bytes of the UTF-8 character that starts with `lead`.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

std::string_view Circumflexed(char vowel) {
  switch (vowel) {
    case 'a': return "\u00E2";
    case 'e': return "\u00EA";
    case 'i': return "\u00EE";
    case 'o': return "\u00F4";
    case 'u': return "\u00FB";
    default: return {};
  }
}

std::string_view WithMacron(char vowel) {
  switch (vowel) {
    case 'a': return "\u0101";
    case 'e': return "\u0113";
    case 'i': return "\u012B";
    case 'o': return "\u014D";
    case 'u': return "\u016B";
    default: return {};
  }
}

// One pass, left to right: the same result as rescanning from the start after each
// mark, since the text ahead of the first mark never changes.
void MarkWith(std::string& s, std::string_view (*marked)(char)) {
  std::size_t mark = s.find('~');
  if (mark == std::string::npos) return;
  std::string out;
  out.reserve(s.size());
  std::size_t from = 0;
  while (mark != std::string::npos && mark + 1 < s.size()) {
    out.append(s, from, mark - from);
    std::size_t next = mark + 1;
    out.append(marked(s[next]));
    from = next + std::min(Utf8Length(static_cast<unsigned char>(s[next])), s.size() - next);
    mark = s.find('~', from);
  }
  out.append(s, from, std::string::npos);
  s = std::move(out);
}

}  // namespace

void MarkLongVowels(std::string& s) { MarkWith(s, Circumflexed); }

void MarkLongVowelsWithMacrons(std::string& s) { MarkWith(s, WithMacron); }

std::string MarksFromCircumflexes(std::string_view shown) {
  std::string out;
  out.reserve(shown.size());
  for (std::size_t i = 0; i < shown.size();) {
    char vowel = 0;
    for (char v : std::string_view("aeiou"))
      if (shown.substr(i).starts_with(Circumflexed(v))) vowel = v;
    if (vowel) {
      out += '~';
      out += vowel;
      i += Circumflexed(vowel).size();
    } else {
      out += shown[i++];
    }
  }
  return out;
}

}  // namespace quorvix
