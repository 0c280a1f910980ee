// The Calculate button, the statistics runs of the Formula menu and the "** Calculate
// Recommended **" label of the main window, driven through its events as the host raises them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/model/gradebook.h"
#include "velmar/window/form1/main_commands.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

const char* const kTitle = "Velmar System";
const char* const kDemoPin = "\r\n24681357\r\n";  // the Authenticate dialog's answer

// Runs `during` (once) when a command lets pending window events run: what a timer or a queued
// event would do while Calculate is on.
class PendingEventsUi : public ScriptedUi {
 public:
  void ProcessPendingEvents() override {
    ScriptedUi::ProcessPendingEvents();
    if (during) {
      std::function<void()> run = std::move(during);
      during = nullptr;
      run();
    }
  }
  std::function<void()> during;
};

class Form1CalculateTest : public Form1Test {
 protected:
  // Four students; A and B typed, C = (A+B)/2 holding stale cells and not yet in use.
  Form1& Open() {
    Form1& f = StartWith(Services(dialogs, nullptr, &pui));
    f.width = 7655 + 5 * 1000;  // five grade columns shown
    f.Form_Resize();
    Gradebook& b = f.book;
    const char* last[] = {"", "Adams", "Baker", "Clark", "Dunn"};
    for (int r = 1; r <= 4; ++r) {
      b.StudentInfo[r][Slot::LastName] = last[r];
      b.StudentInfo[r][Slot::StudentNumber] = "00000000" + std::to_string(r);
      b.Grades[r][1] = std::to_string(50 + 10 * r);
      b.Grades[r][2] = std::to_string(30 + 10 * r);
      b.Grades[r][3] = "1";
    }
    b.NumStudents = 4;
    b.ColHeaders[HeaderRow::Formula][3] = "(A+B)/2";
    b.ColInUse[1] = kColumnInUse;
    b.ColInUse[2] = kColumnInUse;
    f.SetVscrollMax();
    SetModifyCalcFlags(b, 3, 1);
    return f;
  }

  static bool LabelShown(const Form1& f) { return f.Ctl("Label1", 4).visible; }

  // Types into grade cell (row, column) of the shown grid and presses Enter.
  static void TypeGrade(Form1& f, int row, int column, const std::string& text) {
    const double x = (column - 1) * f.Panes.PaneColWidth[1] + 20;
    const double y = (row - 1) * f.Panes.PaneRowHeight[1] + 20;
    f.MouseUp("Picture1", 1, MouseButton::kLeft, 0, x, y);
    f.Click("Picture1", 1);
    ASSERT_TRUE(f.Ctl("Text1").visible);
    f.Ctl("Text1").text = text;
    f.Change("Text1", kNoIndex);
    int enter = 13;
    f.KeyDown("Text1", kNoIndex, enter, 0);
  }

  PendingEventsUi pui;
};

TEST_F(Form1CalculateTest, CommandOneRecomputesTheEquationAndItsStatisticsAndHidesTheLabel) {
  Form1& f = Open();
  f.Click(kFormControl, kNoIndex);  // any event shows what the book says
  ASSERT_TRUE(LabelShown(f));

  f.Click("Command1", kNoIndex);
  const char* expected[] = {"", "50.00", "60.00", "70.00", "80.00"};
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(f.book.Grades[r][3], expected[r]) << r;
  EXPECT_EQ(f.book.ColInUse[3], kColumnInUse);
  // (A+B)/2 = 50, 60, 70, 80: mean 65, population sd sqrt(125).
  EXPECT_EQ(f.book.ColStats[1][3], "65.");  // the mask keeps the point
  EXPECT_EQ(f.book.ColStats[2][3], "11.18");
  EXPECT_EQ(f.book.ColStats[9][3], " 4");
  EXPECT_FALSE(f.book.Settings.CalculateRecommended);
  EXPECT_FALSE(LabelShown(f));
  EXPECT_TRUE(f.book.Modified);
  // The button and the cursor are back; pending events ran once, under the hourglass.
  EXPECT_TRUE(f.Ctl("Command1").enabled);
  EXPECT_EQ(pui.BusyCalls(), (std::vector<bool>{true, false}));
  EXPECT_EQ(pui.PendingEventRuns(), 1);

  // An edit of a grade the equation reads shows the label again; the picture recalculates.
  TypeGrade(f, 1, 1, "70");
  EXPECT_EQ(f.book.Grades[1][1], "70");
  EXPECT_EQ(f.book.Grades[1][3], "50.00");
  EXPECT_TRUE(LabelShown(f));
  f.Click("Picture8", kNoIndex);
  EXPECT_EQ(f.book.Grades[1][3], "55.00");
  EXPECT_FALSE(LabelShown(f));
  EXPECT_EQ(f.TakeRequests().focusRequest, &f.Ctl("Command1"));
}

