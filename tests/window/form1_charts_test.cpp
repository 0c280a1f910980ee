// The chart pane of the main window: every shown column's chart, of the chosen type.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/calc/statistics/statistics.h"
#include "window/form1_test_support.h"

namespace velmar {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class Form1ChartsTest : public Form1Test {
 protected:
  // Three marked columns, shown in "Grid with Statistics and Notes".
  Form1& Open() {
    Form1& f = Start();
    f.width = 14000;  // three chart cells of 1800 twips shown
    f.Form_Resize();
    Gradebook& b = f.book;
    b.NumStudents = 4;
    for (int r = 1; r <= 4; ++r) {
      b.StudentInfo[r][Slot::LastName] = "Student" + std::to_string(r);
      for (int c = 1; c <= 3; ++c) {
        b.Grades[r][c] = std::to_string(40 + 10 * r + c);
        b.ColInUse[c] = kColumnInUse;
      }
    }
    for (int c = 1; c <= 3; ++c) {
      Statistics(b, c);
    }
    f.ViewDisplay_Click(1);
    return f;
  }

  RecordingSurface& Pane4(Form1& f) {
    return static_cast<RecordingSurface&>(f.Ctl("Picture1", 4).Canvas());
  }

  std::vector<std::string> Starting(Form1& f, const std::string& kind) {
    std::vector<std::string> lines;
    for (const std::string& line : Pane4(f).Log()) {
      if (line.rfind(kind, 0) == 0) {
        lines.push_back(line);
      }
    }
    return lines;
  }
};

TEST_F(Form1ChartsTest, EveryShownColumnGetsTheChosenChart) {
  Form1& f = Open();
  ASSERT_EQ(f.Panes.PaneColWidth[4], 1800);
  ASSERT_EQ(f.Panes.PaneRowHeight[4], 1500);
  ASSERT_GE(f.Panes.PaneVisCols[4], 3);
  const std::string erase1 = "rect 50,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF";
  const std::string erase2 = "rect 1850,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF";
  const std::string erase3 = "rect 3650,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF";

  // Bars: marks 51, 61, 71, 81 are one each in D, C, B and A.
  EXPECT_THAT(Pane4(f).Log(), Contains(erase3));
  EXPECT_THAT(Pane4(f).Log(), Contains("rect 540,60 70x977 stroke &H000000 fill &H000000"));
  EXPECT_THAT(Pane4(f).Log(), Contains("rect 2340,60 70x977 stroke &H000000 fill &H000000"));

  Pane4(f).ClearLog();
  f.ChooseChart(2);
  EXPECT_EQ(f.GraphView, 2);
  EXPECT_THAT(Pane4(f).Log(), Contains(erase1));
  EXPECT_THAT(Pane4(f).Log(), Contains(erase2));
  EXPECT_THAT(Pane4(f).Log(), Contains(HasSubstr("pie 900,795 500x500 from 0.0001 ")));
  EXPECT_THAT(Pane4(f).Log(), Contains(HasSubstr("pie 2700,795 500x500 from 0.0001 ")));

  Pane4(f).ClearLog();
  f.ChooseChart(3);
  // Column B's marks 52, 62, 72, 82 in cell 2, the mean 67 dotted.
  EXPECT_THAT(Pane4(f).Log(), Contains("line 2726,980-2726,796 &HFF0000 w15 s0"));
  EXPECT_THAT(Pane4(f).Log(), Contains("line 2918,1105-2918,60 &H0000FF w15 s2"));
  EXPECT_TRUE(Starting(f, "pie").empty());
}

TEST_F(Form1ChartsTest, EveryRefreshClearsThePaneBeforeTheCharts) {
  // A pie label that ran past its cell's right edge leaves nothing behind.
  Form1& f = Open();
  for (int view : {2, 1, 3, 0}) {
    Pane4(f).ClearLog();
    f.GraphView = view;
    f.GridRefresh(1);
    ASSERT_FALSE(Pane4(f).Log().empty()) << view;
    EXPECT_EQ(Pane4(f).Log().front().rfind("cls ", 0), 0u) << view;
  }
}

TEST_F(Form1ChartsTest, AViewOutsideTheThreeChartsDrawsNothing) {
  Form1& f = Open();
  for (int view : {0, 4}) {
    Pane4(f).ClearLog();
    f.GraphView = view;
    f.GridRefresh(1);
    // The pane cleared, then its grid lines only.
    for (const std::string& line : Pane4(f).Log()) {
      if (line.rfind("cls ", 0) != 0) {
        EXPECT_THAT(line, HasSubstr("&HC0C0C0")) << view;
      }
    }
    EXPECT_TRUE(Starting(f, "rect").empty()) << view;
  }
}

}  // namespace
}  // namespace velmar
