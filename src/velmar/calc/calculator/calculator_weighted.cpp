// Formula > "Specify Columns for Final Grade Calc", "Specify Columns for Term Grade Calc" and
// "Excused Averaging eg. (A+B+C)/(3,2,or 1)".

#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/operations/excused_average.h"
#include "velmar/calc/operations/final_average.h"
#include "velmar/model/gradebook.h"

namespace velmar {

// Any Index other than Final or Term is ignored, and no dialog is shown for it.
void Calculator::FinalTerm_Click(int Index) {
  if (Index != FinalType::Final && Index != FinalType::Term) {
    return;
  }
  FormulaCommand([&] { WeightedAverage(Index == FinalType::Final ? "Final" : "Term"); });
}

void Calculator::VaryingAverage_Click() {
  FormulaCommand([&] { WeightedAverage("EAver"); });
}

// op is "Final", "Term" or "EAver": it names the dialog operation and picks the routine that fills
// PutCol.
void Calculator::WeightedAverage(const std::string& op) {
  std::string tag = FormulaDialogRequest::Operation(window_.PresetPutCol(), op).Text();
  FormulaDialogAnswer answer;
  if (!AskFormula(tag, answer)) {
    return;
  }
  // FinalParse may empty the tag; the command then stops before the formula header or any cell is
  // written.
  FinalParse(tag, PutCol);
  if (tag.empty()) {
    return;
  }
  book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(PutCol)] = answer.formula;

  BusyCursor busy(ui_);
  ui_.ProcessPendingEvents();
  if (op == "EAver") {
    // Both routines get the selected columns in list order.
    ExcusedAverageExecute(book_, ui_, PutCol, SelectedCols.Columns());
  } else {
    FinalExecute(book_, ui_, PutCol, SelectedCols.Columns(),
                 op == "Final" ? FinalType::Final : FinalType::Term);
  }
  Statistics(book_, PutCol, Switches);
  CommonSubExit(1);
}

}  // namespace velmar
