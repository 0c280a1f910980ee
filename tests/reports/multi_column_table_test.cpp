// The multi-column table on a recording printer, against positions worked out by hand: on
// letter portrait the student part is 25 columns wide and six blocks of 11.67 columns follow,
// their rules at 3000, 4400, 5800, 7200, 8600 and 10000, the right rule at 11400; short formulas
// put the first row rule at 2388 and 40 rows of 298 twips above the bottom rule at 14308.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/multi_column_geometry.h"
#include "velmar/reports/multi_column_table.h"

namespace velmar {
namespace {

// One paper case: the expected line width, the geometry fields of the same names, and the left
// rule of each block.
struct GeometryCase {
  const char* paper;
  int paperSize;
  int orientation;
  bool numbersOnly;  // the student part of the masked list: 25 columns, 3 more blocks
  int longestFormula;
  int lineWidth;
  int blocks;
  float d;
  int e;
  int o;
  int t;
  int v;
  int Y;
  std::vector<int> blockLefts;
};

TEST(MultiColumnGeometryTest, EachPaperGetsItsBlocksRowsAndFormulaLines) {
  // In every case Y − t = v × 298, for example 14308 − 2388 = 40 × 298. For the masked cases d is
  // the line width less 25 over the blocks: (95 − 25) / 6 = 11.67, (120 − 25) / 8 = 11.875, (155 −
  // 25) / 10 = 13. o is the ceiling of the formula length over e, so 25 / 10 gives 3 and 311 / 10
  // gives 32. Each formula line past three adds 298 to t: 31 lines give 2388 + 28 × 298 = 10732.
  const std::vector<GeometryCase> cases = {
      {"letter portrait",
       1,
       1,
       true,
       7,
       95,
       6,
       11.6666667f,
       10,
       1,
       2388,
       40,
       14308,
       {3000, 4400, 5800, 7200, 8600, 10000}},
      {"legal landscape",
       5,
       2,
       true,
       7,
       155,
       10,
       13.0f,
       12,
       1,
       2388,
       29,
       11030,
       {3000, 4560, 6120, 7680, 9240, 10800, 12360, 13920, 15480, 17040}},
      {"letter landscape",
       1,
       2,
       true,
       7,
       120,
       8,
       11.875f,
       10,
       1,
       2388,
       29,
       11030,
       {3000, 4425, 5850, 7275, 8700, 10125, 11550, 12975}},
      {"legal portrait",
       5,
       1,
       true,
       7,
       95,
       6,
       11.6666667f,
       10,
       1,
       2388,
       55,
       18778,
       {3000, 4400, 5800, 7200, 8600, 10000}},
      {"A4 as letter portrait",
       9,
       1,
       true,
       0,
       95,
       6,
       11.6666667f,
       10,
       0,
       2388,
       40,
       14308,
       {3000, 4400, 5800, 7200, 8600, 10000}},
      // The wider student part of the column reports with names.
      {"letter portrait with names",
       1,
       1,
       false,
       7,
       95,
       3,
       10.6666667f,
       9,
       1,
       2388,
       40,
       14308,
       {7560, 8840, 10120}},
      // Formula lines are the ceiling of f / e, also where CInt rounds a half down to even.
      {"30 characters in 3 lines",
       1,
       1,
       true,
       30,
       95,
       6,
       11.6666667f,
       10,
       3,
       2388,
       40,
       14308,
       {3000, 4400, 5800, 7200, 8600, 10000}},
      {"25 characters in 3 lines",
       1,
       1,
       true,
       25,
       95,
       6,
       11.6666667f,
       10,
       3,
       2388,
       40,
       14308,
       {3000, 4400, 5800, 7200, 8600, 10000}},
      {"35 characters in 4 lines",
       1,
       1,
       true,
       35,
       95,
       6,
       11.6666667f,
       10,
       4,
       2686,
       39,
       14308,
       {3000, 4400, 5800, 7200, 8600, 10000}},
      {"31 characters in 4 lines",
       1,
       1,
       true,
       31,
       95,
       6,
       11.6666667f,
       10,
       4,
       2686,
       39,
       14308,
       {3000, 4400, 5800, 7200, 8600, 10000}},
      // Landscape letter: 310 characters leave one row, 311 none.
      {"310 characters, one row",
       1,
       2,
       true,
       310,
       120,
       8,
       11.875f,
       10,
       31,
       10732,
       1,
       11030,
       {3000, 4425, 5850, 7275, 8700, 10125, 11550, 12975}},
      {"311 characters, no row",
       1,
       2,
       true,
       311,
       120,
       8,
       11.875f,
       10,
       32,
       11030,
       0,
       11030,
       {3000, 4425, 5850, 7275, 8700, 10125, 11550, 12975}},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.paper);
    // Paper codes 1, 5 and 9 with orientation 1 or 2, as the case names read; A4 yields the letter
    // portrait numbers.
    PrintLayout layout = PrinterPaperCheck("regular", c.paperSize, c.orientation);
    // The masked list's own adjustments, the same ones Print makes below: a 25-character student
    // part and three more blocks.
    if (c.numbersOnly) {
      layout.LeftMargin = 25;
      layout.BlocksAcross += 3;
    }
    // e is one less than the whole part of d: 11.67 gives 10, 13 gives 12, 10.67 gives 9.
    const MultiColumnGeometry geo = MultiColumnTableGeometry(layout, c.longestFormula);
    EXPECT_EQ(layout.LineWidth, c.lineWidth);
    EXPECT_EQ(geo.lineWidth, c.lineWidth);
    EXPECT_EQ(geo.blocksAcross, c.blocks);
    EXPECT_FLOAT_EQ(geo.d, c.d);
    EXPECT_EQ(geo.e, c.e);
    EXPECT_EQ(geo.g, 298);
    EXPECT_EQ(geo.o, c.o);
    EXPECT_EQ(geo.t, c.t);
    EXPECT_EQ(geo.v, c.v);
    EXPECT_EQ(geo.Y, c.Y);
    std::vector<int> lefts;
    for (int j = 1; j <= geo.blocksAcross; ++j) {
      // BlockLeft counts from 1, and blocks step by d × 120 twips: 11.667 × 120 = 1400 from 3000
      // (25 × 120), or 1280 from 7560 with names.
      lefts.push_back(geo.BlockLeft(j));
    }
    EXPECT_EQ(lefts, c.blockLefts);
    // Called with 1, HeaderX and CellX land 60 twips right of lefts[1], the second block's rule.
    EXPECT_EQ(geo.HeaderX(1), c.blockLefts[1] + 60);
    EXPECT_EQ(geo.CellX(1), c.blockLefts[1] + 60);
  }
}

// A length near the int limit must not overflow into a positive row count.
TEST(MultiColumnGeometryTest, AFormulaFromADamagedFileLeavesNoRowInsteadOfOverflowing) {
  PrintLayout layout = PrinterPaperCheck("regular", 5, 1);
  const MultiColumnGeometry geo = MultiColumnTableGeometry(layout, 2000000000);
  EXPECT_LE(geo.v, 0);
}

TEST(MultiColumnGeometryTest, ColumnsFormGroupsOfBlocksAcross) {
  // Ceiling of columns over blocks: 52 / 8 = 6.5 gives 7.
  EXPECT_EQ(ColumnGroups(8, 6), 2);
  EXPECT_EQ(ColumnGroups(6, 6), 1);
  EXPECT_EQ(ColumnGroups(1, 10), 1);
  EXPECT_EQ(ColumnGroups(52, 8), 7);
  Gradebook book;
  book.ColHeaders[HeaderRow::Formula][1] = "formula";
  book.ColHeaders[HeaderRow::Formula][2] = "Final(A,B,C) 0.2 0.3 0.5";
  book.ColHeaders[HeaderRow::Formula][3] = "(A+B)*2+C+D+E+F+G+H+I+J+K+L+M+N+O+P";
  // Only the listed columns count: column 2's formula has 24 characters and column 3's has 35.
  EXPECT_EQ(LongestFormula(book, {1, 2}), 24);
  EXPECT_EQ(LongestFormula(book, {3, 1}), 35);
  EXPECT_EQ(LongestFormula(book, {}), 0);
}

// n students numbered 100000001 upwards in section 01, columns 1..8 titled "Test k" out of 50,
// student i holding i in each column.
Gradebook Book(int n) {
  Gradebook book;
  book.NumStudents = n;
  for (int i = 1; i <= n; ++i) {
    book.StudentInfo[i][Slot::StudentNumber] = std::to_string(100000000 + i);
    book.StudentInfo[i][Slot::Section] = "01";
    for (int c = 1; c <= 8; ++c) {
      book.Grades[i][c] = std::to_string(i);
    }
  }
  // Index 0 is empty so that letters[c] lines up with the 1-based columns.
  const char* letters[] = {"", "A", "B", "C", "D", "E", "F", "G", "H"};
  for (int c = 1; c <= 8; ++c) {
    book.ColHeaders[HeaderRow::ColName][c] = letters[c];
    book.ColHeaders[HeaderRow::Title][c] = "Test " + std::to_string(c);
    book.ColHeaders[HeaderRow::Perfect][c] = "50";
    book.ColHeaders[HeaderRow::Weight][c] = "weight";
    book.ColHeaders[HeaderRow::Formula][c] = "formula";
  }
  return book;
}

// The printer together with the layout and geometry it was drawn with, so tests can compare
// against geo.
struct Printed {
  RecordingSurface printer;
  PrintLayout layout;
  MultiColumnGeometry geo;
};

// The masked list's table of `columns` on a fresh letter portrait recording printer.
void Print(Printed& out, const Gradebook& book, const std::vector<int>& columns,
           int substituteF = 7) {
  // Letter portrait with the masked list's adjustments, as in the numbersOnly cases.
  out.layout = PrinterPaperCheck("regular", 1, 1);
  out.layout.LeftMargin = 25;
  out.layout.BlocksAcross += 3;
  // The geometry depends on the chosen columns' longest formula, so it is worked out on each call.
  out.geo = MultiColumnTableGeometry(out.layout, LongestFormula(book, columns));
  DrawMultiColumnTable(out.printer, book, {columns, substituteF, "2026/12/16"},
                       MaskedStudentPart(book), out.geo, out.layout);
}

std::vector<std::string> Starting(const std::vector<std::string>& log, const std::string& prefix,
                                  size_t from = 0, size_t to = std::string::npos) {
  std::vector<std::string> found;
  for (size_t i = from; i < log.size() && i < to; ++i) {
    // A prefix test over entries from..to, keeping log order.
    if (log[i].rfind(prefix, 0) == 0) {
      found.push_back(log[i]);
    }
  }
  return found;
}

// "line x1,y1-x2,y2" without the pen.
std::vector<std::string> Lines(const std::vector<std::string>& log, size_t from = 0,
                               size_t to = std::string::npos) {
  std::vector<std::string> lines = Starting(log, "line ", from, to);
  for (std::string& l : lines) {
    // Drops the pen part; an entry without " &H" stays whole, since find then returns npos.
    l = l.substr(0, l.find(" &H"));
  }
  return lines;
}

// "x,top text" of every text record.
std::vector<std::string> Texts(const RecordingSurface& printer) {
  std::vector<std::string> texts;
  for (const RecordingSurface::TextRecord& t : printer.Texts()) {
    // Coordinates are truncated to whole twips to make short comparison strings.
    texts.push_back(std::to_string(static_cast<int>(t.x)) + "," +
                    std::to_string(static_cast<int>(t.top)) + " " + t.text);
  }
  return texts;
}

std::vector<size_t> PageStarts(const std::vector<std::string>& log) {
  // Starts with 0 and ends with the log size, so page p spans [starts[p], starts[p + 1]); with no
  // page break there are two entries.
  std::vector<size_t> starts = {0};
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind("newpage ", 0) == 0) {
      starts.push_back(i);
    }
  }
  starts.push_back(log.size());
  return starts;
}

