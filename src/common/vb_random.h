#pragma once

#include <cstdint>

#include "common/clock.h"

namespace velmar {

// The run time's seeded generator, state for state: files encrypted by earlier
// installations decrypt only if every reset and seed repeats the same draws.
class VbRandom {
 public:
  static constexpr std::uint32_t kStartState = 0x50000;

  // The next draw, 0 <= r < 1.
  float Rnd();
  // Argument < 0: restart from the argument's bits, then draw; 0: the last draw
  // again; > 0: the next draw.
  float Rnd(float argument);
  // One draw with -1, result discarded: afterwards the state depends on nothing
  // that came before.
  void Reset();
  // Mixes the high half of the double's bits into the middle of the state.
  void Randomize(double seed);
  // Re-seeds from the clock's seconds since midnight, taken as a single as the
  // run time's timer gives it.
  void RandomizeFromClock(Clock& clock);
  // A whole number lo..hi from the next draw, computed in double precision.
  int Between(int lo, int hi);

  std::uint32_t state() const { return state_; }
  void set_state(std::uint32_t state) { state_ = state & kMask; }

 private:
  static constexpr std::uint32_t kMask = 0xFFFFFF;
  float Current() const;
  void Step();

  std::uint32_t state_ = kStartState;
};

}  // namespace velmar
