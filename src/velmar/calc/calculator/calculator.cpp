/*
 * Runs Calculate, the left-to-right walk of columns 1 to kNumColumns that re-runs each column's
 * stored formula, and the shared frame that the formula commands run in. DispatchFormula turns
 * each column's Formula header cell into a kind, and RunColumn sends that kind to the matching
 * operation, then to Statistics where the formula asks for it. The running_ flag, taken through
 * RunGuard, keeps Calculate, the statistics runs and the formula commands from nesting, even when
 * ProcessPendingEvents delivers another click. A std::exception that escapes a column restores
 * that column through KeptColumn, ends the walk, and is reported once with the column where it
 * stopped.
 */
#include "velmar/calc/calculator/calculator.h"

#include <exception>

#include "common/conversions.h"
#include "common/scope_exit.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/run_guard.h"
#include "velmar/calc/marks/kept_column.h"
#include "velmar/calc/marks/mark_cache.h"
#include "velmar/calc/operations/best_of.h"
#include "velmar/calc/operations/equation.h"
#include "velmar/calc/operations/excused_average.h"
#include "velmar/calc/operations/final_average.h"
#include "velmar/calc/operations/forward_references.h"
#include "velmar/calc/operations/if_then_else.h"
#include "velmar/calc/operations/letter_calc.h"
#include "velmar/calc/operations/normalize.h"
#include "velmar/calc/operations/percentage.h"
#include "velmar/calc/operations/round_calc.h"
#include "velmar/calc/operations/standardize.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"

