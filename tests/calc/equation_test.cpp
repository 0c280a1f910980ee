#include "velmar/calc/operations/equation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "velmar/calc/operations/column_name.h"

namespace velmar {
namespace {

std::string Joined(const PostfixList& polish) {
  std::string out;
  for (int i = 1; i <= kFormulaSlots && !polish[i].empty(); ++i) {
    out += (out.empty() ? "" : " ") + polish[i];
  }
  return out;
}

TEST(ColumnNameTest, StrictAndLooseConversions) {
  struct Case {
    const char* text;
    int strict;
    int loose;
  } cases[] = {
      {"A", 1, 1},    {"Z", 26, 26}, {"AA", 27, 27}, {"AZ", 52, 52}, {"BA", 0, 27}, {"ZZ", 0, 52},
      {"AAA", 0, 27}, {"a", 0, 33},  {"", 0, 0},     {"A ", 0, -6},  {"1", 0, -15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColumnNumber(c.text), c.strict) << c.text;
    EXPECT_EQ(LetterToNumber(c.text), c.loose) << c.text;
  }
}

TEST(EquationTest, ValidOperand) {
  struct Case {
    const char* arg;
    bool valid;
  } cases[] = {
      {"A", true},    {"Z", true},      {"AA", true},   {"AZ", true},  {"BA", false},
      {"AAA", false}, {"A1", false},    {"1A", false},  {"007", true}, {".5", true},
      {".", true},    {"1.2.3", false}, {"1.25", true}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValidOperand(c.arg), c.valid) << c.arg;
  }
}

// Accepted equations with their postfix order; "" means rejected.
TEST(EquationTest, ParsesOrRejects) {
  struct Case {
    const char* equation;
    const char* postfix;
  } cases[] = {
      {"A", "1 A *"},
      {"AZ", "1 AZ *"},
      {"(A)", "A"},
      {"A B", "1 AB *"},  // blanks are dropped, so this is column AB
      {"a+b", "A B +"},
      {"-A+B", "0 A - B +"},
      {"(-A)", "0 A -"},
      {"A+(-B)", "A 0 B - +"},
      {"A^2", "A 2 ^"},
      {"2^3^2", "2 3 ^ 2 ^"},
      {"10-4-3", "10 4 - 3 -"},
      {"A/B/C", "A B / C /"},
      {"2+3*4", "2 3 4 * +"},
      {"(2+3)*4", "2 3 + 4 *"},
      {"A-(B-C)", "A B C - -"},
      {"A^B*C", "A B ^ C *"},
      {"2*(A+B)/4", "2 A B + * 4 /"},
      {"((A+B))*2", "A B + 2 *"},
      {"(A+B+C)/3", "A B + C + 3 /"},
      {"007", "007"},
      {".5", ".5"},
      {"A*-B", ""},
      {"A--B", ""},
      {"A+-B", ""},
      {"A/-2", ""},
      {"A^-2", ""},
      {"A1", ""},
      {"1A", ""},
      {"1.2.3", ""},
      {"BA", ""},
      {"AAA", ""},
      {"1E5", ""},
      {"A+", ""},
      {"(A+B", ""},
      {"A)+(B", ""},
      {"(A+B)C", ""},  // an operand right after ")" is not A+B
      {"(A+B)2", ""},
      {"A(B)", ""},
      {"()", ""},
      {"", ""},
      {"IF(A>1)", ""},
      {"A%B", ""},
  };
  for (const Case& c : cases) {
    const PostfixList polish = PolishNotation(c.equation);
    EXPECT_EQ(Joined(polish), c.postfix) << c.equation;
    EXPECT_EQ(PostfixRejected(polish), std::string(c.postfix).empty()) << c.equation;
  }
}

// 239 tokens fit with the end token; a sound equation always has an odd
// number of tokens, so the next longer one has 241. Each pair differs only in its length.
TEST(EquationTest, TokenLimit) {
  // n operands and n - 1 operators.
  auto sumOf = [](int operands) {
    std::string sum = "A";
    for (int i = 1; i < operands; ++i) {
      sum += "+A";
    }
    return sum;
  };
  auto rejected = [](const std::string& equation) {
    return PostfixRejected(PolishNotation(equation));
  };
  EXPECT_FALSE(rejected(sumOf(120)));               // 239 tokens
  EXPECT_TRUE(rejected(sumOf(121)));                // 241 tokens
  EXPECT_FALSE(rejected("(" + sumOf(119) + ")"));   // 239 tokens
  EXPECT_TRUE(rejected("(" + sumOf(120) + ")"));    // 241 tokens
  EXPECT_FALSE(rejected("-" + sumOf(119)));         // 239 with the inserted "0"
  EXPECT_TRUE(rejected("-" + sumOf(120)));          // 241 with the inserted "0"
  EXPECT_TRUE(rejected("-(" + sumOf(119) + ")"));   // 241 with the inserted "0"
  EXPECT_FALSE(rejected("0-" + sumOf(119)));        // 239 tokens, written out
  EXPECT_TRUE(rejected("0-(" + sumOf(119) + ")"));  // 241 tokens
  EXPECT_TRUE(rejected(std::string(5000, '(')));
}

// Whatever the text, the parser either rejects it or yields a program that
// the evaluator can run without leaving its slots.
TEST(EquationTest, NoTextYieldsAMalformedProgram) {
  const std::string alphabet = "AZB09.+-*/^()  a";
  std::mt19937 random(20261216);
  int accepted = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) {
      text += alphabet[random() % alphabet.size()];
    }
    const PostfixList polish = PolishNotation(text);
    if (PostfixRejected(polish)) {
      continue;
    }
    ++accepted;
    EXPECT_TRUE(ProgramIsWellFormed(QuickForm(polish))) << text;
  }
  EXPECT_GT(accepted, 100);
}

