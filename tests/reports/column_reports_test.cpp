// The instructor's column reports through the print frame on a recording printer. With names on
// letter portrait: LeftMargin 63, 3 blocks of 10.666667 (cells of 9), grade cells at 7620, 8900
// and 10180, 40 rows 298 apart from the rule at 2388 (texts at 2438, 2736, ...), the bottom rule
// at 2388 + 40 x 298 = 14308 and the footer one row below it, at 14606. Numbers only: LeftMargin
// 25, 6 blocks, the number at 1860.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/clock.h"
#include "platform/fake/fake_printers.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/reports/column_reports.h"
#include "velmar/reports/multi_column_geometry.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/print_state.h"

namespace velmar {
namespace {

class ChosenColumns : public ColumnChoice {
 public:
  int RequestOneColumn() override { return 0; }
  std::vector<int> RequestSeveralColumns() override { return answer; }
  int LastChosenColumn() const override { return 0; }
  std::vector<int> answer = {1, 2};
};

class ColumnReportsTest : public ::testing::Test {
 protected:
  ColumnReportsTest() {
    book.Settings.CourseName = "Demo 101 Introduction to Statistics for Scientists";
    Students(7);
    for (int c = 1; c <= 4; ++c) {
      book.ColHeaders[HeaderRow::Perfect][c] = "50";
    }
  }

  // n students numbered 300000001 upwards, last names "Student1", ..., grades 10 x row in A
  // and B.
  void Students(int n) {
    book.NumStudents = n;
    for (int i = 1; i <= n; ++i) {
      auto& info = book.StudentInfo[i];
      info[Slot::LastName] = "Student" + std::to_string(i);
      info[Slot::GivenName] = "Given";
      info[Slot::StudentNumber] = std::to_string(300000000 + i);
      info[Slot::Section] = "01";
      book.Grades[i][1] = std::to_string(10 * i);
      book.Grades[i][2] = std::to_string(5 * i);
    }
  }

  // Form3 says "True"; the posting question is answered `post` (kNo, kYes, or 0: not asked).
  void Print(bool pnames, int post = MsgAnswer::kNo) {
    dialogs.Expect(3, "", "True");
    if (post != 0) {
      ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", post);
    }
    reports.PrintCols(pnames);
  }

  RecordingSurface& Printer() { return printers.Recorder("Recorder"); }

  // "x,y text" of every text printed at x.
  std::vector<std::string> TextsAt(int x) {
    std::vector<std::string> found;
    for (const auto& t : Printer().Texts()) {
      if (static_cast<int>(t.x) == x) {
        found.push_back(std::to_string(static_cast<int>(t.top)) + " " + t.text);
      }
    }
    return found;
  }

  // The text printed with its top-left at (x, y), or "<none>".
  std::string TextAt(int x, int y) {
    for (const auto& t : Printer().Texts()) {
      if (static_cast<int>(t.x) == x && static_cast<int>(t.top) == y) {
        return t.text;
      }
    }
    return "<none>";
  }

  std::vector<std::string> Logged(const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& line : Printer().Log()) {
      if (line.rfind(prefix, 0) == 0) {
        found.push_back(line);
      }
    }
    return found;
  }

