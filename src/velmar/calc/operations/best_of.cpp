/*
 * Computes Best Sum and Best Average columns, where only each student's n largest component values
 * count. BestSumParse turns the formula text into a BestList, or reports the text and clears it
 * when it is refused. The execute functions compact that list with MoveDown and pass it to BestOf.
 * BestOf reads each component from the Calculate's held marks where it can and from the cell text
 * otherwise, then writes a grade or a fallback code for each student.
 */
#include "velmar/calc/operations/best_of.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "common/conversions.h"
#include "platform/ui.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/operations/column_name.h"
#include "velmar/calc/operations/perfect_mark.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/labels.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

constexpr int kEndMark = -1;

// A Perfect row read as a single-precision number; NaN when it cannot be
// read, which equals nothing.
float PerfectAsSingle(const std::string& perfect) {
  // Val throws ConversionError on a text too large to read; the NaN then fails every comparison in
  // PerfectsEqual and the isnan check in BestAverageExecute.
  try {
    return static_cast<float>(Val(perfect));
  } catch (const ConversionError&) {
    return std::numeric_limits<float>::quiet_NaN();
  }
}

// Best Sum adds marks, so its components must share one perfect.
bool PerfectsEqual(const Gradebook& book, const BestList& list) {
  const auto perfectOf = [&](std::size_t k) -> const std::string& {
    return book.ColHeaders[HeaderRow::Perfect][static_cast<std::size_t>(list[k])];
  };
  const std::string& firstText = perfectOf(2);
  const float first = firstText == "perfect" ? 100.0F : PerfectAsSingle(firstText);
  // BestSumParse calls this only after m >= n >= 1, so [2] is a column and [m+2] holds the end
  // mark that stops the loop.
  for (std::size_t k = 3; list[k] != kEndMark; ++k) {
    const std::string& text = perfectOf(k);
    // A later unset perfect passes only when the first perfect is 100, whether set or unset.
    const bool unsetAsHundred = text == "perfect" && first == 100.0F;
    // The comparison is in single precision, so "100" and "100.0000001" both become 100.0F and
    // count as equal.
    if (!(PerfectAsSingle(text) == first) && !unsetAsHundred) {
      return false;
    }
  }
  return true;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The component columns of a parsed list, moved down to [1..m]; n is the count
// of best. Anything that is no column ends the list.
std::vector<int> MoveDown(BestList& list, int& n) {
  // The count is read from [1], so a list may be moved down only once, because afterwards [1]
  // holds the first column.
  n = list.size() > 1 ? list[1] : 0;
  std::vector<int> columns;
  for (std::size_t k = 2; k < list.size() && list[k] >= 1 && list[k] <= kNumColumns; ++k) {
    columns.push_back(list[k]);
  }
  // Example: {0,2,1,3,5,-1} gives columns {1,3,5}, n = 2 and the list {0,1,3,5,-1}.
  list.assign(columns.size() + 2, kEndMark);
  list[0] = 0;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    list[k + 1] = columns[k];
  }
  return columns;
}

void EmptyColumn(Gradebook& book, int column) {
  for (int s = 1; s <= book.NumStudents; ++s) {
    book.Grades[static_cast<std::size_t>(s)][static_cast<std::size_t>(column)].clear();
  }
}

// The n largest working values of each student, summed in single precision.
// divisors holds each component's perfect for Best Average, nothing for Best
// Sum. Among equal values the first listed is taken first.
void BestOf(Gradebook& book, int column, const std::vector<int>& columns, int n,
            const std::vector<float>& divisors, float scale) {
  const std::size_t m = columns.size();
  std::vector<float> values(m);
  std::vector<bool> usable(m);
  // The Calculate's plain marks of each component, if any: a plain mark is no code.
  std::vector<const double*> marks;
  // Marks gives nullptr for the column being calculated, so a component that is the output column
  // is read from its text.
  for (int c : columns) {
    marks.push_back(HeldMarks(book, static_cast<std::size_t>(c)));
  }
  for (int s = 1; s <= book.NumStudents; ++s) {
    const auto& row = book.Grades[static_cast<std::size_t>(s)];
    // This is reset for each student, and only a component cell that is exactly EXCU turns it to
    // EXCU.
    std::string fallback = CodeNGR;
    for (std::size_t k = 0; k < m; ++k) {
      double mark = 0;
      if (HeldMark(marks[k], static_cast<std::size_t>(s), mark)) {
        values[k] = static_cast<float>(mark);
        if (!divisors.empty()) {
          values[k] /= divisors[k];
        }
        usable[k] = true;
        continue;
      }
      const std::string& cell = row[static_cast<std::size_t>(columns[k])];
      usable[k] = false;
      if (NGRboolean(cell)) {
        if (cell == CodeEXCU) {
          fallback = CodeEXCU;
        }
        continue;
      }
      try {
        values[k] = static_cast<float>(Val(cell));
      } catch (const ConversionError&) {
        continue;  // too large to read: not usable
      }
      if (!divisors.empty()) {
        values[k] /= divisors[k];
      }
      usable[k] = true;
    }

    float sum = 0;
    bool complete = true;
    // Each pass takes the usable component with the largest value and marks it used. Example:
    // values {80,90,90,70} with n = 2 take k = 1, then k = 2, for a sum of 180.
    for (int taken = 0; taken < n; ++taken) {
      std::size_t best = m;
      for (std::size_t k = 0; k < m; ++k) {
        if (usable[k] && (best == m || values[k] > values[best])) {
          best = k;
        }
      }
      if (best == m) {
        complete = false;  // fewer than n usable components
        break;
      }
      sum += values[best];
      usable[best] = false;
    }
    std::string& target =
        book.Grades[static_cast<std::size_t>(s)][static_cast<std::size_t>(column)];
    if (!complete) {
      target = fallback;
      continue;
    }
    // Best Average is the mean of n fractions times the output perfect. Example: 40 of 50 and 18
    // of 20 with n = 2 and scale 100 give (0.8 + 0.9) / 2 * 100 = 85.
    const float result = divisors.empty() ? sum : sum / static_cast<float>(n) * scale;
    // An overflow, or a division by a perfect of 0, gives no finite result and so the fallback
    // code.
    if (std::isfinite(result)) {
      FormatTo(target, result, GradeFormat);
    } else {
      target = fallback;
    }
  }
}

}  // namespace

