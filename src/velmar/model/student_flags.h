#pragma once

// A student is flagged when its section (StudentInfo slot 5) begins with "*". Nothing else
// records a flag, so it travels with the row through saves, sorts and the clipboard.

#include <string>

namespace velmar {

struct Gradebook;

bool IsFlagged(const Gradebook& book, int row);
// Puts "*" in front of the section unless it is flagged already.
void FlagStudent(Gradebook& book, int row);
// Removes the first character of a flagged section (one "*" of "**x").
void UnflagStudent(Gradebook& book, int row);
void ToggleFlag(Gradebook& book, int row);

}  // namespace velmar
