/*
 * Tests how a formula header is classified for calculation and how column names are found in
 * formulas. DispatchFormula returns the kind, source column, letter scale, whether statistics
 * follow, and a damaged flag. FindColumnName matches a whole name in a text.
 * CheckForwardReferences applies that search to the formulas of later columns.
 */
#include "velmar/calc/operations/formula_dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calc_fixture.h"
#include "velmar/calc/operations/forward_references.h"

namespace velmar {
namespace {

// Column letters count from A = 1, so C is 3, AB is 28 and AZ is 52. Named kinds are read only at
// the very start and in exact case, so a leading blank or "stan" gives an equation. IF is an
// IfThenElse only when a blank follows it. Rank, Percentile, Letters and Pass/Fail are the kinds
// with statisticsAfter false.
TEST(FormulaDispatchTest, SelectsTheOperationAndItsArguments) {
  using K = FormulaKind;
  struct Case {
    const char* formula;
    K kind;
    int source;
    int method;
    bool statistics;
    bool damaged;
  } cases[] = {
      {"formula", K::NoFormula, 0, 0, true, false},
      {"Stan(C,u=65.0,sd=10.0)", K::Standardize, 3, 0, true, false},
      {"Norm(AB,u=70,sd=12.5)  ", K::Normalize, 28, 0, true, false},
      {"BestAve(2,A,B,C)", K::BestAverage, 0, 0, true, false},
      {"Best(2,A,B,C)", K::BestSum, 0, 0, true, false},
      {"Final(A,B,C)Any<50%Result=NGZ", K::Final, 0, 0, true, false},
      {"Term(A,B)", K::Term, 0, 0, true, false},
      {"EAver(A,B)", K::ExcusedAverage, 0, 0, true, false},
      {"Rank(C)", K::Rank, 3, 0, false, false},
      {"Perc(AZ)", K::Percentile, 52, 0, false, false},
      {"Pera(C)", K::Percentage, 3, 0, true, false},
      {"Letters(C,50)", K::Letters, 3, 2, false, false},
      {"Letters(C,60)", K::Letters, 3, 3, false, false},
      {"Letters(C)", K::Letters, 3, 1, false, false},
      {"Pass/Fail(C,PASS=50%,HONOURS=NotUsed)", K::PassFail, 3, 4, false, false},
      {"Round(B)", K::Round, 2, 0, true, false},
      {"Bump(B)", K::Bump, 2, 0, true, false},
      {"IF (A > 50 then B else C)", K::IfThenElse, 0, 0, true, false},
      {"IF(A>50)", K::Equation, 0, 0, true, false},  // no blank: an equation
      {"(A+B)/2", K::Equation, 0, 0, true, false},
      {" Stan(C,u=65.0,sd=10.0)", K::Equation, 0, 0, true, false},
      {"stan(C,u=65.0,sd=10.0)", K::Equation, 0, 0, true, false},
      // Damaged texts: a missing delimiter, mean or deviation, or no column name.
      {"Stan(C)", K::Standardize, 0, 0, true, true},
      {"Stan(C,sd=10)", K::Standardize, 3, 0, true, true},
      {"Norm(C,u=1)", K::Normalize, 3, 0, true, true},
      {"Stan(ZZ,u=65.0,sd=10.0)", K::Standardize, 0, 0, true, true},
      {"Rank(C", K::Rank, 0, 0, false, true},
      {"Rank", K::Rank, 0, 0, false, true},
      {"Perc(A,B)", K::Percentile, 0, 0, false, true},
      {"Pera()", K::Percentage, 0, 0, true, true},
      {"Letters(c)", K::Letters, 0, 1, false, true},
      {"Letters(C,50", K::Letters, 3, 2, false, false},
      {"Letters(C,70)", K::Letters, 0, 1, false, true},
      {"Pass/Fail(C)", K::PassFail, 0, 4, false, true},
      {"Round(BA)", K::Round, 0, 0, true, true},
      {"Bump(B", K::Bump, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    // A damaged text mostly leaves source at 0. The Stan and Norm cases with a readable column but
    // a missing mean or deviation keep 3. An unknown scale such as 70 keeps Letters at scale 1.
    const FormulaDispatch d = DispatchFormula(c.formula);
    EXPECT_EQ(d.kind, c.kind) << c.formula;
    EXPECT_EQ(d.source, c.source) << c.formula;
    EXPECT_EQ(d.letterMethod, c.method) << c.formula;
    EXPECT_EQ(d.statisticsAfter, c.statistics) << c.formula;
    EXPECT_EQ(d.damaged, c.damaged) << c.formula;
  }
  const FormulaDispatch norm = DispatchFormula("Norm(AB,u=70,sd=12.5)  ");
  EXPECT_EQ(norm.text, "Norm(AB,u=70,sd=12.5)");
  EXPECT_EQ(norm.mean, 70);
  EXPECT_EQ(norm.sd, 12.5);
  EXPECT_EQ(DispatchFormula("Rank(C)  ").text, "Rank(C)  ");  // only Stan and Norm are trimmed
}

// A match counts only where no letter of either case touches it. So "A" is not found in "(AA,AB)"
// or "Ab", "F" is not found inside "Fail", and "AB" in "ABC+AB" is found at its second place. An
// empty name matches nothing.
TEST(FindColumnNameTest, WholeNamesOnly) {
  struct Case {
    const char* name;
    const char* text;
    bool found;
  } cases[] = {
      {"A", "(AA,AB)", false},
      {"A", "(BA)", false},
      {"A", "(A,B)", true},
      {"A", "(A+2)", true},
      {"AB", "(AB*2)", true},
      {"B", "(AB)", false},
      {"A", "A", true},
      {"A", "xA", false},
      {"A", "Ab", false},
      {"AB", "ABC+AB", true},
      {"C", "Stan(C,u=65.0,sd=10.0)", true},
      {"U", "Stan(C,u=65.0,sd=10.0)", false},
      {"F", "Pass/Fail(C,PASS=50%,HONOURS=NotUsed)", false},
      {"", "(A)", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindColumnName(c.name, c.text), c.found) << c.name << " in " << c.text;
  }
}

// Formulas before the start column are not searched: starting at 7 no longer sees A in column 6,
// and starting at 9 misses H in column 8. Starts of 53 and 60 find nothing, while 0 searches every
// formula.
TEST(CheckForwardReferencesTest, SearchesEveryLaterFormula) {
  auto book = BookWithColumns({});
  SetFormula(*book, 6, "A+(B+C)/2");  // A stands before the first "("
  SetFormula(*book, 7, "(d+e)/2");    // equations are read upper-cased
  SetFormula(*book, 8, "Stan(H,u=65.0,sd=10.0)");
  struct Case {
    int start;
    const char* name;
    bool found;
  } cases[] = {
      {2, "A", true},  {7, "A", false}, {2, "D", true},   {8, "D", false},  {1, "H", true},
      {9, "H", false}, {1, "U", false}, {53, "A", false}, {60, "D", false}, {0, "A", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckForwardReferences(*book, c.start, c.name), c.found)
        << c.name << " from " << c.start;
  }
}

}  // namespace
}  // namespace velmar
