#pragma once

// The Final and Term grades: a weighted sum of component columns, with three ways of treating
// missed work, and the weight-shift rules of the "EXCU=" option.

#include <array>
#include <string>
#include <vector>

#include "velmar/model/gradebook.h"

namespace velmar {

class Ui;

inline constexpr const char* kFinalWeightsText = "Fatal Error.. weights must sum to 1.0";
inline constexpr const char* kTermWeightsText = "Fatal Error.. weights must sum to >0 and <=1";

// Which grade FinalExecute computes.
namespace FinalType {
inline constexpr int Final = 1;
inline constexpr int Term = 2;
}  // namespace FinalType

// Entry X (a column) names the later column that receives X's weight when X is excused;
// 0 = no rule.
using ShiftVector = std::array<int, kNumColumns + 1>;

// Reads the rules X>Y,... after the first "=" of arg into vector. Malformed rules (no "=", a
// missing ">", an empty side, a name that is no column, X not left of Y, anything else after
// Y but ",") set arg to "error"; vector may then hold the rules read before.
void ShiftParse(std::string& arg, ShiftVector& vector);

// The Final (ftype 1) or Term (ftype 2) grade stored in `column`, for every student, from the
// component columns in list order. A weight sum out of bounds (with its message) or rules that
// ShiftParse refuses (silently) empty the column and keep its formula. Results are
// percentages whatever the column's Perfect says.
void FinalExecute(Gradebook& book, Ui& ui, int column, const std::vector<int>& components,
                  int ftype);

}  // namespace velmar
