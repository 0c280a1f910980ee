/*
 * Checks the text PairedAnalysisMessage builds for two grade columns of a book: a header naming
 * both column titles, a Pearson r or a paired t result, and the count of rows with a usable mark
 * on both sides. Each case builds the book with BookWithColumns, titles columns 1 and 2 and
 * compares the whole text. A run with no pairs, a column marked kColumnEmpty, or a column number
 * such as 0 or 53 is expected to give kNoPairedValues.
 */
#include "velmar/calc/statistics/paired_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_fixture.h"

namespace velmar {
namespace {

// Both titles go in parentheses after the column letters, and the header ends in a blank line with
// "\r\n" line ends.
const std::string kPair = "Column A (Midterm) with Column B (Final)\r\n\r\n";

// The count goes in as text with its leading space, as in " 3", so the padding is matched exactly.
std::string Message(const std::string& result, const std::string& count) {
  return kPair + result + "\r\n\r\nNumber of Paired Non-missing Values " + count;
}

struct PairedCase {
  const char* what;
  std::vector<std::string> a;
  std::vector<std::string> b;
  int test;
  std::string message;
};

std::vector<std::string> Marks(int n, const std::string& mark) {
  return std::vector<std::string>(static_cast<std::size_t>(n), mark);
}

TEST(PairedAnalysisTest, MessageTexts) {
  std::vector<std::string> forty, fortyGained;
  for (int k = 40; k < 80; ++k) {
    forty.push_back(std::to_string(k));
    fortyGained.push_back(std::to_string(k) + ".1");
  }
  std::vector<std::string> varied = forty;
  // Worked t: gains 5, 2 and 8 have mean 5 and sample deviation 3, so t = 5 / (3 / sqrt 3) =
  // 2.886751 with df = n - 1 = 2. Equal gains (including forty gains of 0.1), a single pair, and a
  // column whose marks are all equal are each expected to give Indeterminate.
  const std::vector<PairedCase> cases = {
      {"an INC row is skipped; the mask keeps the point",
       {"50", "70", "90", "60"},
       {"60", "80", "100", "INC"},
       PairedTest::Pearson,
       Message("Pearson's r = 1.", " 3")},
      {"a negative r",
       {"50", "60", "70", "80"},
       {"90", "85", "60", "62"},
       PairedTest::Pearson,
       Message("Pearson's r = -0.91", " 4")},
      {"empty cells and codes on either side are skipped; NGZ and letters count 0",
       {"", "NGZ", "A+", "EXCU", "10"},
       {"5", "10", "20", "30", "NGR"},
       PairedTest::Pearson,
       Message("Pearson's r = Indeterminate", " 2")},
      {"t of gains 5, 2 and 8",
       {"50", "60", "70"},
       {"55", "62", "78"},
       PairedTest::TTest,
       Message("t =  2.886751, df=  2", " 3")},
      {"every student gained 5",
       {"50", "61", "72.5"},
       {"55", "66", "77.5"},
       PairedTest::TTest,
       Message("t = Indeterminate", " 3")},
      {"every student gained 0.1", forty, fortyGained, PairedTest::TTest,
       Message("t = Indeterminate", " 40")},
      {"a single pair", {"50"}, {"60"}, PairedTest::TTest, Message("t = Indeterminate", " 1")},
      {"40 equal marks of 60.2", Marks(40, "60.2"), varied, PairedTest::Pearson,
       Message("Pearson's r = Indeterminate", " 40")},
      {"all second marks equal", varied, Marks(40, "75"), PairedTest::Pearson,
       Message("Pearson's r = Indeterminate", " 40")},
      {"a mark too large to read is no grade",
       {"50", "60", "70", "1E999"},
       {"60", "70", "80", "90"},
       PairedTest::Pearson,
       Message("Pearson's r = 1.", " 3")},
      {"no student with grades in both",
       {"50", "", "INC"},
       {"", "60", "70"},
       PairedTest::Pearson,
       kNoPairedValues},
  };
  for (const PairedCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto book = BookWithColumns({c.a, c.b});
    book->ColInUse[1] = book->ColInUse[2] = kColumnInUse;
    book->ColHeaders[HeaderRow::Title][1] = "Midterm";
    book->ColHeaders[HeaderRow::Title][2] = "Final";
    EXPECT_EQ(PairedAnalysisMessage(*book, 1, 2, c.test), c.message);
  }
}

// Every second mark is the first plus 3, so r is exactly 1, and the count of 2000 shows that every
// row of a long class is paired.
TEST(PairedAnalysisTest, TheWholeClassIsPaired) {
  std::vector<std::string> a, b;
  for (int k = 1; k <= 2000; ++k) {
    a.push_back(std::to_string(k % 100));
    b.push_back(std::to_string(k % 100 + 3));
  }
  auto book = BookWithColumns({a, b});
  book->ColHeaders[HeaderRow::Title][1] = "Midterm";
  book->ColHeaders[HeaderRow::Title][2] = "Final";
  EXPECT_EQ(PairedAnalysisMessage(*book, 1, 2, PairedTest::Pearson),
            Message("Pearson's r = 1.", " 2000"));
}

TEST(PairedAnalysisTest, ColumnsNotInUse) {
  auto book = BookWithColumns({{"50", "60"}, {"55", "65"}});
  book->ColInUse[2] = kColumnEmpty;
  for (int test : {PairedTest::Pearson, PairedTest::TTest}) {
    EXPECT_EQ(PairedAnalysisMessage(*book, 1, 2, test), kNoPairedValues);
    EXPECT_EQ(PairedAnalysisMessage(*book, 0, 1, test), kNoPairedValues);
    EXPECT_EQ(PairedAnalysisMessage(*book, 1, 53, test), kNoPairedValues);
  }
}

}  // namespace
}  // namespace velmar
