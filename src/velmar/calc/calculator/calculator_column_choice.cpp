// The formula builder's request and answer, the column choice through it, and the column lists
// of formulas.

#include <string>

#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"

namespace velmar {

// The tag goes in as the request and comes back holding the answer; a cancelled builder makes Read
// return false and changes nothing.
bool Calculator::RequestColumns(bool multiple) {
  std::string tag = FormulaDialogRequest::ColumnChoice(multiple).Text();
  window_.TurnOffText1and4();
  dialogs_.ShowForm(kFormulaBuilder, tag);
  FormulaDialogAnswer answer;
  if (!FormulaDialogAnswer::Read(tag, answer)) {
    return false;
  }
  ui_.ProcessPendingEvents();
  // Column 0 keeps FinalParse from resetting any header. A refused list has already been reported
  // and comes back empty.
  FinalParse(answer.formula, 0);
  if (answer.formula.empty()) {
    return false;
  }
  UseCol = answer.useCol;
  PutCol = answer.putCol;
  return true;
}

// Returns 0 when the choice was cancelled or the list was refused.
int Calculator::RequestOneColumn() {
  return RequestColumns(false) ? UseCol : 0;
}

std::vector<int> Calculator::RequestSeveralColumns() {
  return RequestColumns(true) ? SelectedCols.Columns() : std::vector<int>{};
}

bool Calculator::AskFormula(std::string& tag, FormulaDialogAnswer& answer) {
  window_.TurnOffText1and4();
  dialogs_.ShowForm(kFormulaBuilder, tag);
  if (!FormulaDialogAnswer::Read(tag, answer)) {
    return false;
  }
  UseCol = answer.useCol;
  PutCol = answer.putCol;
  // UseCol and PutCol follow the answer even when the user then declines to overwrite.
  return ColumnWarning(PutCol) == MsgAnswer::kYes;
}

void Calculator::FinalParse(std::string& arg, int column) {
  if (const std::optional<ColumnList> list = ParseColumnList(arg)) {
    SelectedCols = *list;
    return;
  }
  MessageBox(ui_, std::string(kFinalParseError) + "\r\n" + arg, MsgStyle::kInformation);
  // Only a real column gets its header reset; the grid is refreshed so the reset shows at once.
  if (column >= 1 && column <= kNumColumns) {
    book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(column)] = "formula";
  }
  arg.clear();
  window_.GridRefresh(1);
}

}  // namespace velmar
