// Formula > "IF-then-else eg. IF(A>50 then B else C)".

#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/operations/if_then_else.h"
#include "velmar/model/gradebook.h"

namespace velmar {

void Calculator::IfThenElse_Click() {
  FormulaCommand([&] { IfThenElse(); });
}

void Calculator::IfThenElse() {
  // The preset column's IF formula (or equation) opens for editing.
  std::string tag =
      FormulaDialogRequest::Editing(book_, window_.PresetPutCol(), "IfThenElse").Text();
  FormulaDialogAnswer answer;
  if (!AskFormula(tag, answer)) {
    return;
  }
  book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(PutCol)] = answer.formula;

  BusyCursor busy(ui_);
  ui_.ProcessPendingEvents();
  DoIfThenElse(book_, ui_, PutCol, answer.formula);
  Statistics(book_, PutCol, Switches);
  CommonSubExit(1);
}

}  // namespace velmar
