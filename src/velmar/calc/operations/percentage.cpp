/*
 * Writes each student's mark as a percentage of the source column's Perfect into another column.
 * Codes pass through CodeResult, and numbers too large to read become NGR.
 */
#include "velmar/calc/operations/percentage.h"

#include <stdexcept>

#include "common/conversions.h"
#include "velmar/calc/operations/code_result.h"
#include "velmar/calc/operations/perfect_mark.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {

void PercentageCalc(Gradebook& book, int usecol, int putcol) {
  if (usecol < 1 || usecol > kNumColumns || putcol < 1 || putcol > kNumColumns) {
    // Here a bad column number throws, whereas LetterCalc and RoundCalc simply return.
    throw std::out_of_range("PercentageCalc: column");
  }
  const auto in = static_cast<std::size_t>(usecol);
  const auto out = static_cast<std::size_t>(putcol);
  if (book.ColInUse[in] != kColumnInUse) {
    return;
  }
  // The Perfect is read in single precision, the percentages are double.
  const double P = static_cast<float>(PerfectMark(book.ColHeaders[HeaderRow::Perfect][in]));
  for (int s = 1; s <= book.NumStudents; ++s) {
    auto& row = book.Grades[static_cast<std::size_t>(s)];
    const std::string& cell = row[in];
    double value = 0;
    if (NGRboolean(cell)) {
      row[out] = CodeResult(cell);
    } else if (!CellNumber(cell, value)) {
      row[out] = CodeNGR;  // too large to read
    } else {
      // Example: with a Perfect of 40, a mark of 30 gives 30 / 40 * 100 = 75. P is never 0,
      // because PerfectMark turns 0 or less into 100.
      WriteGrade(row[out], value / P * 100);
    }
  }
  // Neither flag is set when the source column is not in use.
  book.Modified = true;
  book.ColInUse[out] = kColumnInUse;
}

}  // namespace velmar
