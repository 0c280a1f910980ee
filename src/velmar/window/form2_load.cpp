// Form_Load: the request read, the layout made for its operation.

#include <optional>

#include "velmar/calc/formula_dialog.h"
#include "velmar/calc/if_then_else_parse.h"
#include "velmar/window/form2.h"

namespace velmar {
namespace {

// The formula box at load of the operations that need no more than it.
struct Starter {
  const char* op;
  const char* formula;
};
// "?" stands for the column until the first Label8 click, which rebuilds these formulas with the
// column's letters.
constexpr Starter kSingleColumnStarters[] = {
    {"Rank", "Rank(?)"},
    {"Round", "Round(?)"},
    {"Bump", "Bump(?)"},
    {"Percentage", "Pera(?)"},
    {"Percentile", "Perc(?)"},
    {"Letters", "Letters(?)"},
    {"Pass/Fail", "Pass/Fail(?,PASS=50%,HONOURS=NotUsed)"},
};

}  // namespace

// DialogLoading stays true from the start of load until the layout is finished.
void Form2::Form_Load() {
  DialogLoading = true;
  // Each of the five IF boxes is placed over its list and shows the list's first row. list.front()
  // needs that list to be non-empty.
  for (int k = 0; k < 5; ++k) {
    Control& list = Ctl("List2", k);
    Control& box = Ctl("Text1", k);
    box.top = list.top;
    box.text = list.list.front();
    list.listIndex = 0;
    LockIfBox(k);
  }
  // The choices are cleared before the preset output column is applied.
  InputChosen.fill(0);
  OutputChosen.fill(0);
  LastInputIndex = 0;
  LastOutputIndex = 0;

  // The request is read from tag, then tag is set to the cancel answer, so an unload that never
  // reaches OK answers cancel.
  const FormulaDialogRequest request = FormulaDialogRequest::Read(tag);
  FormulaOp = request.op;
  // presetPutCol counts from 1, so 3 chooses output label index 2, which is column C.
  if (request.presetPutCol >= 1) {
    Label9_Click(request.presetPutCol - 1);
  }
  tag = kFormulaCancel;
  // Single input is the default; LayOut turns MultiInput on for Best, BestAve, Final, Term, EAver
  // and Select.
  MultiInput = false;
  LayOut(request.formula);
  DialogLoading = false;
}

void Form2::HideMeanAndDeviation() {
  for (const char* name : {"Label5", "Label6", "Text3", "Text4"}) {
    Ctl(name).visible = false;
  }
}

void Form2::LayOut(const std::string& passedFormula) {
  Control& formula = FormulaBox();
  if (FormulaOp == "Best" || FormulaOp == "BestAve") {
    BestName = FormulaOp;
    MultiInput = true;
    Ctl("Label5").caption = BestName;
    if (FormulaOp == "BestAve") {
      // BestAve's longer caption widens Label5 by 250, and Text3 moves right by the same amount.
      Ctl("Label5").width += 250;
      Ctl("Text3").left += 250;
    }
    Ctl("Text3").text = "1";
    Ctl("Label6").visible = false;
    Ctl("Text4").visible = false;
    // Matches the count of 1 in Text3 with no columns chosen yet.
    formula.text = BestName + "(1,)";
  } else if (FormulaOp == "Final" || FormulaOp == "Term") {
    Ctl("Frame3").visible = true;
    MultiInput = true;
    // Label7 and the formula box move down 150 to make room for Frame3.
    Ctl("Label7").top += 150;
    formula.top += 150;
    HideMeanAndDeviation();
    formula.text = FormulaOp + "()";
  } else if (FormulaOp == "EAver") {
    MultiInput = true;
    HideMeanAndDeviation();
    formula.text = "EAver()";
  } else if (FormulaOp == "Select" || FormulaOp == "SSelect") {
    // Select allows several columns and SSelect one; both then run as "Select".
    LayOutColumnChoice(FormulaOp == "Select");
  } else if (FormulaOp == "TransSpecify" || FormulaOp == "NormalizeSpecify") {
    Ctl("Label5").caption = "Mean";
    Ctl("Text3").text = "65.0";
    Ctl("Text4").text = "10.0";
    // The starting formula matches the defaults just put in Text3 and Text4.
    formula.text =
        FormulaOp == "TransSpecify" ? "Stan(?,u=65.0,sd=10.0)" : "Norm(?,u=65.0,sd=10.0)";
  } else if (FormulaOp == "Equation") {
    for (Control* label : Array("Label8")) {
      label->visible = false;
    }
    Ctl("Label3").caption = "Enter a Formula below, eg. (A+B+C+D)/4";
    HideMeanAndDeviation();
    formula.text = passedFormula;
    // The column labels are hidden and the formula box is unlocked, so the user types the
    // equation, starting from the passed text.
    formula.locked = false;
  } else if (FormulaOp == "IfThenElse") {
    LayOutIfThenElse(passedFormula);
  } else if (FormulaOp == "PMCorr" || FormulaOp == "tTest") {
    Ctl("Label3").caption = FormulaOp == "PMCorr"
                                ? "Select Two Columns for Pearson Correlation Coefficient"
                                : "Select Two Columns for t-Test on Correlated Means";
    // Renamed to "Bump", so Label8_Click writes "Bump(X)"; MultiInput stays false, so each click
    // keeps a single input column.
    FormulaOp = "Bump";
    for (const char* name : {"Label4", "Label5", "Label6", "Label7", "Text3", "Text4", "Text5"}) {
      Ctl(name).visible = false;
    }
  } else {
    // An operation found nowhere, not even in this table, keeps the layout as declared.
    for (const Starter& starter : kSingleColumnStarters) {
      if (FormulaOp == starter.op) {
        HideMeanAndDeviation();
        formula.text = starter.formula;
        if (FormulaOp == "Letters") {
          Ctl("Frame5").visible = true;
        } else if (FormulaOp == "Pass/Fail") {
          Ctl("Frame2").visible = true;
        }
      }
    }
  }
}

void Form2::LayOutColumnChoice(bool multiple) {
  constexpr double kFormHeight = 2900;
  constexpr double kFrameHeight = 2400;
  constexpr double kColumnsBelowRows = 700;
  constexpr double kButtonsBelowColumns = 500;
  height = kFormHeight;
  Ctl("Frame1").height = kFrameHeight;
  Control& columns = Ctl("Label7");
  columns.caption = "Columns";
  // The columns caption goes 700 below input label 26, the formula box goes beside it, and the
  // buttons go 500 below that.
  columns.top = Ctl("Label8", 26).top + kColumnsBelowRows;
  FormulaBox().top = columns.top;
  for (Control* button : Array("Command2")) {
    button->top = columns.top + kButtonsBelowColumns;
  }
  MultiInput = multiple;
  FormulaOp = "Select";
  Ctl("Label3").caption = "Select Column(s)";
  Ctl("Label4").visible = false;
  // The output row is hidden; this layout only picks input columns.
  for (Control* label : Array("Label9")) {
    label->visible = false;
  }
  HideMeanAndDeviation();
  FormulaBox().text = "Select()";
}

void Form2::LayOutIfThenElse(const std::string& passedFormula) {
  for (Control* label : Array("Label8")) {
    label->visible = false;
  }
  Ctl("Label3").caption = "Enter Conditional, eg. IF(A > 50 then B else C)";
  HideMeanAndDeviation();
  Ctl("Frame4").visible = true;
  // A passed text that is no IF formula (an equation, "Pera(C)") gets the template.
  std::optional<std::string> parts[5];
  // The loop stops at the first part that does not parse. An empty or partly parsed text gets the
  // template, and only a text whose five parts all parse fills the boxes.
  bool whole = !passedFormula.empty();
  for (int k = 0; k < 5 && whole; ++k) {
    parts[k] = ParseIfThenElse(passedFormula, k);
    whole = parts[k].has_value();
  }
  if (!whole) {
    FormulaBox().text = kIfTemplate;
    return;
  }
  FormulaBox().text = passedFormula;
  for (int k = 0; k < 5; ++k) {
    SetIfPart(*parts[k], k);
  }
}

}  // namespace velmar
