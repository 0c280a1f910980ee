#pragma once

// Which operation a column's formula text selects, and the arguments the text
// carries. Prefixes are compared exactly and case-sensitively, in table order.

#include <string>

namespace velmar {

enum class FormulaKind {
  NoFormula,       // "formula": a data column
  Standardize,     // Stan(C,u=65.0,sd=10.0)
  Normalize,       // Norm(C,u=65.0,sd=10.0)
  BestAverage,     // BestAve(...)
  BestSum,         // Best(...)
  Final,           // Final(...)
  Term,            // Term(...)
  ExcusedAverage,  // EAver(...)
  Rank,            // Rank(C)
  Percentile,      // Perc(C)
  Percentage,      // Pera(C)
  Letters,         // Letters(C), Letters(C,50), Letters(C,60)
  PassFail,        // Pass/Fail(C,PASS=...)
  Round,           // Round(C)
  Bump,            // Bump(C)
  IfThenElse,      // IF (...)
  Equation,        // anything else
};

struct FormulaDispatch {
  FormulaKind kind = FormulaKind::NoFormula;
  std::string text;      // as the operation receives it: trimmed for Stan and Norm
  int source = 0;        // source column of the kinds that name one
  double mean = 0;       // Stan, Norm
  double sd = 0;         // Stan, Norm
  int letterMethod = 0;  // Letters 1..3, Pass/Fail 4
  // Calculate recomputes the statistics afterwards (when the column is in use).
  bool statisticsAfter = true;
  // The text lacks what its prefix needs (a delimiter, a column name 1..52,
  // the mean or deviation); only a damaged or hand-made file holds one.
  bool damaged = false;
};

FormulaDispatch DispatchFormula(const std::string& formula);

// True for the kinds that name exactly one source column in their text.
bool KindHasSourceColumn(FormulaKind kind);

}  // namespace velmar