TEST(MultiColumnTableTest, AnEmptyClassPrintsOnePageOfHeadsRulesAndFooter) {
  Gradebook book = Book(0);
  Printed out;
  Print(out, book, {1});
  // Heads are drawn even with no students, and the footer sits at 14606, below the bottom rule.
  const std::vector<std::string> texts = Starting(out.printer.Log(), "text ");
  const std::vector<std::string> expected = {
      "text 840,199 \"2026/12/16\" Courier New 10 bold &H000000",
      "text 11040,199 \" 1 \" Courier New 10 bold &H000000",
      "text 5160,398 \"Course Name\" Courier New 10 bold &H000000",
      "text 1920,995 \"Column:  \" Courier New 10 bold &H000000",
      "text 1920,1194 \"Title:   \" Courier New 10 bold &H000000",
      "text 1920,1393 \"Perfect: \" Courier New 10 bold &H000000",
      "text 1920,1592 \"Weight:  \" Courier New 10 bold &H000000",
      "text 1920,1791 \"Formula: \" Courier New 10 bold &H000000",
      "text 780,2090 \"Sec\" Courier New 10 bold &H000000",
      "text 1260,2090 \"Sta\" Courier New 10 bold &H000000",
      "text 1860,2090 \"Number\" Courier New 10 bold &H000000",
      "text 3060,995 \"A\" Courier New 10 bold &H000000",
      "text 3060,1194 \"Test 1\" Courier New 10 bold &H000000",
      "text 3060,1393 \"50\" Courier New 10 bold &H000000",
      "text 3060,1592 \"weight\" Courier New 10 bold &H000000",
      "text 3060,1791 \"formula\" Courier New 10 bold &H000000",
      "text 720,14606 \"....if masked student id is not unique, see Instructor for your grade\" "
      "Courier New 10 &H000000",
  };
  EXPECT_EQ(texts, expected);
  const std::vector<std::string> lines = Lines(out.printer.Log());
  // Six block rules and the right rule, three student-part rules, two head rules, and 41 row
  // rules: 40 rows from 2388 to 14308 need 41.
  ASSERT_EQ(lines.size(), 6u + 1u + 3u + 2u + 41u);
  const std::vector<std::string> rules(lines.begin(), lines.begin() + 12);
  EXPECT_EQ(
      rules,
      (std::vector<std::string>{
          "line 3000,995-3000,14308", "line 4400,995-4400,14308", "line 5800,995-5800,14308",
          "line 7200,995-7200,14308", "line 8600,995-8600,14308", "line 10000,995-10000,14308",
          "line 11400,995-11400,14308", "line 720,1990-720,14308", "line 1200,1990-1200,14308",
          "line 1800,1990-1800,14308", "line 3000,995-11400,995", "line 720,1990-3000,1990"}));
  EXPECT_EQ(lines[12], "line 720,2388-11400,2388");
  // Row rules step by 298.
  EXPECT_EQ(lines[13], "line 720,2686-11400,2686");
  EXPECT_EQ(lines.back(), "line 720,14308-11400,14308");
  EXPECT_TRUE(Starting(out.printer.Log(), "newpage").empty());
}

