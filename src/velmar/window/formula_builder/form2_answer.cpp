// OK and Cancel: the answer head, the checks of OK and the answer left in Tag.

#include <cmath>
#include <string_view>

#include "common/conversions.h"
#include "common/tag_field.h"
#include "common/text.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/operations/column_name.h"
#include "velmar/calc/operations/if_then_else_parse.h"
#include "velmar/model/noblanks.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

// Returned in the head argument by UsePut, ForwardCheck and MeanSd once a check has failed and its
// message has been shown; Command2_Click stops at the first such result and leaves the dialog
// open.
constexpr const char* kError = "error";

// The operations whose answer is the head and the formula box without blanks.
bool IsPlainAnswer(const FormulaDialogOp& op) {
  // True for the listed kinds whatever their use, and for any other kind only when the dialog
  // serves a column choice. Command2_Click reaches this after Standardize, Normalize, IfThenElse
  // and Equation are handled, so for a remaining kind that fails here OK does nothing.
  switch (op.kind) {
    case FormulaKind::Percentile:
    case FormulaKind::Rank:
    case FormulaKind::Percentage:
    case FormulaKind::BestSum:
    case FormulaKind::BestAverage:
    case FormulaKind::Final:
    case FormulaKind::Term:
    case FormulaKind::Letters:
    case FormulaKind::Round:
    case FormulaKind::Bump:
    case FormulaKind::PassFail:
    case FormulaKind::ExcusedAverage:
      return true;
    default:
      return op.use == FormulaDialogUse::ColumnChoice;
  }
}

bool IsColumnChoice(const FormulaDialogOp& op) {
  return op.use == FormulaDialogUse::ColumnChoice;
}

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

// A box that holds a number other than 0 that a single can carry.
bool NonZeroSingle(const std::string& text) {
  if (text.empty()) {
    return false;
  }
  try {
    // Narrowing to float makes a value too large for a single infinite, so it is refused along
    // with zero and text that Val cannot convert.
    const auto value = static_cast<float>(Val(text));
    return value != 0 && std::isfinite(value);
  } catch (const ConversionError&) {
    return false;
  }
}

}  // namespace

int Form2::Message(const std::string& text, int style, const std::string& title) {
  return ui_.MessageBox(text, style, title);
}

void Form2::Command2_Click(int Index) {
  // Cancel (index 1) unloads without writing tag here; OK is index 0, and any other index is
  // ignored.
  if (Index == 1) {
    RequestUnload();
    return;
  }
  if (Index != 0) {
    return;
  }
  std::string head;
  UsePut(head);
  if (head == kError) {
    return;
  }
  // Outside a column choice, no chosen input may sit at or right of the highest chosen output:
  // with output C (k=2), an input at C or D is refused.
  if (!IsColumnChoice(FormulaOp)) {
    int highestOutput = -1;
    for (int k = 0; k < kColumns; ++k) {
      if (OutputChosen[static_cast<std::size_t>(k)] != 0) {
        highestOutput = k;
      }
    }
    // highestOutput stays -1 only when no output is chosen, and then this loop does not run.
    for (int k = highestOutput; k >= 0 && k < kColumns; ++k) {
      if (InputChosen[static_cast<std::size_t>(k)] != 0) {
        Message(kForwardReferences, MsgStyle::kExclamation, kForm2MessageTitle);
        return;
      }
    }
  }
  const std::string& formula = FormulaBox().text;
  const FormulaKind kind = FormulaOp.kind;
  if (kind == FormulaKind::Standardize || kind == FormulaKind::Normalize) {
    // MeanSd extends the head with the mean and deviation so that the answer carries them.
    MeanSd(head);
    if (head == kError) {
      return;
    }
    Answer(head, formula, false);
    return;
  }
  if (kind == FormulaKind::IfThenElse || kind == FormulaKind::Equation) {
    ForwardCheck(head);
    if (head == kError) {
      return;
    }
    // A box of blanks only is as empty as an empty one.
    if (Noblanks(formula).empty()) {
      // OK on an empty formula answers as Cancel would, with the cancel mark left in tag.
      tag = kFormulaCancel;
      RequestUnload();
      return;
    }
    const bool ifFormula = kind == FormulaKind::IfThenElse;
    // The output column is the number after "p" in the head as UsePut built it; each IF operand
    // must be a number or a column left of it.
    if (ifFormula && !IfOperandsValid(static_cast<int>(Val(Mid(head, InStr(head, "p") + 1))))) {
      Message(kBadVariableName, MsgStyle::kExclamation, kForm2MessageTitle);
      return;
    }
    // Blanks in the formula are kept only for an IF formula.
    Answer(head, formula, ifFormula);
    return;
  }
  if (kind == FormulaKind::Final || kind == FormulaKind::Term) {
    // A Final or Term whose shift rules cannot be read stops here, with the message shown and
    // Standard chosen again.
    if (!ShiftRulesStillValid()) {
      return;
    }
  }
  if (IsPlainAnswer(FormulaOp)) {
    Answer(head, formula, false);
  }
}

