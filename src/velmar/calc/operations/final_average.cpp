#include "velmar/calc/operations/final_average.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/conversions.h"
#include "common/text.h"
#include "platform/ui.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/marks/row_prefetch.h"
#include "velmar/calc/operations/code_result.h"
#include "velmar/calc/operations/column_name.h"
#include "velmar/calc/operations/perfect_mark.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

// The weight sums that double arithmetic leaves just off 1 (0.34 + 0.56 + 0.10) must pass.
constexpr double kWeightTolerance = 1e-12;

namespace Option {
constexpr int Standard = 0;
constexpr int FailBelowHalf = 1;  // "Any<50%Result=NGZ"
constexpr int ShiftWeights = 2;   // "EXCU=A>C,..."
constexpr int DropExcused = 3;    // "EXCU=Drop"
}  // namespace Option

int OptionCode(const std::string& suffix) {
  if (suffix.find("EXCU=Drop") != std::string::npos) {
    return Option::DropExcused;
  }
  if (suffix.rfind("EXC", 0) == 0) {
    return Option::ShiftWeights;
  }
  if (suffix.rfind("Any", 0) == 0) {
    return Option::FailBelowHalf;
  }
  return Option::Standard;
}

// The option text after the first ")" of the formula, blanks trimmed.
std::string OptionSuffix(const std::string& formula) {
  const std::size_t close = formula.find(')');
  return close == std::string::npos ? std::string() : Trim(formula.substr(close + 1));
}

bool IsCapital(char ch) {
  return ch >= 'A' && ch <= 'Z';
}

// The run of capitals at `at`; `at` moves past it.
std::string CapitalRun(const std::string& text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsCapital(text[at])) {
    ++at;
  }
  return text.substr(start, at - start);
}

void EmptyColumn(Gradebook& book, int column) {
  for (int s = 1; s <= book.NumStudents; ++s) {
    book.Grades[static_cast<std::size_t>(s)][static_cast<std::size_t>(column)].clear();
  }
}

struct Component {
  std::size_t column = 0;
  double weight = 0;
  double perfect = 100;
  const double* marks = nullptr;  // the Calculate's plain marks of the column, if any
};

bool Listed(const std::vector<Component>& list, std::size_t column) {
  for (const Component& part : list) {
    if (part.column == column) {
      return true;
    }
  }
  return false;
}

// Weight moves only between listed columns: a rule from or to any other column would take
// weight out of the sum (the builder refuses such rules; a stored text may still hold one).
bool RulesWithinList(const ShiftVector& shift, const std::vector<Component>& list) {
  for (std::size_t from = 1; from < shift.size(); ++from) {
    const auto to = static_cast<std::size_t>(shift[from]);
    if (to != 0 && (!Listed(list, from) || !Listed(list, to))) {
      return false;
    }
  }
  return true;
}

// The weighted sums of the rows whose every listed cell is a plain mark held by the Calculate,
// made column by column (the rows' marks of one column lie side by side) with the very steps
// and order of the row walk: percent = mark / perfect * 100, then sum += percent * weight,
// in list order. Such a row has no code, so no weight moves (each column keeps the weight the
// walk gives it, the last listed one's) and none is excused.
struct AllPlainSums {
  bool made = false;
  std::vector<double> sums;          // by row
  std::vector<unsigned char> plain;  // 1: every listed cell of the row is a plain mark
  std::vector<unsigned char> low;    // 1: some percent below 50
  bool Covers(int row) const { return made && plain[static_cast<std::size_t>(row)] != 0; }
};

AllPlainSums SumAllPlain(const Gradebook& book, const std::vector<Component>& list, int option) {
  AllPlainSums plain;
  if (list.empty() || book.NumStudents < 1) {
    return plain;
  }
  for (const Component& part : list) {
    if (part.marks == nullptr) {
      return plain;  // outside a Calculate, or the column being calculated: the walk reads all
    }
  }
  std::array<double, kNumColumns + 1> weightOf{};
  for (const Component& part : list) {
    weightOf[part.column] = part.weight;
  }
  const auto n = static_cast<std::size_t>(book.NumStudents);
  plain.sums.assign(n + 1, 0);
  plain.plain.assign(n + 1, 1);
  plain.low.assign(n + 1, 0);
  for (const Component& part : list) {
    const double weight = option == Option::ShiftWeights ? weightOf[part.column] : part.weight;
    const double perfect = part.perfect;
    const double* marks = part.marks;
    for (std::size_t s = 1; s <= n; ++s) {
      const double mark = marks[s];
      const double percent = mark / perfect * 100;
      plain.plain[s] &= static_cast<unsigned char>(mark == mark);  // NaN: no plain mark
      plain.low[s] |= static_cast<unsigned char>(percent < 50);
      plain.sums[s] += percent * weight;
    }
  }
  plain.made = true;
  return plain;
}

}  // namespace

void ShiftParse(std::string& arg, ShiftVector& vector) {
  const std::size_t equals = arg.find('=');
  if (equals == std::string::npos) {
    arg = "error";
    return;
  }
  const std::string rules = arg.substr(equals + 1);
  std::size_t at = 0;
  do {
    const std::string from = CapitalRun(rules, at);
    if (at >= rules.size() || rules[at] != '>') {
      arg = "error";
      return;
    }
    ++at;
    const std::string to = CapitalRun(rules, at);
    if (at < rules.size()) {
      if (rules[at] != ',') {
        arg = "error";
        return;
      }
      ++at;
    }
    const int x = ColumnNumber(from);
    const int y = ColumnNumber(to);
    if (x == 0 || y == 0 || x >= y) {
      arg = "error";
      return;
    }
    vector[static_cast<std::size_t>(x)] = y;
  } while (at < rules.size());
}

