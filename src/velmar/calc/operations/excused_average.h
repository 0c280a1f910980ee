#pragma once

// The excused average: the mean percentage of the components a student has, scaled to the
// output column's Perfect.

#include <vector>

namespace velmar {

struct Gradebook;
class Ui;

inline constexpr const char* kExcusedPerfectText =
    "Fatal Error.. enter a value for perfect on Excused Averaging";

// Into `column` for every student, from the component columns in list order. Without a
// Perfect on `column` it says so and empties the column (its formula stays).
void ExcusedAverageExecute(Gradebook& book, Ui& ui, int column, const std::vector<int>& components);

}  // namespace velmar
