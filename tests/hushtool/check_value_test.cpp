#include "hushtool/check_value.h"

#include <gtest/gtest.h>

#include "hushtool/hushtool_run.h"

namespace hushtool {
namespace {

TEST(CheckValueTest, ComplementsTheRunningSum) {
  CheckValue check;
  for (const unsigned char b : {72, 105, 33}) {  // "Hi!"
    check.Add(b);
  }
  EXPECT_EQ(check.value(), -1);
  EXPECT_EQ(check.Digits(), "000000001");
  EXPECT_TRUE(check.Matches("000000001"));
  EXPECT_FALSE(check.Matches("000000002"));
  EXPECT_FALSE(check.Matches("1e9999999"));  // not a number that fits: no match, no error
}

TEST(CheckValueTest, TenDigitValuesAreCutAndLeavingThirtyTwoBitsIsAnError) {
  // Bytes 255, 0, 255, 0, ... grow the value by 255 every two bytes.
  CheckValue check;
  long added = 0;
  bool cut_seen = false;
  try {
    for (;; ++added) {
      check.Add(added % 2 == 0 ? 255 : 0);
      if (!cut_seen && check.value() >= 1000000000) {
        cut_seen = true;
        const std::string digits = check.Digits();
        EXPECT_EQ(digits, std::to_string(check.value()).substr(0, 9));
        EXPECT_FALSE(check.Matches(digits));
      }
    }
  } catch (const HushtoolError&) {
  }
  EXPECT_TRUE(cut_seen);
  EXPECT_EQ(added, 2 * 8421504);  // the next 255 would pass 2^31 - 1
}

}  // namespace
}  // namespace hushtool
