/*
 * Tests the chart drawing routines by comparing the primitives a RecordingSurface logs against
 * expected text lines. ScreenChart and PaperChart give a ChartTarget box, either a screen pane
 * cell or a fixed area on paper. GraphBar, GraphPie and GraphFreq draw into that box from the
 * book's stored count texts and mean text. GraphControl chooses one of them by view number.
 * ReadCounts, which turns a comma-separated count text into clamped integers, is also tested on
 * its own. The fixture's book holds column 3 bar data that most tests replace.
 */
#include "velmar/calc/statistics/charts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;
using ::testing::Not;

// The chart pane of the tests: cells 1800 x 1500 twips in "Small Fonts" 6.75.
constexpr float kColWidth = 1800;
constexpr float kRowHeight = 1500;

class ChartTest : public ::testing::Test {
 protected:
  ChartTest() {
    screen.SetFont(FontSpec{"Small Fonts", 6.75, false, false, false});
    // Band counts in order A+, A, B, C, D, F, each followed by a comma.
    book.BarPieData[3] = "2,5,9,4,1,3,";
  }

  // Maps a 1-based pane column to its box; the left edge is (pcolumn - 1) x kColWidth + 60.
  ChartTarget Cell(int pcolumn) { return ScreenChart(screen, pcolumn, kColWidth, kRowHeight); }

  // Keeps the log lines that begin with kind; rfind at position 0 is a prefix test.
  std::vector<std::string> Starting(const RecordingSurface& s, const std::string& kind) {
    std::vector<std::string> lines;
    for (const std::string& line : s.Log()) {
      if (line.rfind(kind, 0) == 0) {
        lines.push_back(line);
      }
    }
    return lines;
  }

  std::vector<std::string> TextsOf(const RecordingSurface& s) {
    std::vector<std::string> texts;
    for (const auto& t : s.Texts()) {
      texts.push_back(t.text);
    }
    return texts;
  }

  Gradebook book;
  RecordingSurface screen;
  RecordingSurface paper;  // Courier New 10, the report font
};

// Builds a frequency text of 101 comma-terminated counts for marks 0 to 100, with every mark not
// listed left at 0.
std::string Freq(std::vector<std::pair<int, int>> bins) {
  std::vector<int> counts(101, 0);
  for (auto [mark, count] : bins) {
    counts[mark] = count;
  }
  std::string text;
  for (int c : counts) {
    text += std::to_string(c) + ",";
  }
  return text;
}

// A screen box is inset by 60 twips on each side, so right = left + width - 120 and bottom = top +
// height - 120, here 1800 - 60 and 1500 - 120. A paper box is 3500 x 2000 from the given corner.
TEST_F(ChartTest, BoxesOnScreenAndPaper) {
  const ChartTarget first = Cell(1);
  EXPECT_FALSE(first.GraphOnPrinter);
  EXPECT_EQ(first.left, 60);
  EXPECT_EQ(first.top, 60);
  EXPECT_EQ(first.right, 1740);
  EXPECT_EQ(first.bottom, 1380);
  const ChartTarget third = ScreenChart(screen, 3, 1237.5f, 1002.5f);
  EXPECT_EQ(third.left, 2535);   // 2 x 1237.5 + 60
  EXPECT_EQ(third.right, 3652);  // 1237.5 - 120 + 2535 = 3652.5, half to even
  EXPECT_EQ(third.bottom, 882);  // 882.5, half to even
  // The last cells of a maximised window on a large screen lie beyond 32,767 twips.
  const ChartTarget far = ScreenChart(screen, 52, kColWidth, 64800);
  EXPECT_EQ(far.left, 91860);  // 51 x 1800 + 60
  EXPECT_EQ(far.right, 93540);
  EXPECT_EQ(far.bottom, 64680);
  const ChartTarget page = PaperChart(paper, 960, 9353);
  EXPECT_TRUE(page.GraphOnPrinter);
  EXPECT_EQ(page.left, 960);
  EXPECT_EQ(page.top, 9353);
  EXPECT_EQ(page.right, 4460);
  EXPECT_EQ(page.bottom, 11353);
}

