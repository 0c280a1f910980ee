// The Formula menu's letter, pass/fail, round, bump, IF and best-of entries reach their commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Each entry opens form 2 with "-1|" and its operation name; every reply is Cancel.
TEST_F(Form1Test, FormulaEntriesOpenTheFormulaBuilder) {
  Form1& f = Start();
  struct Case {
    const char* name;
    int index;
    const char* caption;
    const char* request;
  } cases[] = {
      {"LetterGrade", 1, "Produce a Column of Letter Grades", "-1|Letters"},
      {"LetterGrade", 2, "Produce a Column of Pass Fail Grades", "-1|Pass/Fail"},
      {"RoundMenu", kNoIndex, "Round a Column of Grades eg. 48.5 -> 49", "-1|Round"},
      {"BumpMenu", kNoIndex, "Round and Bump 9's eg. 48.5 -> 50", "-1|Bump"},
      {"IfThenElse", kNoIndex, "IF-then-else eg. IF(A>50 then B else C)", "-1|IfThenElse"},
      {"BestSum", kNoIndex, "Best Sum eg. (3 of A,B,C,D)", "-1|Best"},
      {"BestAverage", kNoIndex, "Best Average eg. (3 of A,B,C,D)", "-1|BestAve"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.Menu(c.name, c.index).caption, c.caption);
    f.Click(c.name, c.index);
    // Stops the test before back() is read from an empty vector.
    ASSERT_FALSE(dialogs.requests.empty()) << c.name;
    EXPECT_EQ(dialogs.requests.back(), c.request);
    EXPECT_EQ(dialogs.shown.back(), 2);
  }
  // Seven entries give seven requests, one per click.
  EXPECT_EQ(dialogs.requests.size(), 7u);
  EXPECT_FALSE(f.book.Modified);  // every answer was Cancel
}

}  // namespace
}  // namespace velmar
