/*
 * Tests ParseIfThenElse, which cuts an IF formula into five parts numbered 0 to 4. These are the
 * left operand, the comparator, the right operand, the value after "then" and the value after
 * "else". Surrounding blanks are dropped. A part number outside 0..4 gives the empty text, and a
 * missing delimiter gives no value.
 */
#include "velmar/calc/operations/if_then_else_parse.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace velmar {
namespace {

TEST(ParseIfThenElseTest, FiveParts) {
  struct Case {
    const char* formula;
    std::array<const char*, 5> parts;
  } cases[] = {
      {"IF (A >= 50 then B else C)", {"A", ">=", "50", "B", "C"}},
      {"IF (0.0 = 0.0 then 0.0 else 0.0)", {"0.0", "=", "0.0", "0.0", "0.0"}},
      {"IF (AB <= -5 then 0.0 else C)", {"AB", "<=", "-5", "0.0", "C"}},
      {"IF (A > 50 then B else C)", {"A", ">", "50", "B", "C"}},
      {"IF (A < B then B else A)", {"A", "<", "B", "B", "A"}},
      {"IF ( A  =  0  then  0.0  else  A )", {"A", "=", "0", "0.0", "A"}},
  };
  for (const Case& c : cases) {
    for (int which = 0; which < 5; ++which) {
      EXPECT_EQ(ParseIfThenElse(c.formula, which), std::string(c.parts[which]))
          << c.formula << " part " << which;
    }
  }
}

TEST(ParseIfThenElseTest, OtherPartNumbersGiveTheEmptyText) {
  EXPECT_EQ(ParseIfThenElse("IF (A > 50 then B else C)", 5), "");
  EXPECT_EQ(ParseIfThenElse("IF (A > 50 then B else C)", -1), "");
}

// The comparator must be followed by a blank, and "then", "else" and the closing bracket must be
// where expected. So "than", "ELSE" or a dropped ")" each fail the part that needs them.
TEST(ParseIfThenElseTest, AMissingDelimiterIsAFault) {
  struct Case {
    const char* formula;
    int which;
  } cases[] = {
      {"IF (A<50 then B else C)", 0},  // no blank after the one-character comparator
      {"Pera(C)", 0},
      {"Pera(C)", 1},
      {"Pera(C)", 2},
      {"(A+B)/2", 3},
      {"(A+B)/2", 4},
      {"IF (A >50", 1},
      {"IF (A > 50 than B else C)", 2},
      {"IF (A > 50 then B ELSE C)", 3},
      {"IF (A > 50 then B else C", 4},
      {"A > 5 (", 0},  // the operand would end before it begins
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseIfThenElse(c.formula, c.which), std::nullopt)
        << c.formula << " part " << c.which;
  }
}

}  // namespace
}  // namespace velmar
