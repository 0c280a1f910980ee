/*
 * Fills one output column with each student's excused average. Each component mark becomes a
 * percentage of its column's Perfect, and the percentages are averaged over the components that
 * count. The mean is then scaled to the output column's Perfect. Marks the Calculate already holds
 * as numbers come from HeldMarks, and other cells are read as text: "EXCU" is skipped, while any
 * other code or unreadable cell stops the row. A first pass over each row picks the fallback
 * written when the row stops or counts nothing: "EXCU" if any component is excused, else "NGR".
 */
#include "velmar/calc/operations/excused_average.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "common/conversions.h"
#include "platform/ui.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/operations/code_result.h"
#include "velmar/calc/operations/perfect_mark.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"

namespace velmar {

void ExcusedAverageExecute(Gradebook& book, Ui& ui, int column,
                           const std::vector<int>& components) {
  if (column < 1 || column > kNumColumns) {
    throw std::out_of_range("ExcusedAverageExecute: column");
  }
  const auto out = static_cast<std::size_t>(column);
  const std::string& outPerfect = book.ColHeaders[HeaderRow::Perfect][out];
  // The literal text "perfect" in the Perfect row means no value was entered, so every student's
  // cell is emptied instead of scaled.
  if (outPerfect == "perfect") {
    MessageBox(ui, kExcusedPerfectText, MsgStyle::kInformation);
    for (int s = 1; s <= book.NumStudents; ++s) {
      book.Grades[static_cast<std::size_t>(s)][out].clear();
    }
    return;
  }
  // P0 is read once and used only for the final scaling of each row's mean.
  const double P0 = Val(outPerfect);

  std::vector<std::pair<std::size_t, double>> list;  // column, its perfect
  for (int c : components) {
    if (c < 1 || c > kNumColumns) {
      throw std::out_of_range("ExcusedAverageExecute: component");
    }
    const auto col = static_cast<std::size_t>(c);
    // Each component's Perfect is read once here, before the student loop, and paired with its
    // column.
    list.emplace_back(col, PerfectMark(book.ColHeaders[HeaderRow::Perfect][col]));
  }

  // The Calculate's plain marks of each component, if any: a plain mark is no code.
  std::vector<const double*> marks;
  for (const auto& [col, perfect] : list) {
    marks.push_back(HeldMarks(book, col));
  }

  for (int s = 1; s <= book.NumStudents; ++s) {
    const auto student = static_cast<std::size_t>(s);
    const auto& row = book.Grades[student];
    double mark = 0;
    std::string fallback = CodeNGR;
    for (std::size_t j = 0; j < list.size(); ++j) {
      // HeldMark is tested first so that a cell with a held plain mark is never compared as text.
      // The first "EXCU" found settles the fallback.
      if (!HeldMark(marks[j], student, mark) && std::string_view(row[list[j].first]) == CodeEXCU) {
        fallback = CodeEXCU;
        break;
      }
    }
    double sum = 0;
    int k = 0;
    bool walked = true;
    for (std::size_t j = 0; j < list.size(); ++j) {
      const auto& [col, perfect] = list[j];
      if (HeldMark(marks[j], student, mark)) {
        // Example: 18 of Perfect 20 gives 90, and 40 of Perfect 50 gives 80. With k = 2 the mean
        // is 85, and with P0 = 40 the grade is 85 / 100 * 40 = 34.
        sum += mark / perfect * 100;
        ++k;
        continue;
      }
      const std::string& cell = row[col];
      if (std::string_view(cell) == CodeEXCU) {
        continue;
      }
      // A cell too large to read counts as a code other than "EXCU".
      double value = 0;
      // Any other code, or a cell that is no number, stops the row, and the fallback replaces even
      // the components already summed.
      if (NGRboolean(cell) || !CellNumber(cell, value)) {
        walked = false;
        break;
      }
      sum += value / perfect * 100;
      ++k;
    }
    std::string& target = book.Grades[student][out];
    // k stays 0 when every component is excused, giving "EXCU", or when the list is empty, giving
    // "NGR".
    if (!walked || k == 0) {
      target = fallback;
    } else {
      WriteGrade(target, sum / k / 100 * P0);
    }
  }
}

}  // namespace velmar
