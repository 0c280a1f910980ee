/*
 * Checks LayoutForm1, which turns a window size, a view, a student count and the current scroll
 * positions into twip rectangles for the grade panes, scroll bars, labels and frames, along with
 * the pane geometry and the controls each view shows. A table of LayoutCase rows, each turned into
 * a LayoutInput by InputOf, drives the parameterized PlacesThePanes test. Named tests then cover
 * the fixed controls for a default input, visibility per view, the photo-sheet view and
 * VscrollMax.
 */
#include "velmar/window/form1/form1_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velmar {
namespace {

// One table row: the inputs first, then the values LayoutForm1 must produce for them.
struct LayoutCase {
  std::string name;
  double width;
  double height;
  // In the table, view 0 gives 1000-twip columns and views 1 and 2 give 1800-twip columns.
  int view;
  int students;
  // InputOf copies topRow into the top row of panes 0 and 1, and copies hscroll into both the
  // horizontal bar and the left column of panes 1 to 4.
  int topRow;
  int hscroll;
  // Expected.
  int rows;
  // The room right of x 7655 divided by the column width, rounded down and capped at 52: (9600 −
  // 7655) / 1000 gives 1, and (100000 − 7655) / 1000 gives 92, which is capped to 52.
  int cols;
  double colWidth;
  TwipRect pane0, pane1, pane2, pane3, pane5, pane6;
  // Students minus visible rows plus one, never below 1: 40 − 19 + 1 = 22, 40 − 5 + 1 = 36, and 1
  // for 10 or 0 students.
  int vscrollMax;
  // The incoming top row clamped to the vertical maximum: 30 against a maximum of 22 becomes 22,
  // while 22 is kept.
  int newTopRow;
  // 52 − columns + 1: 1 column gives 52, 52 columns give 1, and 20 columns give 33.
  int hscrollMax;
  // The incoming horizontal value clamped to that maximum: 40 with 20 columns would reach column
  // 59, so it drops to 33, and 30 against a maximum of 1 drops to 1.
  int hscrollValue;
};

// googletest calls this overload when it prints a parameter, so a failing case is reported by its
// name rather than as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

// Only the fields a table row varies are set; every other LayoutInput member keeps its default.
LayoutInput InputOf(const LayoutCase& c) {
  LayoutInput in;
  in.Width = c.width;
  in.Height = c.height;
  in.View = c.view;
  in.NumStudents = c.students;
  in.Panes.PaneTopRow[0] = in.Panes.PaneTopRow[1] = c.topRow;
  for (int k = 1; k <= 4; ++k)
    in.Panes.PaneLeftCol[k] = c.hscroll;
  in.HScrollValue = c.hscroll;
  return in;
}

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// Panes 0 and 1 share the row count, panes 1 to 4 share the column count, and each bar's
// LargeChange equals one page of rows or columns.
TEST_P(LayoutTable, PlacesThePanes) {
  const LayoutCase& c = GetParam();
  const LayoutResult r = LayoutForm1(InputOf(c));
  const PaneGeometry& g = r.Panes;
  EXPECT_EQ(g.PaneVisRows[0], c.rows);
  EXPECT_EQ(g.PaneVisRows[1], c.rows);
  EXPECT_EQ(g.PaneVisCols[1], c.cols);
  for (int k = 2; k <= 4; ++k)
    EXPECT_EQ(g.PaneVisCols[k], c.cols) << "pane " << k;
  EXPECT_EQ(g.PaneColWidth[1], c.colWidth);
  EXPECT_EQ(g.PaneColWidth[2], c.colWidth);
  EXPECT_EQ(r.Picture1[0], c.pane0);
  EXPECT_EQ(r.Picture1[1], c.pane1);
  EXPECT_EQ(r.Picture1[2], c.pane2);
  EXPECT_EQ(r.Picture1[3], c.pane3);
  EXPECT_EQ(r.Picture1[5], c.pane5);
  EXPECT_EQ(r.Picture1[6], c.pane6);
  EXPECT_EQ(r.VScroll1.Max, c.vscrollMax);
  EXPECT_EQ(r.VScroll1.LargeChange, c.rows);
  EXPECT_EQ(g.PaneTopRow[0], c.newTopRow);
  EXPECT_EQ(g.PaneTopRow[1], c.newTopRow);
  EXPECT_EQ(r.VScroll1.Value, c.newTopRow);
  EXPECT_EQ(r.HScroll1.Max, c.hscrollMax);
  EXPECT_EQ(r.HScroll1.LargeChange, c.cols);
  EXPECT_EQ(r.HScroll1.Value, c.hscrollValue);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(g.PaneLeftCol[k], c.hscrollValue) << "pane " << k;
  // The shown grade columns stay inside the data.
  EXPECT_LE(g.PaneLeftCol[1] + g.PaneVisCols[1] - 1, 52);
  // Every layout puts the cursor back on the first shown row.
  EXPECT_EQ(g.PaneRow[0], 1);
  EXPECT_EQ(g.PaneRow[1], 1);
}

// Panes 3 and 5 do not depend on the view's visibility: they are laid out always.
const std::vector<LayoutCase> kCases = {
    {"StartSizeGridOnly",
     9600,
     8300,
     0,
     40,
     1,
     1,  //
     19,
     1,
     1000,
     {255, 1755, 7400, 5700},
     {7655, 1755, 1000, 5700},
     {7655, 255, 1000, 1500},
     {7655, 7455, 1000, 2700},
     {6055, 7455, 1600, 2700},
     {255, 1455, 7400, 300},  //
     22,
     1,
     52,
     1},
    {"StartSizeStatistics",
     9600,
     8300,
     1,
     40,
     1,
     1,  //
     5,
     1,
     1800,
     {255, 1755, 7400, 1500},
     {7655, 1755, 1800, 1500},
     {7655, 255, 1800, 1500},
     {7655, 3255, 1800, 2700},
     {6055, 3255, 1600, 2700},
     {255, 1455, 7400, 300},  //
     36,
     1,
     52,
     1},
    {"StartSizePhoto",
     9600,
     8300,
     2,
     40,
     1,
     1,  //
     5,
     1,
     1800,
     {255, 1755, 7400, 1500},
     {7655, 1755, 1800, 1500},
     {7655, 255, 1800, 1500},
     {7655, 3255, 1800, 2700},
     {6055, 3255, 1600, 2700},
     {255, 1455, 7400, 300},  //
     36,
     1,
     52,
     1},
    {"MinimumHeightGridOnly",
     9600,
     7100,
     0,
     40,
     1,
     1,  //
     15,
     1,
     1000,
     {255, 1755, 7400, 4500},
     {7655, 1755, 1000, 4500},
     {7655, 255, 1000, 1500},
     {7655, 6255, 1000, 2700},
     {6055, 6255, 1600, 2700},
     {255, 1455, 7400, 300},  //
     26,
     1,
     52,
     1},
    {"MinimumHeightStatistics",
     9600,
     7100,
     1,
     40,
     1,
     1,  //
     1,
     1,
     1800,
     {255, 1755, 7400, 300},
     {7655, 1755, 1800, 300},
     {7655, 255, 1800, 1500},
     {7655, 2055, 1800, 2700},
     {6055, 2055, 1600, 2700},
     {255, 1455, 7400, 300},  //
     40,
     1,
     52,
     1},
    // Too small: enlarged to the minimum first.
    {"BelowMinimumIsEnlarged",
     5000,
     3000,
     0,
     40,
     1,
     1,  //
     15,
     1,
     1000,
     {255, 1755, 7400, 4500},
     {7655, 1755, 1000, 4500},
     {7655, 255, 1000, 1500},
     {7655, 6255, 1000, 2700},
     {6055, 6255, 1600, 2700},
     {255, 1455, 7400, 300},  //
     26,
     1,
     52,
     1},
    // 100000 twips would give 92 columns: capped at the 52 data columns; the bar
    // at 30 clamps to its new maximum 1 and the panes follow it.
    {"WideWindowCapped",
     100000,
     8300,
     0,
     40,
     1,
     30,  //
     19,
     52,
     1000,
     {255, 1755, 7400, 5700},
     {7655, 1755, 52000, 5700},
     {7655, 255, 52000, 1500},
     {7655, 7455, 52000, 2700},
     {6055, 7455, 1600, 2700},
     {255, 1455, 7400, 300},  //
     22,
     1,
     1,
     1},
    // 20 columns from 40 would run to 59: the first shown column moves to 33.
    {"WiderWindowMovesFirstColumn",
     27655,
     8300,
     0,
     40,
     1,
     40,  //
     19,
     20,
     1000,
     {255, 1755, 7400, 5700},
     {7655, 1755, 20000, 5700},
     {7655, 255, 20000, 1500},
     {7655, 7455, 20000, 2700},
     {6055, 7455, 1600, 2700},
     {255, 1455, 7400, 300},  //
     22,
     1,
     33,
     33},
    {"EmptyBook",
     9600,
     8300,
     0,
     0,
     1,
     1,  //
     19,
     1,
     1000,
     {255, 1755, 7400, 5700},
     {7655, 1755, 1000, 5700},
     {7655, 255, 1000, 1500},
     {7655, 7455, 1000, 2700},
     {6055, 7455, 1600, 2700},
     {255, 1455, 7400, 300},  //
     1,
     1,
     52,
     1},
    // Top row 30 of 40 with 19 rows shown would run past the last student.
    {"GrowingScrollsUp",
     9600,
     8300,
     0,
     40,
     30,
     1,  //
     19,
     1,
     1000,
     {255, 1755, 7400, 5700},
     {7655, 1755, 1000, 5700},
     {7655, 255, 1000, 1500},
     {7655, 7455, 1000, 2700},
     {6055, 7455, 1600, 2700},
     {255, 1455, 7400, 300},  //
     22,
     22,
     52,
     1},
    {"FewStudentsTopRowBecomesOne",
     9600,
     8300,
     0,
     10,
     5,
     1,  //
     19,
     1,
     1000,
     {255, 1755, 7400, 5700},
     {7655, 1755, 1000, 5700},
     {7655, 255, 1000, 1500},
     {7655, 7455, 1000, 2700},
     {6055, 7455, 1600, 2700},
     {255, 1455, 7400, 300},  //
     1,
     1,
     52,
     1},
    // A top row that still fills the pane is kept.
    {"TopRowKeptWhenRowsRemain",
     9600,
     8300,
     0,
     40,
     22,
     1,  //
     19,
     1,
     1000,
     {255, 1755, 7400, 5700},
     {7655, 1755, 1000, 5700},
     {7655, 255, 1000, 1500},
     {7655, 7455, 1000, 2700},
     {6055, 7455, 1600, 2700},
     {255, 1455, 7400, 300},  //
     22,
     22,
     52,
     1},
};

// The generator turns each case's name into the test name, so the names must stay unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Form1, LayoutTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Only Picture8's size is given and every other input keeps its default; the result still reports
// the window at 9600 by 8300.
TEST(Form1Layout, WorkedExampleControls) {
  LayoutInput in;
  in.Picture8Width = 480;
  in.Picture8Height = 600;
  const LayoutResult r = LayoutForm1(in);
  EXPECT_EQ(r.Width, 9600);
  EXPECT_EQ(r.Height, 8300);
  EXPECT_EQ(r.Command1, (TwipRect{6985, 285, 640, 1140}));
  // Picture8 sits 80 twips right of and 270 twips below the button's corner.
  EXPECT_EQ(r.Picture8, (TwipRect{6985 + 80, 285 + 270, 480, 600}));
  EXPECT_EQ(r.Label1[0], (TwipRect{275, 255, 5950, 480}));
  EXPECT_EQ(r.Label1[1], (TwipRect{275, 715, 5950, 480}));
  EXPECT_EQ(r.Label1[2], (TwipRect{275, 1175, 5950, 280}));
  // Uses the full button (1200 high) before it shrinks.
  EXPECT_EQ(r.Label1[3], (TwipRect{6225, 255, 750, 1220}));
  EXPECT_EQ(r.Label1[4], (TwipRect{5125, 0, 2490, 255}));
  EXPECT_EQ(r.Text4Width, 5950);
  EXPECT_EQ(r.Text4Height, 480);
  EXPECT_EQ(r.Line1, (TwipLine{255, 255, 6225, 255}));
  EXPECT_EQ(r.Line2, (TwipLine{255, 255, 255, 1455}));
  EXPECT_EQ(r.HScroll1.Place, (TwipRect{7655, 0, 1000, 255}));
  EXPECT_EQ(r.VScroll1.Place, (TwipRect{0, 1755, 255, 5700}));
  // Frame1 starts at 7455, the bottom of the 5700-high panes that begin at 1755, and Frame2
  // follows at 7455 + 2700 = 10155.
  EXPECT_EQ(r.Frame1, (TwipRect{255, 7455, 5770, 2700}));
  // Each text box sits 150 in and 300 down inside its frame: 5770 − 300 = 5470 wide, and 2700 −
  // 400 = 2300 or 1500 − 400 = 1100 high.
  EXPECT_EQ(r.Text2, (TwipRect{150, 300, 5470, 2300}));
  EXPECT_EQ(r.Frame2, (TwipRect{255, 10155, 5770, 1500}));
  EXPECT_EQ(r.Text3, (TwipRect{150, 300, 5470, 1100}));
  // Panes 4 and 7 line up with Frame2 at 10155 and take its 1500 height.
  EXPECT_EQ(r.Picture1[4], (TwipRect{7655, 10155, 1000, 1500}));
  EXPECT_EQ(r.Picture1[7], (TwipRect{6055, 10155, 1600, 1500}));
  EXPECT_EQ(r.Shape1[0], (TwipRect{0, 0, 7400, 300}));
  EXPECT_EQ(r.Shape1[1], (TwipRect{0, 0, 1000, 300}));
}

// A field holding nullopt is one the view does not set; true or false is a visibility the view
// assigns.
TEST(Form1Layout, ViewsSetVisibility) {
  LayoutInput in;
  in.View = View::GridOnly;
  ViewVisibility v = LayoutForm1(in).Visible;
  EXPECT_EQ(v.StatisticsPanes, false);
  EXPECT_EQ(v.Frame1, false);
  // The grid-only view leaves Text2 and the single photo unset, while it hides the other
  // statistics controls.
  EXPECT_EQ(v.Text2, std::nullopt);
  EXPECT_EQ(v.SinglePhoto, std::nullopt);
  EXPECT_EQ(v.Frame2, false);
  EXPECT_EQ(v.PhotoSheet, false);

  in.View = View::GridWithStatistics;
  v = LayoutForm1(in).Visible;
  EXPECT_EQ(v.StatisticsPanes, true);
  EXPECT_EQ(v.Text2, true);
  EXPECT_EQ(v.SinglePhoto, false);
  EXPECT_EQ(v.Frame2, true);

  in.View = View::GridWithPhoto;
  const LayoutResult photo = LayoutForm1(in);
  EXPECT_EQ(photo.Visible.Text2, false);
  EXPECT_EQ(photo.Visible.SinglePhoto, true);
  EXPECT_EQ(photo.Visible.Frame2, false);
  // The summary frame takes the notes frame's place too.
  EXPECT_EQ(photo.Frame1.Height, 2700 + 1500);
}

// The photo-sheet view keeps the incoming row count and column width, and derives only the column
// count from the window width.
TEST(Form1Layout, PhotoSheetViewKeepsTheGridAndCoversTheWindow) {
  LayoutInput in;
  in.View = View::ClassPhotoSheets;
  in.Width = 12000;
  in.Height = 9000;
  in.Panes.PaneVisRows[0] = 7;
  in.Panes.PaneColWidth[1] = in.Panes.PaneColWidth[2] = 1800;
  const LayoutResult r = LayoutForm1(in);
  EXPECT_EQ(r.Panes.PaneVisRows[0], 7);
  EXPECT_EQ(r.Panes.PaneColWidth[1], 1800);
  EXPECT_EQ(r.Panes.PaneVisCols[1], 2);  // (12000 - 7655) / 1800
  EXPECT_EQ(r.Visible.PhotoSheet, true);
  EXPECT_EQ(r.Visible.Frame1, std::nullopt);
  EXPECT_EQ(r.Visible.StatisticsPanes, std::nullopt);
  // The sheet starts at the window's corner and spans the full 12000-twip width.
  EXPECT_EQ(r.Picture7Sheet, (TwipRect{0, 0, 12000, 8300}));
}

// VscrollMax(students, rows) is students − rows + 1, never below 1: 30 − 19 + 1 = 12, and 10, 19
// and 0 students all give 1.
TEST(Form1Layout, VscrollMax) {
  EXPECT_EQ(VscrollMax(10, 19), 1);
  EXPECT_EQ(VscrollMax(30, 19), 12);
  EXPECT_EQ(VscrollMax(19, 19), 1);
  EXPECT_EQ(VscrollMax(0, 19), 1);
}

}  // namespace
}  // namespace velmar
