// Formula > "Produce a Column of Letter Grades", "Produce a Column of Pass Fail
// Grades", "Round a Column of Grades eg. 48.5 -> 49" and "Round and Bump 9's eg.
// 48.5 -> 50".

#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/operations/letter_calc.h"
#include "velmar/calc/operations/round_calc.h"
#include "velmar/model/gradebook.h"

namespace velmar {

// Index 2 produces pass/fail grades; any other index produces letters.
void Calculator::LetterGrade_Click(int index) {
  FormulaCommand([&] { LetterGrade(index); });
}

void Calculator::RoundMenu_Click() {
  FormulaCommand([&] { RoundBump("Round"); });
}

void Calculator::BumpMenu_Click() {
  FormulaCommand([&] { RoundBump("Bump"); });
}

void Calculator::LetterGrade(int index) {
  const bool passFail = index == 2;
  std::string tag =
      FormulaDialogRequest::Operation(window_.PresetPutCol(), passFail ? "Pass/Fail" : "Letters")
          .Text();
  FormulaDialogAnswer answer;
  if (!AskFormula(tag, answer)) {
    return;
  }
  // EraseColumn runs before the header is written and before the new grades are computed.
  EraseColumn(book_, window_, PutCol);
  book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(PutCol)] = answer.formula;

  BusyCursor busy(ui_);
  int method = LetterMethod::kScale1;
  // The scale follows the formula text. ",50)" is looked for before ",60)", so a formula
  // containing both gets kScale2, and one with neither gets kScale1.
  if (passFail) {
    method = LetterMethod::kPassFail;
  } else if (answer.formula.find(",50)") != std::string::npos) {
    method = LetterMethod::kScale2;
  } else if (answer.formula.find(",60)") != std::string::npos) {
    method = LetterMethod::kScale3;
  }
  // This path shows no busy message pump and runs no Statistics before CommonSubExit.
  LetterCalc(book_, ui_, method, UseCol, PutCol);
  // Letter and pass/fail columns get no statistics.
  CommonSubExit(1);
}

void Calculator::RoundBump(const std::string& method) {
  std::string tag = FormulaDialogRequest::Operation(window_.PresetPutCol(), method).Text();
  FormulaDialogAnswer answer;
  if (!AskFormula(tag, answer)) {
    return;
  }
  book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(PutCol)] = answer.formula;
  // The shared BumpNines keeps the value this command set, the same way Calculate sets it for
  // Round and Bump columns.
  BumpNines = method == "Bump";

  BusyCursor busy(ui_);
  // Unlike LetterGrade, this path runs Statistics on the rounded column before CommonSubExit.
  RoundCalc(book_, BumpNines, UseCol, PutCol);
  Statistics(book_, PutCol, Switches);
  CommonSubExit(1);
}

}  // namespace velmar