namespace velmar {

std::string ColumnWarningText(int column) {
  return NumberToLetter(column) + " Column is Non-empty.. Overwrite";
}
std::string BadEquationText(int column) {
  return "Fatal Error.. Equation Syntax Error in Column " + NumberToLetter(column);
}
std::string DamagedFormulaText(int column) {
  return "Fatal Error.. Damaged Formula in Column " + NumberToLetter(column);
}
// A column outside the range gives the text without a column. This covers the 0 that Calculate
// still holds when a failure comes before the first column, and a PutCol of 0.
std::string CalculationStoppedText(int column) {
  if (column < 1 || column > kNumColumns) {
    return "Fatal Error.. Calculation stopped";
  }
  return "Fatal Error.. Calculation stopped in Column " + NumberToLetter(column);
}

// sorts_ takes the SortValues member, which is declared before sorts_ and so already exists when
// sorts_ is built.
Calculator::Calculator(Gradebook& book, CalcWindow& window, Ui& ui, DialogRunner& dialogs)
    : book_(book),
      window_(window),
      ui_(ui),
      dialogs_(dialogs),
      sorts_(book, window, window, SortValues) {}

// A new RankSort is built on each call, over the same sorts_, ui_ and window_.
RankSort Calculator::ClassSort() {
  return RankSort{sorts_, ui_, window_};
}

void Calculator::Command1_Click() {
  // A click that arrives during a run, for instance through ProcessPendingEvents inside Calculate,
  // finds the guard taken and is dropped.
  RunGuard run(running_);
  if (!run.Acquired()) {
    return;
  }
  Calculate();
}

void Calculator::Picture8_Click() {
  // Checked here as well as in Command1_Click, so that a click during a run does not move focus to
  // the button.
  if (running_) {
    return;
  }
  window_.FocusCalculate();
  Command1_Click();
}

void Calculator::FlaggedStatistics_Click() {
  StatisticsRun(true);
}

void Calculator::RegistrarStatistics_Click() {
  StatisticsRun(false);
}

void Calculator::StatisticsRun(bool flaggedOnly) {
  RunGuard run(running_);
  if (!run.Acquired()) {
    return;
  }
  // mode refers to whichever switch this run uses; Statistics reads Switches during the walk.
  bool& mode = flaggedOnly ? Switches.FlaggedOnlyStats : Switches.Substitute40Stats;
  mode = true;
  bool completed = false;
  try {
    completed = Calculate();
  } catch (...) {
    mode = false;
    throw;
  }
  mode = false;
  // completed is false when Calculate reported a stop; the Done flag that Calculate cleared then
  // stays false.
  if (completed) {
    (flaggedOnly ? book_.FlaggedOnlyStatsDone : book_.Substitute40StatsDone) = true;
  }
  // The statistics now describe only part of the class, or raised marks.
  SetModifyCalcFlags(book_, 3, 1);
}

bool Calculator::Calculate() {
  // An open editor's text is stored first, so what was typed takes part in the run.
  window_.TurnOffText1and4();
  SetModifyCalcFlags(book_, 1, 2);
  // Both Done flags are cleared on every run; only a statistics run that completes sets one again.
  book_.FlaggedOnlyStatsDone = false;
  book_.Substitute40StatsDone = false;

  bool failed = false;
  int column = 0;
  {
    MarkCache marks(book_);
    ActiveMarksScope heldMarks(marks);
    // Command1 stays disabled while the run lasts, whatever ends it.
    window_.SetCalculateEnabled(false);
    ScopeExit enable([this] { window_.SetCalculateEnabled(true); });
    BusyCursor busy(ui_);
    try {
      // Lets the hourglass and the disabled button show before the walk starts.
      ui_.ProcessPendingEvents();
      for (column = 1; column <= kNumColumns; ++column) {
        CalculateColumn(column);
      }
    } catch (const std::exception&) {
      failed = true;
    }
  }
  // Emptied after the run, so the next run starts with nothing kept.
  keptCells_ = {};
  window_.GridRefresh(1);
  if (failed) {
    ReportStopped(column);
    return false;
  }
  return true;
}

void Calculator::ReportStopped(int column) {
  // Columns from here on may be stale.
  SetModifyCalcFlags(book_, 1, 1);
  MessageBox(ui_, CalculationStoppedText(column), MsgStyle::kInformation);
}

void Calculator::CalculateColumn(int column) {
  const auto c = static_cast<std::size_t>(column);
  // The formula cell decides both the operation and whether KeptColumn keeps this column.
  const FormulaDispatch dispatch = DispatchFormula(book_.ColHeaders[HeaderRow::Formula][c]);
  // A failure that stops the run leaves this column as it was, never half written.
  KeptColumn kept(book_, column, dispatch.kind != FormulaKind::NoFormula, keptCells_);
  try {
    RunColumn(dispatch, column);
  } catch (...) {
    // Restore puts the kept cells back, and the rethrow lets Calculate end the walk at this
    // column.
    kept.Restore();
    throw;
  }
}

void Calculator::RunColumn(const FormulaDispatch& dispatch, int column) {
  const auto c = static_cast<std::size_t>(column);
  // An active MarkCache is told which column is being written, and is set back to 0 once the
  // operation ends.
  if (MarkCache* marks = ActiveMarks(book_)) {
    marks->Calculating(c);
  }
  // A damaged formula is reported, and the walk goes on to the next column with no statistics for
  // this one.
  if (dispatch.damaged) {
    MessageBox(ui_, DamagedFormulaText(column), MsgStyle::kInformation);
    return;
  }
  switch (dispatch.kind) {
    case FormulaKind::NoFormula:
      break;
    case FormulaKind::Equation: {
      const PostfixList polish = PolishNotation(dispatch.text);
      // An equation refused at either step is reported and leaves ColInUse untouched, and the walk
      // goes on.
      if (PostfixRejected(polish) || !DoFormula(book_, column, QuickForm(polish))) {
        MessageBox(ui_, BadEquationText(column), MsgStyle::kInformation);
        return;
      }
      book_.ColInUse[c] = kColumnInUse;
      break;
    }
    case FormulaKind::BestAverage:
    case FormulaKind::BestSum:
      RunBestOf(dispatch, column);
      break;
    case FormulaKind::Final:
    case FormulaKind::Term:
    case FormulaKind::ExcusedAverage:
      RunWeighted(dispatch, column);
      break;
    case FormulaKind::Standardize:
      Standardize(book_, static_cast<float>(dispatch.mean), static_cast<float>(dispatch.sd),
                  dispatch.source, column);
      break;
    case FormulaKind::Normalize:
      UseCol = dispatch.source;
      Normalize(book_, ClassSort(), static_cast<float>(dispatch.mean),
                static_cast<float>(dispatch.sd), dispatch.source, column);
      break;
    case FormulaKind::Rank:
      UseCol = dispatch.source;
      Rank(book_, ClassSort(), dispatch.source, column);
      break;
    case FormulaKind::Percentile:
      UseCol = dispatch.source;
      Percentile(book_, ClassSort(), dispatch.source, column);
      break;
    case FormulaKind::Percentage:
      PercentageCalc(book_, dispatch.source, column);
      break;
    case FormulaKind::Letters:
    case FormulaKind::PassFail:
      LetterCalc(book_, ui_, dispatch.letterMethod, dispatch.source, column);
      break;
    case FormulaKind::Round:
    case FormulaKind::Bump:
      // The shared BumpNines follows whichever Round or Bump column was computed last.
      BumpNines = dispatch.kind == FormulaKind::Bump;
      RoundCalc(book_, BumpNines, dispatch.source, column);
      break;
    case FormulaKind::IfThenElse:
      DoIfThenElse(book_, ui_, column, dispatch.text);
      break;
  }
  if (MarkCache* marks = ActiveMarks(book_)) {
    marks->Calculating(0);  // the column is final for this run
  }
  // Statistics follow only formulas that ask for them, and only when the column ended up in use.
  if (dispatch.statisticsAfter && book_.ColInUse[c] == kColumnInUse) {
    Statistics(book_, column, Switches);
  }
}

void Calculator::RunBestOf(const FormulaDispatch& dispatch, int column) {
  // The formula is copied because BestSumParse may empty it when it refuses the formula; the
  // execute step then gets the empty text.
  std::string formula = dispatch.text;
  BestList list;
  BestSumParse(book_, ui_, formula, list, column);
  if (dispatch.kind == FormulaKind::BestAverage) {
    BestAverageExecute(book_, ui_, formula, column, list);
  } else {
    BestSumExecute(book_, formula, column, list);
  }
}

void Calculator::RunWeighted(const FormulaDispatch& dispatch, int column) {
  std::string formula = dispatch.text;
  // Fills SelectedCols from the formula's column list, so a Calculate also changes the shared
  // selection.
  FinalParse(formula, column);
  if (formula.empty()) {
    // The refused list has reset this column's formula; its old results go with it.
    for (int s = 1; s <= book_.NumStudents; ++s) {
      book_.Grades[static_cast<std::size_t>(s)][static_cast<std::size_t>(column)].clear();
    }
    return;
  }
  // The column list is copied out of SelectedCols before the operation runs.
  const std::vector<int> components = SelectedCols.Columns();
  switch (dispatch.kind) {
    case FormulaKind::Final:
      FinalExecute(book_, ui_, column, components, FinalType::Final);
      break;
    case FormulaKind::Term:
      FinalExecute(book_, ui_, column, components, FinalType::Term);
      break;
    default:
      ExcusedAverageExecute(book_, ui_, column, components);
      break;
  }
}

void Calculator::FormulaCommand(const std::function<void()>& body) {
  RunGuard run(running_);
  if (!run.Acquired()) {
    return;
  }
  try {
    body();
  } catch (const std::exception&) {
    // PutCol is whatever the last AskFormula set, or 0, which CalculationStoppedText turns into
    // the message without a column.
    ReportStopped(PutCol);
  }
}

bool Calculator::CalcWarning() {
  if (!book_.Settings.CalculateRecommended) {
    return false;
  }
  MessageBox(ui_, kCalcWarningText, MsgStyle::kInformation);
  return true;
}

// A column outside the range answers Cancel and one not in use answers Yes without asking;
// AskFormula lets the column be written only on Yes.
int Calculator::ColumnWarning(int column) {
  if (column < 1 || column > kNumColumns) {
    return MsgAnswer::kCancel;
  }
  if (book_.ColInUse[static_cast<std::size_t>(column)] != kColumnInUse) {
    return MsgAnswer::kYes;
  }
  return MessageBox(ui_, ColumnWarningText(column), MsgStyle::kYesNoCancel + MsgStyle::kQuestion);
}

void Calculator::CommonSubExit(int direction) {
  book_.Modified = true;
  if (PutCol >= 1 && PutCol <= kNumColumns) {
    book_.ColInUse[static_cast<std::size_t>(PutCol)] = kColumnInUse;
    // When CheckForwardReferences finds PutCol's letter from column PutCol+1 onward, the
    // calculation flags are set the same way ReportStopped sets them.
    if (CheckForwardReferences(book_, PutCol + 1, NumberToLetter(PutCol))) {
      SetModifyCalcFlags(book_, 1, 1);
    }
  }
  // The grid is refreshed in the given direction even when PutCol is out of range.
  window_.GridRefresh(direction);
}

}  // namespace velmar
