#pragma once

// Code page 1252 <-> Unicode, with our own table. The five codes that 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every byte
// round-trips.

#include <string>
#include <string_view>

namespace velmar {

// The Unicode code point of one 1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);
// The 1252 byte of a code point, or -1 when 1252 cannot hold it.
int UnicodeToCp1252(char32_t code_point);

std::string Cp1252ToUtf8(std::string_view text);
// A character that 1252 cannot hold, and each byte of a malformed sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

}  // namespace velmar
