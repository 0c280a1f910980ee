#include "velmar/calc/operations/final_average.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/operations/excused_average.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

using Cells = std::vector<std::string>;

// A 0.2, B 0.3, C 0.5, all out of 100; D receives the grade. One student per situation:
//   1 every mark            2 A excused             3 B excused
//   4 45% in A              5 NGR, 45%, EXCU        6 everything excused
//   7 NGR, 45%, a mark
struct FinalTest : ::testing::Test {
  void SetUp() override {
    book = BookWithColumns({{"60", "EXCU", "80", "45", "NGR", "EXCU", "NGR"},
                            {"70", "80", "EXCU", "80", "45", "EXCU", "45"},
                            {"80", "90", "90", "90", "EXCU", "EXCU", "80"},
                            {"old", "old", "old", "old", "old", "old", "old"}});
    Weights({"0.2", "0.3", "0.5"});
  }
  void Weights(const Cells& weights) {
    for (std::size_t c = 0; c < weights.size(); ++c) {
      book->ColHeaders[HeaderRow::Weight][c + 1] = weights[c];
    }
  }
  Cells Run(const std::string& formula, int ftype, std::vector<int> components = {1, 2, 3}) {
    SetFormula(*book, 4, formula);
    FinalExecute(*book, ui, 4, components, ftype);
    return ColumnCells(*book, 4);
  }

  std::unique_ptr<Gradebook> book;
  ScriptedUi ui;
};

struct OptionCase {
  const char* formula;
  int ftype;
  std::vector<int> list;
  Cells final;
};

std::vector<OptionCase> EveryOptionCases() {
  return {
      {"Final(A,B,C)",
       FinalType::Final,
       {1, 2, 3},
       {"73.00", "EXCU", "EXCU", "78.00", "EXCU", "EXCU", "NGR"}},
      // Below half: NGZ, unless a listed cell is EXCU; an earlier code decides first.
      {"Final(A,B,C)Any<50%Result=NGZ",
       FinalType::Final,
       {1, 2, 3},
       {"73.00", "EXCU", "EXCU", "NGZ", "EXCU", "EXCU", "NGR"}},
      // A's weight moves to C: 0.3 x 80 + 0.7 x 90; B has no rule.
      {"Final(A,B,C)EXCU=A>C",
       FinalType::Final,
       {1, 2, 3},
       {"73.00", "87.00", "EXCU", "78.00", "EXCU", "EXCU", "NGR"}},
      // Excused weight leaves the divisor: 69 / 0.8 and 61 / 0.7; all excused leaves none.
      {"Final(A,B,C) EXCU=Drop ",
       FinalType::Final,
       {1, 2, 3},
       {"73.00", "86.25", "87.14", "78.00", "EXCU", "EXCU", "NGR"}},
      // The weights add up to 1, so Term gives the same.
      {"Term(A,B,C)EXCU=A>C",
       FinalType::Term,
       {1, 2, 3},
       {"73.00", "87.00", "EXCU", "78.00", "EXCU", "EXCU", "NGR"}},
      // Weights of 0.5 in all: 33 / 0.5; a code stops the walk.
      {"Term(A,B)",
       FinalType::Term,
       {1, 2},
       {"66.00", "EXCU", "EXCU", "66.00", "NGR", "EXCU", "NGR"}},
      // 24 / 0.3 and 16 / 0.2 once the excused weight leaves the divisor.
      {"Term(A,B) EXCU=Drop",
       FinalType::Term,
       {1, 2},
       {"66.00", "80.00", "80.00", "66.00", "NGR", "EXCU", "NGR"}},
      // Below half with nothing excused: NGZ at A's 45, NGR at the NGR.
      {"Term(A,B)Any<50%Result=NGZ",
       FinalType::Term,
       {1, 2},
       {"66.00", "EXCU", "EXCU", "NGZ", "NGR", "EXCU", "NGR"}},
  };
}

TEST_F(FinalTest, EachOptionOnEverySituation) {
  for (const OptionCase& c : EveryOptionCases()) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(Run(c.formula, c.ftype, c.list), c.final);
    EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], c.formula);
  }
}

// In a Calculate the students whose listed cells are all plain marks (1 and 4) are summed
// column by column from the held marks; the others walk their cells. Both give what the walk
// alone gives.
TEST_F(FinalTest, EachOptionTheSameWithTheMarksOfACalculate) {
  MarkCache marks(*book);
  ActiveMarksScope held(marks);
  marks.Calculating(4);
  for (const OptionCase& c : EveryOptionCases()) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(Run(c.formula, c.ftype, c.list), c.final);
  }
}

