// The statistics pages on a recording printer. Letter portrait "stats" is 95 wide, left margin
// 8, 65 lines, two blocks: w = 43.5, blocks at x 960 and 6180, rules at 840, 6060 and 11400
// from 995 to 65 x 199 + 1393 = 14328; rows 249 apart from 846; the bands go back six rows to
// CInt(2590.5) = 2590 and print from 2839 at x + 2760; charts at tops 4577, 6965 and 9353.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/print_layout.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/statistics_pages.h"

namespace velmar {
namespace {

Gradebook Book() {
  Gradebook book;
  book.Settings.CourseName = "MATH 101";
  const char* letters[] = {"", "A", "B", "C", "D", "E"};
  for (int c = 1; c <= 5; ++c) {
    book.ColHeaders[1][c] = "Test " + std::to_string(c) + " ";
    book.ColHeaders[2][c] = "perfect";
    book.ColHeaders[3][c] = "weight";
    book.ColHeaders[4][c] = "formula";
    book.ColHeaders[5][c] = letters[c];
  }
  book.ColStats[1][1] = "72.5";
  book.ColStats[3][1] = " 74";
  book.ColStats[9][1] = " 12";
  book.BarPieData[1] = "5,2,1,1,2,1,";
  book.FreqData[1] = std::string(101 * 2, ',');
  return book;
}

struct Printed {
  RecordingSurface printer;
  PrintState state;
};

void Print(Printed& p, const Gradebook& book, const std::vector<int>& columns) {
  p.state.Layout = PrinterPaperCheck("stats", 1, 1);
  PrintStatistics(p.printer, book, *ColumnList::Of(columns), p.state, "2026/12/16");
}

std::vector<std::string> Matching(const std::vector<std::string>& log, const std::string& part) {
  std::vector<std::string> found;
  std::copy_if(log.begin(), log.end(), std::back_inserter(found),
               [&](const std::string& line) { return line.find(part) != std::string::npos; });
  return found;
}

// The log split at its page breaks.
std::vector<std::vector<std::string>> Pages(const std::vector<std::string>& log) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : log) {
    if (line.rfind("newpage ", 0) == 0) {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  return pages;
}

TEST(StatisticsPagesTest, FiveColumnsOnTwoBlocksGiveThreePagesEachWithHeadAndAllRules) {
  Printed p;
  Print(p, Book(), {1, 2, 3, 4, 5});
  const auto pages = Pages(p.printer.Log());
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(Matching(p.printer.Log(), "newpage"),
            (std::vector<std::string>{"newpage 2", "newpage 3"}));
  EXPECT_TRUE(Matching(p.printer.Log(), "enddoc").empty());  // the caller ends the document
  const std::vector<std::vector<std::string>> titles = {
      {"Title:    Test 1"}, {"Title:    Test 3"}, {"Title:    Test 5"}};
  for (size_t page = 0; page < 3; ++page) {
    SCOPED_TRACE(page + 1);
    const auto& log = pages[page];
    EXPECT_EQ(Matching(log, "\"2026/12/16\"").front().substr(0, 30),
              "text 840,199 \"2026/12/16\" Cour");
    EXPECT_EQ(Matching(log, "\" " + std::to_string(page + 1) + " \"").front().substr(0, 14),
              "text 11040,199");
    EXPECT_EQ(Matching(log, "\"MATH 101\"").front().substr(0, 13), "text 5400,398");
    for (const char* rule :
         {"line 840,995-840,14328 ", "line 6060,995-6060,14328 ", "line 11400,995-11400,14328 "}) {
      EXPECT_EQ(Matching(log, rule).size(), 1u) << rule;
    }
    EXPECT_EQ(Matching(log, "\"Title:    ").size(), page < 2 ? 2u : 1u);
  }
  EXPECT_EQ(Matching(pages[0], "\"Title:    Test 2\"").front().substr(0, 13), "text 6180,846");
  EXPECT_EQ(Matching(pages[2], "\"Title:    Test 5\"").front().substr(0, 12), "text 960,846");
  EXPECT_EQ(p.state.GraphOnPrinter, true);
}

TEST(StatisticsPagesTest, ABlockHoldsHeaderStatisticsBandsAndCharts) {
  Printed p;
  Print(p, Book(), {1});
  std::vector<std::string> texts;
  for (const auto& t : p.printer.Texts()) {
    if (t.top >= 846 && t.top <= 4084) {
      texts.push_back(std::to_string(static_cast<int>(t.x)) + "," +
                      std::to_string(static_cast<int>(t.top)) + " " + t.text);
    }
  }
  const std::vector<std::string> expected = {
      "960,846 Title:    Test 1",  // trimmed
      "960,1095 Perfect:  perfect",
      "960,1344 Weight:   weight",
      "960,1593 Formula:  formula",
      "960,1842 Column:   A",
      "960,2091 Mean:     72.5",
      "960,2340 St. Dev:  ",
      "960,2589 Median:   74",
      "960,2838 Mode:     ",
      "960,3087 Minimum:  ",
      "960,3336 Maximum:  ",
      "960,3585 Skewness: ",
      "960,3834 Missing:  ",
      "960,4083 N used:   12",
      "3720,2839 A+: 5",
      "3720,3088 A:  2",
      "3720,3337 B:  1",
      "3720,3586 C:  1",
      "3720,3835 D:  2",
      "3720,4084 F:  1",
  };
  EXPECT_EQ(texts, expected);
  // The bar and frequency charts' frames, 3500 x 2000 at the block's left; the pie has no
  // frame, its circle of 900 sits at the box's centre, 125 lower: (2710, 8090).
  const auto& log = p.printer.Log();
  for (const char* frame : {"rect 960,4577 3500x2000 stroke &H000000 fill none",
                            "rect 960,9353 3500x2000 stroke &H000000 fill none"}) {
    EXPECT_EQ(Matching(log, frame).size(), 1u) << frame;
  }
  EXPECT_TRUE(Matching(log, "rect 960,6965 ").empty());
  EXPECT_FALSE(Matching(log, "2710,8090 900x900").empty());
  // The page head is bold, the block is not.
  EXPECT_TRUE(p.printer.Texts().front().font.bold);
  EXPECT_FALSE(p.printer.Texts().back().font.bold);
}

TEST(StatisticsPagesTest, LetterLandscapeHasThreeBlocks) {
  // (120 - 8) / 3 = 37.333334 in single: blocks at 960, CInt(4480.0005 + 960) = 5440, 9920.
  Printed p;
  p.state.Layout = PrinterPaperCheck("stats", 1, 2);
  PrintStatistics(p.printer, Book(), *ColumnList::Of({1, 2, 3, 4}), p.state, "2026/12/16");
  const auto pages = Pages(p.printer.Log());
  ASSERT_EQ(pages.size(), 2u);
  for (const char* title :
       {"text 960,846 \"Title:    Test 1\"", "text 5440,846 \"Title:    Test 2\"",
        "text 9920,846 \"Title:    Test 3\""}) {
    EXPECT_EQ(Matching(pages[0], title).size(), 1u) << title;
  }
  // 49 lines: the rules end at 49 x 199 + 1393 = 11144, on page 2 too.
  EXPECT_EQ(Matching(pages[1], "line 9800,995-9800,11144 ").size(), 1u);
  EXPECT_EQ(Matching(pages[1], "line 14400,995-14400,11144 ").size(), 1u);
}

TEST(StatisticsPagesTest, ARowLongerThanItsBlockIsCutBeforeTheNextRule) {
  // Landscape blocks at 960, 5440 and 9920, rules at 5320, 9800 and 14400: block 1 holds 36
  // characters, block 3 holds 37; a longer row keeps one less and "~".
  Printed p;
  p.state.Layout = PrinterPaperCheck("stats", 1, 2);
  Gradebook book = Book();
  book.ColHeaders[HeaderRow::Formula][1] = "Final(A,B,C,D,E,F,G,H,I,J,K,L)";
  book.ColHeaders[HeaderRow::Formula][3] = "Final(A,B,C,D,E,F,G,H,I,J,K,L)";
  book.ColHeaders[HeaderRow::Title][2] = "A title of exactly 26 char";
  PrintStatistics(p.printer, book, *ColumnList::Of({1, 2, 3}), p.state, "2026/12/16");
  const auto& log = p.printer.Log();
  for (const char* row : {"text 960,1593 \"Formula:  Final(A,B,C,D,E,F,G,H,I,J~\"",
                          "text 9920,1593 \"Formula:  Final(A,B,C,D,E,F,G,H,I,J,~\"",
                          "text 5440,846 \"Title:    A title of exactly 26 char\""}) {
    EXPECT_EQ(Matching(log, row).size(), 1u) << row;
  }
}

}  // namespace
}  // namespace velmar
