/*
 * Rewrites each grade of one column as a standardized score in another, from the source column's
 * stored mean and spread; cells NGRboolean flags go through CodeResult instead.
 */
#include "velmar/calc/standardize.h"

#include <stdexcept>

#include "common/conversions.h"
#include "velmar/calc/code_result.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {

void Standardize(Gradebook& book, float mean, float sd, int column, int newcolumn) {
  if (column < 1 || column > kNumColumns || newcolumn < 1 || newcolumn > kNumColumns) {
    throw std::out_of_range("Standardize: column");
  }
  const auto in = static_cast<std::size_t>(column);
  const auto out = static_cast<std::size_t>(newcolumn);
  const auto M = static_cast<float>(Val(book.ColStats[1][in]));
  const auto S = static_cast<float>(Val(book.ColStats[2][in]));
  for (int s = 1; s <= book.NumStudents; ++s) {
    auto& row = book.Grades[static_cast<std::size_t>(s)];
    const std::string& cell = row[in];
    if (NGRboolean(cell)) {
      row[out] = CodeResult(cell);
      continue;
    }
    const auto x = static_cast<float>(Val(cell));
    // A zero stored spread maps every grade to the wanted mean. M 70, S 10 and x 85 give z 1.5; a
    // wanted mean of 50 and sd of 10 then write 65.00.
    const float z = S != 0 ? (x - M) / S : 0.0F;
    row[out] = Format(z * sd + mean, "###0.00");
  }
}

}  // namespace velmar
