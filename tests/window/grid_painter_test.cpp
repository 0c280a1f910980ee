/*
 * Checks how the grid painter draws the student, grade, header and chart panes, and how the scroll
 * bars and the current view decide what gets repainted. GridForm plays the main form. It creates
 * the picture panes, both scroll bars and a hidden Picture9, then hands its controls, book, pane
 * geometry and mute flags to a GridPainter, recording every call the painter makes back into the
 * window. Each test sets pane bounds and geometry, fills the book, and calls GridFill, GridRefresh
 * or SetVscrollMax. It then compares the pane surface's log of clears, lines and texts, or the
 * recorded call list, with the strings it expects.
 */
#include "velmar/window/form1/grid_painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/silent_window.h"

namespace velmar {
namespace {

// The recording surface measures 12 twips a column per point: 117 twips a character in the
// 9.75 point measuring font.
constexpr double kCharWidth = 117;

// The measuring font CellFit uses is this font in bold, as the last check of the CellFit test
// shows, so every width below is a multiple of kCharWidth.
FontSpec PaneFont(bool bold) {
  FontSpec font;
  font.name = "Times New Roman";
  font.size = 9.75;
  font.bold = bold;
  return font;
}

// The grid's controls and the calls it makes into the window.
class GridForm : public Form, public GridWindow {
 public:
  // The panes are built before GridReset runs at the end, so the reset already finds every pane,
  // font and scroll range in place.
  GridForm() : Form("Form1") {
    for (int k = 0; k < kNumPanes; ++k) {
      Control& p = Add(ControlKind::PictureBox, "Picture1", k);
      controls.Picture1[k] = &p;
      // Pane 2 and every pane from 5 on are bold; the header test relies on pane 2 drawing in its
      // own bold font.
      p.font = PaneFont(k == 2 || k >= 5);
      // The canvas gets the control's font too, because drawing and measuring go through the
      // canvas rather than the control.
      p.Canvas().SetFont(p.font);
      // Panes 0 and 1 get the 0xC0FFFF back colour, which the grade pane's first log entry "cls
      // &HC0FFFF" shows.
      p.Canvas().BackColor = k <= 1 ? 0xC0FFFF : 0xFFFFFF;
    }
    controls.Picture9 = &Add(ControlKind::PictureBox, "Picture9");
    controls.Picture9->visible = false;
    controls.HScroll1 = &Add(ControlKind::HScrollBar, "HScroll1");
    controls.VScroll1 = &Add(ControlKind::VScrollBar, "VScroll1");
    // The horizontal range 1 to 52 is one scroll step per book column. The vertical range stays 1
    // to 1 until SetVscrollMax sets it from the number of students.
    Ctl("HScroll1").min = 1;
    Ctl("HScroll1").max = 52;
    Ctl("VScroll1").min = 1;
    Ctl("VScroll1").max = 1;
    Ctl("HScroll1").value = 1;
    Ctl("VScroll1").value = 1;
    // With no students, the reset starts every test from an empty grid; it reports to resetWindow,
    // so none of its calls land in the calls list.
    book.NumStudents = 0;
    GridReset(book, resetWindow);
  }

  // Only the two scroll-bar names reach the painter's handlers; a change to any other control is
  // ignored.
  void Change(const std::string& control, int) override {
    if (control == "HScroll1")
      grid.HScroll1_Change();
    if (control == "VScroll1")
      grid.VScroll1_Change();
  }

  // GridRefresh reads this to choose which extra panes, notes and photo to repaint, and the tests
  // set view to steer it.
  int CurrentView() const override { return view; }
  // These overrides only append their names, so a test can check both which window calls the
  // painter made and their order.
  void TurnOffText1and4() override { calls.push_back("TurnOffText1and4"); }
  void LoadNotes() override { calls.push_back("LoadNotes"); }
  void LoadPhoto() override { calls.push_back("LoadPhoto"); }
  void GraphControl(int pcolumn, int column) override {
    calls.push_back("GraphControl(" + std::to_string(pcolumn) + "," + std::to_string(column) + ")");
  }

