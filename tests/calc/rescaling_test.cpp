/*
 * Checks two operations that write a derived column 2 from column 1. Standardize rescales marks
 * from the mean and deviation held in ColStats, and PercentageCalc rescales them by the Perfect
 * header. In both, EXCU passes through, an empty cell or INC becomes NGR, and NGZ becomes 0.00.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "velmar/calc/operations/percentage.h"
#include "velmar/calc/operations/standardize.h"

namespace velmar {
namespace {

using Cells = std::vector<std::string>;

// Target mean 65 and deviation 10. With a stored mean of 70 and deviation of 10, 80 gives 65 + 10
// * (80 - 70) / 10 = 75.00. With 70.5 and 5, 80 gives 84.00. A zero or blank deviation gives every
// mark 65.00.
TEST(StandardizeTest, FromTheStoredStatistics) {
  struct Case {
    const char* name;
    std::string mean;
    std::string sd;
    Cells result;
  };
  const std::vector<Case> cases = {
      {"as stored, formatted", "70.", "10.", {"75.00", "65.00", "EXCU", "NGR", "55.00"}},
      {"two decimals", "70.5", "5.", {"84.00", "64.00", "EXCU", "NGR", "44.00"}},
      {"no spread", "70.", "0", {"65.00", "65.00", "EXCU", "NGR", "65.00"}},
      {"no statistics yet", "", "", {"65.00", "65.00", "EXCU", "NGR", "65.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto book = BookWithColumns({{"80", "70", "EXCU", "", "60"}, {}});
    book->ColStats[1][1] = c.mean;
    book->ColStats[2][1] = c.sd;
    Standardize(*book, 65, 10, 1, 2);
    EXPECT_EQ(ColumnCells(*book, 2), c.result);
  }
}

TEST(PercentageTest, OfTheSourcePerfect) {
  struct Case {
    std::string perfect;
    std::string result;
  };
  // 15 out of 20 is 75.00 and 15 out of 40 is 37.50; a Perfect that is text, 0 or negative leaves
  // 15 as 15.00.
  const std::vector<Case> cases = {
      {"20", "75.00"}, {"perfect", "15.00"}, {"0", "15.00"}, {"-5", "15.00"}, {"40", "37.50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perfect);
    auto book = BookWithColumns({{"15", "EXCU", "INC", "NGZ"}, {}});
    book->ColHeaders[HeaderRow::Perfect][1] = c.perfect;
    PercentageCalc(*book, 1, 2);
    EXPECT_EQ(ColumnCells(*book, 2), (Cells{c.result, "EXCU", "NGR", "0.00"}));
    EXPECT_EQ(book->ColInUse[2], kColumnInUse);
    EXPECT_TRUE(book->Modified);
  }
}

TEST(PercentageTest, NothingFromAColumnNotInUse) {
  auto book = BookWithColumns({{"15", "16"}, {"x", "y"}});
  book->ColInUse[1] = kColumnEmpty;
  PercentageCalc(*book, 1, 2);
  EXPECT_EQ(ColumnCells(*book, 2), (Cells{"x", "y"}));
  EXPECT_FALSE(book->Modified);
}

}  // namespace
}  // namespace velmar
