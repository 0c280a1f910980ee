#pragma once

#include <cstdint>
#include <string>

namespace hushtool {

// The running check over the plain data bytes: s = NOT(s + b) in signed 32 bits.
class CheckValue {
 public:
  // Throws HushtoolError when the sum leaves the signed 32-bit range.
  void Add(unsigned char byte);
  // The absolute value as 9 digits, zero-padded and cut to the first 9.
  std::string Digits() const;
  // True when the stored digits read as the absolute value.
  bool Matches(const std::string& digits) const;
  std::int32_t value() const { return value_; }

 private:
  std::int64_t Magnitude() const;
  std::int32_t value_ = 0;
};

}  // namespace hushtool
