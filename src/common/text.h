#pragma once

// Text functions of the run time on code page 1252 bytes (one byte is one character).
// Positions count from 1. Invalid arguments (negative lengths, start below 1, codes outside
// 0..255) throw ConversionError, as the run time's "invalid procedure call".

#include <string>
#include <string_view>
#include <vector>

#include "common/conversion_error.h"

namespace velmar {

// Blanks only (not TAB).
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// A cut longer than the text gives the whole text.
std::string Left(std::string_view text, long length);
std::string Right(std::string_view text, long length);
// From start (1-based) to the end, or at most length characters; a start past the end gives "".
std::string Mid(std::string_view text, long start);
std::string Mid(std::string_view text, long start, long length);

// Position (1-based) of the first occurrence of find, 0 when not found or text is empty;
// an empty find gives start. The search begins at start.
long InStr(std::string_view text, std::string_view find);
long InStr(long start, std::string_view text, std::string_view find);
// Position of the last occurrence that lies within the first start characters (-1: the
// whole text); 0 when not found.
long InStrRev(std::string_view text, std::string_view find, long start = -1);

// Every occurrence, left to right, unless count (>= 0) limits the number of replacements.
// An empty find changes nothing.
std::string Replace(std::string_view text, std::string_view find, std::string_view with,
                    long count = -1);

// Keeps empty fields; the empty text gives zero fields; an empty delimiter gives the whole
// text as one field.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter = " ");
std::string Join(const std::vector<std::string>& fields, std::string_view delimiter = " ");

// Upper and lower case of the letters of code page 1252 (accented letters included).
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// One character of code 0..255; the code of the first character (ConversionError for "").
std::string Chr(int code);
int Asc(std::string_view text);

std::string Space(long count);

// True when the text holds a control character: codes 0 to 31, 127 and the codes 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D, which the code page leaves undefined and which turn into controls.
bool HasControlCharacter(std::string_view text);
// The text with every run of such characters made one blank: words a line break kept apart
// stay apart, and no separator ("||") can form from the characters around them.
std::string BlankControlCharacters(std::string_view text);

}  // namespace velmar
