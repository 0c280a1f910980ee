// Formula > "Standardize to mean=x,sd=y", "Normalize to mean=x,sd=y", "Percentages for a Grade
// Column", "Percentiles for a Grade Column" and "Rankings for a Grade Column".

#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/operations/class_rank.h"
#include "velmar/calc/operations/normalize.h"
#include "velmar/calc/operations/percentage.h"
#include "velmar/calc/operations/standardize.h"
#include "velmar/model/gradebook.h"

namespace velmar {

// Each menu command hands FormulaCommand a lambda that runs Rescale with one Rescaling kind.
void Calculator::StandardizeMenu_Click() {
  FormulaCommand([&] { Rescale(Rescaling::Standardize); });
}

void Calculator::NormalizeMenu_Click() {
  FormulaCommand([&] { Rescale(Rescaling::Normalize); });
}

void Calculator::PercentageMenu_Click() {
  FormulaCommand([&] { Rescale(Rescaling::Percentage); });
}

void Calculator::PercentileMenu_Click() {
  FormulaCommand([&] { Rescale(Rescaling::Percentile); });
}

void Calculator::RankMenu_Click() {
  FormulaCommand([&] { Rescale(Rescaling::Rank); });
}

void Calculator::Rescale(Rescaling kind) {
  // The table is indexed by the enum's value, so its order has to follow the order of Rescaling:
  // Standardize, Normalize, Percentage, Percentile, Rank.
  static constexpr const char* kOperations[] = {"TransSpecify", "NormalizeSpecify", "Percentage",
                                                "Percentile", "Rank"};
  // Operation turns a preset outside 1..52 into -1, so the request reads like " 5|TransSpecify" or
  // "-1|Rank".
  std::string tag =
      FormulaDialogRequest::Operation(window_.PresetPutCol(), kOperations[static_cast<int>(kind)])
          .Text();
  FormulaDialogAnswer answer;
  // When AskFormula reports false, nothing in the book has been touched yet.
  if (!AskFormula(tag, answer)) {
    return;
  }
  // The derived columns start with default headers; rescaled ones keep theirs.
  const bool fresh = kind != Rescaling::Standardize && kind != Rescaling::Normalize;
  if (fresh) {
    EraseColumn(book_, window_, PutCol);
  }
  // PutCol is the output column as it stands after the dialog, and the chosen formula text becomes
  // its formula header.
  book_.ColHeaders[HeaderRow::Formula][static_cast<std::size_t>(PutCol)] = answer.formula;

  BusyCursor busy(ui_);
  switch (kind) {
    case Rescaling::Standardize:
      // Only the standardize and normalize paths let pending UI events run before the computation.
      ui_.ProcessPendingEvents();
      // The source column's statistics are refreshed before Standardize reads UseCol.
      Statistics(book_, UseCol, Switches);
      Standardize(book_, answer.mean, answer.sd, UseCol, PutCol);
      break;
    case Rescaling::Normalize:
      ui_.ProcessPendingEvents();
      // Normalize, Percentile and Rank all take the class order from ClassSort().
      Normalize(book_, ClassSort(), answer.mean, answer.sd, UseCol, PutCol);
      break;
    case Rescaling::Percentage:
      PercentageCalc(book_, UseCol, PutCol);
      break;
    case Rescaling::Percentile:
      Percentile(book_, ClassSort(), UseCol, PutCol);
      break;
    case Rescaling::Rank:
      Rank(book_, ClassSort(), UseCol, PutCol);
      break;
  }
  // Percentile and rank columns get no statistics.
  if (kind == Rescaling::Percentile || kind == Rescaling::Rank) {
    // This path skips the output column's statistics and ends with 2 instead of 1.
    CommonSubExit(2);
    return;
  }
  Statistics(book_, PutCol, Switches);
  CommonSubExit(1);
}

}  // namespace velmar
