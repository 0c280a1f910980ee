#pragma once

#include <string>

namespace velmar {

// What an operation writes for a student whose source cell is a non-grade: "EXCU" when the
// cell is exactly "EXCU", "NGR" otherwise.
std::string CodeResult(const std::string& cell);

// The number of a cell that holds no code: false when it is too large to read, which an
// operation treats as a non-grade ("NGR" for that student, as an equation does).
bool CellNumber(const std::string& cell, double& value);

// A computed grade in the grade format "###0.00", or "NGR" when the result is no finite number
// (an overflow) and so cannot be held.
void WriteGrade(std::string& target, double value);
void WriteGrade(std::string& target, float value);

}  // namespace velmar
