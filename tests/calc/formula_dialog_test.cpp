/*
 * Tests the text passed between the calculator and the formula dialog in both directions.
 * FormulaDialogRequest builds and reads the request, which is "<preset>|<op><formula>" or
 * "Select"/"SSelect" for a column choice. FormulaDialogOp maps an operation name to its use, kind
 * and column mode. FormulaDialogAnswer composes and reads the reply,
 * "<use>p<put>[m<mean>s<sd>]|<formula>". A preset outside 1..52 becomes -1 on both sides, and a
 * failed answer read leaves its target as it was.
 */
#include "velmar/calc/formula_request/formula_dialog.h"

#include <gtest/gtest.h>

#include "calc/calc_fixture.h"

namespace velmar {
namespace {

// A preset in 1..52 is written as a blank and its number, and any other preset as "-1" with no
// formula. The stored formula follows the operation name only when it is not a named kind:
// "(A+B)/2", an IF formula, Pass/Fail and Pera all pass. "Final(A,B)", "Bump(C)" and the bare
// "formula" header give just the operation.
TEST(FormulaDialogRequestTest, EditingPassesTheFormulaOfTheUnnamedKinds) {
  struct Case {
    int preset;
    const char* op;
    const char* formula;
    const char* request;
  } cases[] = {
      {0, "Equation", "formula", "-1|Equation"},
      {-1, "Equation", "formula", "-1|Equation"},
      {53, "Equation", "A+1", "-1|Equation"},
      {4, "Equation", "formula", " 4|Equation"},
      {4, "Equation", "(A+B)/2", " 4|Equation(A+B)/2"},
      {4, "Equation", "Term(A,B)", " 4|EquationTerm(A,B)"},
      {4, "Equation", "IF (A > 1 then B else C)", " 4|EquationIF (A > 1 then B else C)"},
      {4, "Equation", "Pass/Fail(C,PASS=50%,HONOURS=NotUsed)",
       " 4|EquationPass/Fail(C,PASS=50%,HONOURS=NotUsed)"},
      {4, "Equation", "Final(A,B)", " 4|Equation"},
      {4, "Equation", "Letters(C)", " 4|Equation"},
      {4, "Equation", "Round(B)", " 4|Equation"},
      {4, "Equation", "EAver(A,B)", " 4|Equation"},
      {4, "Equation", "Stan(A,u=65.0,sd=10.0)", " 4|Equation"},
      {27, "Equation", "A+1", " 27|EquationA+1"},
      {6, "IfThenElse", "IF (A > 50 then B else C)", " 6|IfThenElseIF (A > 50 then B else C)"},
      {6, "IfThenElse", "Pera(C)", " 6|IfThenElsePera(C)"},
      {6, "IfThenElse", "Bump(C)", " 6|IfThenElse"},
  };
  auto book = BookWithColumns({});
  for (const Case& c : cases) {
    // An out-of-range preset still gets a formula, in column 4. The "-1" cases therefore show that
    // Editing ignores a stored formula, rather than finding none.
    SetFormula(*book, c.preset >= 1 && c.preset <= 52 ? c.preset : 4, c.formula);
    EXPECT_EQ(FormulaDialogRequest::Editing(*book, c.preset, c.op).Text(), c.request) << c.formula;
  }
}

// A valid column is padded with one blank, so 5 gives " 5" and 52 gives " 52"; 0 or below gives
// -1. True gives "Select" and false gives "SSelect".
TEST(FormulaDialogRequestTest, OperationsAndColumnChoices) {
  EXPECT_EQ(FormulaDialogRequest::Operation(5, "Final").Text(), " 5|Final");
  EXPECT_EQ(FormulaDialogRequest::Operation(0, "Final").Text(), "-1|Final");
  EXPECT_EQ(FormulaDialogRequest::Operation(-1, "PMCorr").Text(), "-1|PMCorr");
  EXPECT_EQ(FormulaDialogRequest::Operation(52, "Term").Text(), " 52|Term");
  EXPECT_EQ(FormulaDialogRequest::ColumnChoice(true).Text(), "Select");
  EXPECT_EQ(FormulaDialogRequest::ColumnChoice(false).Text(), "SSelect");
}

// Read takes the number before the bar and gives -1 for anything outside 1..52 or unreadable. It
// then splits the rest into the operation name and the formula after it. A bare "Select" or
// "SSelect" is a column choice.
TEST(FormulaDialogRequestTest, TheDialogReadsWhatTheSenderWrote) {
  struct Case {
    const char* tag;
    bool columnChoice;
    int preset;
    const char* op;
    const char* formula;
  } cases[] = {
      {"Select", true, -1, "Select", ""},
      {"SSelect", true, -1, "SSelect", ""},
      {" 5|Final", false, 5, "Final", ""},
      {"-1|Rank", false, -1, "Rank", ""},
      {" 53|Rank", false, -1, "Rank", ""},
      {" 0|Rank", false, -1, "Rank", ""},
      {"-1|Equation", false, -1, "Equation", ""},
      {" 4|Equation(A+B)/2", false, 4, "Equation", "(A+B)/2"},
      {" 6|IfThenElseIF (A > 50 then B else C)", false, 6, "IfThenElse",
       "IF (A > 50 then B else C)"},
      {" 6|IfThenElsePera(C)", false, 6, "IfThenElse", "Pera(C)"},
      {"-1|Pass/Fail", false, -1, "Pass/Fail", ""},
      {"junk|Nothing", false, -1, "Nothing", ""},
  };
  for (const Case& c : cases) {
    const FormulaDialogRequest request = FormulaDialogRequest::Read(c.tag);
    EXPECT_EQ(request.columnChoice, c.columnChoice) << c.tag;
    EXPECT_EQ(request.presetPutCol, c.preset) << c.tag;
    EXPECT_EQ(request.op, c.op) << c.tag;
    EXPECT_EQ(request.formula, c.formula) << c.tag;
    // Text reproduces the tag unless Read replaced its preset with -1. In that case " 53|Rank"
    // comes back rebuilt as "-1|Rank".
    EXPECT_EQ(request.Text(), c.preset == -1 && !c.columnChoice
                                  ? "-1|" + request.op + request.formula
                                  : std::string(c.tag))
        << c.tag;
  }
}

// Only Select allows several columns. PMCorr and tTest get uses of their own, and every other
// known name is a Formula use with its own kind.
TEST(FormulaDialogOpTest, EachOperationNameIsReadOnce) {
  using Use = FormulaDialogUse;
  using Kind = FormulaKind;
  struct Case {
    const char* op;
    Use use;
    Kind kind;
    bool multiple;
  } cases[] = {
      {"Select", Use::ColumnChoice, Kind::NoFormula, true},
      {"SSelect", Use::ColumnChoice, Kind::NoFormula, false},
      {"PMCorr", Use::Correlation, Kind::Bump, false},
      {"tTest", Use::TTest, Kind::Bump, false},
      {"TransSpecify", Use::Formula, Kind::Standardize, false},
      {"NormalizeSpecify", Use::Formula, Kind::Normalize, false},
      {"Best", Use::Formula, Kind::BestSum, false},
      {"BestAve", Use::Formula, Kind::BestAverage, false},
      {"Final", Use::Formula, Kind::Final, false},
      {"Term", Use::Formula, Kind::Term, false},
      {"EAver", Use::Formula, Kind::ExcusedAverage, false},
      {"Rank", Use::Formula, Kind::Rank, false},
      {"Percentile", Use::Formula, Kind::Percentile, false},
      {"Percentage", Use::Formula, Kind::Percentage, false},
      {"Letters", Use::Formula, Kind::Letters, false},
      {"Pass/Fail", Use::Formula, Kind::PassFail, false},
      {"Round", Use::Formula, Kind::Round, false},
      {"Bump", Use::Formula, Kind::Bump, false},
      {"IfThenElse", Use::Formula, Kind::IfThenElse, false},
      {"Equation", Use::Formula, Kind::Equation, false},
      // Names are whole and case-sensitive: anything else is an operation the dialog lacks.
      {"", Use::Formula, Kind::NoFormula, false},
      {"Nothing", Use::Formula, Kind::NoFormula, false},
      {"select", Use::Formula, Kind::NoFormula, false},
      {"Best ", Use::Formula, Kind::NoFormula, false},
      {"Bes", Use::Formula, Kind::NoFormula, false},
      {"Equation(A+B)", Use::Formula, Kind::NoFormula, false},
  };
  for (const Case& c : cases) {
    const FormulaDialogOp op = FormulaDialogOp::Read(c.op);
    EXPECT_EQ(op.use, c.use) << c.op;
    EXPECT_EQ(op.kind, c.kind) << c.op;
    EXPECT_EQ(op.multipleColumns, c.multiple) << c.op;
  }
}

// Compose joins the column part and the formula with a bar and drops every blank from the column
// part. It also drops the formula's blanks unless the last argument is true: " 2p 4" with "(A +
// B)/2" gives "2p4|(A+B)/2".
TEST(FormulaDialogAnswerTest, ComposeRemovesBlanksButKeepsThoseOfAnIfFormula) {
  EXPECT_EQ(FormulaDialogAnswer::Compose(" 3p 5", "Final(A,B,C)", false), "3p5|Final(A,B,C)");
  EXPECT_EQ(FormulaDialogAnswer::Compose(" 2p 4", "(A + B)/2", false), "2p4|(A+B)/2");
  EXPECT_EQ(FormulaDialogAnswer::Compose(" 3p 9m65.0s10.0", "Stan(C,u=65.0,sd=10.0)", false),
            "3p9m65.0s10.0|Stan(C,u=65.0,sd=10.0)");
  EXPECT_EQ(FormulaDialogAnswer::Compose(" 2p 6", "IF (A > 50 then B else C)", true),
            "2p6|IF (A > 50 then B else C)");
}

// Mean and sd follow "m" and "s"; without them both read as 0. Column 52 is accepted, and an empty
// formula after the bar still reads.
TEST(FormulaDialogAnswerTest, Reads) {
  struct Case {
    const char* tag;
    int useCol;
    int putCol;
    float mean;
    float sd;
    const char* formula;
  } cases[] = {
      {"3p9m65.0s10.0|Stan(C,u=65.0,sd=10.0)", 3, 9, 65.0F, 10.0F, "Stan(C,u=65.0,sd=10.0)"},
      {"3p8m70s12.5|Stan(C,u=70,sd=12.5)", 3, 8, 70.0F, 12.5F, "Stan(C,u=70,sd=12.5)"},
      {"2p6|IF (A > 50 then B else C)", 2, 6, 0, 0, "IF (A > 50 then B else C)"},
      {"1p52|Select(A,C)", 1, 52, 0, 0, "Select(A,C)"},
      {"3p5|Pass/Fail(C,SAT=60%,HONOURS=85%)", 3, 5, 0, 0, "Pass/Fail(C,SAT=60%,HONOURS=85%)"},
      {"2p4|", 2, 4, 0, 0, ""},
  };
  for (const Case& c : cases) {
    FormulaDialogAnswer answer;
    ASSERT_TRUE(FormulaDialogAnswer::Read(c.tag, answer)) << c.tag;
    EXPECT_EQ(answer.useCol, c.useCol) << c.tag;
    EXPECT_EQ(answer.putCol, c.putCol) << c.tag;
    EXPECT_EQ(answer.mean, c.mean) << c.tag;
    EXPECT_EQ(answer.sd, c.sd) << c.tag;
    EXPECT_EQ(answer.formula, c.formula) << c.tag;
  }
}

// These are rejected: a cancel, a column of 0 or above 52, a missing number, "p" or bar, an
// overflowing number, and a mean too large for a float. Each returns false and leaves useCol,
// putCol and formula as they were.
TEST(FormulaDialogAnswerTest, CancelAndDamagedAnswersLeaveThePreviousValues) {
  for (const char* tag : {"CANCEL", "2p0|A", "2p53|A", "2p|A", "2|A", "junk", "0p4|A",
                          "2p99999999999|A", "2p4", "3p9m1e99s1|Stan(C)"}) {
    FormulaDialogAnswer answer;
    answer.useCol = 7;
    answer.putCol = 8;
    answer.formula = "before";
    EXPECT_FALSE(FormulaDialogAnswer::Read(tag, answer)) << tag;
    EXPECT_EQ(answer.useCol, 7) << tag;
    EXPECT_EQ(answer.putCol, 8) << tag;
    EXPECT_EQ(answer.formula, "before") << tag;
  }
}

}  // namespace
}  // namespace velmar
