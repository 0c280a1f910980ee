/*
 * Checks Statistics, which reads one grade column and rewrites its nine ColStats texts, its six
 * band counts in BarPieData and its 101 frequency counts in FreqData. The nine texts are, in row
 * order, mean, deviation, median, mode, minimum, maximum, skewness, missing and N. Table cases
 * vary the Perfect header, the flagged-only and 40% switches and the section flags. Further tests
 * check the bands against a rescaled Perfect, the mode rule, agreement with a long-double
 * reference, the clearing of a pending flag block, cells too large to read and column numbers
 * outside the book.
 */
#include "velmar/calc/statistics/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "common/conversions.h"

namespace velmar {
namespace {

// The 101 frequency counts as stored: bins not named are 0.
std::string Freq(const std::map<int, int>& bins) {
  // Each count is followed by a comma, the last one included, so an empty map gives 101 zeros.
  std::string text;
  for (int b = 0; b <= 100; ++b) {
    const auto it = bins.find(b);
    text += std::to_string(it == bins.end() ? 0 : it->second) + ",";
  }
  return text;
}

// One row of the statistics table; column 1 stays empty and these cells fill column 2.
struct StatsCase {
  const char* name;
  std::vector<std::string> cells;
  std::string perfect = "perfect";
  StatisticsSwitches switches;
  std::vector<std::string> sections;  // "" = not flagged
  // Mean, St. Dev, Median, Mode, Minimum, Maximum, Skewness, Missing, N
  std::vector<std::string> stats;
  std::string bands;
  std::string freq;
};

// Pads with empty cells, which count as missing: five marks padded to 30 rows give missing 25 and
// N 5.
std::vector<std::string> Repeat(std::vector<std::string> cells, std::size_t total) {
  cells.resize(total);
  return cells;
}

// Worked numbers: 50 to 90 in tens have mean 70 and population deviation sqrt(1000 / 5) = 14.14,
// and 1, 2 and 6 give sqrt(14 / 3) = 2.16. Bands run 90 and up, 80s, 70s, 60s, 50s and below 50,
// in percent of Perfect. So 45 of a Perfect of 50 lands in the top band, and a Perfect of 0 is
// read as 100. Of the six code cells only "ngz" and "10" are counted. The 40% rule raises 12 to
// 40, and with a Perfect of 50 it raises 10 to 20.
TEST(StatisticsTest, NineTextsBandsAndFrequencies) {
  StatisticsSwitches flagged;
  flagged.FlaggedOnlyStats = true;
  StatisticsSwitches raised;
  raised.Substitute40Stats = true;
  const std::vector<StatsCase> cases = {
      {"five marks among 30 students",
       Repeat({"50", "60", "70", "80", "90"}, 30),
       "perfect",
       {},
       {},
       {"70.", "14.14", " 70", "multi", " 50", " 90", "N/A", " 25", " 5"},
       "1,1,1,1,1,0,",
       Freq({{50, 1}, {60, 1}, {70, 1}, {80, 1}, {90, 1}})},
      {"codes are missing, lower-case ngz is a zero",
       {"NGZ", "NGR", "EXCU", " INC ", "ngz", "10"},
       "perfect",
       {},
       {},
       {"5.", "5.", "5.", "multi", " 0", " 10", "N/A", " 4", " 2"},
       "0,0,0,0,0,2,",
       Freq({{0, 1}, {10, 1}})},
      {"two equal marks",
       {"85", "85"},
       "perfect",
       {},
       {},
       {"85.", "0.", "85.", " 85", " 85", " 85", "N/A", " 0", " 2"},
       "0,2,0,0,0,0,",
       Freq({{85, 2}})},
      {"symmetric marks",
       {"70", "80", "90"},
       "perfect",
       {},
       {},
       {"80.", "8.16", " 80", "multi", " 70", " 90", "N/A", " 0", " 3"},
       "1,1,1,0,0,0,",
       Freq({{70, 1}, {80, 1}, {90, 1}})},
      {"one mark",
       {"42"},
       "perfect",
       {},
       {},
       {"42.", "0.", " 42", " 42", " 42", " 42", "N/A", " 0", " 1"},
       "0,0,0,0,0,1,",
       Freq({{42, 1}})},
      {"skewed marks",
       {"1", "2", "6"},
       "perfect",
       {},
       {},
       {"3.", "2.16", " 2", "multi", " 1", " 6", "2.678", " 0", " 3"},
       "0,0,0,0,0,3,",
       Freq({{1, 1}, {2, 1}, {6, 1}})},
      {"equal marks with a fraction have no skew",
       {"60.2", "60.2", "60.2"},
       "perfect",
       {},
       {},
       {"60.2", "0.", " 60.2", " 60.2", " 60.2", " 60.2", "N/A", " 0", " 3"},
       "0,0,0,3,0,0,",
       Freq({{60, 3}})},
      {"perfect 50",
       {"45"},
       "50",
       {},
       {},
       {"45.", "0.", " 45", " 45", " 45", " 45", "N/A", " 0", " 1"},
       "1,0,0,0,0,0,",
       Freq({{45, 1}})},
      {"perfect 0 counts as 100",
       {"45"},
       "0",
       {},
       {},
       {"45.", "0.", " 45", " 45", " 45", " 45", "N/A", " 0", " 1"},
       "0,0,0,0,0,1,",
       Freq({{45, 1}})},
      {"marks outside 0..100 are in no bin",
       {"105", "-3", "100"},
       "perfect",
       {},
       {},
       {"67.33", "49.78", " 100", "multi", "-3", " 105", "-3.158", " 0", " 3"},
       "2,0,0,0,0,1,",
       Freq({{100, 1}})},
      {"the most frequent mark",
       {"2", "1", "2", "1", "2"},
       "perfect",
       {},
       {},
       {"1.6", "0.49", " 2", " 2", " 1", " 2", "-0.851", " 0", " 5"},
       "0,0,0,0,0,5,",
       Freq({{1, 2}, {2, 3}})},
      {"a letter grade is used as 0",
       {"A+", "50"},
       "perfect",
       {},
       {},
       {"25.", "25.", "25.", "multi", " 0", " 50", "N/A", " 0", " 2"},
       "0,0,0,0,1,1,",
       Freq({{0, 1}, {50, 1}})},
      {"flagged only, nobody flagged",
       {"50", "60"},
       "perfect",
       flagged,
       {"1", "2"},
       {"", "", "", "", "", "", "", " 0", " 0"},
       "",
       ""},
      {"flagged only",
       {"10", "20", "30", ""},
       "perfect",
       flagged,
       {"*1", "2", "*3", "*4"},
       {"20.", "10.", "20.", "multi", " 10", " 30", "N/A", " 1", " 2"},
       "0,0,0,0,0,2,",
       Freq({{10, 1}, {30, 1}})},
      {"40% rule",
       {"12", "55"},
       "perfect",
       raised,
       {},
       {"47.5", "7.5", "47.5", "multi", " 40", " 55", "N/A", " 0", " 2"},
       "0,0,0,0,1,1,",
       Freq({{40, 1}, {55, 1}})},
      {"40% rule with perfect 50",
       {"10", "45"},
       "50",
       raised,
       {},
       {"32.5", "12.5", "32.5", "multi", " 20", " 45", "N/A", " 0", " 2"},
       "1,0,0,0,0,1,",
       Freq({{20, 1}, {45, 1}})},
      {"empty column",
       {"", ""},
       "perfect",
       {},
       {},
       {"", "", "", "", "", "", "", " 2", " 0"},
       "",
       ""},
  };
  for (const StatsCase& c : cases) {
    auto book = BookWithColumns({{}, c.cells});
    book->ColHeaders[HeaderRow::Perfect][2] = c.perfect;
    for (std::size_t r = 0; r < c.sections.size(); ++r) {
      book->StudentInfo[r + 1][Slot::Section] = c.sections[r];
    }
    // A stale median is planted so each case shows the row rewritten, down to "" when no mark is
    // counted.
    book->ColStats[3][2] = "stale";
    Statistics(*book, 2, c.switches);
    for (int k = 1; k <= kNumColStats; ++k) {
      EXPECT_EQ(book->ColStats[k][2], c.stats[k - 1]) << c.name << ", row " << k;
    }
    EXPECT_EQ(book->BarPieData[2], c.bands) << c.name;
    EXPECT_EQ(book->FreqData[2], c.freq) << c.name;
  }
}

// With the default Perfect each mark group fills its own band, from 2 of 95 in the top band down
// to 3 of 10 below 50.
TEST(StatisticsTest, BandsCountPercentOfPerfect) {
  std::vector<std::string> cells;
  const std::vector<std::pair<int, std::string>> groups = {{2, "95"}, {5, "85"}, {9, "75"},
                                                           {4, "65"}, {1, "55"}, {3, "10"}};
  for (const auto& [count, mark] : groups) {
    cells.insert(cells.end(), count, mark);
  }
  auto book = BookWithColumns({cells});
  Statistics(*book, 1);
  EXPECT_EQ(book->BarPieData[1], "2,5,9,4,1,3,");
  // Out of 150: 95 is 63%, 85 and 75 are 57% and 50%, the rest below 50%.
  book->ColHeaders[HeaderRow::Perfect][1] = "150";
  Statistics(*book, 1);
  // 63% puts 2 in the 60s; 57% and 50% put 5 + 9 = 14 in the 50s; and 4 + 1 + 3 = 8 fall below 50.
  EXPECT_EQ(book->BarPieData[1], "0,0,0,2,14,8,");
  EXPECT_EQ(book->ColStats[5][1], " 10");  // minimum in the column's own units
}

// The mode is the mark of the longest run of equal marks, or "multi" when another run is as
// long, wherever the runs lie in the sorted marks.
TEST(StatisticsTest, ModeIsTheLongestRunUnlessAnotherIsAsLong) {
  // Worked run: 2, 7, 7, 7, 1, 1, 9, 9 sorts into runs of 1 x2, 2 x1, 7 x3 and 9 x2, so 7 wins.
  // 12.5 and 12.50 read as one number and form a single run.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"9"}, " 9"},
      {{"3", "1", "1", "3", "3"}, " 3"},
      {{"3", "1", "2", "3", "1", "2", "3"}, " 3"},
      {{"7", "1", "7", "2"}, " 7"},
      {{"2", "7", "7", "7", "1", "1", "9", "9"}, " 7"},
      {{"4", "4", "5", "5", "6"}, "multi"},
      {{"2", "2", "1", "1", "1", "2"}, "multi"},
      {{"1", "1", "5", "5", "5", "8", "8", "8"}, "multi"},
      {{"1", "1", "1", "5", "5", "8", "8", "8", "8"}, " 8"},
      {{"12.5", "12.50", "3"}, " 12.5"},
  };
  for (const auto& [cells, mode] : cases) {
    auto book = BookWithColumns({cells});
    Statistics(*book, 1);
    EXPECT_EQ(book->ColStats[4][1], mode) << ::testing::PrintToString(cells);
  }
}

// Mean, population deviation and median against a plain computation.
TEST(StatisticsTest, AgreesWithAnIndependentComputation) {
  std::mt19937 random(7);
  const std::vector<std::pair<int, std::string>> counts = {
      {1, " 1"}, {2, " 2"}, {7, " 7"}, {40, " 40"}, {333, " 333"}, {2500, " 2500"}};
  for (const auto& [n, count] : counts) {
    std::vector<std::string> cells;
    std::vector<long double> marks;
    for (int i = 0; i < n; ++i) {
      // Hundredths from 0 to 12000 give two-decimal marks from 0 to 120, written by Format and
      // mirrored as long doubles for the reference.
      const int hundredths = static_cast<int>(random() % 12001);  // 0.00 .. 120.00
      cells.push_back(Format(hundredths / 100.0, "0.00"));
      marks.push_back(hundredths / 100.0L);
    }
    auto book = BookWithColumns({cells});
    Statistics(*book, 1);

    long double sum = 0;
    for (long double m : marks) {
      sum += m;
    }
    const long double mean = sum / n;
    long double squares = 0;
    for (long double m : marks) {
      squares += (m - mean) * (m - mean);
    }
    const long double sd = std::sqrt(squares / n);
    std::sort(marks.begin(), marks.end());
    // For an even count the median is the mean of the two middle marks.
    const long double median = n % 2 ? marks[n / 2] : (marks[n / 2 - 1] + marks[n / 2]) / 2;

    // A tolerance of 0.0051 allows for the two-decimal texts Statistics writes, which are read
    // back by Val.
    EXPECT_NEAR(Val(book->ColStats[1][1]), static_cast<double>(mean), 0.0051) << n;
    EXPECT_NEAR(Val(book->ColStats[2][1]), static_cast<double>(sd), 0.0051) << n;
    EXPECT_NEAR(Val(book->ColStats[3][1]), static_cast<double>(median), 0.0051) << n;
    EXPECT_EQ(book->ColStats[9][1], count);
  }
}

// Column 2 holds only empty cells and leaves the block set; column 1 has marks to sort and clears
// both ends to 0.
TEST(StatisticsTest, ClearsAPendingFlagBlockOnlyWhenItSorts) {
  auto book = BookWithColumns({{"1", "2"}, {"", ""}});
  book->FlagBlockBegin = 1;
  book->FlagBlockEnd = 2;
  Statistics(*book, 2);
  EXPECT_EQ(book->FlagBlockBegin, 1);
  Statistics(*book, 1);
  EXPECT_EQ(book->FlagBlockBegin, 0);
  EXPECT_EQ(book->FlagBlockEnd, 0);
}

// 1E+400 does not fit a double and counts as missing. The three 1E+200 cells are read, and the
// deviation overflows, which leaves its text empty while the maximum is still written.
TEST(StatisticsTest, UnreadableNumbersNeverStopTheColumn) {
  auto book = BookWithColumns({{"1E+400", "1E+200", "1E+200", "5"}});
  Statistics(*book, 1);
  EXPECT_EQ(book->ColStats[8][1], " 1");  // too large to read: missing
  EXPECT_EQ(book->ColStats[9][1], " 3");
  EXPECT_EQ(book->ColStats[2][1], "");  // the deviation overflows
  EXPECT_EQ(book->ColStats[6][1], " 1E+200");
}

TEST(StatisticsTest, AColumnOutsideTheBookChangesNothing) {
  auto book = BookWithColumns({{"1", "2"}, {"3", "4"}});
  Statistics(*book, 1);
  book->FlagBlockBegin = 1;
  book->FlagBlockEnd = 2;
  // The copy is taken after a real run on column 1, so each out-of-range call is compared against
  // statistics already present.
  const Gradebook before = *book;
  for (int column : {0, 53, -1}) {
    Statistics(*book, column);
    EXPECT_EQ(book->ColStats, before.ColStats) << column;
    EXPECT_EQ(book->BarPieData, before.BarPieData) << column;
    EXPECT_EQ(book->FreqData, before.FreqData) << column;
    EXPECT_EQ(book->Grades, before.Grades) << column;
    EXPECT_EQ(book->FlagBlockBegin, 1) << column;  // no sort ran
    EXPECT_EQ(book->FlagBlockEnd, 2) << column;
    EXPECT_FALSE(book->Modified) << column;
  }
  // The statistics written for column 1 before the loop survive all three calls.
  EXPECT_EQ(book->ColStats[9][1], " 2");
}

}  // namespace
}  // namespace velmar
