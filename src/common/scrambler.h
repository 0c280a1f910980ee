#pragma once

#include <string>
#include <string_view>

namespace velmar {

// The keyless reversible scrambler shared by the gradebook file, the PINs,
// scrambled settings and hushtool. action "E": each byte of password becomes
// four decimal digits; action "D": the reverse. Any other action, and any
// failure (a rebuilt code outside 0..255), gives "". Both programs and every
// stored file depend on the exact digits, so the arithmetic must not change.
std::string Encrypt(const std::string& action, const std::string& password);

// Encrypt("D", digits) cut after its first character: that character into head, the rest into
// tail (both "" on any failure), each written into the room it has.
void UnscrambleSplit(std::string_view digits, std::string& head, std::string& tail);

// Appends the digits of Encrypt("E", head + tail) to out, without building either text.
void AppendScrambled(std::string& out, std::string_view head, std::string_view tail);
// The same digits written from `to` on, which has room for four a byte; returns their end.
char* WriteScrambled(char* to, std::string_view head, std::string_view tail);

}  // namespace velmar