  // The static_cast assumes each pane canvas is a RecordingSurface, which holds for the canvases
  // the tests use.
  RecordingSurface& Log(int pane) {
    return static_cast<RecordingSurface&>(Ctl("Picture1", pane).Canvas());
  }
  // Emptying every log and the call list lets a test see only what a later step draws, not what
  // construction drew.
  void ClearLogs() {
    for (int k = 0; k < kNumPanes; ++k)
      Log(k).ClearLog();
    calls.clear();
  }

  SilentWindow<> resetWindow;
  Gradebook book;
  PaneGeometry panes = PaneGeometry::AtLoad();
  // The painter holds these by reference, so setting them true in a test stops scroll changes from
  // moving or repainting the panes.
  bool hMuted = false;
  bool vMuted = false;
  int view = View::GridOnly;
  std::vector<std::string> calls;
  Form1Controls controls;
  // Declared last so that controls, book, panes and the mute flags are already built when the
  // painter binds to them. The form is passed twice: once as the form, once as the GridWindow that
  // receives the callbacks.
  GridPainter grid{*this, controls, book, panes, hMuted, vMuted, *this};
};

// Trace of the first case: "85" measures 2 x 117 = 234 twips, so the right offset is 1000 - 234 =
// 766. Thirteen digits in 1000 twips keep 8, since 8 x 117 = 936 fits and 9 x 117 = 1053 does not,
// and a cut text reports offset 0.
TEST(CellFit, FitsCutsAndMeasuresInTheBoldFont) {
  struct Case {
    const char* what;
    std::string text;
    float width;
    int nchars;
    float rightoffset;
  };
  const std::vector<Case> cases = {
      {"fits", "85", 1000, 2, static_cast<float>(1000 - 2 * kCharWidth)},
      {"exactly as wide is drawn whole without margin", "12345678", 8 * kCharWidth, 8, 0},
      {"one twip wider than the text fits", "12345678", 8 * kCharWidth + 1, 8, 1},
      {"thirteen digits in 1000 twips are cut", "1234567890123", 1000, 8, 0},
      {"a character ending exactly at the edge is kept", "123456789", 8 * kCharWidth, 8, 0},
      {"empty", "", 1000, 0, 1000},
  };
  RecordingSurface measure;
  measure.SetFont(MeasureFont());
  for (const Case& c : cases) {
    // Both outputs start at -1, so a case where CellFit leaves either one unwritten fails instead
    // of passing on stale values.
    int n = -1;
    float off = -1;
    CellFit(measure, c.text, n, c.width, off);
    EXPECT_EQ(n, c.nchars) << c.what;
    EXPECT_FLOAT_EQ(off, c.rightoffset) << c.what;
  }
  EXPECT_EQ(MeasureFont(), PaneFont(true));
}

// Three rows of 300 twips give row lines at y 0, 300 and 600. Two columns of 1000 twips give
// column lines at x 1 and 1001. Book rows 2 to 4 and columns 3 and 4 are shown, because the top
// row is 2 and the left column is 3.
TEST(GridFill, GradePaneDrawsLinesAndRightAlignedCells) {
  GridForm f;
  Control& pane = f.Ctl("Picture1", 1);
  pane.SetBounds(0, 0, 2000, 900);
  f.panes.PaneVisRows[1] = 3;
  f.panes.PaneVisCols[1] = 2;
  f.panes.PaneTopRow[1] = 2;
  f.panes.PaneLeftCol[1] = 3;
  f.book.NumStudents = 3;
  f.book.Grades[2][3] = "85";
  f.book.Grades[3][4] = "1234567890123";
  f.book.Grades[4][3] = "A";
  f.book.Grades[1][3] = "not shown";  // above the top row
  f.book.Grades[2][5] = "not shown";  // right of the shown columns
  // A text that fits in the bold measuring font is measured in it, not in a wider pane font.
  f.Log(1).SetFontSize(20);

  f.grid.GridFill(GradesTable(f.book), 1);

  // "A" is 117 twips wide, so it is placed at 1000 - 117 - 50 = 833. The third shown row starts at
  // 600, and 600 + 50 gives top 650.
  const std::vector<std::string> expected = {
      "cls &HC0FFFF",
      "line 0,0-2000,0 &HC0C0C0 w15 s0",
      "line 0,300-2000,300 &HC0C0C0 w15 s0",
      "line 0,600-2000,600 &HC0C0C0 w15 s0",
      "line 1,0-1,900 &HC0C0C0 w15 s0",
      "line 1001,0-1001,900 &HC0C0C0 w15 s0",
      // 85 ends 50 twips inside the cell: 1000 - 234 - 50.
      "text 716,50 \"85\" Times New Roman 20 &H000000",
      // Cut to the 8 characters that fit, from 50 twips left of the second cell.
      "text 950,350 \"12345678\" Times New Roman 20 &H000000",
      "text 833,650 \"A\" Times New Roman 20 &H000000",
  };
  EXPECT_EQ(f.Log(1).Log(), expected);
}

// A 1500-twip pane holds five header rows: title, perfect, weight, formula and the column letter.
// Row lines fall at 0 through 1200, one per 300 twips.
TEST(GridFill, HeaderPaneCentresAndCutsFromTheLeftEdge) {
  GridForm f;
  f.Ctl("Picture1", 2).SetBounds(0, 0, 2000, 1500);
  f.panes.PaneVisCols[2] = 2;
  f.book.ColHeaders[HeaderRow::Title][2] = "A very long column title";

  f.grid.GridFill(ColHeadersTable(f.book), 2);

  const auto& log = f.Log(2).Log();
  // Entries 1 to 7 are the seven grid lines; entry 0 is the clear.
  std::vector<std::string> lines(log.begin() + 1, log.begin() + 8);
  const std::vector<std::string> expectedLines = {
      "line 0,0-2000,0 &HC0C0C0 w15 s0",       "line 0,300-2000,300 &HC0C0C0 w15 s0",
      "line 0,600-2000,600 &HC0C0C0 w15 s0",   "line 0,900-2000,900 &HC0C0C0 w15 s0",
      "line 0,1200-2000,1200 &HC0C0C0 w15 s0", "line 1,0-1,1500 &HC0C0C0 w15 s0",
      "line 1001,0-1001,1500 &HC0C0C0 w15 s0",
  };
  EXPECT_EQ(lines, expectedLines);

  struct Where {
    std::string text;
    double x;
    double top;
  };
  // A text that fits is centred: (1000 - 6 x 117) / 2 = 149 for "TitleA". The long title in column
  // 2 keeps 8 characters and starts at its cell's left edge, 1000.
  const std::vector<Where> expectedTexts = {
      {"TitleA", (1000 - 6 * kCharWidth) / 2, 50},  // centred
      {"A very l", 1000, 50},                       // cut: at the cell's left edge
      {"perfect", (1000 - 7 * kCharWidth) / 2, 350},
      {"perfect", 1000 + (1000 - 7 * kCharWidth) / 2, 350},
      {"weight", (1000 - 6 * kCharWidth) / 2, 650},
      {"weight", 1000 + (1000 - 6 * kCharWidth) / 2, 650},
      {"formula", (1000 - 7 * kCharWidth) / 2, 950},
      {"formula", 1000 + (1000 - 7 * kCharWidth) / 2, 950},
      {"A", (1000 - kCharWidth) / 2, 1250},
      {"B", 1000 + (1000 - kCharWidth) / 2, 1250},
  };
  const auto& texts = f.Log(2).Texts();
  ASSERT_EQ(texts.size(), expectedTexts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, expectedTexts[i].text) << i;
    EXPECT_FLOAT_EQ(texts[i].x, expectedTexts[i].x) << texts[i].text;
    EXPECT_FLOAT_EQ(texts[i].top, expectedTexts[i].top) << texts[i].text;
    EXPECT_TRUE(texts[i].font.bold) << "pane 2 draws in its own bold font";
  }
}

// Rows are numbered for each shown row, even past the two students. A number is bold only when
// that student's Section starts with "*", and the section text itself stays regular.
TEST(GridFill, StudentPaneNumbersEveryRowBoldOnlyWhenFlagged) {
  GridForm f;
  f.Ctl("Picture1", 0).SetBounds(0, 0, 7400, 1200);
  f.panes.PaneVisRows[0] = 4;
  f.book.NumStudents = 2;
  f.book.StudentInfo[1][Slot::LastName] = "Okafor";
  f.book.StudentInfo[2][Slot::LastName] = "Lindqvist";
  f.book.StudentInfo[2][Slot::Section] = "*B";

  f.grid.GridFill(StudentInfoTable(f.book), 0);

  const auto& log = f.Log(0).Log();
  // Four row lines, then a column line at each column's left edge.
  const std::vector<std::string> columnLines(log.begin() + 5, log.begin() + 11);
  // Each text sits 50 twips right of its column line: 400 + 50 = 450 for the last name, 6350 + 50
  // = 6400 for the section. The row number sits at 25.
  EXPECT_EQ(columnLines, (std::vector<std::string>{
                             "line 400,0-400,1200 &HC0C0C0 w15 s0",
                             "line 2400,0-2400,1200 &HC0C0C0 w15 s0",
                             "line 4000,0-4000,1200 &HC0C0C0 w15 s0",
                             "line 5000,0-5000,1200 &HC0C0C0 w15 s0",
                             "line 6350,0-6350,1200 &HC0C0C0 w15 s0",
                             "line 6700,0-6700,1200 &HC0C0C0 w15 s0",
                         }));

  struct Drawn {
    std::string text;
    double x;
    double top;
    bool bold;
  };
  const std::vector<Drawn> expected = {
      {"1", 25, 50, false},     {"2", 25, 350, true},       {"3", 25, 650, false},
      {"4", 25, 950, false},    {"Okafor", 450, 50, false}, {"Lindqvist", 450, 350, false},
      {"*B", 6400, 350, false},
  };
  const auto& texts = f.Log(0).Texts();
  ASSERT_EQ(texts.size(), expected.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text) << i;
    // Exact equality, not a float tolerance: these positions are whole twips.
    EXPECT_EQ(texts[i].x, expected[i].x) << texts[i].text;
    EXPECT_EQ(texts[i].top, expected[i].top) << texts[i].text;
    EXPECT_EQ(texts[i].font.bold, expected[i].bold) << texts[i].text;
  }

