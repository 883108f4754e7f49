// CleanWord over arbitrary selections: only a-z remain, the letters keep their order.
#include "fuzz_support.h"
#include "reading/clean_word.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string s(reinterpret_cast<const char*>(data), size);
  std::string cleaned = s;
  quorvix::CleanWord(cleaned);
  std::size_t next = 0;
  for (char c : cleaned) {
    quorvix::fuzz::Require(c >= 'a' && c <= 'z', "a character other than a-z survived");
    // Each survivor stands for its own letter, or its capital, later in the selection.
    std::size_t at = s.find_first_of(std::string{c, static_cast<char>(c - 32)}, next);
    quorvix::fuzz::Require(at != std::string::npos, "a letter came from nowhere");
    next = at + 1;
  }
  std::string again = cleaned;
  quorvix::CleanWord(again);
  quorvix::fuzz::Require(again == cleaned, "cleaning twice changed the word");
  return 0;
}
