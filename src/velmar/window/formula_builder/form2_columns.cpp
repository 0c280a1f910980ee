// The two column rows and the formula each operation builds from the chosen input columns.

#include "velmar/model/column_letters.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

// Keeps text up to and including c, or all of it when c is absent.
std::string UpToFirst(const std::string& text, char c) {
  const std::size_t at = text.find(c);
  return at == std::string::npos ? text : text.substr(0, at + 1);
}

// Text after c, or empty when c is absent.
std::string AfterFirst(const std::string& text, char c) {
  const std::size_t at = text.find(c);
  return at == std::string::npos ? std::string() : text.substr(at + 1);
}

// Text from c on, c included, or empty when c is absent.
std::string FromFirst(const std::string& text, char c) {
  const std::size_t at = text.find(c);
  return at == std::string::npos ? std::string() : text.substr(at);
}

}  // namespace

int Form2::LetterToNumber(std::string_view arg) {
  constexpr int kBadName = 99;
  // One letter counts from A=1 by character code, so "C" is 3; two letters starting with A
  // continue after Z, so "AA" is 27 and "AB" is 28.
  if (arg.size() == 1) {
    return static_cast<unsigned char>(arg[0]) - 64;
  }
  if (arg.size() == 2 && arg[0] == 'A') {
    return static_cast<unsigned char>(arg[1]) - 38;
  }
  // Any other name gets 99, which ForwardCheck refuses for every output column up to 99.
  return kBadName;
}

std::string Form2::NumberToLetter(int column) {
  return velmar::NumberToLetter(column);
}

void Form2::SetChosen(Control& label, int& flag, bool chosen) {
  flag = chosen ? 1 : 0;
  // The flag and the colour always change together, so the row shows exactly the flags that UsePut
  // reads.
  label.backColor = chosen ? kChosenColour : kUnchosenColour;
}

void Form2::Label9_Click(int Index) {
  if (Index < 0 || Index >= kColumns) {
    return;
  }
  const auto k = static_cast<std::size_t>(Index);
  // A second click on the chosen output clears it and leaves no output chosen.
  if (OutputChosen[k] != 0) {
    SetChosen(*outputLabels_[k], OutputChosen[k], false);
    return;
  }
  // Only one output may be chosen, so the previous one is cleared before the new one is set; at()
  // throws if LastOutputIndex is out of range.
  SetChosen(*outputLabels_.at(static_cast<std::size_t>(LastOutputIndex)),
            OutputChosen[static_cast<std::size_t>(LastOutputIndex)], false);
  SetChosen(*outputLabels_[k], OutputChosen[k], true);
  LastOutputIndex = Index;
}

void Form2::Label8_Click(int Index) {
  if (Index < 0 || Index >= kColumns) {
    return;
  }
  const auto k = static_cast<std::size_t>(Index);
  if (InputChosen[k] != 0) {
    SetChosen(*inputLabels_[k], InputChosen[k], false);
  } else {
    // Without MultiInput, a new input replaces the previous one, as in the output row.
    if (!MultiInput) {
      SetChosen(*inputLabels_.at(static_cast<std::size_t>(LastInputIndex)),
                InputChosen[static_cast<std::size_t>(LastInputIndex)], false);
    }
    SetChosen(*inputLabels_[k], InputChosen[k], true);
    LastInputIndex = Index;
  }

  // Single-column operations name the clicked column, even when the click took it away.
  const std::string letters = NumberToLetter(Index + 1);
  std::string& formula = FormulaBox().text;
  if (FormulaOp.use == FormulaDialogUse::ColumnChoice) {
    PrintStuff();
    return;
  }
  switch (FormulaOp.kind) {
    case FormulaKind::Standardize:
    case FormulaKind::Normalize:
      TransStuff();
      break;
    case FormulaKind::BestSum:
    case FormulaKind::BestAverage:
      BestStuff();
      break;
    case FormulaKind::Final:
    case FormulaKind::Term:
      FinalStuff();
      break;
    case FormulaKind::ExcusedAverage:
      EAverStuff();
      break;
    case FormulaKind::Rank:
      formula = "Rank(" + letters + ")";
      break;
    case FormulaKind::Round:
      formula = "Round(" + letters + ")";
      break;
    case FormulaKind::Bump:
      formula = "Bump(" + letters + ")";
      break;
    case FormulaKind::Percentile:
      formula = "Perc(" + letters + ")";
      break;
    case FormulaKind::Percentage:
      formula = "Pera(" + letters + ")";
      break;
    case FormulaKind::Letters: {
      // Option 2 adds ",60" and option 1 adds ",50", matching the scheme order in
      // DeclareLettersFrame; column C with the 60 scheme gives "Letters(C,60)".
      const std::string scheme = letterOptions_[2]->value != 0   ? ",60"
                                 : letterOptions_[1]->value != 0 ? ",50"
                                                                 : "";
      formula = "Letters(" + letters + scheme + ")";
      break;
    }
    case FormulaKind::PassFail:
      // Whatever followed the first comma is kept.
      formula = "Pass/Fail(" + letters + FromFirst(formula, ',');
      break;
    case FormulaKind::NoFormula:
    case FormulaKind::IfThenElse:
    case FormulaKind::Equation:
      break;
  }
}

std::string Form2::ColumnListText() const {
  std::string list;
  for (int k = 0; k < kColumns; ++k) {
    if (InputChosen[static_cast<std::size_t>(k)] != 0) {
      // Chosen inputs in column order, comma separated: A, C and D give "A,C,D".
      list += (list.empty() ? "" : ",") + NumberToLetter(k + 1);
    }
  }
  return list;
}

std::string Form2::LowestInputLetters() const {
  for (int k = 0; k < kColumns; ++k) {
    if (InputChosen[static_cast<std::size_t>(k)] != 0) {
      return NumberToLetter(k + 1);
    }
  }
  // With no input chosen, the formula shows "?" for the column.
  return "?";
}

void Form2::TransStuff() {
  const std::string name = FormulaOp.kind == FormulaKind::Standardize ? "Stan(" : "Norm(";
  // This shape, with "u=" before ",sd=", is what Text3_Change and Text4_Change search for when the
  // boxes change.
  FormulaBox().text =
      name + LowestInputLetters() + ",u=" + meanBox_->text + ",sd=" + deviationBox_->text + ")";
}

void Form2::BestStuff() {
  // Here the mean box holds the count of best.
  FormulaBox().text = BestName + "(" + meanBox_->text + "," + ColumnListText() + ")";
}

void Form2::FinalStuff() {
  // The option suffix after the first ")" is kept.
  std::string& formula = FormulaBox().text;
  // For example, "Final(A,B)EXCU=Drop" with C added becomes "Final(A,B,C)EXCU=Drop".
  formula = FinalName() + "(" + ColumnListText() + ")" + AfterFirst(formula, ')');
}

std::string Form2::FinalName() const {
  return FormulaOp.kind == FormulaKind::Term ? "Term" : "Final";
}

void Form2::EAverStuff() {
  FormulaBox().text = "EAver(" + ColumnListText() + ")";
}

void Form2::PrintStuff() {
  FormulaBox().text = "Select(" + ColumnListText() + ")";
}

std::string Form2::FormulaHead() const {
  // The formula up to and including its first ")", or all of it when there is none.
  return UpToFirst(FormulaBox().text, ')');
}

}  // namespace velmar