  // Unflagging repaints the number regular.
  f.book.StudentInfo[2][Slot::Section] = "B";
  // Only the log is cleared before repainting, so the second fill must reset bold on its own.
  f.Log(0).ClearLog();
  f.grid.GridFill(StudentInfoTable(f.book), 0);
  for (const auto& t : f.Log(0).Texts())
    EXPECT_FALSE(t.font.bold) << t.text;
}

// A maximised window on a large screen: panes far beyond 32,767 twips either way.
TEST(GridFill, PanesWiderAndTallerThanSixteenBitsAreLinedToTheirEdges) {
  // Worked numbers: 52 columns of 1000 twips put the last column line at 1 + 51 x 1000 = 51001.
  // 30000 / 300 = 100 rows put the last row line at 99 x 300 = 29700. At 1800 twips a column and
  // 213 rows, these become 91801 and 63600.
  struct Case {
    const char* what;
    int pane;
    double width;
    double height;
    int rows;
    int lastRowLine;  // y of the last row line
    int columnLines;  // grade and header panes: lines at 1, 1 + CW, ...
    int lastColumnLine;
  };
  const std::vector<Case> cases = {
      // 3840 x 2160 pixels in Grid Only: 52 columns of 1000 twips, 100 rows.
      {"grade pane 52000 x 30000", 1, 52000, 30000, 100, 29700, 52, 51001},
      // 7680 x 4320: 52 columns of 1800 twips, 213 rows.
      {"grade pane 93600 x 63900", 1, 93600, 63900, 213, 63600, 52, 91801},
      {"student pane 7400 x 63900", 0, 7400, 63900, 213, 63600, 0, 0},
      {"header pane 93600 x 1500", 2, 93600, 1500, 5, 1200, 52, 91801},
  };
  for (const Case& c : cases) {
    GridForm f;
    f.Ctl("Picture1", c.pane).SetBounds(0, 0, c.width, c.height);
    if (c.pane != 0) {
      // Integer division recovers the column width from the last line: (51001 - 1) / 51 = 1000 and
      // (91801 - 1) / 51 = 1800.
      f.panes.PaneColWidth[c.pane] = static_cast<float>((c.lastColumnLine - 1) / 51);
      f.panes.PaneVisCols[c.pane] = 52;
    }
    f.panes.PaneVisRows[c.pane] = c.rows;
    // 2500 students keep every shown row inside the data. The cells filled in the last shown row
    // and column 52 let the check at the end find the last text drawn.
    f.book.NumStudents = 2500;
    f.book.StudentInfo[c.rows][Slot::LastName] = "Last";
    f.book.Grades[c.rows][52] = "9";
    f.book.ColHeaders[5][52] = "AZ";

    f.grid.GridFill(c.pane == 0   ? StudentInfoTable(f.book)
                    : c.pane == 1 ? GradesTable(f.book)
                                  : ColHeadersTable(f.book),
                    c.pane);

    const auto& log = f.Log(c.pane).Log();
    // The log writes integer coordinates, so width and height are compared as ints.
    const std::string w = std::to_string(static_cast<int>(c.width));
    const std::string h = std::to_string(static_cast<int>(c.height));
    const std::string grey = " &HC0C0C0 w15 s0";
    const std::string y = std::to_string(c.lastRowLine);
    const std::string x = std::to_string(c.lastColumnLine);
    EXPECT_THAT(log, ::testing::Contains("line 0," + y + "-" + w + "," + y + grey)) << c.what;
    const auto lines = std::count_if(log.begin(), log.end(),
                                     [](const std::string& l) { return l.rfind("line", 0) == 0; });
    // The line count is one line per row plus the student pane's 6 fixed column lines, or one line
    // per shown column in the other panes.
    EXPECT_EQ(lines, c.rows + (c.pane == 0 ? 6 : c.columnLines)) << c.what;
    if (c.pane != 0) {
      EXPECT_THAT(log, ::testing::Contains("line " + x + ",0-" + x + "," + h + grey)) << c.what;
    }
    // The last shown cell is drawn in its place too.
    const auto& texts = f.Log(c.pane).Texts();
    ASSERT_FALSE(texts.empty()) << c.what;
    // Top of the last shown row plus the 50-twip inset: with 213 rows, 212 x 300 + 50 = 63650.
    EXPECT_EQ(texts.back().top, (c.rows - 1) * 300 + 50) << c.what;
  }
}

