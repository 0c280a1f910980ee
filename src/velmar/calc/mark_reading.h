#pragma once

// How the formula operations read a component's cell and its column's Perfect.

#include <string>

namespace velmar {

// A column's Perfect as a divisor: the placeholder "perfect", 0, a negative value and a text
// without a number all count as 100 (a 0 typed or pasted would divide by zero).
double PerfectMark(const std::string& perfect);

// What an operation writes for a student whose source cell is a non-grade: "EXCU" when the
// cell is exactly "EXCU", "NGR" otherwise.
std::string CodeResult(const std::string& cell);

}  // namespace velmar
