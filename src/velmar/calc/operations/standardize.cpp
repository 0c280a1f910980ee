#include "velmar/calc/operations/standardize.h"

#include <limits>
#include <stdexcept>

#include "common/conversions.h"
#include "velmar/calc/operations/code_result.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {

void Standardize(Gradebook& book, float mean, float sd, int column, int newcolumn) {
  if (column < 1 || column > kNumColumns || newcolumn < 1 || newcolumn > kNumColumns) {
    throw std::out_of_range("Standardize: column");
  }
  const auto in = static_cast<std::size_t>(column);
  const auto out = static_cast<std::size_t>(newcolumn);
  // Statistics too large to read give no result: NaN reaches every student as "NGR".
  double mean0 = std::numeric_limits<double>::quiet_NaN();
  double sd0 = mean0;
  CellNumber(book.ColStats[1][in], mean0);
  CellNumber(book.ColStats[2][in], sd0);
  const auto M = static_cast<float>(mean0);
  const auto S = static_cast<float>(sd0);
  for (int s = 1; s <= book.NumStudents; ++s) {
    auto& row = book.Grades[static_cast<std::size_t>(s)];
    const std::string& cell = row[in];
    if (NGRboolean(cell)) {
      row[out] = CodeResult(cell);
      continue;
    }
    double value = 0;
    if (!CellNumber(cell, value)) {
      row[out] = CodeNGR;
      continue;
    }
    // A mark, mean or deviation beyond single precision gives a result no single holds.
    const auto x = static_cast<float>(value);
    const float z = S != 0 ? (x - M) / S : 0.0F;
    WriteGrade(row[out], z * sd + mean);
  }
}

}  // namespace velmar
