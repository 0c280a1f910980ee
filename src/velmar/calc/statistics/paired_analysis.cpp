#include "velmar/calc/statistics/paired_analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/conversions.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

constexpr const char* kIndeterminate = "Indeterminate";
constexpr const char* kCrLf = "\r\n";

struct Pairs {
  std::vector<float> x;  // first column
  std::vector<float> y;  // second column
};

// A grade as the analyses hold it; false for a value too large for a single.
bool SingleValue(const std::string& cell, float& value) {
  try {
    const auto v = static_cast<float>(Val(cell));
    if (!std::isfinite(v)) {
      return false;
    }
    value = v;
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

// Every student, flagged or not, with a grade in both columns. Codes and empty cells are no
// grade; "NGZ" and letter grades are, and count 0.
Pairs PairsOf(const Gradebook& book, int first, int second) {
  Pairs pairs;
  for (int r = 1; r <= book.NumStudents; ++r) {
    const std::string& a = book.Grades[r][first];
    const std::string& b = book.Grades[r][second];
    if (NGRboolean(a) || NGRboolean(b)) {
      continue;
    }
    float x = 0, y = 0;
    if (!SingleValue(a, x) || !SingleValue(b, y)) {
      continue;
    }
    pairs.x.push_back(x);
    pairs.y.push_back(y);
  }
  return pairs;
}

bool AllEqual(const std::vector<float>& values) {
  return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

// The one-pass sums lose the exact zero of equal values, so equal values are caught first,
// and a spread that rounds to zero or below has no root either.
std::string PearsonText(const Pairs& p) {
  if (AllEqual(p.x) || AllEqual(p.y)) {
    return kIndeterminate;
  }
  const auto n = static_cast<double>(p.x.size());
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (std::size_t i = 0; i < p.x.size(); ++i) {
    const double x = p.x[i], y = p.y[i];
    sx += x;
    sy += y;
    sxx += x * x;
    syy += y * y;
    sxy += x * y;
  }
  const double spread = (n * sxx - sx * sx) * (n * syy - sy * sy);
  if (!(spread > 0)) {
    return kIndeterminate;
  }
  const auto root = static_cast<float>(std::sqrt(spread));
  if (root == 0) {
    return kIndeterminate;
  }
  return Format((n * sxy - sx * sy) / root, "#0.##");
}

std::string TTestText(const Pairs& p) {
  const std::size_t count = p.x.size();
  if (count < 2) {
    return kIndeterminate;
  }
  std::vector<float> d(count);
  for (std::size_t i = 0; i < count; ++i) {
    d[i] = p.y[i] - p.x[i];
  }
  if (AllEqual(d)) {
    return kIndeterminate;
  }
  const auto n = static_cast<double>(count);
  double sd = 0, sdd = 0;
  for (float v : d) {
    sd += v;
    sdd += static_cast<double>(v) * v;
  }
  const double variance = (n * sdd - sd * sd) / (n - 1);
  if (!(variance > 0)) {
    return kIndeterminate;
  }
  const auto root = static_cast<float>(std::sqrt(variance));
  if (root == 0) {
    return kIndeterminate;
  }
  const auto t = static_cast<float>(sd / root);
  return Str(t) + ", df= " + Str(static_cast<int>(count) - 1);
}

std::string ColumnText(const Gradebook& book, int column) {
  return "Column " + NumberToLetter(column) + " (" + book.ColHeaders[HeaderRow::Title][column] +
         ")";
}

bool InUse(const Gradebook& book, int column) {
  return column >= 1 && column <= kNumColumns && book.ColInUse[column] != kColumnEmpty;
}

}  // namespace

std::string PairedAnalysisMessage(const Gradebook& book, int useCol, int putCol, int test) {
  if (!InUse(book, useCol) || !InUse(book, putCol)) {
    return kNoPairedValues;
  }
  const Pairs pairs = PairsOf(book, useCol, putCol);
  if (pairs.x.empty()) {
    return kNoPairedValues;
  }
  const bool pearson = test == PairedTest::Pearson;
  return ColumnText(book, useCol) + " with " + ColumnText(book, putCol) + kCrLf + kCrLf +
         (pearson ? "Pearson's r = " + PearsonText(pairs) : "t = " + TTestText(pairs)) + kCrLf +
         kCrLf + "Number of Paired Non-missing Values " + Str(static_cast<int>(pairs.x.size()));
}

}  // namespace velmar