// Bars are 240 twips apart from x 300, on a baseline at 1037 with five grey grid lines; the
// largest count, 9, reaches the top at 60, a height of 977, so 3 gives 977 x 3 / 9 = 325.7, drawn
// as 326. Each bar is a 70-wide black rect under a 40-wide grey one.
TEST_F(ChartTest, ScreenBarChartInTheFirstCell) {
  // Bands A+ 2, A 5, B 9, C 4, D 1, F 3; drawn F first.
  GraphBar(Cell(1), book, 3);
  const std::string f = " Small Fonts 6.75 &H000000";
  const std::vector<std::string> expected = {
      "rect 50,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF",
      "text 300,1086.67 \"F\"" + f,
      "text 300,1233.33 \"3\"" + f,
      "text 540,1086.67 \"D\"" + f,
      "text 540,1233.33 \"1\"" + f,
      "text 780,1086.67 \"C\"" + f,
      "text 780,1233.33 \"4\"" + f,
      "text 1020,1086.67 \"B\"" + f,
      "text 1020,1233.33 \"9\"" + f,
      "text 1260,1086.67 \"A\"" + f,
      "text 1260,1233.33 \"5\"" + f,
      "text 1500,1086.67 \"A+\"" + f,
      "text 1500,1233.33 \"2\"" + f,
      "line 60,1037-1740,1037 &HC0C0C0 w15 s0",
      "line 60,842-1740,842 &HC0C0C0 w15 s0",
      "line 60,646-1740,646 &HC0C0C0 w15 s0",
      "line 60,451-1740,451 &HC0C0C0 w15 s0",
      "line 60,255-1740,255 &HC0C0C0 w15 s0",
      "rect 300,711 70x326 stroke &H000000 fill &H000000",
      "rect 300,711 40x326 stroke &H808080 fill &H808080",
      "rect 540,928 70x109 stroke &H000000 fill &H000000",
      "rect 540,928 40x109 stroke &H808080 fill &H808080",
      "rect 780,603 70x434 stroke &H000000 fill &H000000",
      "rect 780,603 40x434 stroke &H808080 fill &H808080",
      "rect 1020,60 70x977 stroke &H000000 fill &H000000",
      "rect 1020,60 40x977 stroke &H808080 fill &H808080",
      "rect 1260,494 70x543 stroke &H000000 fill &H000000",
      "rect 1260,494 40x543 stroke &H808080 fill &H808080",
      "rect 1500,820 70x217 stroke &H000000 fill &H000000",
      "rect 1500,820 40x217 stroke &H808080 fill &H808080",
  };
  EXPECT_THAT(screen.Log(), ElementsAreArray(expected));
}

// On paper there is no white clearing rect, only an unfilled black frame, and grid lines stay
// black even though ForeColor was set red beforehand. Only the nonzero band gets a bar, a single
// 200-wide grey rect.
TEST_F(ChartTest, PaperBarChartHasAFrameAndWideGreyBars) {
  book.BarPieData[3] = "0,0,12,0,0,0,";
  paper.ForeColor = 0xFF;
  GraphBar(PaperChart(paper, 960, 9353), book, 3);
  const std::string f = " Courier New 10 &H000000";
  EXPECT_EQ(paper.Log().front(), "rect 960,9353 3500x2000 stroke &H000000 fill none");
  EXPECT_THAT(paper.Log(), IsSupersetOf(std::vector<std::string>{
                               "text 1460,10908.6 \"F\"" + f,
                               "text 2960,10908.6 \"B\"" + f,
                               "text 2910,11130.8 \"12\"" + f,
                               "text 3960,10908.6 \"A+\"" + f,
                               "line 960,10859-4460,10859 &H000000 w15 s0",
                               "line 960,10558-4460,10558 &H000000 w15 s0",
                               "line 960,10257-4460,10257 &H000000 w15 s0",
                               "line 960,9955-4460,9955 &H000000 w15 s0",
                               "line 960,9654-4460,9654 &H000000 w15 s0",
                           }));
  EXPECT_THAT(Starting(paper, "rect"),
              ElementsAreArray({"rect 960,9353 3500x2000 stroke &H000000 fill none",
                                "rect 2960,9353 200x1506 stroke &H808080 fill &H808080"}));
}

