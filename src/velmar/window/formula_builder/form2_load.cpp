// Form_Load: the request read, the layout made for its operation.

#include <optional>

#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/operations/if_then_else_parse.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

// The formula box at load of the operations that need no more than it.
struct Starter {
  FormulaKind kind;
  const char* formula;
};
// LayOut's final branch searches this table. Each kind appears once, so at most one entry matches.
constexpr Starter kSingleColumnStarters[] = {
    {FormulaKind::Rank, "Rank(?)"},
    {FormulaKind::Round, "Round(?)"},
    {FormulaKind::Bump, "Bump(?)"},
    {FormulaKind::Percentage, "Pera(?)"},
    {FormulaKind::Percentile, "Perc(?)"},
    {FormulaKind::Letters, "Letters(?)"},
    {FormulaKind::PassFail, "Pass/Fail(?,PASS=50%,HONOURS=NotUsed)"},
};

}  // namespace

void Form2::Form_Load() {
  // This stays true until the end of Form_Load, so Text1_Change ignores the box texts set here and
  // in LayOut.
  DialogLoading = true;
  for (int k = 0; k < 5; ++k) {
    Control& list = IfList(k);
    Control& box = IfBox(k);
    // Each box sits over its list and starts with row 0 chosen, which leaves it typeable except
    // for the comparison box.
    box.top = list.top;
    box.text = list.list.front();
    list.listIndex = 0;
    LockIfBox(k);
  }
  InputChosen.fill(0);
  OutputChosen.fill(0);
  LastInputIndex = 0;
  LastOutputIndex = 0;

  // The request is read from tag before tag is overwritten below.
  const FormulaDialogRequest request = FormulaDialogRequest::Read(tag);
  FormulaOp = FormulaDialogOp::Read(request.op);
  // presetPutCol counts from 1, and Label9_Click takes an index from 0. A value of 0 or less
  // presets nothing.
  if (request.presetPutCol >= 1) {
    Label9_Click(request.presetPutCol - 1);
  }
  // tag keeps kFormulaCancel unless something later writes it.
  tag = kFormulaCancel;
  MultiInput = false;
  // MultiInput is cleared first because only some branches of LayOut set it.
  LayOut(request.formula);
  DialogLoading = false;
}

void Form2::HideMeanAndDeviation() {
  for (Control* control : {meanLabel_, deviationLabel_, meanBox_, deviationBox_}) {
    control->visible = false;
  }
}

void Form2::LayOut(const std::string& passedFormula) {
  Control& formula = FormulaBox();
  const FormulaKind kind = FormulaOp.kind;
  // The use is tested before the kind, and exactly one branch runs.
  if (FormulaOp.use == FormulaDialogUse::ColumnChoice) {
    LayOutColumnChoice(FormulaOp.multipleColumns);
  } else if (FormulaOp.use == FormulaDialogUse::Correlation ||
             FormulaOp.use == FormulaDialogUse::TTest) {
    // Its kind is Bump: the columns clicked answer as a "Bump" formula would.
    inputHeading_->caption = FormulaOp.use == FormulaDialogUse::Correlation
                                 ? "Select Two Columns for Pearson Correlation Coefficient"
                                 : "Select Two Columns for t-Test on Correlated Means";
    for (Control* control : {outputHeading_, meanLabel_, deviationLabel_, formulaLabel_, meanBox_,
                             deviationBox_, formulaBox_}) {
      control->visible = false;
    }
  } else if (kind == FormulaKind::BestSum || kind == FormulaKind::BestAverage) {
    // BestName serves as both the mean label's caption and the formula head, and only "BestAve"
    // widens the label and pushes its box right by the same 250.
    BestName = kind == FormulaKind::BestAverage ? "BestAve" : "Best";
    MultiInput = true;
    meanLabel_->caption = BestName;
    if (kind == FormulaKind::BestAverage) {
      meanLabel_->width += 250;
      meanBox_->left += 250;
    }
    meanBox_->text = "1";
    deviationLabel_->visible = false;
    deviationBox_->visible = false;
    // The "1" in the formula matches the "1" just put in meanBox_.
    formula.text = BestName + "(1,)";
  } else if (kind == FormulaKind::Final || kind == FormulaKind::Term) {
    finalTermFrame_->visible = true;
    MultiInput = true;
    // Label and box move down together, so they stay level.
    formulaLabel_->top += 150;
    formula.top += 150;
    HideMeanAndDeviation();
    formula.text = FinalName() + "()";
  } else if (kind == FormulaKind::ExcusedAverage) {
    MultiInput = true;
    HideMeanAndDeviation();
    formula.text = "EAver()";
  } else if (kind == FormulaKind::Standardize || kind == FormulaKind::Normalize) {
    meanLabel_->caption = "Mean";
    // These box values are the same u= and sd= values written into the formula text.
    meanBox_->text = "65.0";
    deviationBox_->text = "10.0";
    formula.text =
        kind == FormulaKind::Standardize ? "Stan(?,u=65.0,sd=10.0)" : "Norm(?,u=65.0,sd=10.0)";
  } else if (kind == FormulaKind::Equation) {
    for (Control* label : inputLabels_) {
      label->visible = false;
    }
    inputHeading_->caption = "Enter a Formula below, eg. (A+B+C+D)/4";
    HideMeanAndDeviation();
    formula.text = passedFormula;
    // Only the equation layout unlocks the formula box for free typing.
    formula.locked = false;
  } else if (kind == FormulaKind::IfThenElse) {
    LayOutIfThenElse(passedFormula);
  } else {
    for (const Starter& starter : kSingleColumnStarters) {
      if (kind == starter.kind) {
        HideMeanAndDeviation();
        formula.text = starter.formula;
        if (kind == FormulaKind::Letters) {
          lettersFrame_->visible = true;
        } else if (kind == FormulaKind::PassFail) {
          passFailFrame_->visible = true;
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
  frame_->height = kFrameHeight;
  Control& columns = *formulaLabel_;
  columns.caption = "Columns";
  // The formula label becomes the "Columns" row, 700 below input label 26, and the buttons sit 500
  // below that row.
  columns.top = inputLabels_[26]->top + kColumnsBelowRows;
  FormulaBox().top = columns.top;
  for (Control* button : buttons_) {
    button->top = columns.top + kButtonsBelowColumns;
  }
  MultiInput = multiple;
  inputHeading_->caption = "Select Column(s)";
  outputHeading_->visible = false;
  for (Control* label : outputLabels_) {
    label->visible = false;
  }
  HideMeanAndDeviation();
  FormulaBox().text = "Select()";
}

void Form2::LayOutIfThenElse(const std::string& passedFormula) {
  for (Control* label : inputLabels_) {
    label->visible = false;
  }
  inputHeading_->caption = "Enter Conditional, eg. IF(A > 50 then B else C)";
  HideMeanAndDeviation();
  ifFrame_->visible = true;
  // A passed text that is no IF formula (an equation, "Pera(C)") gets the template.
  std::optional<std::string> parts[5];
  // Parsing stops at the first part that fails, and an empty passed text never parses at all.
  bool whole = !passedFormula.empty();
  for (int k = 0; k < 5 && whole; ++k) {
    parts[k] = ParseIfThenElse(passedFormula, k);
    whole = parts[k].has_value();
  }
  if (!whole) {
    FormulaBox().text = kIfTemplate;
    return;
  }
  // The passed formula is kept as it is, and SetIfPart only moves each list and box to match its
  // part.
  FormulaBox().text = passedFormula;
  for (int k = 0; k < 5; ++k) {
    SetIfPart(*parts[k], k);
  }
}

}  // namespace velmar
