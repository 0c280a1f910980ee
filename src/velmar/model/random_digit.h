#pragma once

// The random prefix digits of the gradebook file's records. Injectable so that tests can fix
// the digits; the program draws them from the run time's generator.

#include <string>

#include "common/clock.h"
#include "common/vb_random.h"

namespace velmar {

class RandomDigitSource {
 public:
  virtual ~RandomDigitSource() = default;
  // Called once at the start of every save.
  virtual void Seed() = 0;
  // One digit "0" to "9".
  virtual std::string RandomDigit() = 0;
};

// Int(Rnd * 10) from the run time's generator, seeded from the clock.
class VbRandomDigits : public RandomDigitSource {
 public:
  explicit VbRandomDigits(Clock& clock) : clock_(clock) {}
  void Seed() override { random_.RandomizeFromClock(clock_); }
  std::string RandomDigit() override;

 private:
  Clock& clock_;
  VbRandom random_;
};

}  // namespace velmar
