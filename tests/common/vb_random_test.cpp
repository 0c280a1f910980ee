/*
 * Tests VbRandom by pinning its draws, its Reset state, seeding through Randomize and
 * RandomizeFromClock, and Between to exact numbers. Any change to the arithmetic therefore shows
 * up as a mismatch. Randomize replaces only the middle bits of the state, so the seeded tests call
 * Reset first. Otherwise the sequence would depend on earlier draws. StoppedClock supplies a fixed
 * timer reading, so seeding from the clock can be compared with a direct seed.
 */
#include "common/vb_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmar {
namespace {

// Each Between call advances the state once, so Values gives the next count draws in order.
std::vector<int> Values(VbRandom& random, int count, int lo, int hi) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(random.Between(lo, hi));
  }
  return values;
}

TEST(VbRandomTest, UnseededStartsWithTheRunTimesDraws) {
  VbRandom random;
  // A new generator starts at state 0x50000, and its first three draws are fixed.
  EXPECT_EQ(random.state(), 0x50000u);
  EXPECT_FLOAT_EQ(random.Rnd(), 0.7055475f);
  EXPECT_FLOAT_EQ(random.Rnd(), 0.5334240f);
  EXPECT_FLOAT_EQ(random.Rnd(), 0.5795186f);
}

TEST(VbRandomTest, ResetGivesTheSameStateWhateverCameBefore) {
  VbRandom fresh;
  fresh.Reset();
  EXPECT_EQ(fresh.state(), 0x395886u);

  VbRandom used;
  used.Randomize(987.25);
  for (int i = 0; i < 100; ++i) {
    used.Rnd();
  }
  // A negative argument sets the state regardless of what came before. After 100 seeded draws, the
  // result and the state 0x395886 match what Reset gives a fresh generator.
  EXPECT_FLOAT_EQ(used.Rnd(-1.0f), 0.2240070f);
  EXPECT_EQ(used.state(), 0x395886u);
}

TEST(VbRandomTest, ZeroRepeatsTheLastDrawAndPositiveDrawsNext) {
  VbRandom random;
  const float first = random.Rnd(1.0f);
  EXPECT_EQ(random.Rnd(0.0f), first);
  EXPECT_EQ(random.Rnd(0.0f), first);
  EXPECT_FLOAT_EQ(random.Rnd(5.0f), 0.5334240f);
}

TEST(VbRandomTest, ResetThenSeedRestartsAFixedSequence) {
  VbRandom random;
  random.Reset();
  random.Randomize(12345678);
  EXPECT_EQ(Values(random, 8, 1, 255), (std::vector<int>{165, 58, 215, 222, 88, 170, 42, 59}));

  random.Rnd();
  random.Reset();
  random.Randomize(12345678);
  EXPECT_EQ(random.Between(1, 255), 165);
}

TEST(VbRandomTest, SeedReplacesOnlyTheMiddleBitsOfTheState) {
  VbRandom random;
  random.set_state(0xABCDEF);
  // From 0xABCDEF, seed 0 clears the middle 16 bits and keeps the low byte EF, giving 0x0000EF.
  // Seed 1.0 then puts 0x3FF0 in those bits, giving 0x3FF0EF.
  random.Randomize(0.0);
  EXPECT_EQ(random.state(), 0x0000EFu);
  random.Randomize(1.0);  // high word 0x3FF00000 folds to 0x3FF0
  EXPECT_EQ(random.state(), 0x3FF0EFu);
}

TEST(VbRandomTest, SeedsThatDifferOnlyInTheirLowBitsCollide) {
  struct Case {
    double a;
    double b;
    bool same;
  };
  // Pairs marked same must give identical first 16 draws in 1..255. 12345672 and 12345679 collide,
  // and so do 12345678 and 12345678.25, but 12345679 and 12345680 do not.
  const Case cases[] = {
      {12345672, 12345679, true},  // low bits of the double are not mixed in
      {12345678, 12345678.25, true},
      {12345679, 12345680, false},
  };
  for (const auto& c : cases) {
    VbRandom first;
    first.Reset();
    first.Randomize(c.a);
    VbRandom second;
    second.Reset();
    second.Randomize(c.b);
    EXPECT_EQ(Values(first, 16, 1, 255) == Values(second, 16, 1, 255), c.same)
        << c.a << " / " << c.b;
  }
}

TEST(VbRandomTest, RangeIsComputedInDoublePrecision) {
  // The next state is 0x010101, r = 0x010101 / 2^24: r * 255 just below 1; a
  // single-precision product would round up to 1 and give 2.
  VbRandom random;
  random.set_state(0x5D7C96);
  EXPECT_EQ(random.Between(1, 255), 1);
  // Between advances the state exactly once, to the 0x010101 named in the comment above.
  EXPECT_EQ(random.state(), 0x010101u);
}

TEST(VbRandomTest, ValuesStayInTheirRange) {
  VbRandom random;
  random.Reset();
  random.Randomize(4711);
  bool seen_lo = false;
  bool seen_hi = false;
  // Over 5000 draws both 1 and 9 must appear, so the range includes both of its ends.
  for (int i = 0; i < 5000; ++i) {
    const int v = random.Between(1, 9);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 9);
    seen_lo = seen_lo || v == 1;
    seen_hi = seen_hi || v == 9;
  }
  EXPECT_TRUE(seen_lo);
  EXPECT_TRUE(seen_hi);
}

}  // namespace
}  // namespace velmar

namespace velmar {
namespace {

// A Clock whose reading has only timer set, always to the value given, so seeding from the clock
// is repeatable.
class StoppedClock : public Clock {
 public:
  explicit StoppedClock(double timer) : timer_(timer) {}
  ClockReading Now() override {
    ClockReading reading;
    reading.timer = timer_;
    return reading;
  }

 private:
  double timer_;
};

TEST(VbRandomTest, ClockSeedUsesTheTimerAsASingle) {
  // 45296.123456789 as a single is 45296.125, whose double bits differ in the high half.
  StoppedClock clock(45296.123456789);
  VbRandom from_clock;
  from_clock.RandomizeFromClock(clock);
  VbRandom direct;
  direct.Randomize(45296.125);
  // Seeding from the clock must equal Randomize with the timer rounded to single precision. The
  // unrounded double gives a different state.
  EXPECT_EQ(from_clock.state(), direct.state());
  VbRandom unrounded;
  unrounded.Randomize(45296.123456789);
  EXPECT_NE(from_clock.state(), unrounded.state());
}

}  // namespace
}  // namespace velmar