// Cell 2 spans x 1860 to 3540, and mark 0 sits at 2060 with 12.8 twips a mark: mark 40 is at 2572,
// mark 70 at 2956 and the mean 60 at 2828. There are 21 ticks, one every 5 marks; those at
// multiples of 25 reach 1105, the others 1055.
TEST_F(ChartTest, ScreenFrequencyChartInTheSecondCell) {
  // Marks 40 once and 70 twice: the largest count is 2, so each count is one grid step.
  book.FreqData[3] = Freq({{40, 1}, {70, 2}});
  book.ColStats[1][3] = "60.";
  GraphFreq(Cell(2), book, 3);
  const std::vector<std::string>& log = screen.Log();
  EXPECT_EQ(log.front(), "rect 1850,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF");
  EXPECT_THAT(log, IsSupersetOf(std::vector<std::string>{
                       "line 1860,980-3540,980 &H000000 w15 s0",
                       "line 1860,796-3540,796 &HC0C0C0 w15 s0",
                       "line 1860,244-3540,244 &HC0C0C0 w15 s0",
                       "line 2060,980-2060,1105 &H000000 w15 s0",
                       "line 2124,980-2124,1055 &H000000 w15 s0",
                       "line 2380,980-2380,1105 &H000000 w15 s0",
                       "text 2310,1180 \"25\" Small Fonts 6.75 &H000000",
                       "text 3200,1180 \"100\" Small Fonts 6.75 &H000000",
                       "line 2572,980-2572,796 &HFF0000 w15 s0",
                       "line 2956,980-2956,612 &HFF0000 w15 s0",
                   }));
  // The mean is drawn last as a dashed blue line from below the axis up to the top of the box.
  EXPECT_EQ(log.back(), "line 2828,1105-2828,60 &H0000FF w15 s2");
  EXPECT_EQ(Starting(screen, "line").size(), 5u + 21u + 2u + 1u);
  // The pane is left red and solid.
  EXPECT_EQ(screen.ForeColor, 0xFF);
  EXPECT_EQ(screen.DrawStyle, 0);
}

// Coordinates past 32,767 twips must come out exact rather than wrapped, for bars, frequency lines
// and the pie's clearing rect alike.
TEST_F(ChartTest, ChartsInTheLastCellOfAWideWindow) {
  // Cell 52 starts at 51 x 1800 + 60 = 91860 twips.
  GraphBar(Cell(52), book, 3);
  EXPECT_EQ(screen.Log().front(), "rect 91850,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF");
  EXPECT_THAT(screen.Log(), IsSupersetOf(std::vector<std::string>{
                                "text 92100,1086.67 \"F\" Small Fonts 6.75 &H000000",
                                "line 91860,1037-93540,1037 &HC0C0C0 w15 s0",
                            }));

  screen.ClearLog();
  book.FreqData[3] = Freq({{40, 1}, {70, 2}});
  book.ColStats[1][3] = "60.";
  GraphFreq(Cell(52), book, 3);
  EXPECT_THAT(screen.Log(), Contains("line 92060,980-92060,1105 &H000000 w15 s0"));
  EXPECT_EQ(screen.Log().back(), "line 92828,1105-92828,60 &H0000FF w15 s2");

  screen.ClearLog();
  GraphPie(Cell(52), book, 3);
  EXPECT_EQ(screen.Log().front(), "rect 91850,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF");
}

// On paper mark 50 is at 2710 with 31 twips a mark, so 60 is at 3020, 85 at 3795 and 90 at 3950;
// grid lines are 320 apart, and the mean line is black instead of blue.
TEST_F(ChartTest, PaperFrequencyChart) {
  book.FreqData[3] = Freq({{60, 2}, {85, 8}, {90, 1}});
  book.ColStats[1][3] = "85.";
  GraphFreq(PaperChart(paper, 960, 9353), book, 3);
  const std::vector<std::string>& log = paper.Log();
  EXPECT_EQ(log.front(), "rect 960,9353 3500x2000 stroke &H000000 fill none");
  EXPECT_THAT(log, IsSupersetOf(std::vector<std::string>{
                       "line 960,10953-4460,10953 &H000000 w15 s0",
                       "line 960,10633-4460,10633 &H000000 w15 s0",
                       "line 960,9673-4460,9673 &H000000 w15 s0",
                       "line 2710,10953-2710,11078 &H000000 w15 s0",
                       "text 2580,11103 \"50\" Courier New 10 &H000000",
                       "text 1100,11103 \"0\" Courier New 10 &H000000",
                       "line 1315,10953-1315,11028 &H000000 w15 s0",
                       // The largest count (8) reaches the fifth line: 160 twips a count.
                       "line 3020,10953-3020,10633 &H000000 w15 s0",
                       "line 3795,10953-3795,9673 &H000000 w15 s0",
                       "line 3950,10953-3950,10793 &H000000 w15 s0",
                   }));
  // The mean 85 gives the dashed line at x 3795, running from below the axis to the top edge 9353.
  EXPECT_EQ(log.back(), "line 3795,11078-3795,9353 &H000000 w15 s2");
  EXPECT_EQ(paper.DrawStyle, 0);
}

