#include "reading/reply_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace quorvix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(std::string_view reply) {
  std::size_t i = 0;
  while (i < reply.size() && (reply[i] == ' ' || reply[i] == '\t')) ++i;
  std::size_t start = i;
  const bool negative = i < reply.size() && reply[i] == '-';
  if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) ++i;
  // The decimal magnitude of the digits: how many stand before the point once leading
  // zeros are dropped, or minus the zeros after the point before the first other digit.
  std::size_t digits = 0;
  long magnitude = 0;
  bool nonzero = false;
  while (i < reply.size() && IsDigit(reply[i])) {
    nonzero = nonzero || reply[i] != '0';
    if (nonzero) ++magnitude;
    ++i, ++digits;
  }
  if (i < reply.size() && reply[i] == '.') {
    ++i;
    while (i < reply.size() && IsDigit(reply[i])) {
      if (!nonzero && reply[i] == '0') --magnitude;
      nonzero = nonzero || reply[i] != '0';
      ++i, ++digits;
    }
  }
  if (digits == 0) return 0;
  std::size_t end = i;
  long exponent = 0;
  if (i < reply.size() && (reply[i] == 'e' || reply[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negativeExponent = j < reply.size() && reply[j] == '-';
    if (j < reply.size() && (reply[j] == '+' || reply[j] == '-')) ++j;
    if (j < reply.size() && IsDigit(reply[j])) {
      // Far beyond any double's range the exponent's size no longer matters.
      for (; j < reply.size() && IsDigit(reply[j]); ++j)
        if (exponent < 100000) exponent = exponent * 10 + (reply[j] - '0');
      if (negativeExponent) exponent = -exponent;
      end = j;
    }
  }
  if (reply[start] == '+') ++start;  // from_chars takes no plus sign
  // from_chars ignores the locale. Out of range, the number is either too large for a
  // double or too close to zero, as its magnitude tells.
  double value = 0;
  auto [ptr, ec] = std::from_chars(reply.data() + start, reply.data() + end, value);
  if (ec == std::errc::result_out_of_range) {
    if (magnitude + exponent <= 0) return negative ? -0.0 : 0.0;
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
