// Formula > "Specific Equations eg. (A+B+C)/3".

#include <exception>

#include "common/conversions.h"
#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/calculator/run_guard.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/operations/equation.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"

namespace velmar {

// A failure inside the command is reported for PutCol, the same way FormulaCommand reports for the
// other commands.
void Calculator::EnterFormula_Click() {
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
  std::string tag = FormulaDialogRequest::Editing(book_, window_.PresetPutCol(), "Equation").Text();
  window_.TurnOffText1and4();

  FormulaDialogAnswer answer;
  PostfixList polish;
  // The builder reopens on the rejected text until the equation parses or the user cancels.
  while (true) {
    dialogs_.ShowForm(kFormulaBuilder, tag);
    if (!FormulaDialogAnswer::Read(tag, answer)) {
      return;
    }
    UseCol = answer.useCol;
    PutCol = answer.putCol;
    polish = PolishNotation(answer.formula);
    if (!PostfixRejected(polish)) {
      break;
    }
    MessageBox(ui_, kEquationSyntaxError, MsgStyle::kInformation);
    // The retry is a new Operation request on the chosen column that carries the rejected formula,
    // not a re-read of the stored one.
    FormulaDialogRequest retry = FormulaDialogRequest::Operation(PutCol, "Equation");
    retry.formula = answer.formula;
    tag = retry.Text();
  }

  // The overwrite question comes only after the equation parses.
  if (ColumnWarning(PutCol) != MsgAnswer::kYes) {
    return;
  }
  // The formula is stored in the header before it is computed, so a later Calculate runs it again.
  book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(PutCol)] = answer.formula;
  BusyCursor busy(ui_);
  ui_.ProcessPendingEvents();
  DoFormula(book_, PutCol, QuickForm(polish));
  Statistics(book_, PutCol, Switches);
  CommonSubExit(1);
}

}  // namespace velmar