// A mean above 100, below 0 or too large to convert is drawn at mark 0, x 2060. A mean in range is
// rounded, so 72.5 gives 72 and 2060 + 72 x 12.8 = 2981.6, drawn at 2982.
TEST_F(ChartTest, FrequencyMeanOutsideTheMarksStandsAtZero) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"104.5", "line 2060,1105-2060,60 &H0000FF w15 s2"},
      {"-3", "line 2060,1105-2060,60 &H0000FF w15 s2"},
      {"1E999", "line 2060,1105-2060,60 &H0000FF w15 s2"},  // damaged: no run-time error
      {"72.5", "line 2982,1105-2982,60 &H0000FF w15 s2"},   // CInt: 72, half to even
  };
  for (const auto& [mean, line] : cases) {
    SCOPED_TRACE(mean);
    screen.ClearLog();
    book.FreqData[3] = Freq({{50, 1}});
    book.ColStats[1][3] = mean;
    GraphFreq(Cell(2), book, 3);
    EXPECT_EQ(screen.Log().back(), line);
  }
}

// A single band holding every count is drawn as a filled ellipse in that band's grey instead of a
// pie slice, labelled with its letter and 100%.
TEST_F(ChartTest, PaperPieOfOneBandIsAFullCircle) {
  book.BarPieData[3] = "0,0,40,0,0,0,";
  GraphPie(PaperChart(paper, 960, 6965), book, 3);
  EXPECT_THAT(paper.Log(),
              ElementsAreArray({"ellipse 2710,8090 900x900 stroke &H000000 fill &H404040",
                                "text 1235,8015.12 \"B100%\" Courier New 10 &H000000"}));
  EXPECT_EQ(paper.FillStyle, 1);
}

// One pie case: the band count text, then the expected pie lines and text lines in drawing order.
struct PieCase {
  const char* what;
  std::string bands;
  std::vector<std::string> slices;
  std::vector<std::string> labels;
};

// Slices start at angle 0.0001 with a 0.0001 gap between them, as in 6.25152 + 0.0001 = 6.25162. A
// share of 1 in 200 is exactly half a percent and is drawn with the label 1%, while 1 in 202 is
// neither drawn nor labelled. In the third case the skipped A band's angle is added to the B
// slice, so B's span exceeds A+'s.
TEST_F(ChartTest, PieSlicesAndLabelsOnScreen) {
  const std::string s = " stroke &H000000 fill ";
  const std::string f = " Small Fonts 6.75 &H000000";
  const std::vector<PieCase> cases = {
      {"half a percent exactly is drawn",
       "199,1,0,0,0,0,",
       {"pie 900,795 500x500 from 0.0001 span 6.25152" + s + "&H000000",
        "pie 900,795 500x500 from 6.25162 span 0.0314152" + s + "&H808080"},
       {"text 25.0637,666.82 \"A+100%\"" + f, "text 1424.94,728.246 \"A1%\"" + f}},
      {"below half a percent is neither drawn nor labelled",
       "201,1,0,0,0,0,",
       {"pie 900,795 500x500 from 0.0001 span 6.25183" + s + "&H000000"},
       {"text 25.0625,666.902 \"A+100%\"" + f}},
      {"a skipped middle band goes to the next slice",
       "300,1,300,0,0,0,",
       {"pie 900,795 500x500 from 0.0001 span 3.13619" + s + "&H000000",
        "pie 900,795 500x500 from 3.13629 span 3.14674" + s + "&H404040"},
       {"text 901.285,150.002 \"A+50%\"" + f, "text 548.648,1245 \"B50%\"" + f}},
  };
  for (const PieCase& c : cases) {
    SCOPED_TRACE(c.what);
    screen.ClearLog();
    book.BarPieData[3] = c.bands;
    GraphPie(Cell(1), book, 3);
    EXPECT_EQ(screen.Log().front(), "rect 50,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF");
    EXPECT_THAT(Starting(screen, "pie"), ElementsAreArray(c.slices));
    EXPECT_THAT(Starting(screen, "text"), ElementsAreArray(c.labels));
    EXPECT_EQ(screen.FillStyle, 1);
  }
}

// An empty count text reads as all zeros: bars show 0 labels and grid lines but no bar rects. The
// pie is one unfilled circle, and the frequency chart draws only axes, ticks and mark labels, with
// no bars and no mean line.
TEST_F(ChartTest, ColumnWithoutStatistics) {
  book.BarPieData[3].clear();
  GraphBar(Cell(1), book, 3);
  EXPECT_THAT(TextsOf(screen),
              ElementsAreArray({"F", "0", "D", "0", "C", "0", "B", "0", "A", "0", "A+", "0"}));
  EXPECT_EQ(Starting(screen, "line").size(), 5u);
  EXPECT_EQ(Starting(screen, "rect").size(), 1u);  // the white cell only

  GraphBar(PaperChart(paper, 960, 9353), book, 3);
  EXPECT_THAT(Starting(paper, "rect"),
              ElementsAreArray({"rect 960,9353 3500x2000 stroke &H000000 fill none"}));

  screen.ClearLog();
  screen.FillStyle = 0;  // whatever the pane was left with, the empty pie is not filled
  GraphPie(Cell(1), book, 3);
  EXPECT_THAT(screen.Log(),
              ElementsAreArray({"rect 50,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF",
                                "ellipse 900,795 500x500 stroke &H000000 fill none"}));

  screen.ClearLog();
  GraphFreq(Cell(1), book, 3);
  EXPECT_EQ(Starting(screen, "line").size(), 5u + 21u);  // axes and ticks only
  EXPECT_THAT(TextsOf(screen), ElementsAreArray({"0", "25", "50", "75", "100"}));
}

