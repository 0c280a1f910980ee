// The two column rows and the formula each operation builds from the chosen input columns.

#include "velmar/model/column_letters.h"
#include "velmar/window/form2.h"

namespace velmar {
namespace {

// Keeps the text up to and including the first c, or all of it when c is absent: "Final(A,B)x"
// with ')' gives "Final(A,B)".
std::string UpToFirst(const std::string& text, char c) {
  const std::size_t at = text.find(c);
  return at == std::string::npos ? text : text.substr(0, at + 1);
}

// The text after the first c, or "" when c is absent.
std::string AfterFirst(const std::string& text, char c) {
  const std::size_t at = text.find(c);
  return at == std::string::npos ? std::string() : text.substr(at + 1);
}

// The text from the first c on, with c itself, or "" when c is absent.
std::string FromFirst(const std::string& text, char c) {
  const std::size_t at = text.find(c);
  return at == std::string::npos ? std::string() : text.substr(at);
}

}  // namespace

// A single character maps by its code minus 64, so "A" gives 1. Two characters starting with 'A'
// map the second by its code minus 38, so "AA" gives 27 and "AZ" gives 52. Every other length, or
// a first letter other than 'A', gives 99.
int Form2::LetterToNumber(std::string_view arg) {
  constexpr int kBadName = 99;
  if (arg.size() == 1) {
    return static_cast<unsigned char>(arg[0]) - 64;
  }
  if (arg.size() == 2 && arg[0] == 'A') {
    return static_cast<unsigned char>(arg[1]) - 38;
  }
  return kBadName;
}

std::string Form2::NumberToLetter(int column) {
  return velmar::NumberToLetter(column);
}

// The flag and the background colour are always set together, so a label's look matches its
// choice.
void Form2::SetChosen(Control& label, int& flag, bool chosen) {
  flag = chosen ? 1 : 0;
  label.backColor = chosen ? kChosenColour : kUnchosenColour;
}

// The output row keeps at most one column. Clicking the chosen label clears it and leaves no
// output column chosen. Otherwise the last chosen label is cleared, which changes nothing if it
// was already clear, and the clicked one is chosen.
void Form2::Label9_Click(int Index) {
  if (Index < 0 || Index >= kColumns) {
    return;
  }
  const auto k = static_cast<std::size_t>(Index);
  if (OutputChosen[k] != 0) {
    SetChosen(Ctl("Label9", Index), OutputChosen[k], false);
    return;
  }
  SetChosen(Ctl("Label9", LastOutputIndex), OutputChosen[static_cast<std::size_t>(LastOutputIndex)],
            false);
  SetChosen(Ctl("Label9", Index), OutputChosen[k], true);
  LastOutputIndex = Index;
}

// A click on a chosen input label clears it. Otherwise, in single-input mode the previous one is
// cleared first, and LastInputIndex changes only when a label is chosen. The formula is rebuilt
// afterwards either way.
void Form2::Label8_Click(int Index) {
  if (Index < 0 || Index >= kColumns) {
    return;
  }
  const auto k = static_cast<std::size_t>(Index);
  if (InputChosen[k] != 0) {
    SetChosen(Ctl("Label8", Index), InputChosen[k], false);
  } else {
    if (!MultiInput) {
      SetChosen(Ctl("Label8", LastInputIndex),
                InputChosen[static_cast<std::size_t>(LastInputIndex)], false);
    }
    SetChosen(Ctl("Label8", Index), InputChosen[k], true);
    LastInputIndex = Index;
  }

  // Single-column operations name the clicked column, even when the click took it away.
  const std::string letters = NumberToLetter(Index + 1);
  // A reference, so the Pass/Fail branch can read the old text before overwriting it.
  std::string& formula = FormulaBox().text;
  if (FormulaOp == "TransSpecify" || FormulaOp == "NormalizeSpecify") {
    TransStuff();
  } else if (FormulaOp == "Best" || FormulaOp == "BestAve") {
    BestStuff();
  } else if (FormulaOp == "Final" || FormulaOp == "Term") {
    FinalStuff();
  } else if (FormulaOp == "EAver") {
    EAverStuff();
  } else if (FormulaOp == "Select") {
    PrintStuff();
  } else if (FormulaOp == "Rank") {
    formula = "Rank(" + letters + ")";
  } else if (FormulaOp == "Round") {
    formula = "Round(" + letters + ")";
  } else if (FormulaOp == "Bump") {
    formula = "Bump(" + letters + ")";
  } else if (FormulaOp == "Percentile") {
    formula = "Perc(" + letters + ")";
  } else if (FormulaOp == "Percentage") {
    formula = "Pera(" + letters + ")";
  } else if (FormulaOp == "Letters") {
    // Option2(2) adds ",60" and Option2(1) adds ",50": column C with option 1 gives
    // "Letters(C,50)".
    const std::string scheme = Ctl("Option2", 2).value != 0   ? ",60"
                               : Ctl("Option2", 1).value != 0 ? ",50"
                                                              : "";
    formula = "Letters(" + letters + scheme + ")";
  } else if (FormulaOp == "Pass/Fail") {
    // The options after the first comma are kept: "Pass/Fail(?,PASS=50%,HONOURS=NotUsed)" with
    // column B clicked becomes "Pass/Fail(B,PASS=50%,HONOURS=NotUsed)".
    formula = "Pass/Fail(" + letters + FromFirst(formula, ',');
  }
}

// Indexes 0 and 2 chosen give "A,C"; with none chosen the list is "".
std::string Form2::ColumnListText() const {
  std::string list;
  for (int k = 0; k < kColumns; ++k) {
    if (InputChosen[static_cast<std::size_t>(k)] != 0) {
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
  return "?";
}

// TransSpecify gives "Stan(", NormalizeSpecify "Norm(". The mean and deviation are copied as
// typed, for example "Stan(B,u=65.0,sd=10.0)".
void Form2::TransStuff() {
  const std::string name = FormulaOp.starts_with("Tran") ? "Stan(" : "Norm(";
  FormulaBox().text =
      name + LowestInputLetters() + ",u=" + Ctl("Text3").text + ",sd=" + Ctl("Text4").text + ")";
}

void Form2::BestStuff() {
  // Text3 holds the count, so 1 with columns A and B gives "Best(1,A,B)".
  FormulaBox().text = BestName + "(" + Ctl("Text3").text + "," + ColumnListText() + ")";
}

void Form2::FinalStuff() {
  // The option suffix after the first ")" is kept.
  std::string& formula = FormulaBox().text;
  // The old "Final(A)" followed by suffix S, with B also chosen, becomes "Final(A,B)" followed by
  // S.
  formula = FormulaOp + "(" + ColumnListText() + ")" + AfterFirst(formula, ')');
}

void Form2::EAverStuff() {
  FormulaBox().text = "EAver(" + ColumnListText() + ")";
}

void Form2::PrintStuff() {
  FormulaBox().text = "Select(" + ColumnListText() + ")";
}

std::string Form2::FormulaHead() const {
  return UpToFirst(FormulaBox().text, ')');
}

}  // namespace velmar
