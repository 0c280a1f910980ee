#pragma once

// The two texts that cross the main window's Tag when the formula builder is shown: the
// request a command writes and the answer the dialog leaves. Every sender builds its request
// here and every caller reads the answer here.

#include <string>
#include <string_view>

#include "velmar/calc/operations/formula_dispatch.h"

namespace velmar {

struct Gradebook;

// The formula builder's form number for the DialogRunner.
inline constexpr int kFormulaBuilder = 2;

inline constexpr const char* kFormulaCancel = "CANCEL";

struct FormulaDialogRequest {
  // A column choice ("Select" or "SSelect"): op is the whole text, nothing is preset.
  bool columnChoice = false;
  // The output column chosen when the dialog opens, 1..52; -1 for none.
  int presetPutCol = -1;
  // "Select", "SSelect", or the operation ("Final", "Equation", "IfThenElse", ...).
  std::string op;
  // The formula to edit; only "Equation" and "IfThenElse" carry one.
  std::string formula;

  // "Select" when several columns may be chosen, else "SSelect".
  static FormulaDialogRequest ColumnChoice(bool multiple);
  // op with the preset output column (0 or less, or beyond AZ, for none).
  static FormulaDialogRequest Operation(int presetPutCol, std::string op);
  // "Equation" or "IfThenElse" on the preset column: its current formula goes along unless it
  // is one of the named formula kinds (or the placeholder "formula").
  static FormulaDialogRequest Editing(const Gradebook& book, int presetPutCol, std::string op);

  // " 5|Final", "-1|Equation(A+B)/2", "SSelect". Throws TagFieldError for an op holding "|"
  // and for a formula after an op other than "Equation" and "IfThenElse".
  std::string Text() const;
  // What the dialog reads; a preset outside 1..52 is dropped.
  static FormulaDialogRequest Read(const std::string& tag);
};

// What a request's operation asks of the dialog, read once from its text.
enum class FormulaDialogUse {
  Formula,       // build a formula of the op's kind
  ColumnChoice,  // "Select" (several columns) or "SSelect" (one): a list of columns, no formula
  Correlation,   // "PMCorr": two columns, answered as a "Bump" formula would be
  TTest,         // "tTest": the same, for the t-test
};

struct FormulaDialogOp {
  FormulaDialogUse use = FormulaDialogUse::Formula;
  // The formula built: "TransSpecify" is Standardize, "Best" BestSum, "EAver" ExcusedAverage,
  // ...; Bump for the two analyses; NoFormula for a column choice and for a text the dialog
  // does not know (it lays out nothing for one, and OK answers nothing).
  FormulaKind kind = FormulaKind::NoFormula;
  bool multipleColumns = false;  // "Select"

  // Operation names are compared whole and case-sensitively.
  static FormulaDialogOp Read(std::string_view op);
};

struct FormulaDialogAnswer {
  int useCol = 0;  // the lowest chosen input column; 2 for equations and IF formulas
  int putCol = 0;  // the chosen output column; 52 for a column choice
  float mean = 0;  // Standardize and Normalize only
  float sd = 0;
  std::string formula;  // the text after the first "|"

  // The answer the dialog leaves on OK: the head (" 3p 5", "2p 6m65.0s10.0") without blanks,
  // "|" and the formula, whose blanks go too unless keepFormulaBlanks (IF formulas). Throws
  // TagFieldError for a head holding "|" (it carries the text of the mean and deviation boxes).
  static std::string Compose(const std::string& head, const std::string& formula,
                             bool keepFormulaBlanks);
  // False, leaving `answer` as it was, for "CANCEL" and for any text whose columns are not
  // 1..52 or whose mean or deviation is not a number.
  static bool Read(const std::string& tag, FormulaDialogAnswer& answer);
};

}  // namespace velmar
