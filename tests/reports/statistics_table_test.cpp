// The statistics table against texts written out by hand from the stored headers and
// statistics of a small book: A calculated, B never calculated, C calculated.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/crlf_lines.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/statistics_table.h"

namespace velmar {
namespace {

Gradebook Book() {
  Gradebook book;
  // Fills one column: header rows 1 to 3, statistic rows 1 to 9, and the band text.
  auto set = [&](int c, std::vector<std::string> headers, std::vector<std::string> stats,
                 std::string bands) {
    for (int k = 1; k <= 3; ++k) {
      book.ColHeaders[k][c] = headers[k - 1];
    }
    // An empty stats list writes no statistic rows at all. That is how column B stays never
    // calculated, rather than holding empty strings.
    for (int k = 1; k <= 9 && !stats.empty(); ++k) {
      book.ColStats[k][c] = stats[k - 1];
    }
    book.BarPieData[c] = bands;
  };
  // The title keeps its trailing blank: values go out as stored.
  set(1, {"Midterm ", "50", "0.3"},
      {"36.5", "7.25", " 37", "multi", " 21", " 48", "-.123", " 1", " 6"}, "1,2,1,1,0,1,");
  set(2, {"TitleB", "perfect", "weight"}, {}, "");
  set(3, {"Final Exam", "100", "weight"},
      {"71.17", "9.6", " 72", " 75", " 58", " 84", "N/A", " 0", " 6"}, "0,1,2,2,1,0,");
  return book;
}

using testing::Lines;

// The output string already holds a line, and the expected texts keep it at their head, so
// HTMLorTextStats appends after it. The tests pass omitStats 6 to leave out the statistic and band
// rows and 7 to include them. endtable defaults to closing the table.
std::string Table(const std::vector<int>& columns, int omitStats, const std::string& frmat,
                  bool endtable = true) {
  const Gradebook book = Book();
  std::string out = "before\r\n";  // the table goes on at the file's position
  HTMLorTextStats(out, book, *ColumnList::Of(columns), omitStats, frmat, endtable);
  return out;
}

// Three chosen columns give "cols= 4": one label column plus one per column. The blanks around the
// count are part of the expected text.
TEST(StatisticsTableTest, ThreeColumnsAsHtmlWithoutStatistics) {
  EXPECT_EQ(Table({1, 2, 3}, 6, "HTML"), Lines({
                                             "before",
                                             "<table border=all cols= 4  width=100%>",
                                             "<colw col=1- 4  width=1.0>",
                                             "<tr><td align=center><b>Title:    </b>",
                                             "<td align=center><b>Midterm </b>",
                                             "<td align=center><b>TitleB</b>",
                                             "<td align=center><b>Final Exam</b>",
                                             "</tr>",
                                             "<tr><td align=center><b>Perfect:  </b>",
                                             "<td align=center><b>50</b>",
                                             "<td align=center><b>perfect</b>",
                                             "<td align=center><b>100</b>",
                                             "</tr>",
                                             "<tr><td align=center><b>Weight:   </b>",
                                             "<td align=center><b>0.3</b>",
                                             "<td align=center><b>weight</b>",
                                             "<td align=center><b>weight</b>",
                                             "</tr>",
                                             "</table><p>",
                                         }));
}

// The list {3, 1, 2} sets the column order: Final Exam, then Midterm, then TitleB. TitleB has no
// stored statistics, so its statistic cells are empty, while each of its band cells still reads
// "0".
TEST(StatisticsTableTest, ThreeColumnsAsHtmlWithStatisticsInListOrder) {
  std::vector<std::string> rows = {
      "before",
      "<table border=all cols= 4  width=100%>",
      "<colw col=1- 4  width=1.0>",
  };
  const std::vector<std::vector<std::string>> cells = {
      {"Title:    ", "Final Exam", "Midterm ", "TitleB"},
      {"Perfect:  ", "100", "50", "perfect"},
      {"Weight:   ", "weight", "0.3", "weight"},
      {"Mean:     ", "71.17", "36.5", ""},
      {"St. Dev:  ", "9.6", "7.25", ""},
      {"Median:   ", " 72", " 37", ""},
      {"Mode:     ", " 75", "multi", ""},
      {"Minimum:  ", " 58", " 21", ""},
      {"Maximum:  ", " 84", " 48", ""},
      {"Skewness: ", "N/A", "-.123", ""},
      {"Missing:  ", " 0", " 1", ""},
      {"N used:   ", " 6", " 6", ""},
      {"A+:       ", "0", "1", "0"},
      {"A:        ", "1", "2", "0"},
      {"B:        ", "2", "1", "0"},
      {"C:        ", "2", "1", "0"},
      {"D:        ", "1", "0", "0"},
      {"F:        ", "0", "1", "0"},
  };
  for (const auto& row : cells) {
    rows.push_back("<tr><td align=center><b>" + row[0] + "</b>");
    for (int i = 1; i <= 3; ++i) {
      rows.push_back("<td align=center><b>" + row[i] + "</b>");
    }
    rows.push_back("</tr>");
  }
  rows.push_back("</table><p>");
  EXPECT_EQ(Table({3, 1, 2}, 7, "HTML"), Lines(rows));
}

// Text format puts one tab between the cells of a row and emits no table tags or closing line.
// With 7 the empty statistics of column B show up as two tabs in a row.
TEST(StatisticsTableTest, ThreeColumnsAsTabText) {
  EXPECT_EQ(Table({1, 2, 3}, 6, "Text"), Lines({
                                             "before",
                                             "Title:    \tMidterm \tTitleB\tFinal Exam",
                                             "Perfect:  \t50\tperfect\t100",
                                             "Weight:   \t0.3\tweight\tweight",
                                         }));
  EXPECT_EQ(Table({1, 2, 3}, 7, "Text"), Lines({
                                             "before",
                                             "Title:    \tMidterm \tTitleB\tFinal Exam",
                                             "Perfect:  \t50\tperfect\t100",
                                             "Weight:   \t0.3\tweight\tweight",
                                             "Mean:     \t36.5\t\t71.17",
                                             "St. Dev:  \t7.25\t\t9.6",
                                             "Median:   \t 37\t\t 72",
                                             "Mode:     \tmulti\t\t 75",
                                             "Minimum:  \t 21\t\t 58",
                                             "Maximum:  \t 48\t\t 84",
                                             "Skewness: \t-.123\t\tN/A",
                                             "Missing:  \t 1\t\t 0",
                                             "N used:   \t 6\t\t 6",
                                             "A+:       \t1\t0\t0",
                                             "A:        \t2\t0\t1",
                                             "B:        \t1\t0\t2",
                                             "C:        \t1\t0\t2",
                                             "D:        \t0\t0\t1",
                                             "F:        \t1\t0\t0",
                                         }));
}

// One column is stacked instead of laid out across, in a table of width 50% with no label column.
// The title appears bare. Perfect and Weight get a short prefix with a single blank. The statistic
// rows keep their padded labels before the stored value, so "Median:   " and " 37" give "Median:
// 37". In the text line for column 3 the weight "weight" appears without any prefix.
TEST(StatisticsTableTest, OneColumnIsStackedWithPrefixesAndStoredStatistics) {
  EXPECT_EQ(Table({1}, 6, "HTML"), Lines({
                                       "before",
                                       "<table border=all cols=1 width=50%>",
                                       "<tr><td align=center><b>Midterm </b></tr>",
                                       "<tr><td align=center><b>Perfect: 50</b></tr>",
                                       "<tr><td align=center><b>Weight: 0.3</b></tr>",
                                       "</table><p>",
                                   }));
  EXPECT_EQ(Table({1}, 7, "HTML"), Lines({
                                       "before",
                                       "<table border=all cols=1 width=50%>",
                                       "<tr><td align=center><b>Midterm </b></tr>",
                                       "<tr><td align=center><b>Perfect: 50</b></tr>",
                                       "<tr><td align=center><b>Weight: 0.3</b></tr>",
                                       "<tr><td align=center><b>Mean:     36.5</b></tr>",
                                       "<tr><td align=center><b>St. Dev:  7.25</b></tr>",
                                       "<tr><td align=center><b>Median:    37</b></tr>",
                                       "<tr><td align=center><b>Mode:     multi</b></tr>",
                                       "<tr><td align=center><b>Minimum:   21</b></tr>",
                                       "<tr><td align=center><b>Maximum:   48</b></tr>",
                                       "<tr><td align=center><b>Skewness: -.123</b></tr>",
                                       "<tr><td align=center><b>Missing:   1</b></tr>",
                                       "<tr><td align=center><b>N used:    6</b></tr>",
                                       "<tr><td align=center><b>A+:       1</b></tr>",
                                       "<tr><td align=center><b>A:        2</b></tr>",
                                       "<tr><td align=center><b>B:        1</b></tr>",
                                       "<tr><td align=center><b>C:        1</b></tr>",
                                       "<tr><td align=center><b>D:        0</b></tr>",
                                       "<tr><td align=center><b>F:        1</b></tr>",
                                       "</table><p>",
                                   }));
  EXPECT_EQ(Table({3}, 6, "Text"), Lines({"before", "Final Exam", "Perfect: 100", "weight"}));
}

// Column B has no stored statistics, so each statistic line is its padded label alone. Its band
// text is empty, and each band reads "0". Its header values "perfect" and "weight" appear bare,
// like column 3's weight above.
TEST(StatisticsTableTest, AColumnNeverCalculatedShowsLabelsAloneAndBandsZero) {
  EXPECT_EQ(Table({2}, 7, "Text"),
            Lines({
                "before",      "TitleB",      "perfect",     "weight",      "Mean:     ",
                "St. Dev:  ",  "Median:   ",  "Mode:     ",  "Minimum:  ",  "Maximum:  ",
                "Skewness: ",  "Missing:  ",  "N used:   ",  "A+:       0", "A:        0",
                "B:        0", "C:        0", "D:        0", "F:        0",
            }));
}

// With endtable false the last row is not followed by "</table><p>", and the table is left open.
TEST(StatisticsTableTest, OnlyHtmlWithEndTableClosesTheTable) {
  EXPECT_EQ(Table({1}, 6, "HTML", false), Lines({"before", "<table border=all cols=1 width=50%>",
                                                 "<tr><td align=center><b>Midterm </b></tr>",
                                                 "<tr><td align=center><b>Perfect: 50</b></tr>",
                                                 "<tr><td align=center><b>Weight: 0.3</b></tr>"}));
  // The format name is exact: anything but "HTML" is text.
  EXPECT_EQ(Table({1, 3}, 6, "html"), Lines({
                                          "before",
                                          "Title:    \tMidterm \tFinal Exam",
                                          "Perfect:  \t50\t100",
                                          "Weight:   \t0.3\tweight",
                                      }));
}

// "7,3" holds only two counts: bands 3 to 6 find no text of their own and read "0".
TEST(StatisticsTableTest, BandCountsOfAShortOrDamagedTextReadZero) {
  Gradebook book;
  book.BarPieData[4] = "7,3";
  EXPECT_EQ(BandCountText(book, 4, 1), "7");
  EXPECT_EQ(BandCountText(book, 4, 2), "3");
  EXPECT_EQ(BandCountText(book, 4, 3), "0");
  EXPECT_EQ(BandCountText(book, 4, 6), "0");
}

// Each band is read from the text after its comma and shown as the number found there, with no
// clamping. In "1.5,-2,40000,3x,,7", band 4 ("3x") keeps its leading 3 and band 5 is empty, so it
// reads 0. In " 12, 1E3,abc", the leading blanks are skipped, 1E3 becomes 1000, and "abc" reads 0.
TEST(StatisticsTableTest, BandCountsAreTheValOfTheTextAfterTheirComma) {
  // A damaged text shows what it holds, as the charts' clamped counts would not.
  struct Case {
    const char* data;
    int band;
    const char* shown;
  };
  const Case cases[] = {
      {"1.5,-2,40000,3x,,7", 1, "1.5"},   {"1.5,-2,40000,3x,,7", 2, "-2"},
      {"1.5,-2,40000,3x,,7", 3, "40000"}, {"1.5,-2,40000,3x,,7", 4, "3"},
      {"1.5,-2,40000,3x,,7", 5, "0"},     {"1.5,-2,40000,3x,,7", 6, "7"},
      {" 12, 1E3,abc", 1, "12"},          {" 12, 1E3,abc", 2, "1000"},
      {" 12, 1E3,abc", 3, "0"},
  };
  for (const Case& c : cases) {
    Gradebook book;
    book.BarPieData[2] = c.data;
    EXPECT_EQ(BandCountText(book, 2, c.band), c.shown) << c.data << " band " << c.band;
  }
}

}  // namespace
}  // namespace velmar
