#pragma once

// A standardised score: each mark rescaled from the source column's stored mean and standard
// deviation to a chosen mean and deviation.

namespace velmar {

struct Gradebook;

// From the stored, formatted statistics of `column` (ColStats rows 1 and 2, as the last
// Statistics run left them) into `newcolumn`, in single precision. A deviation of 0 or one
// that reads as no number gives every student the new mean.
void Standardize(Gradebook& book, float mean, float sd, int column, int newcolumn);

}  // namespace velmar