TEST(MultiColumnTableTest, EightColumnsOfEightyStudentsTakeTwoPagesAGroup) {
  // Eight columns in blocks of six make two groups; 80 students at 40 a page take two pages each,
  // four in all.
  Gradebook book = Book(80);
  Printed out;
  Print(out, book, {1, 2, 3, 4, 5, 6, 7, 8});
  const std::vector<std::string>& log = out.printer.Log();
  const std::vector<size_t> pages = PageStarts(log);
  // Start, three page breaks and the end.
  ASSERT_EQ(pages.size(), 5u) << "four pages";
  EXPECT_EQ(log[pages[3]], "newpage 4");
  for (size_t p = 0; p + 1 < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    int blockRules = 0;
    for (const std::string& l : Lines(log, pages[p], pages[p + 1])) {
      // Vertical rules begin with "x,995-". The head rule across the blocks also holds ",995-" but
      // ends in "11400,995" and is left out, and student-part rules begin at 1990.
      blockRules +=
          l.find(",995-") != std::string::npos && l.find("-11400,995") == std::string::npos ? 1 : 0;
    }
    // Even the two-column group draws all six block rules.
    EXPECT_EQ(blockRules, 7) << "six blocks and the right rule";
    const std::vector<std::string> ids = Starting(log, "text 1860,", pages[p], pages[p + 1]);
    // The "Number" head plus one masked number per row.
    ASSERT_EQ(ids.size(), 41u) << "the head and 40 students";
    // The first row's text is at 2438, 50 below the first row rule; odd pages start from student 1
    // and even ones from student 41.
    EXPECT_EQ(ids[1], p % 2 == 0 ? "text 1860,2438 \"****00001\" Courier New 10 &H000000"
                                 : "text 1860,2438 \"****00041\" Courier New 10 &H000000");
  }
  // The second group holds G and H only, at the first two blocks.
  const std::vector<std::string> titles = Starting(log, "text ", pages[2], pages[3]);
  std::vector<std::string> headers;
  for (const std::string& t : titles) {
    // Heads at y 995, without the "Column:" label at x 1920.
    if (t.find(",995 ") != std::string::npos && t.rfind("text 1920", 0) != 0) {
      headers.push_back(t.substr(0, t.find(" Courier")));
    }
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"text 3060,995 \"G\"", "text 4460,995 \"H\""}));
  const std::vector<std::string> lastRow = Starting(log, "text ", pages[3]);
  // The last row's texts sit at 2438 + 39 × 298 = 14060: the number, then the G and H values.
  EXPECT_EQ(lastRow[lastRow.size() - 3], "text 1860,14060 \"****00080\" Courier New 10 &H000000");
  EXPECT_EQ(lastRow[lastRow.size() - 2], "text 3060,14060 \"80\" Courier New 10 &H000000");
  EXPECT_EQ(lastRow.back(), "text 4460,14060 \"80\" Courier New 10 &H000000");
}

