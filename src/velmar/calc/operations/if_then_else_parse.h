#pragma once

// Splitting an if-then-else formula "IF (A >= 50 then B else C)" into its five parts, for
// Calculate and for the formula builder.

#include <optional>
#include <string>
#include <string_view>

namespace velmar {

// Part `which` of the formula, every blank removed: 0 the left operand, 1 the comparator, 2 the
// right operand, 3 the then-part, 4 the else-part; "" for any other `which`. Nothing when the
// text lacks a delimiter that the part needs (a one-character comparator must be followed by a
// blank: "IF (A<50 then B else C)" has no left operand).
std::optional<std::string> ParseIfThenElse(std::string_view text, int which);

}  // namespace velmar
