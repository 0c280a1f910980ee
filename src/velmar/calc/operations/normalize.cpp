/*
 * Normalises a column by way of its percentiles. Percentile sorts the class and writes each
 * student's whole-number percentile into newcolumn. This pass then overwrites each percentile with
 * the score it maps to.
 */
#include "velmar/calc/operations/normalize.h"

#include "common/conversions.h"
#include "velmar/calc/operations/class_rank.h"
#include "velmar/calc/operations/code_result.h"
#include "velmar/calc/operations/z_table.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {

void Normalize(Gradebook& book, const RankSort& sort, float mean, float sd, int column,
               int newcolumn) {
  Percentile(book, sort, column, newcolumn);
  const auto out = static_cast<std::size_t>(newcolumn);
  for (int s = 1; s <= book.NumStudents; ++s) {
    std::string& cell = book.Grades[static_cast<std::size_t>(s)][out];
    if (NGRboolean(cell)) {
      cell = CodeResult(cell);
      continue;
    }
    const int p = CInt(Val(cell));
    // Example: p = 30 gives z = -ZTable[30] = -0.52, so mean 70 with sd 10 writes about 64.8. p =
    // 50 gives ZTable[50], which is 0.
    const float z = p <= 49 ? -ZTable.at(static_cast<std::size_t>(p))
                            : ZTable.at(static_cast<std::size_t>(100 - p));
    // A mean or deviation beyond single precision gives a result no single holds: "NGR".
    WriteGrade(cell, z * sd + mean);
  }
}

}  // namespace velmar