TEST(MultiColumnTableTest, HeadersAreCutAndFormulasWrapInCellWidths) {
  Gradebook book = Book(1);
  // Text longer than e = 10 keeps its first 8 characters and a dot: "Midterm Exam 1" becomes
  // "Midterm ." and "12345678901" becomes "12345678."; exactly 10 characters fit.
  book.ColHeaders[HeaderRow::Title][1] = "  Midterm Exam 1 ";  // 14 characters once trimmed
  book.ColHeaders[HeaderRow::Perfect][1] = "1234567890";       // exactly e
  book.ColHeaders[HeaderRow::Weight][1] = "12345678901";       // one more
  // 35 characters wrap into four pieces of up to 10, drawn 199 twips apart; four lines move t to
  // 2686 and leave 39 rows.
  book.ColHeaders[HeaderRow::Formula][1] = "Final(A,B,C,D,E) 0.1 0.2 0.3 0.4 zz";  // 35
  Printed out;
  Print(out, book, {1});
  EXPECT_EQ(out.geo.t, 2686);
  EXPECT_EQ(out.geo.v, 39);
  std::vector<std::string> headers;
  for (const std::string& t : Texts(out.printer)) {
    if (t.rfind("3060,", 0) == 0) {
      headers.push_back(t);
    }
  }
  EXPECT_EQ(headers, (std::vector<std::string>{
                         "3060,995 A", "3060,1194 Midterm .", "3060,1393 1234567890",
                         "3060,1592 12345678.", "3060,1791 Final(A,B,", "3060,1990 C,D,E) 0.1",
                         "3060,2189  0.2 0.3 0", "3060,2388 .4 zz", "3060,2736 1"}));
  // The row's grade is the last text drawn.
  EXPECT_EQ(Texts(out.printer).back(), "3060,2736 1");
}

