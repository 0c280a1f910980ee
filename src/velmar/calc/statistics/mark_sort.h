#pragma once

// Ascending sort of doubles by their bits, in a few linear passes: the statistics sort every
// column's marks in every Calculate, and a comparison sort of random marks spends most of its
// time on mispredicted branches. Gives exactly the order of std::sort for values that are not
// NaN, with -0 placed before 0 (callers that care about -0 must not use it).

#include <vector>

namespace velmar {

// Sorts values[first .. first + count - 1].
void SortByBits(std::vector<double>& values, std::size_t first, std::size_t count);

}  // namespace velmar
