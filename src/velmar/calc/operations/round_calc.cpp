/*
 * Rounds a column's marks to whole numbers into another column, with halves going up, and can
 * optionally bump a result ending in 9. Codes become EXCU or NGR, and numbers that cannot be read
 * or rounded become NGR.
 */
#include "velmar/calc/operations/round_calc.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/conversions.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

// Beyond this a double no longer holds every whole number.
constexpr double kLargestWhole = 9007199254740992.0;  // 2^53

// The rounded text, or "" when the cell holds no number that can be rounded.
std::string Rounded(const std::string& cell, bool bumpNines) {
  double value = 0;
  try {
    value = Val(cell);
  } catch (const ConversionError&) {
    return {};
  }
  // Adding 0.5 and taking the floor sends halves up: 48.5 gives 49, -0.5 gives 0 and -1.5 gives
  // -1.
  const double whole = std::floor(value + 0.5);
  // The test is written negated so that NaN fails it too. Results at or beyond 2^53 give "" and so
  // NGR.
  if (!(std::fabs(whole) < kLargestWhole)) {
    return {};
  }
  auto r = static_cast<int64_t>(whole);
  // The test looks at the last digit of the text, so a negative result moves toward zero: -9 gives
  // -8.
  if (bumpNines && std::to_string(r).back() == '9') {
    ++r;
  }
  return std::to_string(r);
}

}  // namespace

void RoundCalc(Gradebook& book, bool bumpNines, int usecol, int putcol) {
  if (usecol < 1 || usecol > kNumColumns || putcol < 1 || putcol > kNumColumns) {
    return;
  }
  const auto use = static_cast<std::size_t>(usecol);
  const auto put = static_cast<std::size_t>(putcol);
  if (book.ColInUse[use] != kColumnInUse) {
    return;
  }
  for (int s = 1; s <= book.NumStudents; ++s) {
    auto& row = book.Grades[static_cast<std::size_t>(s)];
    const std::string& source = row[use];
    if (NGRboolean(source)) {
      row[put] = source == CodeEXCU ? CodeEXCU : CodeNGR;
      continue;
    }
    std::string rounded = Rounded(source, bumpNines);
    // An empty result means the cell could not be rounded.
    row[put] = rounded.empty() ? std::string(CodeNGR) : std::move(rounded);
  }
  book.Modified = true;
  book.ColInUse[put] = kColumnInUse;
}

}  // namespace velmar