TEST(GridFill, ReadsPastTheDataAreEmpty) {
  GridForm f;
  f.Ctl("Picture1", 1).SetBounds(0, 0, 3000, 300);
  f.panes.PaneVisRows[1] = 1;
  f.panes.PaneVisCols[1] = 3;
  // Three columns from 51 reach a column 53 that holds no data, and the last row is kMaxStudents.
  // Only the single filled cell may draw, and reading past the data must give an empty cell.
  f.panes.PaneLeftCol[1] = 51;  // columns 51, 52 and one past the data
  f.panes.PaneTopRow[1] = kMaxStudents;
  f.book.Grades[kMaxStudents][52] = "9";
  f.grid.GridFill(GradesTable(f.book), 1);
  ASSERT_EQ(f.Log(1).Texts().size(), 1u);
  EXPECT_EQ(f.Log(1).Texts()[0].text, "9");

  // With the top row one past kMaxStudents, every shown row lies past the data, so nothing is
  // drawn.
  f.panes.PaneTopRow[1] = kMaxStudents + 1;
  f.Log(1).ClearLog();
  f.grid.GridFill(GradesTable(f.book), 1);
  EXPECT_TRUE(f.Log(1).Texts().empty());
}

// GraphControl gets the shown column position first and the book column second: with left column
// 5, positions 1 and 2 map to columns 5 and 6.
TEST(GridFill, ChartPaneIsClearedOnceAndHandsEachCellToItsChart) {
  // Cleared whole, so a label that ran past its cell leaves nothing between the cells.
  GridForm f;
  f.Ctl("Picture1", 4).SetBounds(0, 0, 2000, 1500);
  f.panes.PaneVisCols[4] = 2;
  f.panes.PaneLeftCol[4] = 5;
  f.grid.GridFill(TextTable(), 4);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"GraphControl(1,5)", "GraphControl(2,6)"}));
  int clears = 0;
  for (const std::string& line : f.Log(4).Log())
    clears += line.rfind("cls", 0) == 0 ? 1 : 0;
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(f.Log(4).Log().front().rfind("cls", 0), 0u);
}

