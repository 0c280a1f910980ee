// FinalParse and the column choice through the formula builder.

#include "velmar/calc/formula_request/column_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/calculator_fixture.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/calculator/calculator.h"

namespace velmar {
namespace {

// Reads Positions from index 1 through Count() + 2. Index 1 holds the count, the next Count()
// entries hold the column numbers, and the entry after them holds the -1 end mark.
std::vector<int> Positions(const ColumnList& list) {
  std::vector<int> positions;
  for (int i = 1; i <= list.Count() + 2; ++i) {
    positions.push_back(list.Positions[static_cast<std::size_t>(i)]);
  }
  return positions;
}

// Only the names between the first pair of brackets count: a prefix up to the bar and any text
// after the closing bracket are ignored. AA..AZ continue from 27, so AC is 29.
TEST(ColumnListTest, ParsesTheNamesBetweenTheFirstBrackets) {
  struct Case {
    const char* arg;
    std::vector<int> positions;
  } cases[] = {
      {"Final(A,B,AC)", {3, 1, 2, 29, -1}},
      {"Final(A,B)Any<50%Result=NGZ", {2, 1, 2, -1}},
      {"3p5|Final(C,A)EXCU=A>C", {2, 3, 1, -1}},
      {"EAver(Z,AA,AZ)", {3, 26, 27, 52, -1}},
      {"Select(C)", {1, 3, -1}},
  };
  for (const Case& c : cases) {
    const auto list = ParseColumnList(c.arg);
    ASSERT_TRUE(list.has_value()) << c.arg;
    EXPECT_EQ(Positions(*list), c.positions) << c.arg;
  }
}

// Each name must be one or two capital letters no higher than AZ. There may be no blanks, no empty
// slots and no missing closing bracket.
TEST(ColumnListTest, RefusesEveryNameThatIsNotAColumn) {
  for (const char* arg :
       {"Final()", "Final(A,,B)", "Final(A,a)", "Final(BA)", "Final(A1)", "Final(A[)", "Final(AAA)",
        "Final(A,B", "Final", "Final)A(", "Final( A)", "Final(A,)"}) {
    EXPECT_FALSE(ParseColumnList(arg).has_value()) << arg;
  }
}

// Repeated names are allowed, so 52 of them fit, with the count at index 1 and the end mark at
// index 54. A 53rd name makes the whole list refused.
TEST(ColumnListTest, HoldsAtMost52Columns) {
  std::string names = "Select(A";
  for (int i = 0; i < 51; ++i) {
    names += ",B";
  }
  ASSERT_TRUE(ParseColumnList(names + ")").has_value());
  EXPECT_EQ(ParseColumnList(names + ")")->Count(), 52);
  EXPECT_EQ(ParseColumnList(names + ")")->Positions[54], -1);
  EXPECT_FALSE(ParseColumnList(names + ",C)").has_value());
}

// UseCol, PutCol and SelectedCols start at values no call here produces, so each test can show
// whether a call left them alone.
struct ColumnChoiceTest : CalculatorTest {
  void SetUp() override {
    book = BookWithColumns({{"1"}, {"2"}, {"3"}});
    SetFormula(*book, 5, "Final(A,B)");
    SetFormula(*book, 52, "A+1");
    Start();
    calc->UseCol = 7;
    calc->PutCol = 8;
    calc->SelectedCols = *ColumnList::Of({4, 5});
  }
};

// A refusal reports the text and empties the argument. It puts the placeholder formula back only
// on the column passed, so column 52 and SelectedCols keep their values.
TEST_F(ColumnChoiceTest, FinalParseRefusalResetsOnlyTheColumnPassed) {
  std::string arg = "Final(A,BA)";
  ui.ExpectMessage("Invalid Syntax in Parse of Final or Term formula\r\nFinal(A,BA)", 64,
                   "Velmar System", MsgAnswer::kOk);
  calc->FinalParse(arg, 5);
  EXPECT_EQ(arg, "");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][5], "formula");
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][52], "A+1");
  EXPECT_EQ(Positions(calc->SelectedCols), (std::vector<int>{2, 4, 5, -1}));
  EXPECT_EQ(window.calls, (std::vector<std::string>{"GridRefresh(1)"}));
}

// Success keeps the argument and leaves the stored formula of column 5 as it was.
TEST_F(ColumnChoiceTest, FinalParseFillsSelectedCols) {
  std::string arg = "3p5|Final(A,B,AC)";
  calc->FinalParse(arg, 5);
  EXPECT_EQ(arg, "3p5|Final(A,B,AC)");
  EXPECT_EQ(Positions(calc->SelectedCols), (std::vector<int>{3, 1, 2, 29, -1}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][5], "Final(A,B)");
}

// The answer reads UseCol, p, PutCol, a bar, then the list. UseCol comes out as the first listed
// column and PutCol as 52. A multiple choice asks for Select and a single one for SSelect, and
// each request runs pending events once.
TEST_F(ColumnChoiceTest, RequestColumns) {
  struct Case {
    bool multiple;
    const char* request;
    const char* answer;
    std::vector<int> positions;
  } cases[] = {
      {true, "Select", "1p52|Select(A,C)", {2, 1, 3, -1}},
      {false, "SSelect", "3p52|Select(C)", {1, 3, -1}},
      {true, "Select", "1p52|Select(A,C,AB)", {3, 1, 3, 28, -1}},
  };
  for (const Case& c : cases) {
    dialogs.Expect(2, c.request, c.answer);
    EXPECT_TRUE(calc->RequestColumns(c.multiple)) << c.answer;
    EXPECT_EQ(calc->UseCol, c.positions[1]) << c.answer;
    EXPECT_EQ(calc->PutCol, 52) << c.answer;
    EXPECT_EQ(Positions(calc->SelectedCols), c.positions) << c.answer;
  }
  EXPECT_EQ(window.calls.front(), "TurnOffText1and4");
  EXPECT_EQ(ui.PendingEventRuns(), 3);
}

// Unlike FinalParse, a refused list here leaves the stored formula of column 52 untouched.
TEST_F(ColumnChoiceTest, ACancelledChoiceChangesNothing) {
  dialogs.Expect(2, "Select", "CANCEL");
  EXPECT_FALSE(calc->RequestColumns(true));
  // A list that does not parse is reported and changes nothing either.
  dialogs.Expect(2, "SSelect", "3p52|Select(ABC)");
  ui.ExpectMessage("Invalid Syntax in Parse of Final or Term formula\r\nSelect(ABC)", 64,
                   "Velmar System", MsgAnswer::kOk);
  EXPECT_FALSE(calc->RequestColumns(false));
  EXPECT_EQ(calc->UseCol, 7);
  EXPECT_EQ(calc->PutCol, 8);
  EXPECT_EQ(Positions(calc->SelectedCols), (std::vector<int>{2, 4, 5, -1}));
  EXPECT_EQ(book->ColHeaders[HeaderRow::Formula][52], "A+1");
}

}  // namespace
}  // namespace velmar
