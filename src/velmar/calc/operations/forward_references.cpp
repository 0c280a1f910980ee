/*
 * Tells whether a column's letter name occurs as a whole name in the formulas of a range of
 * columns. FindColumnName accepts a hit only when no letter of either case touches it.
 * CheckForwardReferences applies it to each formula from startcol on, skipping data columns and
 * upper-casing only Equation formulas.
 */
#include "velmar/calc/operations/forward_references.h"

#include "common/text.h"
#include "velmar/calc/operations/formula_dispatch.h"
#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

bool IsLetterAt(const std::string& text, std::size_t index) {
  if (index >= text.size()) {
    return false;
  }
  const char c = UCase(std::string_view(text).substr(index, 1))[0];
  return c >= 'A' && c <= 'Z';
}

}  // namespace

bool FindColumnName(const std::string& arg, const std::string& inarg) {
  if (arg.empty()) {
    return false;
  }
  // The letter after a match lies one past a one-letter name and two past a longer one. Example:
  // "A" in "AB+C" matches at 0, but 'B' follows, so the search resumes at 1 and finds no other
  // "A".
  const std::size_t step = arg.size() == 1 ? 1 : 2;
  std::size_t start = 0;
  while (true) {
    const std::size_t p = inarg.find(arg, start);
    if (p == std::string::npos) {
      return false;
    }
    const bool before = p > 0 && IsLetterAt(inarg, p - 1);
    const bool after = IsLetterAt(inarg, p + step);
    if (!before && !after) {
      return true;
    }
    start = p + step;
  }
}

bool CheckForwardReferences(const Gradebook& book, int startcol, const std::string& refcol) {
  // A startcol below 1 is raised to 1.
  for (int c = startcol < 1 ? 1 : startcol; c <= kNumColumns; ++c) {
    const std::string& formula = book.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(c)];
    if (formula == "formula") {
      continue;
    }
    const bool equation = DispatchFormula(formula).kind == FormulaKind::Equation;
    if (FindColumnName(refcol, equation ? UCase(formula) : formula)) {
      return true;
    }
  }
  return false;
}

}  // namespace velmar