// Across the cases, panes 0 to 2 always repaint, even for directions 0 and 4, and panes 5 to 7
// never do. Statistics need direction 1 or 3 with view 1 or 2. Notes need view 1 with direction 1
// to 3. The photo needs direction 2 or 3 with view 2 or 3.
TEST(GridRefresh, DirectionAndViewChooseWhatIsRepainted) {
  struct Case {
    int direction;
    int view;
    bool statistics;  // panes 3 and 4
    bool notes;
    bool photo;
  };
  const std::vector<Case> cases = {
      {1, 0, false, false, false}, {1, 1, true, true, false},   {1, 2, true, false, false},
      {1, 3, false, false, false}, {2, 0, false, false, false}, {2, 1, false, true, false},
      {2, 2, false, false, true},  {2, 3, false, false, false}, {3, 0, false, false, false},
      {3, 1, true, true, false},   {3, 2, true, false, true},   {3, 3, false, false, true},
      {0, 1, false, false, false}, {4, 2, false, false, false},
  };
  for (const Case& c : cases) {
    GridForm f;
    for (int k = 0; k < kNumPanes; ++k)
      f.Ctl("Picture1", k).SetBounds(0, 0, 1000, 300);
    f.view = c.view;
    // Clearing after construction leaves only what GridRefresh itself draws and calls.
    f.ClearLogs();
    f.grid.GridRefresh(c.direction);
    const std::string what =
        "direction " + std::to_string(c.direction) + ", view " + std::to_string(c.view);
    for (int k = 0; k <= 2; ++k)
      EXPECT_FALSE(f.Log(k).Log().empty()) << what << " pane " << k;
    EXPECT_EQ(!f.Log(3).Log().empty(), c.statistics) << what;
    EXPECT_EQ(!f.Log(4).Log().empty(), c.statistics) << what;
    for (int k = 5; k <= 7; ++k)
      EXPECT_TRUE(f.Log(k).Log().empty()) << what << " pane " << k;
    auto count = [&](const std::string& call) {
      return std::count(f.calls.begin(), f.calls.end(), call);
    };
    EXPECT_EQ(count("LoadNotes"), c.notes ? 1 : 0) << what;
    EXPECT_EQ(count("LoadPhoto"), c.photo ? 1 : 0) << what;
    EXPECT_EQ(count("GraphControl(1,1)"), c.statistics ? 1 : 0) << what;
  }
}

