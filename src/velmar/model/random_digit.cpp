/*
 * Draws a digit as Int(Rnd * 10), clamped to 9 if the product reaches 10.
 */
#include "velmar/model/random_digit.h"

namespace velmar {

std::string VbRandomDigits::RandomDigit() {
  int digit = static_cast<int>(static_cast<double>(random_.Rnd()) * 10.0);
  if (digit > 9) {
    digit = 9;
  }
  return std::string(1, static_cast<char>('0' + digit));
}

}  // namespace velmar
