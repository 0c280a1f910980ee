// Formula > "Specific Equations eg. (A+B+C)/3".

#include <array>
#include <cmath>
#include <exception>

#include "common/conversions.h"
#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/calc/calc_window.h"
#include "velmar/calc/calculator.h"
#include "velmar/calc/equation.h"
#include "velmar/calc/run_guard.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

// The formula builder's form number passed to ShowForm.
constexpr int kFormulaBuilder = 2;

// Formulas of these kinds are not offered to the equation editor.
constexpr std::array<const char*, 11> kNamedFormulaPrefixes = {
    "Stan", "form", "Norm", "Best", "Fina", "Rank", "Perc", "Lett", "Roun", "Bump", "EAve"};

// Val of the text rounded to an Integer; 0 when it cannot be one.
int RoundedNumber(std::string_view text) {
  try {
    const double value = Val(text);
    if (!std::isfinite(value) || std::fabs(value) > 32767) {
      return 0;
    }
    return CInt(value);
  } catch (const ConversionError&) {
    return 0;
  }
}

}  // namespace

// The request is "<col>|Equation" plus the column's formula, e.g. " 5|Equation(A+B)/2"; a preset
// outside 1..kNumColumns gives "-1|Equation" with no formula.
std::string EquationRequest(const Gradebook& book, int presetPutCol) {
  if (presetPutCol <= 0 || presetPutCol > kNumColumns) {
    return "-1|Equation";
  }
  std::string request = Str(presetPutCol) + "|Equation";
  const std::string& formula =
      book.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(presetPutCol)];
  // Named kinds are matched on the first four characters, so "Final(A,B)" is not offered. A
  // formula shorter than four characters matches no prefix and is sent whole.
  const std::string head = formula.substr(0, 4);
  for (const char* prefix : kNamedFormulaPrefixes) {
    if (head == prefix) {
      return request;
    }
  }
  return request + formula;
}

// The answer reads "<useCol>p<putCol>|<formula>". useCol is read from the start of the tag, putCol
// from just after the first 'p', and the formula is everything after the first '|'.
bool ReadFormulaAnswer(const std::string& tag, FormulaAnswer& answer) {
  if (tag == "CANCEL") {
    return false;
  }
  const std::size_t p = tag.find('p');
  const std::size_t bar = tag.find('|');
  if (p == std::string::npos || bar == std::string::npos) {
    return false;
  }
  const int putCol = RoundedNumber(std::string_view(tag).substr(p + 1));
  // An unreadable putCol comes back as 0 and is refused here like any column outside
  // 1..kNumColumns.
  if (putCol < 1 || putCol > kNumColumns) {
    return false;
  }
  answer.useCol = RoundedNumber(tag);
  answer.putCol = putCol;
  answer.formula = tag.substr(bar + 1);
  return true;
}

void Calculator::EnterFormula_Click() {
  // While another command runs, this one returns without doing anything. An exception from
  // EnterFormula is reported through ReportStopped for PutCol instead of leaving the handler.
  RunGuard run(running_);
  if (!run.Acquired()) {
    return;
  }
  try {
    EnterFormula();
  } catch (const std::exception&) {
    ReportStopped(PutCol);
  }
}

void Calculator::EnterFormula() {
  std::string tag = EquationRequest(book_, window_.PresetPutCol());
  window_.TurnOffText1and4();

  FormulaAnswer answer;
  PostfixList polish;
  // The builder is shown again until the formula parses or the user cancels.
  while (true) {
    dialogs_.ShowForm(kFormulaBuilder, tag);
    if (!ReadFormulaAnswer(tag, answer)) {
      return;
    }
    UseCol = answer.useCol;
    PutCol = answer.putCol;
    polish = PolishNotation(answer.formula);
    if (!PostfixRejected(polish)) {
      break;
    }
    MessageBox(ui_, kEquationSyntaxError, MsgStyle::kInformation);
    // The request is rebuilt from the answer, so the editor reopens on the rejected formula.
    tag = Str(PutCol) + "|Equation" + answer.formula;
  }

  // The formula header is written only after the user answers yes to the warning.
  if (ColumnWarning(PutCol) != MsgAnswer::kYes) {
    return;
  }
  book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(PutCol)] = answer.formula;
  BusyCursor busy(ui_);
  ui_.ProcessPendingEvents();
  DoFormula(book_, PutCol, QuickForm(polish));
  Statistics(book_, PutCol, Switches);
  CommonSubExit(1);
}

}  // namespace velmar