TEST_F(Form1CalculateTest, StatisticsRunsOfTheFormulaMenuLeaveTheLabelShown) {
  Form1& f = Open();
  ASSERT_EQ(f.Menu("FlaggedStatistics").parent, &f.Menu("FormulaMenu"));
  ASSERT_EQ(f.Menu("RegistrarStatistics").parent, &f.Menu("FormulaMenu"));
  f.book.StudentInfo[1][Slot::Section] = "*01";  // only Adams is flagged

  f.Click("FlaggedStatistics", kNoIndex);
  EXPECT_EQ(f.book.ColStats[1][3], "50.");  // Adams alone
  EXPECT_TRUE(f.book.FlaggedOnlyStatsDone);
  EXPECT_TRUE(LabelShown(f));

  f.Click("Command1", kNoIndex);
  EXPECT_EQ(f.book.ColStats[1][3], "65.");
  EXPECT_FALSE(f.book.FlaggedOnlyStatsDone);
  EXPECT_FALSE(LabelShown(f));

  f.book.Grades[4][1] = "0";  // D: (0+70)/2 = 35, raised to 40 of 100
  f.Click("RegistrarStatistics", kNoIndex);
  EXPECT_EQ(f.book.Grades[4][3], "35.00");
  EXPECT_EQ(f.book.ColStats[5][3], " 40");
  EXPECT_TRUE(f.book.Substitute40StatsDone);
  EXPECT_FALSE(f.book.FlaggedOnlyStatsDone);
  EXPECT_TRUE(LabelShown(f));
}

TEST_F(Form1CalculateTest, WhileCalculateRunsEveryOtherCommandIsRefused) {
  Form1& f = Open();
  bool ran = false;
  pui.during = [&] {
    ran = true;
    EXPECT_TRUE(f.Calc().Running());
    EXPECT_FALSE(f.Ctl("Command1").enabled);
    EXPECT_TRUE(pui.Busy());
    // None of these may do anything: New would ask about saving and empty the book, Calculate
    // would start again, the key would reach the grid.
    f.Click("Command1", kNoIndex);
    f.Click("Picture8", kNoIndex);
    f.Click("FlaggedStatistics", kNoIndex);
    f.Click("NewFile", kNoIndex);
    f.MouseUp("Picture1", 1, MouseButton::kLeft, 0, 20, 20);
    f.Click("Picture1", 1);
    int key = 13;
    f.KeyDown("Text1", kNoIndex, key, 0);
    EXPECT_EQ(key, 0);
    int ascii = 'x';
    f.KeyPress("Text1", kNoIndex, ascii);
    EXPECT_EQ(ascii, 0);
  };
  f.Click("Command1", kNoIndex);
  ASSERT_TRUE(ran);
  EXPECT_TRUE(pui.Shown().empty());
  EXPECT_EQ(pui.PendingEventRuns(), 1);
  EXPECT_EQ(f.book.NumStudents, 4);
  EXPECT_EQ(f.book.Grades[4][3], "80.00");
  EXPECT_FALSE(f.book.FlaggedOnlyStatsDone);
  EXPECT_FALSE(f.Ctl("Text1").visible);
  EXPECT_FALSE(f.Calc().Running());

  // Afterwards the window takes commands again.
  f.Click("FlaggedStatistics", kNoIndex);
  EXPECT_TRUE(f.book.FlaggedOnlyStatsDone);
}

TEST_F(Form1CalculateTest, AFailureInsideTheRunRestoresButtonAndCursor) {
  Form1& f = Open();
  pui.during = [] { throw std::runtime_error("disk gone"); };
  pui.ExpectMessage("Fatal Error.. Calculation stopped", MsgStyle::kInformation, kTitle,
                    MsgAnswer::kOk);
  f.Click("Command1", kNoIndex);
  EXPECT_TRUE(f.Ctl("Command1").enabled);
  EXPECT_FALSE(pui.Busy());
  EXPECT_FALSE(f.Calc().Running());
  // Nothing was recomputed, so a recalculation is still due.
  EXPECT_EQ(f.book.Grades[1][3], "1");
  EXPECT_TRUE(LabelShown(f));
  f.Click("Command1", kNoIndex);
  EXPECT_EQ(f.book.Grades[1][3], "50.00");
  EXPECT_FALSE(LabelShown(f));
}

// The demo class, copied with line 1 saying whether a recalculation is due.
std::string DemoCopy(const std::string& path, bool calculateRecommended) {
  std::ifstream in(VELMAR_SOURCE_DIR "/examples/demo.vlm", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string saved = "False\r\n";
  const std::size_t at = text.find(saved);
  EXPECT_LT(at, text.find('\n'));
  if (calculateRecommended)
    text.replace(at, saved.size(), "True\r\n");
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST_F(Form1Test, TheLabelFollowsTheLoadedBook) {
  const std::string due = DemoCopy(dir_ + "/due.vlm", true);
  const std::string current = DemoCopy(dir_ + "/current.vlm", false);
  dialogs.answer = kDemoPin;

  Form1& f = Start(due);
  ASSERT_EQ(f.file.CurrentFile, due);
  EXPECT_TRUE(f.book.Settings.CalculateRecommended);
  EXPECT_TRUE(f.Ctl("Label1", 4).visible);

  ui.ExpectOpenFile("Open", current);
  f.Click("OpenVLM", kNoIndex);
  ASSERT_EQ(f.file.CurrentFile, current);
  EXPECT_FALSE(f.Ctl("Label1", 4).visible);

  ui.ExpectOpenFile("Open", due);
  f.Click("OpenVLM", kNoIndex);
  ASSERT_EQ(f.file.CurrentFile, due);
  EXPECT_TRUE(f.Ctl("Label1", 4).visible);
}

}  // namespace
}  // namespace velmar
