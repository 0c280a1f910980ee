#pragma once

#include <functional>
#include <string>

namespace hushtool {

inline constexpr int kKeyBlockLength = 128;

// Gives the 128 key-block digits, each "1" to "9". They are stored in the file
// and are not part of the generator's sequence, so tests may fix them.
using KeyDigitSource = std::function<std::string()>;

// Digits from the kernel's secure random source.
std::string SecureKeyDigits();

}  // namespace hushtool
