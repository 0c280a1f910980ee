#pragma once

// Small text rules the printed and mailed reports share.

#include <string>

namespace velmar {

// A numeric grade strictly below 50% of `perfectgrade` becomes "F". Grade codes, an empty
// cell, text that is not a number (a letter grade) stay, and so does every grade when the
// Perfect is 0 or below (a damaged Perfect gives no percentage).
void Fsubstitute(std::string& gradetocheck, float perfectgrade);

// The Perfect a report divides by: 100 when it is not set ("perfect"), else its Val.
float ReportPerfect(const std::string& perfect);

// Trim(arg) cut to `width` characters and padded with blanks to exactly `width`.
std::string FixedWidth(const std::string& arg, int width);

}  // namespace velmar
