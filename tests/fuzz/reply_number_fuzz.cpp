// The go-to prompt's reply conversion: any reply gives a fable from 1 to 31 or 0.
#include <cmath>

#include "fuzz_support.h"
#include "reading/fable_text.h"
#include "reading/reply_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view reply(reinterpret_cast<const char*>(data), size);
  double value = quorvix::LeadingNumber(reply);
  quorvix::fuzz::Require(!std::isnan(value), "a reply read as NaN");
  int fable = quorvix::FableNumberFromReply(reply, quorvix::FableCount);
  quorvix::fuzz::Require(fable >= 0 && fable <= quorvix::FableCount, "a fable out of range");
  if (fable != 0) quorvix::fuzz::Require(std::fabs(value - fable) <= 0.5, "the fable is not the number rounded");
  return 0;
}