TEST(MultiColumnTableTest, RowsShowSectionStatusMaskedIdAndThePostedGrades) {
  Gradebook book = Book(3);
  // The star and the blank are stripped, leaving "02".
  book.StudentInfo[1][Slot::Section] = "*02 ";
  // Trimmed before masking, giving "****56789".
  book.StudentInfo[1][Slot::StudentNumber] = " 123456789 ";
  // With substituteF 6, 24 prints as F while 25, exactly half, stays a number.
  book.Grades[1][1] = "24";  // below half of 50
  book.Grades[1][2] = "25";
  book.StudentInfo[2][Slot::Status] = "WDF";
  book.StudentInfo[3][Slot::Status] = "AUD";
  book.StudentInfo[3][Slot::StudentNumber] = "1234";
  // An empty grade prints nothing; NGR is kept as it is.
  book.Grades[3][1] = "";
  book.Grades[3][2] = "NGR";
  Printed out;
  Print(out, book, {1, 2}, 6);
  std::vector<std::string> rows;
  for (const std::string& t : Texts(out.printer)) {
    // The y after the comma; the band from the first row's text to the bottom rule leaves out
    // heads and footer.
    const int y = std::stoi(t.substr(t.find(',') + 1));
    if (y >= 2438 && y < 14308) {
      rows.push_back(t);
    }
  }
  // Student 1 shows no status text because its status is empty.
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                "780,2438 02", "1860,2438 ****56789", "3060,2438 F", "4460,2438 25", "780,2736 01",
                "1260,2736 WDF", "1860,2736 ****00002", "3060,2736 WDF", "4460,2736 WDF",
                "780,3034 01", "1260,3034 AUD", "1860,3034 ****1234", "4460,3034 NGR"}));
}

