/*
 * Turns an equation text into one result per student. PolishNotation normalises the text, refuses
 * a minus after an operator, splits the text with Tokenise and reorders the tokens into postfix
 * with an operator stack. QuickForm compiles that list into opcodes and single-precision values.
 * DoFormula checks the program with ProgramIsWellFormed and then evaluates it for each student on
 * a double stack, taking columns from the Calculate's held marks where the active cache has them
 * and from the cell text otherwise.
 */
#include "velmar/calc/operations/equation.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/operations/column_name.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/labels.h"
#include "velmar/model/noblanks.h"

namespace velmar {
namespace {

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsOperandChar(char c) {
  return IsCapital(c) || IsDigit(c) || c == '.';
}
bool IsOperator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

struct Token {
  std::string text;
  int priority = 0;  // operand and end 0, "(" 1, ")" 2, "+" "-" 3, "*" "/" 4, "^" 5
};

int OperatorPriority(char c) {
  switch (c) {
    case '(':
      return 1;
    case ')':
      return 2;
    case '+':
    case '-':
      return 3;
    case '*':
    case '/':
      return 4;
    case '^':
      return 5;
    default:
      return -1;
  }
}

// Splits the text into tokens 1..count; the last one is the end token.
// Returns 0 on rejection.
int Tokenise(const std::string& text, std::array<Token, kFormulaSlots + 2>& tokens) {
  int count = 0;
  // Adding stops at kFormulaSlots tokens, so slot kFormulaSlots + 1 is never written.
  const auto add = [&](std::string tokenText, int priority) {
    if (count >= kFormulaSlots) {
      return false;
    }
    tokens[++count] = Token{std::move(tokenText), priority};
    return true;
  };

  std::size_t pos = 0;
  int depth = 0;
  bool operandState = text.empty() || text[0] != '(';
  while (pos < text.size()) {
    if (operandState) {
      const std::size_t start = pos;
      while (pos < text.size() && IsOperandChar(text[pos])) {
        ++pos;
      }
      std::string operand = text.substr(start, pos - start);
      // Example: "(-A)" reads as 0, -, A inside the parentheses; a minus after an operator has
      // already been refused.
      if (operand.empty() && pos < text.size() && text[pos] == '-') {
        operand = "0";  // a leading minus is 0 minus
      }
      if (operand.empty()) {
        return 0;
      }
      // An operand may be followed only by an operator, ")" or the end, so "A(B)" is refused.
      if (pos < text.size() && !IsOperator(text[pos]) && text[pos] != ')') {
        return 0;
      }
      if (!ValidOperand(operand) || !add(std::move(operand), 0)) {
        return 0;
      }
      operandState = false;
    } else {
      const char c = text[pos];
      const int priority = OperatorPriority(c);
      if (priority < 0) {
        return 0;
      }
      if (c == '(') {
        ++depth;
      } else if (c == ')') {
        --depth;
      }
      ++pos;
      if (!add(std::string(1, c), priority)) {
        return 0;
      }
      const bool hasNext = pos < text.size();
      const char x = hasNext ? text[pos] : '\0';
      // Operator state continues wherever the next character is again a token of its own: an
      // operator after ")", "((", "))", or "(" after an operator.
      const bool stay = (c == ')' && hasNext && IsOperator(x)) || (c == '(' && x == '(') ||
                        (c == ')' && x == ')') || (x == '(' && IsOperator(c));
      // After ")" only an operator, another ")" or the end may follow: "(A+B)C"
      // is not A+B.
      if (c == ')' && hasNext && !stay) {
        return 0;
      }
      operandState = !stay;
    }
  }
  // Only the final depth is checked here; a ")" before its "(" is refused in PolishNotation.
  if (depth != 0 || !add("", 0)) {
    return 0;
  }
  return count;
}

}  // namespace

bool ValidOperand(std::string_view arg) {
  // The loop ends at the first character that is not a capital. Past the start that means letters
  // mixed with other characters; at the start the whole text must be digits with at most one
  // point. Example: "A1" and "1A" fail, and "12.5" passes.
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (IsCapital(arg[i])) {
      continue;
    }
    if (i != 0) {
      return false;
    }
    int points = 0;
    for (const char c : arg) {
      if (c == '.') {
        ++points;
      } else if (!IsDigit(c)) {
        return false;
      }
    }
    return points <= 1;
  }
  // What remains is capitals only: one letter, or two letters beginning with A. An empty text
  // fails both tests.
  if (arg.size() == 1) {
    return true;
  }
  return arg.size() == 2 && arg >= "AA" && arg <= "AZ";
}