// The cases fit max = students - shown rows + 1, floored at 1. For example, 30 - 19 + 1 = 12, 20 -
// 19 + 1 = 2, and 10 students give 1 rather than -8.
TEST(SetVscrollMax, FromTheNumberOfStudentsAndShownRows) {
  struct Case {
    int students;
    int max;
  };
  for (const Case& c : std::vector<Case>{{0, 1}, {10, 1}, {19, 1}, {20, 2}, {30, 12}}) {
    GridForm f;
    f.panes.PaneVisRows[0] = f.panes.PaneVisRows[1] = 19;
    f.book.NumStudents = c.students;
    f.grid.SetVscrollMax();
    EXPECT_EQ(f.Ctl("VScroll1").max, c.max) << c.students << " students";
    EXPECT_EQ(f.Ctl("VScroll1").min, 1);
  }
}

// The first call gives a maximum of 30 - 19 + 1 = 12. After one deletion it is 11, so a value of
// 12 is pulled down to 11 and the top rows of both panes follow.
TEST(SetVscrollMax, LoweringTheMaximumBelowTheValueScrollsUp) {
  GridForm f;
  f.panes.PaneVisRows[0] = f.panes.PaneVisRows[1] = 19;
  f.book.NumStudents = 30;
  f.grid.SetVscrollMax();
  f.SetValue(f.Ctl("VScroll1"), 12);
  EXPECT_EQ(f.panes.PaneTopRow[0], 12);
  f.calls.clear();

  f.book.NumStudents = 29;  // the last student was deleted
  f.grid.SetVscrollMax();
  EXPECT_EQ(f.Ctl("VScroll1").value, 11);
  EXPECT_EQ(f.panes.PaneTopRow[0], 11);
  EXPECT_EQ(f.panes.PaneTopRow[1], 11);
  // TurnOffText1and4 comes first, before anything is repainted for the new scroll position.
  EXPECT_EQ(f.calls.front(), "TurnOffText1and4");
}