std::string BestSyntaxText(int column, const std::string& formula) {
  return "Invalid Syntax Column " + NumberToLetter(column) + "\r\n" + formula;
}

std::string BestPerfectsText(int column, const std::string& formula) {
  return "Error.. Column " + NumberToLetter(column) + ", " + formula + "\r\n" +
         "perfect values must be equal across column choices";
}

std::string BestAveragePerfectText(int column) {
  return "Fatal Error.. Column " + NumberToLetter(column) +
         ", enter a value for perfect on Best Averaging";
}

void BestSumParse(Gradebook& book, Ui& ui, std::string& arg, BestList& list, int pcolumn) {
  // A refusal leaves the list with count 0 and no columns, and it resets the formula header only
  // when pcolumn is a column.
  const auto refuse = [&](const std::string& message) {
    MessageBox(ui, message, MsgStyle::kInformation);
    if (pcolumn >= 1 && pcolumn <= kNumColumns) {
      book.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(pcolumn)] = "formula";
    }
    arg.clear();
    list = {0, 0, kEndMark};
  };

  list = {0, 0};
  const std::size_t open = arg.find('(');
  if (open == std::string::npos) {
    refuse(BestSyntaxText(pcolumn, arg));
    return;
  }
  // Text before "(" is not checked here; only an exact "Best(" prefix selects the perfect check
  // below.
  const std::string_view rest = std::string_view(arg).substr(open + 1);
  // With no comma no columns are added, so the count check below refuses the text.
  const std::size_t comma = rest.find(',');
  int n = 0;
  try {
    n = CInt(Val(rest.substr(0, comma)));
  } catch (const ConversionError&) {
    refuse(BestSyntaxText(pcolumn, arg));
    return;
  }
  list[1] = n;

  if (comma != std::string_view::npos) {
    const std::size_t close = rest.find(')', comma + 1);
    if (close == std::string_view::npos) {
      refuse(BestSyntaxText(pcolumn, arg));
      return;
    }
    std::string_view names = rest.substr(comma + 1, close - comma - 1);
    while (true) {
      const std::size_t next = names.find(',');
      // ColumnNumber is strict: a blank, a lower-case letter or an empty name between two commas
      // gives 0 and refuses the text.
      const int column = ColumnNumber(names.substr(0, next));
      if (column == 0) {
        refuse(BestSyntaxText(pcolumn, arg));
        return;
      }
      list.push_back(column);
      if (next == std::string_view::npos) {
        break;
      }
      names.remove_prefix(next + 1);
    }
  }
  list.push_back(kEndMark);

  // The list holds [0], the count, m columns and the end mark. Example: "Best(2,A,B,C)" gives
  // {0,2,1,2,3,-1}, which has size 6, so m = 3 >= n = 2.
  const auto m = static_cast<int>(list.size()) - 3;
  if (m < n || n <= 0) {
    refuse(BestSyntaxText(pcolumn, arg));
    return;
  }
  // "BestAve(" does not match, since its fifth character is not "("; Best Average divides by each
  // perfect instead.
  if (StartsWith(arg, "Best(") && !PerfectsEqual(book, list)) {
    refuse(BestPerfectsText(pcolumn, arg));
  }
}

void BestSumExecute(Gradebook& book, const std::string& equation, int column, BestList& list) {
  if (column < 1 || column > kNumColumns) {
    return;
  }
  if (equation.empty()) {
    EmptyColumn(book, column);
    return;
  }
  int n = 0;
  const std::vector<int> columns = MoveDown(list, n);
  BestOf(book, column, columns, n, {}, 1);
}

void BestAverageExecute(Gradebook& book, Ui& ui, const std::string& equation, int column,
                        BestList& list) {
  if (column < 1 || column > kNumColumns) {
    return;
  }
  if (equation.empty()) {
    EmptyColumn(book, column);
    return;
  }
  const std::string& perfect =
      book.ColHeaders[HeaderRow::Perfect][static_cast<std::size_t>(column)];
  const float scale = PerfectAsSingle(perfect);
  // The output perfect must be set and readable, because it scales every result.
  if (perfect == "perfect" || std::isnan(scale)) {
    MessageBox(ui, BestAveragePerfectText(column), MsgStyle::kInformation);
    EmptyColumn(book, column);
    return;
  }
  int n = 0;
  const std::vector<int> columns = MoveDown(list, n);
  std::vector<float> divisors;
  for (int c : columns) {
    divisors.push_back(static_cast<float>(
        PerfectMark(book.ColHeaders[HeaderRow::Perfect][static_cast<std::size_t>(c)])));
  }
  BestOf(book, column, columns, n, divisors, scale);
}

}  // namespace velmar