PostfixList PolishNotation(std::string_view equation) {
  const PostfixList rejected{};
  std::string text = UCase(Noblanks(std::string(equation)));

  // A minus right after an operator is refused, so "A*-B" and "A--B" are rejected.
  for (const char* pair : {"--", "*-", "/-", "^-", "+-"}) {
    if (text.find(pair) != std::string::npos) {
      return rejected;
    }
  }
  // Example: "A" becomes "1*A", while a lone number is left as it is.
  if (ColumnNumber(text) != 0) {
    text = "1*" + text;  // a lone column is one times the column
  }

  // Slot kFormulaSlots + 1 stays an empty token, so reading one past the end
  // token is defined; anything further rejects.
  std::array<Token, kFormulaSlots + 2> tokens{};
  const int endIndex = Tokenise(text, tokens);
  if (endIndex == 0) {
    return rejected;
  }

  PostfixList polish{};
  std::array<Token, kFormulaSlots + 1> stack{};
  int top = 0;
  // Priority -1 is below every token's priority, so the pop loop stops at this sentinel.
  stack[0] = Token{"", -1};
  int out = 0;
  int j = 1;
  while (true) {
    if (j > kFormulaSlots) {
      return rejected;
    }
    const Token& token = tokens[j];
    if (token.priority == 0) {
      if (++out > kFormulaSlots) {
        return rejected;
      }
      polish[out] = token.text;
      ++j;
    } else if (token.text == ")") {
      ++j;
      // Example: "A)+(B" passes Tokenise with depth 0 but is refused here.
      if (top <= 0) {
        return rejected;  // ")" before its "("
      }
      // The operators above the "(" were popped before this token, because ")" has priority 2, so
      // top is the "(".
      --top;
    } else {
      if (++top > kFormulaSlots) {
        return rejected;
      }
      stack[top] = token;
      ++j;
      continue;
    }
    // j may reach the empty slot kFormulaSlots + 1, which gives the pop loop priority 0.
    if (j > kFormulaSlots + 1) {
      return rejected;
    }
    // This pops while the stacked operator binds at least as tightly as the next token. Equal
    // priority pops, so "A-B-C" is (A-B)-C and "2^3^2" is (2^3)^2. The end token, with priority 0,
    // flushes everything above the sentinel.
    while (stack[top].priority >= tokens[j].priority) {
      if (++out > kFormulaSlots) {
        return rejected;
      }
      polish[out] = stack[top].text;
      --top;
    }
    if (j == endIndex) {
      return polish;
    }
  }
}

FormulaProgram QuickForm(const PostfixList& polish) {
  FormulaProgram program;
  for (int i = 1; i <= kFormulaSlots; ++i) {
    const std::string& token = polish[i];
    if (token.empty()) {
      program.opcode[i] = Opcode::End;
      break;
    }
    if (token == "+") {
      program.opcode[i] = Opcode::Add;
    } else if (token == "-") {
      program.opcode[i] = Opcode::Subtract;
    } else if (token == "*") {
      program.opcode[i] = Opcode::Multiply;
    } else if (token == "/") {
      program.opcode[i] = Opcode::Divide;
    } else if (token == "^") {
      program.opcode[i] = Opcode::Power;
    } else if (IsCapital(token[0])) {
      program.opcode[i] = Opcode::Column;
      program.value[i] = static_cast<float>(ColumnNumber(token));
    } else {
      program.opcode[i] = Opcode::Number;
      try {
        program.value[i] = static_cast<float>(Val(token));
      } catch (const ConversionError&) {
        program.value[i] = std::numeric_limits<float>::infinity();
      }
    }
  }
  return program;
}

