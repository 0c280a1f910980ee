/*
 * Builds the request text that a command leaves for the formula builder, reads it back on the
 * dialog's side, and composes and reads the answer the dialog returns. A request is either a bare
 * column-choice name or "<col>|<op><formula>", and an answer is "<useCol>p<putCol>", optionally
 * followed by "m<mean>" and "s<sd>", then "|<formula>". Numbers pass through RoundedNumber and
 * SingleNumber, which turn conversion errors and non-finite values into empty results. Every
 * reader therefore reports a bad text instead of throwing. kNamedOps tells the dialog what each
 * operation name asks of it.
 */
#include "velmar/calc/formula_request/formula_dialog.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "common/conversions.h"
#include "common/tag_field.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/noblanks.h"

namespace velmar {
namespace {

// Formulas of these kinds are not handed to the equation and IF editors.
constexpr std::array<const char*, 11> kNamedFormulaPrefixes = {
    "Stan", "form", "Norm", "Best", "Fina", "Rank", "Perc", "Lett", "Roun", "Bump", "EAve"};

// Only these two operations may carry a formula; Text enforces this and Read splits on it.
constexpr std::array<std::string_view, 2> kOperationsWithFormula = {"Equation", "IfThenElse"};

struct NamedOp {
  std::string_view name;
  FormulaDialogOp op;
};
// Names are compared whole, so "Best" and "BestAve" never match each other.
constexpr NamedOp kNamedOps[] = {
    {"Select", {FormulaDialogUse::ColumnChoice, FormulaKind::NoFormula, true}},
    {"SSelect", {FormulaDialogUse::ColumnChoice, FormulaKind::NoFormula, false}},
    {"PMCorr", {FormulaDialogUse::Correlation, FormulaKind::Bump, false}},
    {"tTest", {FormulaDialogUse::TTest, FormulaKind::Bump, false}},
    {"TransSpecify", {FormulaDialogUse::Formula, FormulaKind::Standardize, false}},
    {"NormalizeSpecify", {FormulaDialogUse::Formula, FormulaKind::Normalize, false}},
    {"BestAve", {FormulaDialogUse::Formula, FormulaKind::BestAverage, false}},
    {"Best", {FormulaDialogUse::Formula, FormulaKind::BestSum, false}},
    {"Final", {FormulaDialogUse::Formula, FormulaKind::Final, false}},
    {"Term", {FormulaDialogUse::Formula, FormulaKind::Term, false}},
    {"EAver", {FormulaDialogUse::Formula, FormulaKind::ExcusedAverage, false}},
    {"Rank", {FormulaDialogUse::Formula, FormulaKind::Rank, false}},
    {"Percentile", {FormulaDialogUse::Formula, FormulaKind::Percentile, false}},
    {"Percentage", {FormulaDialogUse::Formula, FormulaKind::Percentage, false}},
    {"Letters", {FormulaDialogUse::Formula, FormulaKind::Letters, false}},
    {"Pass/Fail", {FormulaDialogUse::Formula, FormulaKind::PassFail, false}},
    {"Round", {FormulaDialogUse::Formula, FormulaKind::Round, false}},
    {"Bump", {FormulaDialogUse::Formula, FormulaKind::Bump, false}},
    {"IfThenElse", {FormulaDialogUse::Formula, FormulaKind::IfThenElse, false}},
    {"Equation", {FormulaDialogUse::Formula, FormulaKind::Equation, false}},
};

bool IsColumn(int column) {
  return column >= 1 && column <= kNumColumns;
}

// Val of the text rounded to an Integer; nothing when it cannot be one.
std::optional<int> RoundedNumber(std::string_view text) {
  try {
    const double value = Val(text);
    // Values beyond ±32767 are refused before CInt rounds them.
    if (!std::isfinite(value) || std::fabs(value) > 32767) {
      return std::nullopt;
    }
    return CInt(value);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

std::optional<float> SingleNumber(std::string_view text) {
  try {
    // The finite check is made after narrowing to float.
    const auto value = static_cast<float>(Val(text));
    if (!std::isfinite(value)) {
      return std::nullopt;
    }
    return value;
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace

FormulaDialogRequest FormulaDialogRequest::ColumnChoice(bool multiple) {
  FormulaDialogRequest request;
  request.columnChoice = true;
  request.op = multiple ? "Select" : "SSelect";
  return request;
}

FormulaDialogRequest FormulaDialogRequest::Operation(int presetPutCol, std::string op) {
  FormulaDialogRequest request;
  // A preset outside 1..52 is stored as -1.
  request.presetPutCol = IsColumn(presetPutCol) ? presetPutCol : -1;
  request.op = std::move(op);
  return request;
}

FormulaDialogRequest FormulaDialogRequest::Editing(const Gradebook& book, int presetPutCol,
                                                   std::string op) {
  FormulaDialogRequest request = Operation(presetPutCol, std::move(op));
  if (request.presetPutCol < 0) {
    return request;
  }
  const std::string& formula =
      book.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(request.presetPutCol)];
  // As in the equation request, named kinds are matched on their first four characters; for those,
  // no formula goes along.
  const std::string head = formula.substr(0, 4);
  for (const char* prefix : kNamedFormulaPrefixes) {
    if (head == prefix) {
      return request;
    }
  }
  request.formula = formula;
  return request;
}

// A column choice gives just "SSelect" or "Select". Preset 5 with "Equation" and "(A+B)/2" gives
// Str(5) + "|Equation(A+B)/2", and no preset gives "-1|Equation(A+B)/2".
std::string FormulaDialogRequest::Text() const {
  // The operation ends at the first "|" of the answer side; the formula is the rest of the
  // text, so it may hold one. Only the two editors take a formula after the operation.
  RequireNoneOf(op, "|", "The operation");
  if (columnChoice) {
    return op;
  }
  if (!formula.empty() && op != kOperationsWithFormula[0] && op != kOperationsWithFormula[1]) {
    throw TagFieldError("The operation " + op + " takes no formula");
  }
  const std::string col = IsColumn(presetPutCol) ? Str(presetPutCol) : std::string("-1");
  return col + "|" + op + formula;
}

// With no '|', the whole tag is a column choice. Otherwise "-1|Equation(A+B)/2" gives op
// "Equation", formula "(A+B)/2" and preset -1, because the op is split at the known formula-taking
// prefix.
FormulaDialogRequest FormulaDialogRequest::Read(const std::string& tag) {
  FormulaDialogRequest request;
  const std::size_t bar = tag.find('|');
  if (bar == std::string::npos) {
    request.columnChoice = true;
    request.op = tag;
    return request;
  }
  request.op = tag.substr(bar + 1);
  for (std::string_view withFormula : kOperationsWithFormula) {
    if (std::string_view(request.op).starts_with(withFormula)) {
      request.formula = request.op.substr(withFormula.size());
      request.op = std::string(withFormula);
      break;
    }
  }
  const std::optional<int> col = RoundedNumber(std::string_view(tag).substr(0, bar));
  // An unreadable or out-of-range column becomes -1 rather than failing the read.
  request.presetPutCol = col && IsColumn(*col) ? *col : -1;
  return request;
}

FormulaDialogOp FormulaDialogOp::Read(std::string_view op) {
  for (const NamedOp& named : kNamedOps) {
    if (op == named.name) {
      return named.op;
    }
  }
  // An unknown name gives the defaults: use Formula, kind NoFormula, one column.
  return {};
}

std::string FormulaDialogAnswer::Compose(const std::string& head, const std::string& formula,
                                         bool keepFormulaBlanks) {
  // The head ends at the first "|": one inside it would move part of it into the formula.
  RequireNoneOf(head, "|", "The mean or standard deviation");
  // Head " 3p 5" with formula "A + B" and keepFormulaBlanks false gives "3p5|A+B".
  return Noblanks(head) + "|" + (keepFormulaBlanks ? formula : Noblanks(formula));
}

// For "2p6m65.0s10.0|...", useCol is 2 from the head's start and putCol 6 from after the first
// 'p'. The mean is read after the first 'm' and the sd after the first 's', all within the head
// only.
bool FormulaDialogAnswer::Read(const std::string& tag, FormulaDialogAnswer& answer) {
  if (tag == kFormulaCancel) {
    return false;
  }
  const std::size_t bar = tag.find('|');
  if (bar == std::string::npos) {
    return false;
  }
  const std::string_view head = std::string_view(tag).substr(0, bar);
  const std::size_t p = head.find('p');
  if (p == std::string_view::npos) {
    return false;
  }
  const std::optional<int> useCol = RoundedNumber(head);
  const std::optional<int> putCol = RoundedNumber(head.substr(p + 1));
  if (!useCol || !putCol || !IsColumn(*useCol) || !IsColumn(*putCol)) {
    return false;
  }
  // The mean and deviation are read only where the head carries them.
  std::optional<float> mean = 0.0F;
  std::optional<float> sd = 0.0F;
  if (const std::size_t m = head.find('m'); m != std::string_view::npos) {
    mean = SingleNumber(head.substr(m + 1));
  }
  if (const std::size_t s = head.find('s'); s != std::string_view::npos) {
    sd = SingleNumber(head.substr(s + 1));
  }
  if (!mean || !sd) {
    return false;
  }
  // Fields are written only after every check has passed.
  answer.useCol = *useCol;
  answer.putCol = *putCol;
  answer.mean = *mean;
  answer.sd = *sd;
  answer.formula = tag.substr(bar + 1);
  return true;
}

}  // namespace velmar
