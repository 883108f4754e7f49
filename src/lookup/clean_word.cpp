#include "lookup/clean_word.h"

namespace quorvix {

void CleanWord(std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c >= 'a' && c <= 'z') r += c;
  }
  s = std::move(r);
}

}  // namespace quorvix