TEST(MultiColumnTableTest, HeadersWithoutRoomForARowDrawNothing) {
  Gradebook book = Book(2);
  // 800 characters at 10 a line need 80 formula lines, more than the page holds.
  book.ColHeaders[HeaderRow::Formula][2] = std::string(800, 'A');
  PrintLayout layout = PrinterPaperCheck("regular", 1, 1);
  layout.LeftMargin = 25;
  layout.BlocksAcross += 3;
  const MultiColumnGeometry geo = MultiColumnTableGeometry(layout, LongestFormula(book, {1, 2}));
  ASSERT_LE(geo.v, 0);
  RecordingSurface printer;
  // The draw refuses before anything reaches the surface.
  EXPECT_THROW(DrawMultiColumnTable(printer, book, {{1, 2}, 7, "2026/12/16"},
                                    MaskedStudentPart(book), geo, layout),
               std::invalid_argument);
  EXPECT_TRUE(printer.Log().empty());
}

TEST(MultiColumnTableTest, AStudentPartChoosesItsStudentsAndHeads) {
  // What the column reports ask of the engine: a wider part, only some students, grades kept
  // for withdrawn students, and heads of their own.
  Gradebook book = Book(5);
  book.StudentInfo[2][Slot::Status] = "WDN";
  MultiColumnStudentPart part;
  // The part's own vertical rules and heads replace the masked list's.
  part.rules = {720, 3960};
  part.heads = {{780, "Student Name"}};
  part.pageHeads = [](PageSurface& p) { PrintTextAt(p, 780, 1194, "Course"); };
  part.footer = "....Do Not Post, for Instructor Use Only";
  // Only students 2 and 4 get rows, and student 2 is WDN.
  part.includes = [](int k) { return k % 2 == 0; };
  // The part draws the student side of each row; the grades come from the engine.
  part.row = [&book](PageSurface& p, int k, double y) {
    PrintTextAt(p, 780, y, book.StudentInfo[k][Slot::StudentNumber]);
  };
  PrintLayout layout = PrinterPaperCheck("regular", 1, 1);
  // Without the masked adjustments the first block starts at 7560, so the column heads land at
  // 7620.
  const MultiColumnGeometry geo = MultiColumnTableGeometry(layout, 7);
  RecordingSurface printer;
  DrawMultiColumnTable(printer, book, {{1}, 7, "2026/12/16"}, part, geo, layout);
  std::vector<std::string> texts = Texts(printer);
  // Part heads come before pageHeads, then the column heads, the footer and the rows in student
  // order.
  const std::vector<std::string> expectedTail = {
      "780,2090 Student Name",
      "780,1194 Course",
      "7620,995 A",
      "7620,1194 Test 1",
      "7620,1393 50",
      "7620,1592 weight",
      "7620,1791 formula",
      "720,14606 ....Do Not Post, for Instructor Use Only",
      "780,2438 100000002",
      "7620,2438 2",
      "780,2736 100000004",
      "7620,2736 4"};
  ASSERT_GE(texts.size(), expectedTail.size());
  EXPECT_EQ(std::vector<std::string>(texts.end() - expectedTail.size(), texts.end()), expectedTail);
  // The "Column:" label sits 1080 twips left of the first block: 7560 − 1080 = 6480, just as 3000
  // − 1080 = 1920 in the masked list.
  EXPECT_EQ(texts[3], "6480,995 Column:  ");
  // The student part's head rule runs from its first rule to the first block.
  EXPECT_NE(std::find(printer.Log().begin(), printer.Log().end(),
                      "line 720,1990-7560,1990 &H000000 w15 s0"),
            printer.Log().end());
}

}  // namespace
}  // namespace velmar
