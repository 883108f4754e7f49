#include "reading/clean_word.h"

namespace quorvix {

std::string CleanedWord(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c >= 'a' && c <= 'z') r += c;
  }
  return r;
}

std::string LowerCased(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

void CleanWord(std::string& s) { s = CleanedWord(s); }

}  // namespace quorvix