// From the held marks too a mark counts as percent of its Perfect: out of 20, 200 and 100,
// 15, 60 and 90 are 75%, 30% and 90%, a third each.
TEST_F(FinalTest, HeldMarksCountAsPercentOfTheirPerfect) {
  book = BookWithColumns({{"15"}, {"60"}, {"90"}, {}});
  MarkCache marks(*book);
  ActiveMarksScope held(marks);
  marks.Calculating(4);
  Weights({"weight", "weight", "weight"});
  book->ColHeaders[HeaderRow::Perfect][1] = "20";
  book->ColHeaders[HeaderRow::Perfect][2] = "200";
  EXPECT_EQ(Run("Final(A,B,C)", FinalType::Final), Cells{"65.00"});
  EXPECT_EQ(Run("Final(A,B,C)Any<50%Result=NGZ", FinalType::Final), Cells{"NGZ"});
}

TEST_F(FinalTest, WeightShiftsChainForward) {
  // A to B, B to C: with A and B excused, C carries all of it.
  EXPECT_EQ(Run("Final(A,B,C)EXCU=A>B,B>C,", FinalType::Final),
            (Cells{"73.00", "85.00", "88.00", "78.00", "EXCU", "EXCU", "NGR"}));
  book->Grades[2][2] = "EXCU";
  EXPECT_EQ(Run("Final(A,B,C)EXCU=A>B,B>C,", FinalType::Final)[1], "90.00");
}

TEST_F(FinalTest, WeightChecks) {
  struct Case {
    const char* name;
    Cells weights;
    int ftype;
    std::string first;  // student 1: 60, 70, 80
    std::string message;
  };
  const std::vector<Case> cases = {
      {"one third each", {"weight", "weight", "weight"}, FinalType::Final, "70.00", ""},
      {"0.5 and the placeholder's half", {"0.5", "weight", "weight"}, FinalType::Term, "65.00", ""},
      {"0.3 and 0.6 as Final", {"0.3", "0.6", "weight"}, FinalType::Final, "", kFinalWeightsText},
      {"0.3 and 0.6 as Term", {"0.3", "0.6", "weight"}, FinalType::Term, "66.67", ""},
      {"0.6 and 0.6 as Term", {"0.6", "0.6", "weight"}, FinalType::Term, "", kTermWeightsText},
      {"0 as Term", {"0", "0", "weight"}, FinalType::Term, "", kTermWeightsText},
      // 1.0000000000000002 in double: ordinary weights must pass both checks.
      {"0.34, 0.56, 0.10 as Term", {"0.34", "0.56", "0.10"}, FinalType::Term, "67.60", ""},
      {"0.34, 0.56, 0.10 as Final", {"0.34", "0.56", "0.10"}, FinalType::Final, "67.60", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Weights(c.weights);
    const bool pair = c.weights[2] == "weight" && c.weights[0] != "weight";
    std::vector<int> list = pair ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3};
    if (!c.message.empty()) {
      ui.ExpectMessage(c.message, 64, "Velmar System", MsgAnswer::kOk);
    }
    const std::string formula =
        std::string(c.ftype == FinalType::Final ? "Final" : "Term") + (pair ? "(A,B)" : "(A,B,C)");
    EXPECT_EQ(Run(formula, c.ftype, list)[0], c.first);
    ui.VerifyAndClear();
  }
}

TEST_F(FinalTest, RefusedWeightsEmptyOnlyTheColumnAndKeepItsFormula) {
  Weights({"0.3", "0.6"});
  book->ColInUse[4] = kColumnInUse;
  ui.ExpectMessage("Fatal Error.. weights must sum to 1.0", 64, "Velmar System", MsgAnswer::kOk);
  EXPECT_EQ(Run("Final(A,B)", FinalType::Final, {1, 2}), Cells(7, ""));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "Final(A,B)");
  EXPECT_EQ(book->ColInUse[4], kColumnInUse);
  EXPECT_EQ(ColumnCells(*book, 1), (Cells{"60", "EXCU", "80", "45", "NGR", "EXCU", "NGR"}));

  ui.ExpectMessage("Fatal Error.. weights must sum to >0 and <=1", 64, "Velmar System",
                   MsgAnswer::kOk);
  Weights({"0.6", "0.6"});
  EXPECT_EQ(Run("Term(A,B)", FinalType::Term, {1, 2}), Cells(7, ""));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][4], "Term(A,B)");
}

TEST_F(FinalTest, RefusedShiftRulesEmptyTheColumnSilently) {
  EXPECT_EQ(Run("Final(A,B,C)EXCU=C>A", FinalType::Final), Cells(7, ""));
  EXPECT_EQ(Run("Final(A,B,C)EXCU=>C", FinalType::Final), Cells(7, ""));
}

