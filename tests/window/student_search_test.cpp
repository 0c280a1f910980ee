#include "velmar/window/commands/student_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/student_commands_fixture.h"

namespace velmar {
namespace {

struct SearchTest : ::testing::Test {
  std::unique_ptr<Gradebook> book = ClassOf({
      {"Adams", "Ann", "555000111", ""},
      {"Smith", "Sam", "123456789", ""},
      {"Jones", "Jo", "a12345", ""},
      {"SMYTHE", "Sue", "987654321", ""},
      {"smalls", "Sid", "123000000", ""},
  });
  RecordingStudentWindow window;
  ScriptedUi ui;
  StudentSearch search{*book, window, ui};

  void ExpectAsk(int kind, const std::string& answer) {
    ui.ExpectInput(SearchPrompt(kind), kApplicationTitle, "", answer);
  }
  void ExpectNotFound(const std::string& text) {
    ui.ExpectMessage(text + " ..Not Found", MsgStyle::kInformation, kBoxTitle, MsgAnswer::kOk);
  }
  // The bar value and click of a hit shown on the first row of the panes.
  static std::vector<std::string> Shown(int row) {
    return {"VScroll=" + std::to_string(row), "Click(0,0)"};
  }
};

TEST_F(SearchTest, Prompts) {
  EXPECT_EQ(SearchPrompt(1), "Last Name Search (truncation permitted)\r\n(use F3 for Search Next)");
  EXPECT_EQ(SearchPrompt(2),
            "Student Number Search (truncation permitted)\r\n(use F3 for Search Next)");
  EXPECT_EQ(SearchPrompt(3),
            "Instructor Notes Search (truncation permitted)\r\n(use F3 for Search Next)");
}

TEST_F(SearchTest, LastNamePrefixThenSearchNextToTheEnd) {
  window.vscrollMax = 5;
  ExpectAsk(1, "sm");
  search.Search_Click(1);
  EXPECT_EQ(window.calls, Shown(2));
  EXPECT_EQ(search.LastSearchText, "SM");
  EXPECT_EQ(search.SearchNextRow, "3");

  window.calls.clear();
  search.SearchNext_Click();
  search.SearchNext_Click();
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"VScroll=4", "Click(0,0)", "VScroll=5", "Click(0,0)"}));
  // The last hit was the last student: Search Next starts again at row 1.
  window.calls.clear();
  search.SearchNext_Click();
  EXPECT_EQ(window.calls, Shown(2));
  search.SearchNext_Click();  // row 4
  EXPECT_EQ(search.SearchNextRow, "5");

  // A miss reports the text and keeps the next row.
  book->StudentInfo[5][Slot::LastName] = "Taylor";
  window.calls.clear();
  ExpectNotFound("SM");
  search.SearchNext_Click();
  EXPECT_TRUE(window.calls.empty());
  EXPECT_EQ(search.SearchNextRow, "5");
  EXPECT_EQ(ui.BusyCalls(), (std::vector<bool>{true, false, true, false, true, false, true, false,
                                               true, false, true, false}));
}

TEST_F(SearchTest, NumberPrefixIsNotUpperCasedOnTheStudentSide) {
  window.vscrollMax = 5;
  ExpectAsk(2, "1234");
  search.Search_Click(2);
  EXPECT_EQ(window.calls, Shown(2));

  // The answer is upper-cased, the number is not: "a12" never matches "a12345".
  window.calls.clear();
  ExpectAsk(2, "a12");
  ExpectNotFound("A12");
  search.Search_Click(2);
  EXPECT_TRUE(window.calls.empty());
  EXPECT_EQ(search.SearchNextRow, "3");  // left from the last hit
  EXPECT_EQ(search.LastSearchKind, 2);
  EXPECT_EQ(search.LastSearchText, "A12");
}

TEST_F(SearchTest, NotesAnywhereInAnyCase) {
  window.vscrollMax = 5;
  book->StudentNotes[3] = "Missed the\r\nMidterm exam";
  ExpectAsk(3, "midTERM");
  search.Search_Click(3);
  EXPECT_EQ(window.calls, Shown(3));
}

TEST_F(SearchTest, RowBeyondTheBarMaximum) {
  window.vscrollMax = 2;
  window.rowHeight = 240;
  ExpectAsk(1, "smalls");
  search.Search_Click(1);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"VScroll=2", "Click(0,720)"}));
}

TEST_F(SearchTest, CancelOrNothingToContinue) {
  // Search Next before any search asks for a last name; Cancel stops.
  ExpectAsk(1, "");
  search.SearchNext_Click();
  EXPECT_EQ(search.LastSearchKind, 0);

  // After a first search that missed, Search Next asks again.
  ExpectAsk(2, "42");
  ExpectNotFound("42");
  search.Search_Click(2);
  ExpectAsk(1, "");
  search.SearchNext_Click();
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(SearchTest, EmptyClass) {
  Gradebook empty;
  StudentSearch none(empty, window, ui);
  ExpectAsk(1, "a");
  ExpectNotFound("A");
  none.Search_Click(1);
  EXPECT_TRUE(window.calls.empty());
}

}  // namespace
}  // namespace velmar