// A short count text fills the missing bands with 0 and does not repeat its values. 99999 is
// clamped to 32767 and its bar is full height. Its label sits further left than the single-digit
// ones.
TEST_F(ChartTest, DamagedCountTextsDrawZerosOrClampedBars) {
  // Short: A+ 3 and A 1, the rest 0 (not 3 and 1 again).
  book.BarPieData[3] = "3,1";
  GraphBar(Cell(1), book, 3);
  EXPECT_THAT(TextsOf(screen),
              ElementsAreArray({"F", "0", "D", "0", "C", "0", "B", "0", "A", "1", "A+", "3"}));

  screen.ClearLog();
  book.BarPieData[3] = "99999,0,0,0,0,0,";
  GraphBar(Cell(1), book, 3);
  EXPECT_THAT(screen.Log(), Contains("text 1300,1233.33 \"32767\" Small Fonts 6.75 &H000000"));
  EXPECT_THAT(screen.Log(), Contains("rect 1500,60 70x977 stroke &H000000 fill &H000000"));

  screen.ClearLog();
  // Mark 1 in cell 1 lies at 260 + 12.8 = 272.8, drawn at 273, and its count 2, the largest,
  // reaches the second grid line at 612.
  book.FreqData[3] = "0,2";  // mark 1 twice, the other 99 marks 0
  book.ColStats[1][3] = "1.";
  GraphFreq(Cell(1), book, 3);
  EXPECT_EQ(Starting(screen, "line").size(), 5u + 21u + 1u + 1u);
  EXPECT_THAT(screen.Log(), Contains("line 273,980-273,612 &HFF0000 w15 s0"));
}

// Fields are split on commas, and a missing, empty, non-numeric or negative field gives 0. Values
// above 32767, including 1E999, give 32767; 2.5 gives 2, a leading space is accepted, and fields
// past the requested count are ignored.
TEST(ReadCountsTest, StoredTexts) {
  struct Case {
    std::string text;
    std::vector<int> counts;
  };
  const std::vector<Case> cases = {
      {"2,5,9,4,1,3,", {2, 5, 9, 4, 1, 3}},
      {"", {0, 0, 0, 0, 0, 0}},
      {"3,1", {3, 1, 0, 0, 0, 0}},
      {"7,8,", {7, 8, 0, 0, 0, 0}},
      {"99999,,abc,-5,2.5,7", {32767, 0, 0, 0, 2, 7}},
      {"1E999,-1E999, 3,4,5,6,", {32767, 0, 3, 4, 5, 6}},
      {"1,2,3,4,5,6,7,8,", {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadCounts(c.text, 6), c.counts);
  }
}

// View 1 draws bars, 2 a pie and 3 frequencies; mark 50 in cell 1 is at x 900. Views 0 and 4 and
// columns 0 and 53 log nothing at all.
TEST_F(ChartTest, GraphControlDrawsTheChosenChartOnly) {
  book.FreqData[3] = Freq({{50, 1}});
  struct Case {
    int view;
    int column;
    std::string first;  // "" when nothing is drawn
    std::string kind;   // a primitive only that chart draws
  };
  const std::vector<Case> cases = {
      {1, 3, "rect 50,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF", "rect 300,711"},
      {2, 3, "rect 50,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF", "pie"},
      {3, 3, "rect 50,60 1700x1320 stroke &HFFFFFF fill &HFFFFFF", "line 900,980-900,796 &HFF0000"},
      {0, 3, "", ""},
      {4, 3, "", ""},
      {1, 53, "", ""},
      {2, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " column " << c.column);
    screen.ClearLog();
    GraphControl(c.view, Cell(1), book, c.column);
    if (c.first.empty()) {
      EXPECT_TRUE(screen.Log().empty());
      continue;
    }
    EXPECT_EQ(screen.Log().front(), c.first);
    EXPECT_FALSE(Starting(screen, c.kind).empty());
  }
}

}  // namespace
}  // namespace velmar