void Form2::Answer(const std::string& head, const std::string& formula, bool keepFormulaBlanks) {
  try {
    // Compose can throw; tag is then not assigned, the error text is shown, and the dialog stays
    // open.
    tag = FormulaDialogAnswer::Compose(head, formula, keepFormulaBlanks);
  } catch (const TagFieldError& error) {
    Message(error.what(), MsgStyle::kExclamation, kForm2MessageTitle);
    return;
  }
  RequestUnload();
}

void Form2::UsePut(std::string& arg) {
  arg.clear();
  if (IsColumnChoice(FormulaOp)) {
    // For a column choice the last output column is marked chosen, so that the search below always
    // finds an output.
    OutputChosen[kColumns - 1] = 1;
  }
  int input = 0;
  // Equation and IF use input 2 whatever columns are chosen; other kinds use the 1-based number of
  // the lowest chosen input, so inputs B and D give 2.
  if (FormulaOp.kind == FormulaKind::Equation || FormulaOp.kind == FormulaKind::IfThenElse) {
    input = 2;
  } else {
    for (int k = 0; k < kColumns && input == 0; ++k) {
      if (InputChosen[static_cast<std::size_t>(k)] != 0) {
        input = k + 1;
      }
    }
  }
  if (input != 0) {
    // The lowest chosen output wins, and its 1-based number follows the "p".
    for (int k = 0; k < kColumns; ++k) {
      if (OutputChosen[static_cast<std::size_t>(k)] != 0) {
        arg = Str(input) + "p" + Str(k + 1);
        return;
      }
    }
  }
  // Reached when no input or no output is chosen.
  Message(kSpecifyWorkingColumns, MsgStyle::kQuestion, kForm2MessageTitle);
  arg = kError;
}

void Form2::ForwardCheck(std::string& arg) {
  const int out = static_cast<int>(Val(Mid(arg, InStr(arg, "p") + 1)));
  std::string s = Trim(FormulaBox().text);
  if (FormulaOp.kind == FormulaKind::IfThenElse) {
    // Removing "IF" keeps its capitals from being read as a column name; the comparison signs are
    // removed too.
    for (const char* word : {"IF", "then", "else", ">", "<", "="}) {
      s = Replace(s, word, "");
    }
  }
  std::size_t i = 0;
  // Each run of capitals is one column name and must lie left of the output: with output 4, "A+C"
  // passes and "D" is refused. A run that LetterToNumber cannot read counts as 99.
  while (i < s.size()) {
    if (!IsCapital(s[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < s.size() && IsCapital(s[end])) {
      ++end;
    }
    if (LetterToNumber(std::string_view(s).substr(i, end - i)) >= out) {
      Message(kBadVariableName, MsgStyle::kExclamation, kForm2MessageTitle);
      arg = kError;
      return;
    }
    i = end;
  }
}

void Form2::MeanSd(std::string& arg) {
  const std::string& mean = meanBox_->text;
  const std::string& deviation = deviationBox_->text;
  // Both boxes must hold a non-zero finite number: mean 70 and deviation 10 turn head "1p3" into
  // "1p3m70s10".
  if (NonZeroSingle(mean) && NonZeroSingle(deviation)) {
    arg += "m" + mean + "s" + deviation;
    return;
  }
  Message(kMeanSdRequired, MsgStyle::kQuestion, kForm2MessageTitle);
  arg = kError;
}

bool Form2::IsIfOperandValid(const std::string& part, int outputColumn) const {
  if (IsNumeric(part)) {
    return true;
  }
  // A result of 0 from ColumnNumber counts as no column; a real column must also lie left of the
  // output.
  const int column = ColumnNumber(part);
  return column != 0 && column < outputColumn;
}

bool Form2::IfOperandsValid(int outputColumn) const {
  // Parts 0, 2, 3 and 4 are checked; a part the parser cannot find fails the whole formula.
  for (int which : {0, 2, 3, 4}) {
    const std::optional<std::string> part = ParseIfThenElse(FormulaBox().text, which);
    if (!part || !IsIfOperandValid(*part, outputColumn)) {
      return false;
    }
  }
  return true;
}

bool Form2::ShiftRulesStillValid() {
  const std::string& formula = FormulaBox().text;
  // Options follow the first ")"; with no ")", or with a suffix other than an EXCU shift rule,
  // there is nothing to check.
  const std::size_t close = formula.find(')');
  if (close == std::string::npos) {
    return true;
  }
  const std::string suffix = formula.substr(close + 1);
  if (!suffix.starts_with("EXCU=") || suffix == "EXCU=Drop") {
    return true;
  }
  std::string rules = suffix.substr(5);
  // ShiftList turns the rules into the error word when they cannot be read.
  ShiftList(rules);
  if (rules != kError) {
    return true;
  }
  Message(kIllegalSyntax, MsgStyle::kQuestion, kApplicationTitle);
  // Option 0 is the Standard choice declared in DeclareFinalTermFrame, and the user is sent back
  // to it.
  SetValue(*finalTermOptions_[0], 1);
  SetFocus(*finalTermOptions_[0]);
  return false;
}

}  // namespace velmar
