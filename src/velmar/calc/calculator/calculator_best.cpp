// Formula > "Best Sum eg. (3 of A,B,C,D)" and "Best Average eg. (3 of A,B,C,D)".

#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/operations/best_of.h"
#include "velmar/model/gradebook.h"

namespace velmar {

void Calculator::BestSum_Click() {
  FormulaCommand([&] { BestOf("Best"); });
}

void Calculator::BestAverage_Click() {
  FormulaCommand([&] { BestOf("BestAve"); });
}

void Calculator::BestOf(const std::string& op) {
  std::string tag = FormulaDialogRequest::Operation(window_.PresetPutCol(), op).Text();
  FormulaDialogAnswer answer;
  if (!AskFormula(tag, answer)) {
    return;
  }
  std::string formula = answer.formula;
  BestList list;
  // A refused formula has been reported, left "formula" in the header and is
  // now empty, which empties the column below.
  BestSumParse(book_, ui_, formula, list, PutCol);
  if (!formula.empty()) {
    book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(PutCol)] = formula;
  }

  BusyCursor busy(ui_);
  ui_.ProcessPendingEvents();
  if (op == "BestAve") {
    BestAverageExecute(book_, ui_, formula, PutCol, list);
  } else {
    BestSumExecute(book_, formula, PutCol, list);
  }
  Statistics(book_, PutCol, Switches);
  CommonSubExit(1);
}

}  // namespace velmar
