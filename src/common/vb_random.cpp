/*
 * A 24-bit multiply-add generator: Step advances state_ and masks it to 24 bits, Current divides
 * the state by 2^24 so a draw lies in [0, 1), and each draw steps first. Negative Rnd arguments
 * and Randomize rewrite the state from a float's or a double's bits.
 */
#include "common/vb_random.h"

#include <bit>
#include <cmath>

namespace velmar {

namespace {

constexpr std::uint32_t kMultiplier = 0x43FD43FD;
constexpr std::uint32_t kIncrement = 0xC39EC3;
constexpr float kScale = 16777216.0f;  // 2^24

}  // namespace

float VbRandom::Current() const {
  return static_cast<float>(state_) / kScale;
}

void VbRandom::Step() {
  state_ = (state_ * kMultiplier + kIncrement) & kMask;
}

float VbRandom::Rnd() {
  Step();
  return Current();
}

float VbRandom::Rnd(float argument) {
  if (argument < 0.0f) {
    const auto bits = std::bit_cast<std::uint32_t>(argument);
    state_ = (bits + (bits >> 24)) & kMask;
    return Rnd();
  }
  if (argument == 0.0f) {
    return Current();
  }
  return Rnd();
}

void VbRandom::Reset() {
  Rnd(-1.0f);
}

void VbRandom::Randomize(double seed) {
  const auto bits = std::bit_cast<std::uint64_t>(seed);
  const auto high = static_cast<std::uint32_t>(bits >> 32);
  const std::uint32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) & 0xFFFF;
  // The old low byte survives, so one seed after different draws leaves different states.
  state_ = (state_ & 0xFF) | (mixed << 8);
}

void VbRandom::RandomizeFromClock(Clock& clock) {
  Randomize(static_cast<double>(static_cast<float>(clock.Now().timer)));
}

int VbRandom::Between(int lo, int hi) {
  const double r = static_cast<double>(Rnd());
  return static_cast<int>(
      std::floor(r * (static_cast<double>(hi) - static_cast<double>(lo) + 1.0) + lo));
}

}  // namespace velmar
