/*
 * Tests LetterCalc and RoundCalc, which turn column A's marks into letters, pass/fail levels, or
 * rounded or bumped values in B. LetterCalc scales each mark by A's perfect header and reads
 * pass/fail levels from B's formula header. It leaves the in-use and modified marks alone, while
 * RoundCalc sets both. In both, NGZ and letter grades count as 0, INC gives NGR and EXCU stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/operations/letter_calc.h"
#include "velmar/calc/operations/round_calc.h"

namespace velmar {
namespace {

// Column A holds the source marks, B receives the result.
struct Graded {
  const char* mark;
  const char* expected;
};

// Marks and Expected split the pairs into the source column and the column the test expects back.
std::vector<std::string> Marks(const std::vector<Graded>& cases) {
  std::vector<std::string> marks;
  for (const Graded& g : cases) {
    marks.emplace_back(g.mark);
  }
  return marks;
}

std::vector<std::string> Expected(const std::vector<Graded>& cases) {
  std::vector<std::string> expected;
  for (const Graded& g : cases) {
    expected.emplace_back(g.expected);
  }
  return expected;
}

// Method 1 on a perfect of 50: 45 is 90 percent and gives A+, and 40 is 80 percent and gives A.
// 39.99 falls to B, 25 is 50 percent and gives D, and 24.5 gives F. Each boundary mark belongs to
// the higher grade.
TEST(LetterCalcTest, Scales) {
  struct Case {
    int method;
    const char* perfect;
    std::vector<Graded> marks;
  } cases[] = {
      {1, "50", {{"45", "A+"}, {"39.99", "B"}, {"40", "A"}, {"24.5", "F"}, {"25", "D"}}},
      {2, "100", {{"85", "A"}, {"84.99", "A-"}, {"50", "D-"}, {"49.99", "F"}, {"57", "D+"}}},
      {3, "100", {{"59.99", "F"}, {"60", "C-"}, {"53", "F"}, {"90", "A+"}, {"76.9", "B"}}},
      // Worked out in double, compared in single: 8.1 of 9 is 90 percent, 1.8 of 3 is 60.
      {2, "9", {{"8.1", "A+"}}},
      {2, "3", {{"1.8", "C-"}}},
      // An unset, zero or negative perfect counts as 100.
      {2, "perfect", {{"75", "B"}}},
      {2, "0", {{"75", "B"}}},
      {2, "-5", {{"75", "B"}}},
      {2, "abc", {{"75", "B"}}},
      // Codes: NGZ counts 0, the rest give NGR or EXCU; a letter grade reads 0.
      {1, "100", {{"NGZ", "F"}, {"INC", "NGR"}, {"EXCU", "EXCU"}, {"", "NGR"}, {"B+", "F"}}},
  };
  for (const Case& c : cases) {
    auto book = BookWithColumns({Marks(c.marks), {}});
    book->ColHeaders[HeaderRow::Perfect][1] = c.perfect;
    ScriptedUi ui;
    LetterCalc(*book, ui, c.method, 1, 2);
    EXPECT_EQ(ColumnCells(*book, 2), Expected(c.marks))
        << "scale " << c.method << " perfect " << c.perfect;
    EXPECT_EQ(book->ColInUse[2], kColumnEmpty);
    EXPECT_FALSE(book->Modified);
  }
}

// Method 4 gives a mark at or above the first level that level's name, at or above HONOURS gives
// HON, and anything lower gives FAIL. NotUsed leaves HON out.
TEST(LetterCalcTest, PassFail) {
  struct Case {
    const char* formula;
    std::vector<Graded> marks;
  } cases[] = {
      {"Pass/Fail(A,PASS=50%,HONOURS=NotUsed)",
       {{"50", "PASS"}, {"49.9", "FAIL"}, {"100", "PASS"}, {"INC", "NGR"}, {"EXCU", "EXCU"}}},
      {"Pass/Fail(A,SAT=60%,HONOURS=85%)",
       {{"85", "HON"}, {"84.9", "SAT"}, {"60", "SAT"}, {"59.9", "FAIL"}, {"NGZ", "FAIL"}}},
      {"Pass/Fail(A,PASS=50%,HONOURS=80%)", {{"80", "HON"}, {"79", "PASS"}}},
      // The honours level is rounded half to even: 80.5 gives 80.
      {"Pass/Fail(A,PASS=50%,HONOURS=80.5%)", {{"80", "HON"}, {"79.9", "PASS"}}},
  };
  for (const Case& c : cases) {
    auto book = BookWithColumns({Marks(c.marks), {}});
    SetFormula(*book, 2, c.formula);
    ScriptedUi ui;
    LetterCalc(*book, ui, 4, 1, 2);
    EXPECT_EQ(ColumnCells(*book, 2), Expected(c.marks)) << c.formula;
  }
}

// A Pass/Fail formula without both levels raises the message and empties B, keeping its formula
// and A's marks.
TEST(LetterCalcTest, OldPassFailFormulaEmptiesTheColumn) {
  for (const char* formula : {"Pass/Fail(A)", "Pass/Fail(A,PASS)", "Pass/Fail(A,PASS=50%)"}) {
    auto book = BookWithColumns({{"70", "20"}, {"old", "old"}});
    SetFormula(*book, 2, formula);
    ScriptedUi ui;
    ui.ExpectMessage("Error..Use new Pass/Fail formula", 48, "Pass/Fail", MsgAnswer::kOk);
    LetterCalc(*book, ui, 4, 1, 2);
    EXPECT_EQ(ColumnCells(*book, 2), (std::vector<std::string>{"", ""})) << formula;
    EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][2], formula);
    EXPECT_EQ(ColumnCells(*book, 1), (std::vector<std::string>{"70", "20"}));
  }
}

// Rounding takes halves upward, so 48.5 gives 49, -0.5 gives 0 and -0.6 gives -1. Bumping raises a
// rounded value ending in 9 by one, as 49, 59, 99, 109 and -9 show, and leaves 48 and 40000 alone.
// 1E+300 gives NGR.
TEST(RoundCalcTest, RoundAndBump) {
  struct Case {
    const char* mark;
    const char* rounded;
    const char* bumped;
  } cases[] = {
      {"48.5", "49", "50"},     {"48.49", "48", "48"},       {"-0.5", "0", "0"},
      {"-0.6", "-1", "-1"},     {"58.6", "59", "60"},        {"60.2", "60", "60"},
      {"9", "9", "10"},         {"99", "99", "100"},         {"109", "109", "110"},
      {"-9", "-9", "-8"},       {"40000", "40000", "40000"}, {"NGZ", "0", "0"},
      {"B+", "0", "0"},         {"INC", "NGR", "NGR"},       {"EXCU", "EXCU", "EXCU"},
      {"1E+300", "NGR", "NGR"},
  };
  std::vector<std::string> marks;
  std::vector<std::string> rounded;
  std::vector<std::string> bumped;
  for (const Case& c : cases) {
    marks.emplace_back(c.mark);
    rounded.emplace_back(c.rounded);
    bumped.emplace_back(c.bumped);
  }
  auto book = BookWithColumns({marks, {}, {}});
  RoundCalc(*book, false, 1, 2);
  RoundCalc(*book, true, 1, 3);
  EXPECT_EQ(ColumnCells(*book, 2), rounded);
  EXPECT_EQ(ColumnCells(*book, 3), bumped);
  EXPECT_TRUE(book->Modified);
  EXPECT_EQ(book->ColInUse[2], kColumnInUse);
  EXPECT_EQ(book->ColInUse[3], kColumnInUse);
}

// A holds no marks, so B keeps 7 and 8 and the book stays unmodified.
TEST(RoundCalcTest, SourceNotInUseDoesNothing) {
  auto book = BookWithColumns({{}, {"7", "8"}});
  book->NumStudents = 2;
  RoundCalc(*book, true, 1, 2);
  EXPECT_EQ(ColumnCells(*book, 2), (std::vector<std::string>{"7", "8"}));
  EXPECT_FALSE(book->Modified);
}

}  // namespace
}  // namespace velmar
