// The equation parser, compiler and evaluator on any formula text over a small book: no crash,
// and every result cell is "NGR", "EXCU" or a number written with "###0.00".

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "velmar/calc/operations/equation.h"
#include "velmar/model/gradebook.h"

namespace {

// The result column, one past the five grade columns; SmallBook sets it to "old" in every row so
// that a refused formula shows up as an unchanged cell.
constexpr int kResultColumn = 6;

// Grades of every kind a cell holds: numbers, codes, blanks, text, a huge value.
std::unique_ptr<velmar::Gradebook> SmallBook() {
  auto book = std::make_unique<velmar::Gradebook>();
  const char* cells[4][5] = {{"85", "10", "0", "-2.5", "100"},
                             {"EXCU", "7.25", "NGR", "", "abc"},
                             {"1E+38", "0", "3", "INC", "99.99"},
                             {"", "", "", "", ""}};
  book->NumStudents = 4;
  for (int row = 1; row <= 4; ++row) {
    for (int c = 1; c <= 5; ++c) {
      book->Grades[row][c] = cells[row - 1][c - 1];
    }
    book->Grades[row][kResultColumn] = "old";
  }
  return book;
}

// Accepts an optional minus, at least one digit, a point and exactly two digits: "-2.50" passes
// (point 2, 2+3 equals size 5, start 1 differs from 2), while ".50" and "-.50" fail.
bool FixedPointText(const std::string& cell) {
  size_t point = cell.find('.');
  if (point == std::string::npos || point + 3 != cell.size() || point == 0) {
    return false;
  }
  size_t start = cell[0] == '-' ? 1 : 0;
  if (start == point) {
    return false;
  }
  for (size_t i = start; i < cell.size(); ++i) {
    if (i != point && (cell[i] < '0' || cell[i] > '9')) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using velmar::fuzz::Check;
  // Built once and shared by every run; only the result column is restored after each run.
  static const std::unique_ptr<velmar::Gradebook> pristine = SmallBook();
  const std::string formula(velmar::fuzz::Bytes(data, size));

  const velmar::PostfixList polish = velmar::PolishNotation(formula);
  // A formula the converter refuses is never compiled or run, so it is checked no further.
  if (velmar::PostfixRejected(polish)) {
    return 0;
  }
  const velmar::FormulaProgram program = velmar::QuickForm(polish);
  velmar::Gradebook& book = *pristine;
  const bool done = velmar::DoFormula(book, kResultColumn, program);
  Check(done == velmar::ProgramIsWellFormed(program), "DoFormula and ProgramIsWellFormed differ");
  for (int row = 1; row <= book.NumStudents; ++row) {
    std::string& cell = book.Grades[row][kResultColumn];
    if (!done) {
      Check(cell == "old", "a refused formula wrote a result");
      continue;
    }
    Check(cell == "NGR" || cell == "EXCU" || FixedPointText(cell), "result cell: " + cell);
    // Restores the cell so the next run starts from the same book.
    cell = "old";
  }
  return 0;
}
