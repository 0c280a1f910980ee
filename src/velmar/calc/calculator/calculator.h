#pragma once

// Calculate, the recalculation state and the shared frame of the formula
// commands. Form1 owns one Calculator and forwards its commands to it.

#include <functional>
#include <string>
#include <vector>

#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/calc/operations/class_rank.h"
#include "velmar/calc/operations/formula_dispatch.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/calc/sorting/tree_sort.h"
#include "velmar/calc/statistics/statistics.h"

namespace velmar {

struct FormulaDialogAnswer;
struct Gradebook;
class CalcWindow;
class DialogRunner;
class Ui;

class Calculator : public ColumnChoice {
 public:
  Calculator(Gradebook& book, CalcWindow& window, Ui& ui, DialogRunner& dialogs);
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // The Calculate button: every column left to right, then statistics.
  void Command1_Click();
  // The calculator picture beside the button.
  void Picture8_Click();
  // Formula > "Statistics for Flagged Students Only".
  void FlaggedStatistics_Click();
  // Formula > "Statistics using 40% substitute rule".
  void RegistrarStatistics_Click();
  // Formula > "Specific Equations eg. (A+B+C)/3".
  void EnterFormula_Click();
  // Formula > "Produce a Column of Letter Grades" (1), "Produce a Column of
  // Pass Fail Grades" (2).
  void LetterGrade_Click(int index);
  // Formula > "Round a Column of Grades eg. 48.5 -> 49".
  void RoundMenu_Click();
  // Formula > "Round and Bump 9's eg. 48.5 -> 50".
  void BumpMenu_Click();
  // Formula > "Best Sum eg. (3 of A,B,C,D)".
  void BestSum_Click();
  // Formula > "Best Average eg. (3 of A,B,C,D)".
  void BestAverage_Click();
  // Formula > "Specify Columns for Final Grade Calc" (1), "Specify Columns for Term Grade
  // Calc" (2).
  void FinalTerm_Click(int Index);
  // Formula > "Excused Averaging eg. (A+B+C)/(3,2,or 1)".
  void VaryingAverage_Click();
  // Formula > "Standardize to mean=x,sd=y", "Normalize to mean=x,sd=y", "Percentages for a
  // Grade Column", "Percentiles for a Grade Column", "Rankings for a Grade Column".
  void StandardizeMenu_Click();
  void NormalizeMenu_Click();
  void PercentageMenu_Click();
  void PercentileMenu_Click();
  void RankMenu_Click();
  // Formula > "IF-then-else eg. IF(A>50 then B else C)".
  void IfThenElse_Click();

  // True (after telling the user) while "** Calculate Recommended **" shows;
  // the caller then stops.
  bool CalcWarning();
  // 6 (Yes) without asking for a column not in use, else the button pressed.
  // A column outside 1..52 answers Cancel.
  int ColumnWarning(int column);
  // The common end of a formula command on PutCol. The caller holds the
  // hourglass (BusyCursor) and releases it right after.
  void CommonSubExit(int direction);

  // The column choice through the formula builder: "Select" (several columns) or "SSelect"
  // (one). True when columns were chosen: UseCol holds the lowest, PutCol 52 and
  // SelectedCols the chosen columns. False on Cancel, with all three unchanged.
  bool RequestColumns(bool multiple);
  // ColumnChoice: RequestColumns for one column (UseCol) or several (SelectedCols).
  int RequestOneColumn() override;
  std::vector<int> RequestSeveralColumns() override;
  int LastChosenColumn() const override { return UseCol; }

  // Fills SelectedCols from the column names between the first "(" and ")" of arg. A bad
  // name is reported, resets the Formula row of `column` (the column whose formula arg is;
  // 0 for a column choice), empties arg and leaves SelectedCols as it was.
  void FinalParse(std::string& arg, int column);

  // While Calculate or a formula command runs, every other command refuses.
  bool Running() const { return running_; }

  // Main-window state shared by the formula commands.
  int UseCol = 0;
  int PutCol = 0;
  ColumnList SelectedCols;
  bool BumpNines = false;
  StatisticsSwitches Switches;
  SortValuesArray SortValues = MakeSortValues();

 private:
  // The walk; false when a run-time failure stopped it (already reported).
  bool Calculate();
  void CalculateColumn(int column);
  // The formula of one column and its statistics.
  void RunColumn(const FormulaDispatch& dispatch, int column);
  void RunEquation(const FormulaDispatch& dispatch, int column);
  void RunBestOf(const FormulaDispatch& dispatch, int column);
  // Final, Term and EAver: the stored list, then the operation.
  void RunWeighted(const FormulaDispatch& dispatch, int column);
  // Rank, Percentile and Normalize re-sort the class as the Tools menu's numeric sort does.
  RankSort ClassSort();
  void ReportStopped(int column);
  void StatisticsRun(bool flaggedOnly);
  // Runs a formula command under the run guard; a run-time failure inside it
  // is reported for PutCol.
  void FormulaCommand(const std::function<void()>& body);
  // The start of a formula command: the builder opens on the request in tag, which then holds
  // its answer. True when it was answered and the user lets PutCol be written; UseCol and PutCol
  // follow the answer.
  bool AskFormula(std::string& tag, FormulaDialogAnswer& answer);
  void EnterFormula();
  void LetterGrade(int index);
  void RoundBump(const std::string& method);
  void BestOf(const std::string& op);
  // "Final", "Term" or "EAver".
  void WeightedAverage(const std::string& op);
  enum class Rescaling { Standardize, Normalize, Percentage, Percentile, Rank };
  void Rescale(Rescaling kind);
  void IfThenElse();

  Gradebook& book_;
  CalcWindow& window_;
  Ui& ui_;
  DialogRunner& dialogs_;
  bool running_ = false;
  StudentSorts sorts_;
  // Where a Calculate keeps each column's cells while its formula runs (KeptColumn).
  std::vector<std::string> keptCells_;
};

// Texts of the messages that Calculate and the formula commands show.
inline constexpr const char* kCalcWarningText =
    "Click the Calculate Button before Printing, Web Reports, E-mail, Registrar Reports or CSV "
    "Exports";
inline constexpr const char* kEquationSyntaxError = "Equation Syntax Error";
std::string ColumnWarningText(int column);
std::string BadEquationText(int column);
std::string DamagedFormulaText(int column);
std::string CalculationStoppedText(int column);

inline constexpr const char* kFinalParseError = "Invalid Syntax in Parse of Final or Term formula";

}  // namespace velmar
