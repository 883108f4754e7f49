// MarkLongVowels in one pass against its algorithm as written: find the first mark,
// rewrite it and the character after it, search again from the start.
#include "fuzz_support.h"
#include "reading/long_vowels.h"

namespace {

std::size_t CharLength(const std::string& s, std::size_t at) {
  auto lead = static_cast<unsigned char>(s[at]);
  std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(n, s.size() - at);
}

std::string Literal(std::string s) {
  static const std::string kVowels = "aeiou";
  static const char* const kCircumflexed[] = {"\u00E2", "\u00EA", "\u00EE", "\u00F4", "\u00FB"};
  std::size_t p = s.find('~');
  while (p != std::string::npos && p + 1 < s.size()) {
    std::size_t n = CharLength(s, p + 1);
    std::string c = s.substr(p + 1, n);
    std::size_t v = c.size() == 1 ? kVowels.find(c[0]) : std::string::npos;
    c = v == std::string::npos ? "" : kCircumflexed[v];
    s = s.substr(0, p) + c + s.substr(p + 1 + n);
    p = s.find('~');
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string s(reinterpret_cast<const char*>(data), size);
  std::string marked = s;
  quorvix::MarkLongVowels(marked);
  quorvix::fuzz::Require(marked == Literal(s), "the one pass differs from the algorithm");
  if (quorvix::fuzz::IsUtf8(s)) quorvix::fuzz::Require(quorvix::fuzz::IsUtf8(marked), "UTF-8 in, not UTF-8 out");
  return 0;
}