TEST_F(FinalTest, MarksCountAsPercentOfTheirPerfect) {
  // A out of 20: 15 is 75%. B's Perfect of 0 and C's without a number count as 100.
  book = BookWithColumns({{"15"}, {"NGZ"}, {"B+"}, {}});
  Weights({"weight", "weight", "weight"});
  book->ColHeaders[HeaderRow::Perfect][1] = "20";
  book->ColHeaders[HeaderRow::Perfect][2] = "0";
  book->ColHeaders[HeaderRow::Perfect][3] = "none";
  EXPECT_EQ(Run("Final(A,B,C)", FinalType::Final), Cells{"25.00"});
  book->Grades[1][2] = "60";
  book->Grades[1][3] = "90";
  EXPECT_EQ(Run("Final(A,B,C)", FinalType::Final), Cells{"75.00"});
}

// A rule may move weight only between listed columns: one that names a column outside the
// list is refused as a bad rule (the column emptied, no message), from Final and from Term, and
// never moves a weight away to a column that is not added.
TEST_F(FinalTest, ARuleOutsideTheListEmptiesTheColumn) {
  Weights({"0.4", "0.6", "0.4"});
  book->Grades[1][1] = "EXCU";
  book->Grades[1][2] = "80";
  struct Case {
    const char* formula;
    std::vector<int> list;
  };
  const std::vector<Case> cases = {
      {"Final(A,B)EXCU=A>C", {1, 2}},      // the target is not listed
      {"Final(B,C)EXCU=A>C", {2, 3}},      // the source is not listed
      {"Final(A,B)EXCU=A>B,B>C", {1, 2}},  // the second rule
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(Run(c.formula, FinalType::Final, c.list), Cells(7, ""));
  }
  EXPECT_EQ(Run("Term(A,B)EXCU=A>C", FinalType::Term, {1, 2}), Cells(7, ""));
  // Within the list the same rule still moves the weight: 1.0 x 80.
  EXPECT_EQ(Run("Final(A,B)EXCU=A>B", FinalType::Final, {1, 2})[0], "80.00");
}

TEST(ShiftParseTest, Rules) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<std::pair<int, int>> rules;
  };
  const std::vector<Case> cases = {
      {"EXCU=A>C", true, {{1, 3}}},
      {"EXCU=A>B,B>C,", true, {{1, 2}, {2, 3}}},
      {"EXCU=B>AZ,AB>AC", true, {{2, 52}, {28, 29}}},
      {"EXCU", false, {}},
      {"EXCU=", false, {}},
      {"EXCU=>C", false, {}},
      {"EXCU=A>", false, {}},
      {"EXCU=A>C,,", false, {}},
      {"EXCU=C>A", false, {}},
      {"EXCU=A>A", false, {}},
      {"EXCU=A-C", false, {}},
      {"EXCU=A>C;B>D", false, {}},
      {"EXCU=A>C ", false, {}},
      {"EXCU=BA>BB", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string arg = c.text;
    ShiftVector vector{};
    ShiftParse(arg, vector);
    EXPECT_EQ(arg, c.ok ? std::string(c.text) : std::string("error"));
    if (c.ok) {
      ShiftVector expected{};
      for (const auto& [from, to] : c.rules) {
        expected[static_cast<std::size_t>(from)] = to;
      }
      EXPECT_EQ(vector, expected);
    }
  }
}

TEST(ExcusedAverageTest, MeanOfWhatEachStudentHas) {
  ScriptedUi ui;
  auto book = BookWithColumns({{"80", "EXCU", "80", "", "EXCU", "20"},
                               {"EXCU", "EXCU", "", "EXCU", "NGR", "NGZ"},
                               {"60", "EXCU", "60", "60", "60", "10"},
                               {}});
  book->ColHeaders[HeaderRow::Perfect][4] = "50";
  // C's Perfect of 0 counts as 100.
  book->ColHeaders[HeaderRow::Perfect][3] = "0";
  SetFormula(*book, 4, "EAver(A,B,C)");
  ExcusedAverageExecute(*book, ui, 4, {1, 2, 3});
  EXPECT_EQ(ColumnCells(*book, 4), (Cells{"35.00", "EXCU", "NGR", "EXCU", "EXCU", "5.00"}));
}

TEST(ExcusedAverageTest, NeedsAPerfectOnTheOutputColumn) {
  ScriptedUi ui;
  auto book = BookWithColumns({{"80", "70"}, {"60", "50"}, {"x", "y"}});
  SetFormula(*book, 3, "EAver(A,B)");
  ui.ExpectMessage("Fatal Error.. enter a value for perfect on Excused Averaging", 64,
                   "Velmar System", MsgAnswer::kOk);
  ExcusedAverageExecute(*book, ui, 3, {1, 2});
  EXPECT_EQ(ColumnCells(*book, 3), (Cells{"", ""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][3], "EAver(A,B)");
  EXPECT_EQ(book->ColInUse[3], kColumnInUse);
  EXPECT_EQ(ColumnCells(*book, 1), (Cells{"80", "70"}));
}

}  // namespace
}  // namespace velmar
