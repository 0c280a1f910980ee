#include "velmar/calc/statistics/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/marks/row_prefetch.h"
#include "velmar/calc/sorting/tree_sort.h"
#include "velmar/calc/statistics/mark_sort.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

namespace Row {
constexpr int Mean = 1;
constexpr int StDev = 2;
constexpr int Median = 3;
constexpr int Mode = 4;
constexpr int Minimum = 5;
constexpr int Maximum = 6;
constexpr int Skewness = 7;
constexpr int Missing = 8;
constexpr int N = 9;
}  // namespace Row

constexpr const char* kStatMask = "#####0.##";

// A value that only a hand-made file can drive out of range (1E+200 squared)
// leaves its row empty instead of stopping the run.
std::string FormatIfFinite(double value, const char* mask) {
  return std::isfinite(value) ? Format(value, mask) : std::string();
}

// A count's digits and a comma (Trim(Str(count)) + ","), added to `to`.
void AppendCount(std::string& to, int count) {
  AppendWholeNumber(to, count);
  to += ',';
}

// The column's Perfect: the placeholder, 0 and texts without a number count as 100.
double PerfectOf(const std::string& text) {
  if (text == "perfect") {
    return 100;
  }
  double perfect = 0;
  try {
    perfect = Val(text);
  } catch (const ConversionError&) {
    perfect = 0;
  }
  return (perfect == 0 || !std::isfinite(perfect)) ? 100 : perfect;
}

// The marks 1..n in ascending order, as TreeSort leaves them. Unless a mark is -0 (equal to 0
// but not the same number) or not a number, equal marks are the same number, so that any sort
// gives the same sequence; the tree sort is kept for those cases.
void SortMarks(Gradebook& book, SortValuesArray& values, int n) {
  const auto first = values.begin() + 1;
  const auto last = first + n;
  const bool negativeZero = std::any_of(
      first, last, [](double v) { return std::isnan(v) || (v == 0 && std::signbit(v)); });
  if (negativeZero) {
    TreeSort(book, values, n, false, false, 0);
    return;
  }
  book.FlagBlockBegin = 0;  // rows may have moved, as after every sort
  book.FlagBlockEnd = 0;
  SortByBits(values, 1, static_cast<std::size_t>(n));
}

}  // namespace

void Statistics(Gradebook& book, int column, StatisticsSwitches switches) {
  if (column < 1 || column > kNumColumns) {
    return;
  }
  const auto c = static_cast<std::size_t>(column);
  const double perfect = PerfectOf(book.ColHeaders[HeaderRow::Perfect][c]);

  for (int row = 1; row <= kNumColStats; ++row) {
    book.ColStats[static_cast<std::size_t>(row)][c].clear();
  }
  book.BarPieData[c].clear();
  book.FreqData[c].clear();

  int missing = 0;
  int n = 0;
  std::array<int, 101> bins{};
  SortValuesArray values = MakeSortValues();
  // In a Calculate, the column's plain marks as numbers, read now for the formulas after it too:
  // a plain mark is no code.
  const double* marks = HeldMarks(book, c);
  ColumnSpan span;
  if (marks == nullptr) {
    span.Add(c);
  }
  for (int r = 1; r <= book.NumStudents; ++r) {
    const auto row = static_cast<std::size_t>(r);
    PrefetchCells(book, r + kRowsAhead, span);
    if (switches.FlaggedOnlyStats && book.StudentInfo[row][Slot::Section].rfind('*', 0) != 0) {
      continue;
    }
    double v = 0;
    if (!HeldMark(marks, row, v)) {
      const std::string& cell = book.Grades[row][c];
      if (NGRboolean(cell) || std::string_view(cell) == CodeNGZ) {
        ++missing;
        continue;
      }
      try {
        v = Val(cell);
      } catch (const ConversionError&) {
        ++missing;  // a number too large to read is no usable mark
        continue;
      }
    }
    ++n;
    if (switches.Substitute40Stats && v / perfect < 0.4) {
      v = perfect * 0.4;
    }
    values[static_cast<std::size_t>(n)] = v;
    if (v >= 0 && v <= 100) {
      ++bins[static_cast<std::size_t>(v)];  // the whole part: Int of a value from 0
    }
  }
  auto stat = [&](int row) -> std::string& {
    return book.ColStats[static_cast<std::size_t>(row)][c];
  };
  stat(Row::Missing) = Str(missing);
  stat(Row::N) = Str(n);
  if (n == 0) {
    return;
  }
  const auto count = static_cast<std::size_t>(n);

  double sum = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    sum += values[i];
  }
  const double mean = sum / n;
  stat(Row::Mean) = FormatIfFinite(mean, kStatMask);

  double s2 = 0;
  double s3 = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    const double d = values[i] - mean;
    s2 += d * d;
    s3 += d * d * d;
  }
  const double sd = std::sqrt(s2 / n);
  stat(Row::StDev) = FormatIfFinite(sd, kStatMask);

  SortMarks(book, values, n);
  const double smallest = values[1];
  const double largest = values[count];
  stat(Row::Minimum) = Str(smallest);
  stat(Row::Maximum) = Str(largest);

  // Equal marks have no skew; rounding would otherwise leave a tiny s3 and a
  // meaningless large skewness.
  if (s3 != 0 && n > 2 && smallest != largest) {
    const double skewness = (s3 / (sd * sd * sd)) * n / (static_cast<double>(n - 1) * (n - 2));
    stat(Row::Skewness) = std::isfinite(skewness) ? Format(skewness, "##0.###") : "N/A";
  } else {
    stat(Row::Skewness) = "N/A";
  }

  if (n % 2 == 1) {
    stat(Row::Median) = Str(values[(count + 1) / 2]);
  } else {
    stat(Row::Median) = FormatIfFinite((values[count / 2] + values[count / 2 + 1]) / 2, kStatMask);
  }

  // The mode: the first of the longest runs of equal neighbours; "multi" when another run
  // is as long. Each run is taken at every length it reaches, without branches (runs of equal
  // marks end at random): a run reaching the longest length so far makes the tie, one going
  // past it becomes the mode. After its last mark that leaves what the run, taken whole, does.
  std::size_t best = 1;
  std::size_t longest = 0;
  bool tie = false;
  std::size_t start = 1;
  std::size_t length = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    const bool same = i > 1 && values[i] == values[i - 1];
    start = same ? start : i;
    length = same ? length + 1 : 1;
    const bool longer = length > longest;
    const bool equal = length == longest;
    longest = longer ? length : longest;
    best = longer ? start : best;
    tie = !longer && (tie || equal);
  }
  stat(Row::Mode) = tie ? std::string("multi") : Str(values[best]);

  std::array<int, 6> bands{};  // A+, A, B, C, D, F
  for (std::size_t i = 1; i <= count; ++i) {
    const double percent = perfect == 100 ? values[i] : values[i] / perfect * 100;
    // The first band whose floor the percent reaches (F for none, and for no number).
    const int reached = static_cast<int>(percent >= 50) + static_cast<int>(percent >= 60) +
                        static_cast<int>(percent >= 70) + static_cast<int>(percent >= 80) +
                        static_cast<int>(percent >= 90);
    ++bands[static_cast<std::size_t>(5 - reached)];
  }
  for (const int b : bands) {
    AppendCount(book.BarPieData[c], b);
  }
  for (const int b : bins) {
    AppendCount(book.FreqData[c], b);
  }
}

}  // namespace velmar