bool ProgramIsWellFormed(const FormulaProgram& program) {
  // depth counts the values the evaluation stack would hold: an operand adds one, and an operator
  // takes two and leaves one. Example: A 2 * B + runs 1, 2, 1, 2, 1.
  int depth = 0;
  for (int i = 1; i <= kFormulaSlots; ++i) {
    const int16_t op = program.opcode[i];
    if (op == Opcode::End) {
      return depth == 1;
    }
    if (op == Opcode::Number) {
      ++depth;
    } else if (op == Opcode::Column) {
      const float column = program.value[i];
      // NaN fails the range test, and a whole number is required because DoFormula casts the value
      // to a cell index.
      if (!(column >= 1 && column <= 52) || column != std::floor(column)) {
        return false;
      }
      ++depth;
    } else if (op >= Opcode::Add && op <= Opcode::Power) {
      if (depth < 2) {
        return false;
      }
      --depth;
    } else {
      return false;
    }
  }
  return false;  // no end within the slots
}

bool DoFormula(Gradebook& book, int column, const FormulaProgram& program) {
  if (column < 1 || column > kNumColumns || !ProgramIsWellFormed(program)) {
    return false;
  }
  int length = 0;
  while (program.opcode[length + 1] != Opcode::End) {
    ++length;
  }

  // The Calculate's plain marks of each column read, if any: a plain mark is no code.
  std::vector<const double*> marks(static_cast<std::size_t>(length) + 1, nullptr);
  // The marks are indexed by program position, not by column, so each column entry finds its own
  // marks directly.
  for (int i = 1; i <= length; ++i) {
    if (program.opcode[i] == Opcode::Column) {
      marks[static_cast<std::size_t>(i)] =
          HeldMarks(book, static_cast<std::size_t>(program.value[i]));
    }
  }

  std::vector<double> stack;
  stack.reserve(static_cast<std::size_t>(length));
  for (int s = 1; s <= book.NumStudents; ++s) {
    const auto student = static_cast<std::size_t>(s);
    const auto& cells = book.Grades[student];
    double mark = 0;
    const char* failure = CodeNGR;  // no string made for each student
    // A referenced cell that is exactly EXCU decides the code before evaluation, even when the
    // student later fails for another reason such as a division by zero.
    for (int i = 1; i <= length; ++i) {
      if (program.opcode[i] == Opcode::Column &&
          !HeldMark(marks[static_cast<std::size_t>(i)], student, mark) &&
          std::string_view(cells[static_cast<std::size_t>(program.value[i])]) == CodeEXCU) {
        failure = CodeEXCU;
        break;
      }
    }

    // A stack evaluation of the postfix program: the same result as reducing
    // the first operator again and again, without moving the entries.
    stack.clear();
    bool failed = false;
    // The !failed test also ends the loop after a Val failure, which takes the continue path.
    for (int i = 1; i <= length && !failed; ++i) {
      const int16_t op = program.opcode[i];
      if (op == Opcode::Number) {
        stack.push_back(static_cast<double>(program.value[i]));
        continue;
      }
      if (op == Opcode::Column) {
        if (HeldMark(marks[static_cast<std::size_t>(i)], student, mark)) {
          stack.push_back(mark);
          continue;
        }
        const std::string& cell = cells[static_cast<std::size_t>(program.value[i])];
        if (NGRboolean(cell)) {
          failed = true;
          break;
        }
        try {
          stack.push_back(Val(cell));
        } catch (const ConversionError&) {
          failed = true;
        }
        continue;
      }
      // Well-formedness guarantees two entries, and the right operand was pushed last. Example: A
      // B - gives A - B.
      const double right = stack.back();
      stack.pop_back();
      const double left = stack.back();
      double result = 0;
      switch (op) {
        case Opcode::Add:
          result = left + right;
          break;
        case Opcode::Subtract:
          result = left - right;
          break;
        case Opcode::Multiply:
          result = left * right;
          break;
        case Opcode::Divide:
          if (right == 0) {
            failed = true;
          } else {
            result = left / right;
          }
          break;
        default:
          // A negative base with a fractional exponent gives NaN, which the test below turns into
          // a failure.
          result = std::pow(left, right);
          break;
      }
      if (!std::isfinite(result)) {
        failed = true;  // overflow, or no real power
      }
      stack.back() = result;
    }
    auto& target = book.Grades[static_cast<std::size_t>(s)][static_cast<std::size_t>(column)];
    // failed is tested first, so back() is never called on an empty stack. The finite test also
    // catches a lone number that QuickForm made infinite.
    if (failed || !std::isfinite(stack.back())) {
      target = failure;
    } else {
      FormatTo(target, stack.back(), GradeFormat);
    }
  }
  return true;
}

}  // namespace velmar