TEST(ScrollBars, MovePanesTogetherUnlessMuted) {
  GridForm f;
  for (int k = 0; k < kNumPanes; ++k)
    f.Ctl("Picture1", k).SetBounds(0, 0, 1000, 300);
  f.view = View::GridWithStatistics;
  f.book.NumStudents = 40;
  f.panes.PaneVisRows[0] = f.panes.PaneVisRows[1] = 1;
  // 40 students with one shown row gives a vertical maximum of 40, so the value 5 set below stays
  // in range.
  f.grid.SetVscrollMax();

  f.SetValue(f.Ctl("HScroll1"), 2);
  // A horizontal scroll moves panes 1 to 4 together; the student pane 0 and panes 5 onward keep
  // column 1.
  EXPECT_EQ(f.panes.PaneLeftCol, (std::array<int, kNumPanes>{1, 2, 2, 2, 2, 1, 1, 1}));
  EXPECT_EQ(f.calls,
            (std::vector<std::string>{"TurnOffText1and4", "GraphControl(1,2)", "LoadNotes"}));

  f.calls.clear();
  f.SetValue(f.Ctl("VScroll1"), 5);
  // A vertical scroll moves only the student and grade panes, which share the rows.
  EXPECT_EQ(f.panes.PaneTopRow, (std::array<int, kNumPanes>{5, 5, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(f.calls, (std::vector<std::string>{"TurnOffText1and4", "LoadNotes"}));

  // While muted, scroll-bar changes leave geometry, calls and drawing exactly as they were.
  f.hMuted = f.vMuted = true;
  f.calls.clear();
  f.ClearLogs();
  f.SetValue(f.Ctl("HScroll1"), 3);
  f.SetValue(f.Ctl("VScroll1"), 7);
  EXPECT_EQ(f.panes.PaneLeftCol[1], 2);
  EXPECT_EQ(f.panes.PaneTopRow[0], 5);
  EXPECT_TRUE(f.calls.empty());
  EXPECT_TRUE(f.Log(1).Log().empty());
}

}  // namespace
}  // namespace velmar
