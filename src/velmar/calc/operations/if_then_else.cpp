/*
 * Evaluates an "IF (left op right then X else Y)" formula into one column for every student.
 * ReadIfThenElse uses ParseIfThenElse to split the text into a comparator and four operands, each
 * a number literal or a column. An unreadable part rejects the whole formula before any cell is
 * written. DoIfThenElse then compares left with right for each student and copies the then- or
 * else-operand's text into the target cell. A code in either compared operand writes "EXCU" or
 * "NGR" instead.
 */
#include "velmar/calc/operations/if_then_else.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/conversions.h"
#include "platform/ui.h"
#include "velmar/calc/operations/column_name.h"
#include "velmar/calc/operations/if_then_else_parse.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

enum class Comparator { Greater, Less, GreaterEqual, LessEqual, Equal };

// Part 0, 2, 3 or 4: a number written in the formula or a column.
struct Operand {
  // The literal is kept as written because, as a then- or else-value, this text is what is copied
  // into cells.
  std::string literal;  // the number as written, when column is 0
  int column = 0;
  double number = 0;  // Val of the literal
};

struct IfThenElse {
  Comparator comparator = Comparator::Equal;
  std::array<Operand, 5> parts;  // 0, 2, 3, 4 used
};

std::optional<Operand> ReadOperand(const std::string& formula, int which) {
  const std::optional<std::string> text = ParseIfThenElse(formula, which);
  if (!text || text->empty()) {
    return std::nullopt;
  }
  Operand operand;
  if (IsNumeric(*text)) {
    // IsNumeric passing does not rule out a ConversionError for a number too large, which rejects
    // the operand.
    try {
      operand.number = Val(*text);
    } catch (const ConversionError&) {
      return std::nullopt;
    }
    operand.literal = *text;
    return operand;
  }
  // Text that is not numeric must be a column name, or the operand, and so the formula, is
  // rejected.
  operand.column = ColumnNumber(*text);
  if (operand.column == 0) {
    return std::nullopt;  // lower case, blanks inside, "BA", "-", "1.2.3"
  }
  return operand;
}

std::optional<Comparator> ReadComparator(const std::string& formula) {
  const std::optional<std::string> text = ParseIfThenElse(formula, 1);
  if (!text) {
    return std::nullopt;
  }
  if (*text == ">") {
    return Comparator::Greater;
  }
  if (*text == "<") {
    return Comparator::Less;
  }
  if (*text == ">=") {
    return Comparator::GreaterEqual;
  }
  if (*text == "<=") {
    return Comparator::LessEqual;
  }
  if (*text == "=") {
    return Comparator::Equal;
  }
  return std::nullopt;
}

std::optional<IfThenElse> ReadIfThenElse(const std::string& formula) {
  IfThenElse parsed;
  const std::optional<Comparator> comparator = ReadComparator(formula);
  if (!comparator) {
    return std::nullopt;
  }
  parsed.comparator = *comparator;
  // Part 1 is the comparator, read above, so parts[1] stays default. Each operand keeps its part
  // number as its index.
  for (int which : {0, 2, 3, 4}) {
    std::optional<Operand> operand = ReadOperand(formula, which);
    if (!operand) {
      return std::nullopt;
    }
    parsed.parts[static_cast<std::size_t>(which)] = std::move(*operand);
  }
  return parsed;
}

bool Holds(Comparator comparator, double left, double right) {
  switch (comparator) {
    case Comparator::Greater:
      return left > right;
    case Comparator::Less:
      return left < right;
    case Comparator::GreaterEqual:
      return left >= right;
    case Comparator::LessEqual:
      return left <= right;
    case Comparator::Equal:
      // Equal compares the doubles exactly.
      return left == right;
  }
  return false;
}

}  // namespace

std::string IfThenElseErrorText(int column, const std::string& formula) {
  return "Fatal Error.. Column " + NumberToLetter(column) + ", " + formula;
}

bool DoIfThenElse(Gradebook& book, Ui& ui, int column, const std::string& equation) {
  if (column < 1 || column > kNumColumns) {
    return false;
  }
  const auto target = static_cast<std::size_t>(column);
  const std::optional<IfThenElse> formula = ReadIfThenElse(equation);
  if (!formula) {
    // A rejected formula is reported once, and then the column's cells are emptied for every
    // student.
    MessageBox(ui, IfThenElseErrorText(column, equation), MsgStyle::kInformation);
    for (int s = 1; s <= book.NumStudents; ++s) {
      book.Grades[static_cast<std::size_t>(s)][target].clear();
    }
    return false;
  }

  const auto& parts = formula->parts;
  for (int s = 1; s <= book.NumStudents; ++s) {
    auto& row = book.Grades[static_cast<std::size_t>(s)];
    // An operand's value for this row: the literal text, or the text of its column's cell.
    const auto value = [&](const Operand& operand) -> const std::string& {
      return operand.column == 0 ? operand.literal : row[static_cast<std::size_t>(operand.column)];
    };
    const std::string& left = value(parts[0]);
    const std::string& right = value(parts[2]);
    if (NGRboolean(left) || NGRboolean(right)) {
      // "EXCU" in either compared operand wins over "NGR". The then- and else-values are not
      // checked, so a code there is copied as it stands.
      row[target] = (left == CodeEXCU || right == CodeEXCU) ? CodeEXCU : CodeNGR;
      continue;
    }
    // Literal numbers were converted once while parsing, so only column operands are read for each
    // row.
    double l = parts[0].number;
    double r = parts[2].number;
    try {
      if (parts[0].column != 0) {
        l = Val(left);
      }
      if (parts[2].column != 0) {
        r = Val(right);
      }
    } catch (const ConversionError&) {
      row[target] = CodeNGR;  // a number too large to read
      continue;
    }
    // Copy before writing: the then- or else-part may be this very column.
    row[target] = std::string(value(Holds(formula->comparator, l, r) ? parts[3] : parts[4]));
  }
  // True means the formula parsed and every student's cell was written.
  return true;
}

}  // namespace velmar
