#include "reading/reply_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace quorvix {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(std::string_view reply) {
  std::size_t i = 0;
  while (i < reply.size() && (reply[i] == ' ' || reply[i] == '\t')) ++i;
  std::size_t start = i;
  if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < reply.size() && isDigit(reply[i])) ++i, ++digits;
  if (i < reply.size() && reply[i] == '.') {
    ++i;
    while (i < reply.size() && isDigit(reply[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  std::size_t end = i;
  if (i < reply.size() && (reply[i] == 'e' || reply[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < reply.size() && (reply[j] == '+' || reply[j] == '-')) ++j;
    if (j < reply.size() && isDigit(reply[j])) {
      while (j < reply.size() && isDigit(reply[j])) ++j;
      end = j;
    }
  }
  if (reply[start] == '+') ++start;  // from_chars takes no plus sign
  // from_chars ignores the locale; a number too large for a double counts as infinite.
  double value = 0;
  auto [ptr, ec] = std::from_chars(reply.data() + start, reply.data() + end, value);
  if (ec == std::errc::result_out_of_range) {
    bool negative = reply[start] == '-';
    bool tiny = false;
    std::size_t e = reply.find_first_of("eE", start);
    if (e != std::string_view::npos && e < end && e + 1 < end && reply[e + 1] == '-') tiny = true;
    if (tiny) return 0;
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  return value;
}

int FableNumberFromReply(std::string_view reply, int fableCount) {
  double n = std::nearbyint(LeadingNumber(reply));
  if (!(n >= 1 && n <= fableCount)) return 0;
  return static_cast<int>(n);
}

}  // namespace quorvix