  Gradebook book;
  ChosenColumns window;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  FakePrinters printers;
  PrintState state;
  PrintFrame frame{ui, dialogs, printers, state};
  FixedClock clock{2026, 12, 16};
  std::vector<std::string> captions = {"Demo 101 Introduction to Statistics for Scientists",
                                       "Dr. Morgan Ellery", "Registrar Code: 09 A STAT 101 001 01"};
  ColumnReports reports{book, window, frame, state, ui, clock, [this](int index) {
                          return captions[static_cast<size_t>(index)];
                        }};
};

TEST_F(ColumnReportsTest, WithNamesTheStudentPartAndTheClassHeadsStandInTheirColumns) {
  auto& info = book.StudentInfo;
  info[1][Slot::LastName] = "Montgomery-Fairweather";  // 35 with ", Alexandrina"
  info[1][Slot::GivenName] = "Alexandrina";
  info[2][Slot::LastName] = "Vanderbilt-Oyelaran";  // 26 with ", Kemal"
  info[2][Slot::GivenName] = "Kemal";
  info[2][Slot::Section] = "*02";
  info[2][Slot::Status] = "WDN";
  info[2][Slot::CareerCodes] = "BSC";
  Print(true);

  EXPECT_EQ(TextAt(780, 1194), "Demo 101 Introduction to Statistics");  // the first 35
  EXPECT_EQ(TextAt(780, 1393), "Dr. Morgan Ellery");
  EXPECT_EQ(TextAt(780, 1592), "Code: 09 A STAT 101 001 01");
  EXPECT_EQ(TextAt(780, 2090), "Student Name");
  EXPECT_EQ(TextAt(780, 2438), "Montgomery-Fairweather, A~");
  EXPECT_EQ(TextAt(780, 2736), "Vanderbilt-Oyelaran, Kemal");
  EXPECT_EQ(TextAt(780, 3034), "Student3, Given");
  EXPECT_EQ(TextsAt(5100), (std::vector<std::string>{"1194 Enrl", "1393    7"}));
  EXPECT_EQ(TextAt(4020, 2090), "Sec");
  EXPECT_EQ(TextAt(4500, 2090), "Sta");
  EXPECT_EQ(TextAt(4980, 2090), "Career Code");
  EXPECT_EQ(TextAt(6420, 2090), "Number");
  EXPECT_EQ(TextAt(4020, 2736), "02");
  EXPECT_EQ(TextAt(4500, 2736), "WDN");
  EXPECT_EQ(TextAt(4980, 2736), "BSC");
  EXPECT_EQ(TextAt(6420, 2438), "300000001");
  // The withdrawn student keeps the grades; the class keeps its order.
  EXPECT_EQ(TextAt(7620, 2736), "20");
  EXPECT_EQ(TextAt(8900, 2736), "10");
  EXPECT_EQ(TextsAt(6480),
            (std::vector<std::string>{"995 Column:  ", "1194 Title:   ", "1393 Perfect: ",
                                      "1592 Weight:  ", "1791 Formula: "}));
  // The course title is whole in the page head, centred on 50: CInt(50 - 25) = 25.
  EXPECT_EQ(TextsAt(2880)[0], "398 Demo 101 Introduction to Statistics for Scientists");
  EXPECT_EQ(TextsAt(720),
            (std::vector<std::string>{"14606 ....Do Not Post, for Instructor Use Only"}));
  for (int x : {720, 3960, 4440, 4920, 6360}) {
    const std::string rule = "line " + std::to_string(x) + ",1990-" + std::to_string(x) + ",14308 ";
    EXPECT_EQ(Logged(rule).size(), 1u) << rule;
  }
  EXPECT_EQ(Printer().Log().back(), "enddoc 1 pages");
  EXPECT_EQ(state.Layout.LeftMargin, 63);
  EXPECT_EQ(state.SubstituteF, 7);
  EXPECT_EQ(book.StudentInfo[1][Slot::StudentNumber], "300000001");
}

TEST_F(ColumnReportsTest, CareerCodesStopBeforeTheNumberColumn) {
  // 11 characters end at 6300, before the rule at 6360; a longer text is cut as names are.
  auto& info = book.StudentInfo;
  info[1][Slot::CareerCodes] = "BSC PHYS MINR";
  info[2][Slot::CareerCodes] = "BSC PHYS MA";
  info[3][Slot::CareerCodes] = "BSC PHYS MAJR";
  Print(true);
  EXPECT_EQ(TextAt(4980, 2438), "BSC PHYS M~");
  EXPECT_EQ(TextAt(4980, 2736), "BSC PHYS MA");
  EXPECT_EQ(TextAt(4980, 3034), "BSC PHYS M~");
  EXPECT_EQ(TextAt(6420, 2438), "300000001");
}

TEST_F(ColumnReportsTest, NumbersOnlyPrintSectionStatusAndTheFullNumber) {
  book.StudentInfo[3][Slot::Section] = "*01";
  book.Grades[3][1] = "20";  // below 50% of 50
  Print(false, MsgAnswer::kYes);
  EXPECT_EQ(TextAt(1860, 2090), "Number");
  EXPECT_EQ(TextAt(1860, 3034), "300000003");
  EXPECT_EQ(TextAt(780, 3034), "01");
  EXPECT_EQ(TextAt(1260, 2090), "Sta");
  EXPECT_EQ(TextAt(1920, 995), "Column:  ");
  EXPECT_TRUE(TextsAt(5100).empty());  // no "Enrl" without names
  // LeftMargin 25: the first grade cell at 60 + 3000 = 3060; 20 of 50 became "F".
  EXPECT_EQ(TextAt(3060, 3034), "F");
  EXPECT_EQ(state.Layout.LeftMargin, 25);
  EXPECT_EQ(state.Layout.BlocksAcross, 6);
}

TEST_F(ColumnReportsTest, TheCodeLineAndTheEnrolledCount) {
  struct Case {
    std::string caption;
    int students;
    std::string code;
    std::string enrolled;
  };
  const std::vector<Case> cases = {
      {"Registrar Code: ", 1234, "Code: ", "1234"},
      {"Unregistered class", 7, "Unregistered class", "   7"},
      {"Registrar Code: 09 A STAT 101 001 01 and more text", 40,
       "Code: 09 A STAT 101 001 01 and more", "  40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    captions[2] = c.caption;
    Students(c.students);
    Printer().ClearLog();
    Print(true);
    EXPECT_EQ(TextAt(780, 1592), c.code);
    EXPECT_EQ(TextAt(5100, 1393), c.enrolled);
  }
}

TEST_F(ColumnReportsTest, FlaggedOnlyPrintsTheFlaggedStudentsAndCountsTheClass) {
  Students(200);
  for (int k : {5, 77, 190}) {
    book.StudentInfo[k][Slot::Section] = "*01";
  }
  window.answer = {1, 2, 3, 4};  // two column groups of three blocks
  state.PrintFlaggedOnly = true;
  Print(true);
  EXPECT_EQ(Printer().Log().back(), "enddoc 2 pages");
  std::vector<std::string> rows = TextsAt(6420);
  EXPECT_EQ(rows, (std::vector<std::string>{"2090 Number", "2438 300000005", "2736 300000077",
                                            "3034 300000190", "2090 Number", "2438 300000005",
                                            "2736 300000077", "3034 300000190"}));
  EXPECT_EQ(TextAt(5100, 1393), " 200");
}

TEST_F(ColumnReportsTest, FlaggedOnlyWithoutFlagsOrWithAnExactlyFullPageAddsNoEmptyPage) {
  Students(60);
  window.answer = {1, 2, 3, 4};
  state.PrintFlaggedOnly = true;
  // Nobody flagged: each column group still prints its page of heads and an empty table.
  Print(true);
  EXPECT_EQ(Printer().Log().back(), "enddoc 2 pages");
  EXPECT_EQ(TextsAt(6420), (std::vector<std::string>{"2090 Number", "2090 Number"}));
  // 40 flagged students fill the page of 40 rows; the 20 unflagged after them start none.
  for (int k = 1; k <= 40; ++k) {
    book.StudentInfo[k][Slot::Section] = "*01";
  }
  window.answer = {1, 2};
  Printer().ClearLog();
  Print(true);
  EXPECT_EQ(Printer().Log().back(), "enddoc 1 pages");
  EXPECT_EQ(TextsAt(6420).back(), "14060 300000040");  // 2438 + 39 x 298
}

TEST_F(ColumnReportsTest, FormulaHeadersTooLongForARowStopBeforeAnyDocument) {
  // Cells of 9 characters: 380 characters take 43 lines, so the first row rule falls at
  // 2388 + 40 x 298 = 14308 and no row fits.
  book.ColHeaders[HeaderRow::Formula][2] = std::string(380, 'A');
  dialogs.Expect(3, "", "True");
  ui.ExpectMessage(kPostingQuestionText, 36, "Posting Option", MsgAnswer::kNo)
      .ExpectMessage(kFormulaHeadersTooLongText, 48, kMessageBoxTitle, MsgAnswer::kOk);
  reports.PrintCols(true);
  EXPECT_TRUE(Printer().Log().empty());
  EXPECT_EQ(Printer().DocumentsPrinted(), 0);
}

TEST_F(ColumnReportsTest, TheStatisticsOnlyReportAsksNoPostingQuestion) {
  state.PrintStatsOnly = true;
  book.ColHeaders[HeaderRow::Title][2] = "Quiz";
  Print(false, 0);
  EXPECT_EQ(state.Layout.BlocksAcross, 2);
  EXPECT_EQ(TextAt(6180, 846), "Title:    Quiz");
  EXPECT_EQ(Printer().Log().back(), "enddoc 1 pages");
  EXPECT_FALSE(state.GraphOnPrinter);
}

}  // namespace
}  // namespace velmar
