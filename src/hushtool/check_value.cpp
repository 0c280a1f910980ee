/*
 * Keeps the running check over the plain data bytes, turns its absolute value into the nine digits
 * stored in the file, and compares stored digits against it.
 */
#include "hushtool/check_value.h"

#include "common/conversion_error.h"
#include "common/conversions.h"
#include "common/text.h"
#include "hushtool/hushtool_run.h"

namespace hushtool {

void CheckValue::Add(unsigned char byte) {
  const std::int64_t sum = static_cast<std::int64_t>(value_) + byte;
  if (sum > INT32_MAX) {
    throw HushtoolError("check value overflow");
  }
  // Complementing a non-negative sum gives a negative value, so the sign alternates; e.g. 0 plus
  // byte 65 gives ~65 = -66.
  value_ = ~static_cast<std::int32_t>(sum);
}

std::int64_t CheckValue::Magnitude() const {
  const std::int64_t magnitude = value_ < 0 ? -static_cast<std::int64_t>(value_) : value_;
  if (magnitude > INT32_MAX) {
    throw HushtoolError("check value overflow");
  }
  return magnitude;
}

std::string CheckValue::Digits() const {
  return velmar::Left(velmar::Format(static_cast<double>(Magnitude()), "000000000"), 9);
}

bool CheckValue::Matches(const std::string& digits) const {
  try {
    return velmar::Val(digits) == static_cast<double>(Magnitude());
  } catch (const velmar::ConversionError&) {
    return false;
  }
}

}  // namespace hushtool
