/*
 * Drives the Best and BestAve formulas through BestSumParse and then the matching execute call,
 * always writing to column E. The tests check each student's result, the parsed column list, and
 * the message and untouched cells for refused formulas. Books are built column by column with the
 * calc fixture, and perfects are set from column A onward.
 */
#include "velmar/calc/operations/best_of.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "platform/fake/scripted_ui.h"

namespace velmar {
namespace {

using Cells = std::vector<std::string>;

// `text` is a copy, so parse and execute work on the formula apart from the stored header.
struct BestTest : ::testing::Test {
  // Output in column E (5).
  void Run(const std::string& formula) {
    std::string text = formula;
    SetFormula(*book, 5, formula);
    BestSumParse(*book, ui, text, list, 5);
    // The check is a prefix match, so any formula starting with "BestAve" takes the average path;
    // all others take the sum path.
    if (formula.rfind("BestAve", 0) == 0) {
      BestAverageExecute(*book, ui, text, 5, list);
    } else {
      BestSumExecute(*book, text, 5, list);
    }
  }
  void Perfects(std::initializer_list<const char*> perfects) {
    int c = 0;
    for (const char* p : perfects) {
      // The first perfect goes to A (column 1), the next to B, and so on.
      book->ColHeaders[HeaderRow::Perfect][static_cast<std::size_t>(++c)] = p;
    }
  }

  std::unique_ptr<Gradebook> book;
  ScriptedUi ui;
  BestList list;
};

TEST_F(BestTest, BestSum) {
  // One student per row: A, B, C out of 10.
  book = BookWithColumns({{"7", "9", "9", "9", "NGZ", "-100000", "EXCU"},
                          {"9", "NGR", "EXCU", "", "INC", "INC", "EXCU"},
                          {"9", "7", "INC", "INC", "5", "INC", "EXCU"},
                          {},
                          Cells(7, "old")});
  Perfects({"10", "10", "10"});
  Run("Best(2,A,B,C)");
  // Student 2: NGR is passed over, so 9 + 7 = 16.00. Student 5: NGZ counts 0 beside C's 5, giving
  // 5.00. Student 4's 9, blank and INC give NGR.
  EXPECT_EQ(ColumnCells(*book, 5), (Cells{"18.00", "16.00", "EXCU", "NGR", "5.00", "NGR", "EXCU"}));
  EXPECT_EQ(list[1], 1);
  EXPECT_EQ(list[2], 2);
  EXPECT_EQ(list[3], 3);
  // The parsed list holds A, B and C as 1, 2, 3 and ends with -1.
  EXPECT_EQ(list[4], -1);

  // A real mark far below zero is still a mark.
  Run("Best(1,A,B)");
  EXPECT_EQ(ColumnCells(*book, 5)[5], "-100000.00");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][5], "Best(1,A,B)");
}

TEST_F(BestTest, BestSumAcceptsAnUnsetPerfectBeside100) {
  book = BookWithColumns({{"50"}, {"70"}, {}, {}, {}});
  // "perfect" is the unset header text, and beside B's 100 it passes the equal-perfect check.
  Perfects({"perfect", "100"});
  Run("Best(1,A,B)");
  EXPECT_EQ(ColumnCells(*book, 5), (Cells{"70.00"}));
}

TEST_F(BestTest, BestAverage) {
  book = BookWithColumns({{"8", "8", "INC"}, {"10", "NGZ", "EXCU"}, {"45", "INC", "INC"}, {}, {}});
  Perfects({"10", "20", "50"});
  book->ColHeaders[HeaderRow::Perfect][5] = "100";
  Run("BestAve(2,A,B,C)");
  // 0.8, 0.5, 0.9: the best two average 0.85; NGZ counts 0 among the best.
  EXPECT_EQ(ColumnCells(*book, 5), (Cells{"85.00", "40.00", "EXCU"}));
}

TEST_F(BestTest, BestAverageCountsAZeroComponentPerfectAs100) {
  book = BookWithColumns({{"40"}, {}, {}, {}, {}});
  // A perfect of 0 counts as 100, so 40 is 40% of E's 50, which is 20.00.
  Perfects({"0"});
  book->ColHeaders[HeaderRow::Perfect][5] = "50";
  Run("BestAve(1,A)");
  EXPECT_EQ(ColumnCells(*book, 5), (Cells{"20.00"}));
}

TEST_F(BestTest, BestAverageNeedsAPerfect) {
  // E's perfect is unset, so nothing is computed, yet the formula is still stored.
  book = BookWithColumns({{"8"}, {"9"}, {}, {}, {"old"}});
  ui.ExpectMessage("Fatal Error.. Column E, enter a value for perfect on Best Averaging", 64,
                   "Velmar System", MsgAnswer::kOk);
  Run("BestAve(1,A,B)");
  EXPECT_EQ(ColumnCells(*book, 5), (Cells{""}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][5], "BestAve(1,A,B)");
}

TEST_F(BestTest, RefusedFormulas) {
  struct Case {
    const char* formula;
    bool perfects;  // the perfect message, else the syntax one
  } cases[] = {
      {"BestAve(3,A,B)", false}, {"BestAve(0,A,B)", false}, {"Best(0,A,B)", false},
      {"Best(-1,A)", false},     {"Best(4,A,B,C)", false},  {"Best(2,a,B)", false},
      {"Best(2,A,BA)", false},   {"Best(2,A,,B)", false},   {"Best(1,)", false},
      {"Best(2,A,B", false},     {"Best(2)", false},        {"Best(2,A,D)", true},
      {"Best(2,A,B,C,D)", true},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh book, so a refusal can't carry over.
    book = BookWithColumns({{"7"}, {"8"}, {"9"}, {"10"}, {"old"}, {"keep"}});
    Perfects({"10", "10", "10", "20"});
    ui.ExpectMessage(c.perfects ? "Error.. Column E, " + std::string(c.formula) +
                                      "\r\nperfect values must be equal across column choices"
                                : "Invalid Syntax Column E\r\n" + std::string(c.formula),
                     64, "Velmar System", MsgAnswer::kOk);
    Run(c.formula);
    // A refusal resets E's formula to the placeholder, empties E and leaves F's "keep".
    EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][5], "formula") << c.formula;
    EXPECT_EQ(ColumnCells(*book, 5), (Cells{""})) << c.formula;
    EXPECT_EQ(ColumnCells(*book, 6), (Cells{"keep"})) << c.formula;
    ui.VerifyAndClear();
  }
}

}  // namespace
}  // namespace velmar
