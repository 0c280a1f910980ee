#pragma once

// Each mark of a column as a percentage of the column's Perfect.

namespace velmar {

struct Gradebook;

// Into `putcol`; nothing happens when `usecol` is not in use. Marks the book modified and
// `putcol` in use.
void PercentageCalc(Gradebook& book, int usecol, int putcol);

}  // namespace velmar
