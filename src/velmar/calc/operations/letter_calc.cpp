/*
 * Turns each student's mark in one column into a letter grade or a pass/fail label in another
 * column. LetterCalc divides the mark by the source column's Perfect to get a percent. It then
 * either walks the letter table for the chosen scale or compares the percent with the levels that
 * ReadPassFail takes from the target column's own formula header. Non-grade codes pass through as
 * EXCU or NGR, and an unreadable pass/fail formula empties the target column.
 */
#include "velmar/calc/operations/letter_calc.h"

#include <array>
#include <cmath>
#include <string_view>

#include "common/conversions.h"
#include "platform/ui.h"
#include "velmar/calc/operations/perfect_mark.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

// One row of the letter table: the lowest percent that earns the row's grade on each of the three
// scales.
struct LetterRow {
  float threshold;
  std::array<const char*, 3> grades;  // scale 1, 2, 3; nullptr: no row on that scale
};

// Rows run from the highest threshold down, so Letter's first match is the best grade the percent
// reaches. Example: 78 on scale 2 passes 90, 85 and 80 and stops at 77, giving "B+". On scale 1
// the nullptr rows are skipped, so 78 gives "B" from the 70 row.
constexpr std::array<LetterRow, 12> kLetterRows = {{
    {90, {"A+", "A+", "A+"}},
    {85, {nullptr, "A", "A"}},
    {80, {"A", "A-", "A-"}},
    {77, {nullptr, "B+", "B+"}},
    {73, {nullptr, "B", "B"}},
    {70, {"B", "B-", "B-"}},
    {67, {nullptr, "C+", "C+"}},
    {63, {nullptr, "C", "C"}},
    {60, {"C", "C-", "C-"}},
    {57, {nullptr, "D+", "F"}},
    {53, {nullptr, "D", "F"}},
    {50, {"D", "D-", "F"}},
}};

const char* Letter(int scale, float percent) {
  for (const LetterRow& row : kLetterRows) {
    // LetterCalc calls this only with a scale from 1 to 3, so the index is 0 to 2.
    const char* grade = row.grades[static_cast<std::size_t>(scale - 1)];
    if (grade != nullptr && percent >= row.threshold) {
      return grade;
    }
  }
  // Reached when the percent is below every threshold that has a grade on this scale, such as 49.9
  // on any scale.
  return "F";
}

struct PassFailLevels {
  std::string passLabel;
  float passLevel = 0;
  float honoursLevel = 0;
  std::string honoursLabel;
};

// Pass/Fail(C,PASS=50%,HONOURS=80%). False when the text lacks the ",", "="
// and "," that carry the pass label and level.
bool ReadPassFail(const std::string& formula, PassFailLevels& levels) {
  // The three searches must succeed in order: a first ",", then an "=" after it, then a "," after
  // that. For "Pass/Fail(C,PASS=50%,HONOURS=80%)" the label is "PASS" and the pass level is Val of
  // "50%".
  const std::size_t c1 = formula.find(',');
  if (c1 == std::string::npos) {
    return false;
  }
  const std::size_t e1 = formula.find('=', c1 + 1);
  if (e1 == std::string::npos) {
    return false;
  }
  const std::size_t c2 = formula.find(',', e1 + 1);
  if (c2 == std::string::npos) {
    return false;
  }
  const std::string_view text(formula);
  try {
    levels.passLabel = formula.substr(c1 + 1, e1 - c1 - 1);
    levels.passLevel = static_cast<float>(Val(text.substr(e1 + 1, c2 - e1 - 1)));
    // c2 is a comma, so searching from it is the same as searching from just after it.
    const std::size_t e2 = formula.find('=', c2);
    // Without a second "=" the whole text is read, which gives 0: no honours.
    const int honours = CInt(Val(e2 == std::string::npos ? text : text.substr(e2 + 1)));
    if (honours != 0) {
      levels.honoursLevel = static_cast<float>(honours);
      levels.honoursLabel = "HON";
    } else {
      // Without honours, the honours test uses the pass level and label, so a passing percent
      // already gets the pass label from the first test.
      levels.honoursLevel = levels.passLevel;
      levels.honoursLabel = levels.passLabel;
    }
  } catch (const ConversionError&) {
    return false;
  }
  return true;
}

}  // namespace

void LetterCalc(Gradebook& book, Ui& ui, int method, int usecol, int putcol) {
  // A column outside 1..kNumColumns leaves the book untouched, and nothing is reported.
  if (usecol < 1 || usecol > kNumColumns || putcol < 1 || putcol > kNumColumns) {
    return;
  }
  const auto use = static_cast<std::size_t>(usecol);
  const auto put = static_cast<std::size_t>(putcol);

  PassFailLevels levels;
  // Only pass/fail reads a header, and it reads it from putcol, the column being written.
  if (method == LetterMethod::kPassFail &&
      !ReadPassFail(book.ColHeaders[HeaderRow::Formula][put], levels)) {
    ui.MessageBox(kOldPassFailText, MsgStyle::kOk + MsgStyle::kExclamation, kPassFailTitle);
    // Its levels are unknown: no cell gets a made-up grade.
    for (int s = 1; s <= book.NumStudents; ++s) {
      book.Grades[static_cast<std::size_t>(s)][put].clear();
    }
    return;
  }

  // PerfectMark never returns 0 or less, so the division below is always defined.
  const double perfect = PerfectMark(book.ColHeaders[HeaderRow::Perfect][use]);
  for (int s = 1; s <= book.NumStudents; ++s) {
    auto& row = book.Grades[static_cast<std::size_t>(s)];
    const std::string& source = row[use];
    std::string& target = row[put];
    // Every code other than EXCU becomes NGR.
    if (NGRboolean(source)) {
      target = source == CodeEXCU ? CodeEXCU : CodeNGR;
      continue;
    }
    float percent = 0;
    try {
      // Worked out in double, held in single before the tests.
      percent = static_cast<float>(Val(source) / perfect * 100);
    } catch (const ConversionError&) {
      target = CodeNGR;  // a number too large to read
      continue;
    }
    // For a method outside 1..4, a numeric cell leaves its target unchanged.
    if (method >= LetterMethod::kScale1 && method <= LetterMethod::kScale3) {
      target = Letter(method, percent);
    } else if (method == LetterMethod::kPassFail) {
      // Honours is tested first. Example with pass 50 and honours 80: a percent of 85 gives "HON",
      // 65 gives the pass label and 40 gives "FAIL".
      if (percent >= levels.honoursLevel) {
        target = levels.honoursLabel;
      } else if (percent >= levels.passLevel) {
        target = levels.passLabel;
      } else {
        target = "FAIL";
      }
    }
  }
}

}  // namespace velmar
