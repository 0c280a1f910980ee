#pragma once

#include <string>

namespace velmar {

// A column's Perfect as the percentage operations divide by it: the
// placeholder "perfect", a value of 0 or below and a text without a readable
// number all count as 100, so a hand-made or pasted header never divides by 0.
double PerfectMark(const std::string& perfect);

}  // namespace velmar