TEST(EquationTest, CompilesOpcodesAndSinglePrecisionValues) {
  const FormulaProgram program = QuickForm(PolishNotation("(A+AB)*0.1^2-3/1"));
  const std::vector<int16_t> opcodes = {7, 7, 1, 6, 6, 5, 3, 6, 6, 4, 2, 0};
  for (std::size_t i = 0; i < opcodes.size(); ++i) {
    EXPECT_EQ(program.opcode[i + 1], opcodes[i]) << "entry " << i + 1;
  }
  EXPECT_EQ(program.value[1], 1.0f);
  EXPECT_EQ(program.value[2], 28.0f);
  EXPECT_EQ(program.value[4], 0.1f);
}

TEST(EquationTest, RefusesMalformedPrograms) {
  auto book = BookWithColumns({{"1", "2"}});
  FormulaProgram bad;  // an operator without operands
  bad.opcode[1] = Opcode::Add;
  EXPECT_FALSE(DoFormula(*book, 2, bad));
  FormulaProgram column99;
  column99.opcode[1] = Opcode::Column;
  column99.value[1] = 99;
  EXPECT_FALSE(DoFormula(*book, 2, column99));
  FormulaProgram noEnd;
  for (int i = 1; i <= kFormulaSlots; ++i) {
    noEnd.opcode[i] = Opcode::Number;
  }
  EXPECT_FALSE(DoFormula(*book, 2, noEnd));
  const FormulaProgram good = QuickForm(PolishNotation("A"));
  EXPECT_FALSE(DoFormula(*book, 0, good));
  EXPECT_FALSE(DoFormula(*book, 53, good));
  EXPECT_EQ(ColumnCells(*book, 2), (std::vector<std::string>{"", ""}));
  // A postfix list that no parser made: the column name is checked.
  PostfixList handMade{};
  handMade[1] = "ZZ";
  EXPECT_FALSE(ProgramIsWellFormed(QuickForm(handMade)));
}

// Five students: A and B hold the inputs, C holds 0.5 for the first student.
TEST(EquationTest, EvaluatesEveryStudent) {
  struct Case {
    const char* equation;
    std::vector<std::string> results;
  } cases[] = {
      {"(A+B)/2", {"70.00", "EXCU", "EXCU", "0.00", "2.00"}},
      {"A/B", {"1.33", "EXCU", "EXCU", "NGR", "0.00"}},
      {"A", {"80.00", "EXCU", "NGR", "0.00", "0.00"}},
      {"(A)", {"80.00", "EXCU", "NGR", "0.00", "0.00"}},
      {"B", {"60.00", "50.00", "EXCU", "0.00", "4.00"}},
      {"-A+B", {"-20.00", "EXCU", "EXCU", "0.00", "4.00"}},
      {"2^3^2", {"64.00", "64.00", "64.00", "64.00", "64.00"}},
      {"10-4-3", {"3.00", "3.00", "3.00", "3.00", "3.00"}},
      {"2+3*4", {"14.00", "14.00", "14.00", "14.00", "14.00"}},
      {"(2+3)*4", {"20.00", "20.00", "20.00", "20.00", "20.00"}},
      {"75.456", {"75.46", "75.46", "75.46", "75.46", "75.46"}},
      {"B-B-3", {"-3.00", "-3.00", "EXCU", "-3.00", "-3.00"}},
      // Numbers in an equation are single precision: 0.5 * 0.01f is below 0.005.
      {"C*0.01", {"0.00", "NGR", "NGR", "NGR", "NGR"}},
      {"A^0.5", {"8.94", "EXCU", "NGR", "0.00", "0.00"}},
      // No real result: the failure code, as for a division by zero.
      {"(0-B)^0.5", {"NGR", "NGR", "EXCU", "0.00", "NGR"}},
      {"B/0", {"NGR", "NGR", "EXCU", "NGR", "NGR"}},
      {"10^400", {"NGR", "NGR", "NGR", "NGR", "NGR"}},
  };
  for (const Case& c : cases) {
    auto book = BookWithColumns({{"80", "EXCU", "INC", "NGZ", "B+"},
                                 {"60", "50", "EXCU", "0", "4"},
                                 {"0.5", "", "", "", ""}});
    const PostfixList polish = PolishNotation(c.equation);
    ASSERT_FALSE(PostfixRejected(polish)) << c.equation;
    ASSERT_TRUE(DoFormula(*book, 4, QuickForm(polish))) << c.equation;
    EXPECT_EQ(ColumnCells(*book, 4), c.results) << c.equation;
  }
}

TEST(EquationTest, ReadsOnlyTheStudentsOfTheClass) {
  auto book = BookWithColumns({{"1", "2"}});
  book->Grades[3][1] = "7";  // a stale row beyond NumStudents
  ASSERT_TRUE(DoFormula(*book, 2, QuickForm(PolishNotation("A*2"))));
  EXPECT_EQ(ColumnCells(*book, 2), (std::vector<std::string>{"2.00", "4.00"}));
  EXPECT_EQ(book->Grades[3][2], "");
}

}  // namespace
}  // namespace velmar
