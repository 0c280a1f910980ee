#pragma once

// The column headers on the clipboard: 262 lines ended by CR LF, each the three-digit code
// form of its text: "begin colheaders", then per column k its title, perfect, weight and
// formula and k as "01" .. "52", then "end colheaders". The fifth header row is not carried.

#include <array>
#include <optional>
#include <string>

#include "velmar/model/gradebook.h"

namespace velmar {

// "E": every character as its code in three digits ("A1" -> "065049"). "D": three digits at a
// time back to characters; a group that is not a number, or whose value is not a code (above
// 255, negative), throws
// std::invalid_argument. Any other action gives "".
std::string StringToASCII(const std::string& action, const std::string& argument);

// The clipboard text of the book's 52 columns.
std::string ColumnHeadersClipboardText(const Gradebook& book);

// Header rows 1 to 4 of columns 1 to 52 ([row][column], index 0 unused).
using PastedHeaders = std::array<std::array<std::string, kNumColumns + 1>, HeaderRow::Formula + 1>;

// The headers of an intact clipboard text (263 pieces at CR LF, the begin and end lines, every
// column number in place, every group a code); nothing otherwise.
std::optional<PastedHeaders> ReadColumnHeadersClipboard(const std::string& text);

}  // namespace velmar
