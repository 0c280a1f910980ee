/*
 * Classifies a column's formula text by its leading prefix and pulls out the arguments some kinds
 * carry: the source column, the mean and deviation of Stan and Norm, and the letter method.
 * DispatchFormula tests the prefixes in a fixed order, and text matching none is an Equation.
 * Afterwards any kind that KindHasSourceColumn says needs a source column, but that yielded none,
 * is flagged damaged.
 */
#include "velmar/calc/operations/formula_dispatch.h"

#include <cmath>

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/calc/operations/column_name.h"

namespace velmar {
namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The column named by the letters from character `from` (1-based) up to the
// first `delimiter` at or after it; 0 when there is no delimiter or the
// letters are no column name.
int SourceColumn(const std::string& text, std::size_t from, char delimiter) {
  // `from` is 1-based. A text shorter than from has no letters to read, and the find below starts
  // at from - 1.
  if (text.size() < from) {
    return 0;
  }
  const std::size_t end = text.find(delimiter, from - 1);
  if (end == std::string::npos) {
    return 0;
  }
  // Example: "Rank(B)" with from 6 hands the letters "B", from index 5 up to the ")", to
  // ColumnNumber.
  return ColumnNumber(std::string_view(text).substr(from - 1, end - (from - 1)));
}

bool ContainsFrom(const std::string& text, std::size_t from, const char* find) {
  // Like SourceColumn, the search starts at the 1-based position `from`.
  return text.size() >= from && text.find(find, from - 1) != std::string::npos;
}

// Val of the text after the first `key`; false when the key is missing or the
// number cannot be held.
bool NumberAfter(const std::string& text, const char* key, double& number) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) {
    return false;
  }
  try {
    // Only the first occurrence of key is used. A ConversionError, raised for a number too large,
    // and a non-finite result both count as missing.
    number = Val(std::string_view(text).substr(at + std::char_traits<char>::length(key)));
  } catch (const ConversionError&) {
    return false;
  }
  return std::isfinite(number);
}

}  // namespace

bool KindHasSourceColumn(FormulaKind kind) {
  switch (kind) {
    case FormulaKind::Standardize:
    case FormulaKind::Normalize:
    case FormulaKind::Rank:
    case FormulaKind::Percentile:
    case FormulaKind::Percentage:
    case FormulaKind::Letters:
    case FormulaKind::PassFail:
    case FormulaKind::Round:
    case FormulaKind::Bump:
      return true;
    default:
      return false;
  }
}

FormulaDispatch DispatchFormula(const std::string& formula) {
  FormulaDispatch d;
  d.text = formula;
  const std::string& f = formula;
  if (f == "formula") {
    d.kind = FormulaKind::NoFormula;
  } else if (StartsWith(f, "Stan") || StartsWith(f, "Norm")) {
    // Stan and Norm read their arguments from the trimmed text, and that trimmed text is also what
    // the operation receives.
    d.text = Trim(f);
    d.kind = StartsWith(f, "Stan") ? FormulaKind::Standardize : FormulaKind::Normalize;
    // Example: "Stan(C,u=65.0,sd=10.0)" gives the letters "C" (from character 6 up to the first
    // comma), mean 65 and sd 10.
    d.source = SourceColumn(d.text, 6, ',');
    const bool haveMean = NumberAfter(d.text, "u=", d.mean);
    const bool haveSd = NumberAfter(d.text, "sd=", d.sd);
    d.damaged = !haveMean || !haveSd;
  } else if (StartsWith(f, "BestAve")) {
    d.kind = FormulaKind::BestAverage;
  } else if (StartsWith(f, "Best")) {
    d.kind = FormulaKind::BestSum;
  } else if (StartsWith(f, "Final")) {
    d.kind = FormulaKind::Final;
  } else if (StartsWith(f, "Term")) {
    d.kind = FormulaKind::Term;
  } else if (StartsWith(f, "EAver")) {
    d.kind = FormulaKind::ExcusedAverage;
  } else if (StartsWith(f, "Rank") || StartsWith(f, "Perc")) {
    d.kind = StartsWith(f, "Rank") ? FormulaKind::Rank : FormulaKind::Percentile;
    d.source = SourceColumn(f, 6, ')');
    // Rank, Perc, Letters and Pass/Fail clear statisticsAfter, so the Calculate does not recompute
    // statistics after them.
    d.statisticsAfter = false;
  } else if (StartsWith(f, "Pera")) {
    d.kind = FormulaKind::Percentage;
    d.source = SourceColumn(f, 6, ')');
  } else if (StartsWith(f, "Letters")) {
    d.kind = FormulaKind::Letters;
    // ",50" gives method 2, ",60" gives 3, and anything else gives 1. With a method argument the
    // column name ends at the comma, else at ")". Example: "Letters(C,60)" gives method 3 and
    // source letters "C" from character 9.
    d.letterMethod = ContainsFrom(f, 9, ",50") ? 2 : ContainsFrom(f, 9, ",60") ? 3 : 1;
    d.source = SourceColumn(f, 9, d.letterMethod == 1 ? ')' : ',');
    d.statisticsAfter = false;
  } else if (StartsWith(f, "Pass/Fail")) {
    d.kind = FormulaKind::PassFail;
    d.letterMethod = 4;
    // "Pass/Fail(" is ten characters, so the name starts at character 11 and runs to the first
    // comma.
    d.source = SourceColumn(f, 11, ',');
    d.statisticsAfter = false;
  } else if (StartsWith(f, "Round")) {
    d.kind = FormulaKind::Round;
    d.source = SourceColumn(f, 7, ')');
  } else if (StartsWith(f, "Bump")) {
    d.kind = FormulaKind::Bump;
    d.source = SourceColumn(f, 6, ')');
  } else if (StartsWith(f, "IF (")) {
    d.kind = FormulaKind::IfThenElse;
  } else {
    d.kind = FormulaKind::Equation;
  }
  // A kind that needs a source column but got 0 (no delimiter, or letters that name no column) is
  // marked damaged.
  if (KindHasSourceColumn(d.kind) && d.source == 0) {
    d.damaged = true;
  }
  return d;
}

}  // namespace velmar
