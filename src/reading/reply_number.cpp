#include "reading/reply_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace quorvix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a number and their decimal magnitude: how many stand before the point
// once leading zeros are dropped, or minus the zeros after the point before the first
// other digit.
struct Mantissa {
  std::size_t digits = 0;
  long magnitude = 0;
  bool nonzero = false;
};

// Moves `i` past any blanks.
void SkipBlanks(std::string_view reply, std::size_t& i) {
  while (i < reply.size() && (reply[i] == ' ' || reply[i] == '\t')) ++i;
}

// Moves `i` past a sign; whether it was a minus.
bool ScanSign(std::string_view reply, std::size_t& i) {
  const bool negative = i < reply.size() && reply[i] == '-';
  if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) ++i;
  return negative;
}

// The digits before the point.
void ScanWholeDigits(std::string_view reply, std::size_t& i, Mantissa& m) {
  while (i < reply.size() && IsDigit(reply[i])) {
    m.nonzero = m.nonzero || reply[i] != '0';
    if (m.nonzero) ++m.magnitude;
    ++i, ++m.digits;
  }
}

// The point and the digits after it, if there is one.
void ScanFraction(std::string_view reply, std::size_t& i, Mantissa& m) {
  if (i >= reply.size() || reply[i] != '.') return;
  ++i;
  while (i < reply.size() && IsDigit(reply[i])) {
    if (!m.nonzero && reply[i] == '0') --m.magnitude;
    m.nonzero = m.nonzero || reply[i] != '0';
    ++i, ++m.digits;
  }
}

// The exponent at `i`, if one is there with digits, and moves `end` past it; otherwise 0.
long ScanExponent(std::string_view reply, std::size_t i, std::size_t& end) {
  if (i >= reply.size() || (reply[i] != 'e' && reply[i] != 'E')) return 0;
  std::size_t j = i + 1;
  const bool negative = ScanSign(reply, j);
  if (j >= reply.size() || !IsDigit(reply[j])) return 0;
  // Far beyond any double's range the exponent's size no longer matters.
  long exponent = 0;
  for (; j < reply.size() && IsDigit(reply[j]); ++j)
    if (exponent < 100000) exponent = exponent * 10 + (reply[j] - '0');
  end = j;
  return negative ? -exponent : exponent;
}

}  // namespace

double LeadingNumber(std::string_view reply) {
  std::size_t i = 0;
  SkipBlanks(reply, i);
  std::size_t start = i;
  const bool negative = ScanSign(reply, i);
  Mantissa mantissa;
  ScanWholeDigits(reply, i, mantissa);
  ScanFraction(reply, i, mantissa);
  if (mantissa.digits == 0) return 0;
  std::size_t end = i;
  const long exponent = ScanExponent(reply, i, end);
  if (reply[start] == '+') ++start;  // from_chars takes no plus sign
  // from_chars ignores the locale. Out of range, the number is either too large for a
  // double or too close to zero, as its magnitude tells.
  double value = 0;
  auto [ptr, ec] = std::from_chars(reply.data() + start, reply.data() + end, value);
  if (ec == std::errc::result_out_of_range) {
    if (mantissa.magnitude + exponent <= 0) return negative ? -0.0 : 0.0;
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
