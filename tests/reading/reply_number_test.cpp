#include "reading/reply_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quorvix {
namespace {

struct ReplyCase {
  std::string reply;
  int fable;
};

class FableNumberFromReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(FableNumberFromReplyTest, GivesTheFableOrZero) {
  EXPECT_EQ(FableNumberFromReply(GetParam().reply, 31), GetParam().fable) << "reply: " << GetParam().reply;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FableNumberFromReplyTest,
    ::testing::Values(
        ReplyCase{"7", 7}, ReplyCase{"7x", 7}, ReplyCase{"   12", 12}, ReplyCase{"\t3", 3}, ReplyCase{"+4", 4},
        ReplyCase{"31", 31}, ReplyCase{"1", 1}, ReplyCase{"6.6", 7}, ReplyCase{"2.5", 2}, ReplyCase{"3.5", 4},
        ReplyCase{"0.6", 1}, ReplyCase{".9e1", 9}, ReplyCase{"3e1", 30}, ReplyCase{"3e", 3}, ReplyCase{"3e+", 3},
        ReplyCase{"1e1x", 10}, ReplyCase{"31.4", 31}, ReplyCase{"31.5", 0}, ReplyCase{"0.4", 0}, ReplyCase{"", 0},
        ReplyCase{"0", 0}, ReplyCase{"32", 0}, ReplyCase{"-3", 0}, ReplyCase{"40000", 0}, ReplyCase{"1e400", 0},
        ReplyCase{"-1e400", 0}, ReplyCase{"1e-400", 0}, ReplyCase{"99999999999999999999", 0}, ReplyCase{"nan", 0},
        ReplyCase{"inf", 0}, ReplyCase{"x7", 0}, ReplyCase{"- 7", 0}, ReplyCase{".", 0}, ReplyCase{"+", 0},
        ReplyCase{"0x10", 0}, ReplyCase{std::string(10000, '9'), 0}, ReplyCase{"5" + std::string(10000, 'z'), 5}));

// Beyond a double's range the number is infinite or zero by its size, whatever the
// form: many digits against a small exponent, many zeros after the point, huge exponents.
TEST(LeadingNumberTest, OutOfRangeIsInfiniteWhenLargeAndZeroWhenSmall) {
  const std::string nines(400, '9');
  const std::string zeros(400, '0');
  struct Case {
    std::string reply;
    double value;
  };
  for (const Case& c :
       {Case{"1e400", HUGE_VAL}, Case{"-1e400", -HUGE_VAL}, Case{nines, HUGE_VAL}, Case{nines + "e-10", HUGE_VAL},
        Case{"-" + nines + "e-10", -HUGE_VAL}, Case{"0." + zeros + "1e800", HUGE_VAL},
        Case{"1e99999999999999999999", HUGE_VAL}, Case{"1e-400", 0}, Case{"-1e-400", 0}, Case{"0." + zeros + "1", 0},
        Case{nines + "e-800", 0}, Case{"1e-99999999999999999999", 0}, Case{"0." + zeros + "1" + nines + "e-10", 0}}) {
    EXPECT_EQ(LeadingNumber(c.reply), c.value) << c.reply.substr(0, 12) << "... of " << c.reply.size();
  }
}

}  // namespace
}  // namespace quorvix