void FinalExecute(Gradebook& book, Ui& ui, int column, const std::vector<int>& components,
                  int ftype) {
  if (column < 1 || column > kNumColumns) {
    throw std::out_of_range("FinalExecute: column");
  }
  const auto out = static_cast<std::size_t>(column);
  std::string suffix = OptionSuffix(book.ColHeaders[HeaderRow::Formula][out]);
  const int option = OptionCode(suffix);

  std::vector<Component> list;
  double W = 0;
  const double n = static_cast<double>(components.size());
  for (int c : components) {
    if (c < 1 || c > kNumColumns) {
      throw std::out_of_range("FinalExecute: component");
    }
    Component part;
    part.column = static_cast<std::size_t>(c);
    const std::string& weight = book.ColHeaders[HeaderRow::Weight][part.column];
    part.weight = weight == "weight" ? 1 / n : Val(weight);
    part.perfect = PerfectMark(book.ColHeaders[HeaderRow::Perfect][part.column]);
    W += part.weight;
    list.push_back(part);
  }

  if (ftype == FinalType::Final ? std::fabs(W - 1) > kWeightTolerance
                                : !(W > 0 && W <= 1 + kWeightTolerance)) {
    MessageBox(ui, ftype == FinalType::Final ? kFinalWeightsText : kTermWeightsText,
               MsgStyle::kInformation);
    EmptyColumn(book, column);
    return;
  }
  ShiftVector shift{};
  if (option == Option::ShiftWeights) {
    ShiftParse(suffix, shift);
    if (suffix == "error" || !RulesWithinList(shift, list)) {
      EmptyColumn(book, column);
      return;
    }
  }

  std::array<double, kNumColumns + 1> shifted{};
  ColumnSpan span;
  span.Add(out);
  for (Component& part : list) {
    part.marks = HeldMarks(book, part.column);
    if (part.marks == nullptr) {
      span.Add(part.column);
    }
  }
  // A walked row's grade: its sum over the weights, less those excused where they drop out.
  auto writeSum = [&](std::string& target, double sum, double excused, std::string_view fallback) {
    if (option != Option::DropExcused) {
      WriteGrade(target, ftype == FinalType::Final ? sum : sum / W);
    } else if (W - excused > 0) {
      WriteGrade(target, sum / (W - excused));
    } else {
      target = fallback;
    }
  };
  const AllPlainSums plain = SumAllPlain(book, list, option);
  for (int s = 1; s <= book.NumStudents; ++s) {
    if (plain.Covers(s)) {
      std::string& target = book.Grades[static_cast<std::size_t>(s)][out];
      // What the walk below gives a row without codes: no fallback but "NGR", nothing excused.
      if (option == Option::FailBelowHalf && plain.low[static_cast<std::size_t>(s)] != 0) {
        target = CodeNGZ;
      } else {
        writeSum(target, plain.sums[static_cast<std::size_t>(s)], 0, CodeNGR);
      }
      continue;
    }
    const auto& row = book.Grades[static_cast<std::size_t>(s)];
    PrefetchCells(book, s + kRowsAhead, span);
    if (option == Option::ShiftWeights) {
      shifted.fill(0);
      for (const Component& part : list) {
        shifted[part.column] = part.weight;
      }
    }
    // A plain mark is no code: only the other cells are read as text.
    double mark = 0;
    std::string fallback = CodeNGR;
    for (const Component& part : list) {
      if (!HeldMark(part.marks, static_cast<std::size_t>(s), mark) &&
          std::string_view(row[part.column]) == CodeEXCU) {
        fallback = CodeEXCU;
        break;
      }
    }

    double sum = 0;
    double excused = 0;
    std::string result;
    bool walked = true;
    for (const Component& part : list) {
      if (HeldMark(part.marks, static_cast<std::size_t>(s), mark)) {
        const double percent = mark / part.perfect * 100;
        if (option == Option::FailBelowHalf && percent < 50) {
          result = fallback == CodeEXCU ? CodeEXCU : CodeNGZ;
          walked = false;
          break;
        }
        sum += percent * (option == Option::ShiftWeights ? shifted[part.column] : part.weight);
        continue;
      }
      const std::string& cell = row[part.column];
      if (std::string_view(cell) == CodeEXCU) {
        const auto target = static_cast<std::size_t>(shift[part.column]);
        if (option == Option::ShiftWeights && target != 0) {
          shifted[target] += shifted[part.column];
          continue;
        }
        if (option == Option::DropExcused) {
          excused += part.weight;
          continue;
        }
        result = fallback;
        walked = false;
        break;
      }
      // A cell too large to read counts as a code other than "EXCU".
      double value = 0;
      if (NGRboolean(cell) || !CellNumber(cell, value)) {
        result = fallback;
        walked = false;
        break;
      }
      const double percent = value / part.perfect * 100;
      if (option == Option::FailBelowHalf && percent < 50) {
        result = fallback == CodeEXCU ? CodeEXCU : CodeNGZ;
        walked = false;
        break;
      }
      sum += percent * (option == Option::ShiftWeights ? shifted[part.column] : part.weight);
    }
    std::string& target = book.Grades[static_cast<std::size_t>(s)][out];
    if (walked) {
      writeSum(target, sum, excused, fallback);
    } else {
      target = result;
    }
  }
}

}  // namespace velmar
