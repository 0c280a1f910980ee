// The mean (or count of best) and deviation boxes, and the formula box.

#include "common/text.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

// Digits, the point and backspace (8) pass; the key handlers check ButtonKey first.
bool NumberKey(int key) {
  return (key >= '0' && key <= '9') || key == '.' || key == 8;
}

// What the key filter would have let through of a pasted text.
void KeepNumberCharacters(Control& box) {
  std::string kept;
  for (char c : box.text) {
    if ((c >= '0' && c <= '9') || c == '.') {
      kept += c;
    }
  }
  // The text is rewritten, and the caret moved to its end, only when something was dropped.
  if (kept != box.text) {
    box.text = kept;
    box.selStart = static_cast<int>(kept.size());
    box.selLength = 0;
  }
}

bool MeanAndDeviationOp(const FormulaDialogOp& op) {
  return op.kind == FormulaKind::Standardize || op.kind == FormulaKind::Normalize;
}

}  // namespace

void Form2::Text3_KeyPress(int& KeyAscii) {
  if (!ButtonKey(KeyAscii) && !NumberKey(KeyAscii)) {
    KeyAscii = 0;
  }
}

void Form2::Text4_KeyPress(int& KeyAscii) {
  if (!ButtonKey(KeyAscii) && !NumberKey(KeyAscii)) {
    KeyAscii = 0;
  }
}

void Form2::Text3_Change() {
  if (DialogLoading) {
    return;
  }
  Control& box = *meanBox_;
  KeepNumberCharacters(box);
  std::string& formula = FormulaBox().text;
  if (MeanAndDeviationOp(FormulaOp)) {
    // The mean sits between the first "=" and ",s", as TransStuff builds "Stan(B,u=70,sd=10)";
    // typing 75 gives "Stan(B,u=75,sd=10)". If either mark is missing, the formula is left alone.
    const std::size_t equals = formula.find('=');
    const std::size_t sd = formula.find(",s");
    if (equals != std::string::npos && sd != std::string::npos && equals < sd) {
      formula = formula.substr(0, equals + 1) + box.text + formula.substr(sd);
    }
  } else if (FormulaOp.kind == FormulaKind::BestSum || FormulaOp.kind == FormulaKind::BestAverage) {
    const std::size_t comma = formula.find(',');
    // The count is what stands before the first comma, and everything from that comma on is kept,
    // so "(3,A,B)" with 4 typed becomes "(4,A,B)".
    formula = BestName + "(" + box.text + (comma == std::string::npos ? "" : formula.substr(comma));
  }
}

void Form2::Text4_Change() {
  if (DialogLoading) {
    return;
  }
  Control& box = *deviationBox_;
  KeepNumberCharacters(box);
  if (MeanAndDeviationOp(FormulaOp)) {
    std::string& formula = FormulaBox().text;
    const std::size_t sd = formula.find("sd=");
    if (sd != std::string::npos) {
      // Everything after "sd=" is replaced and the bracket closed again, so deviation 12 gives
      // "...,sd=12)".
      formula = formula.substr(0, sd + 3) + box.text + ")";
    }
  }
}

void Form2::Text5_KeyPress(int& KeyAscii) {
  if (KeyAscii >= 0 && KeyAscii <= 255) {
    // Codes outside 0 to 255 pass through unchanged.
    KeyAscii = static_cast<unsigned char>(UCase(std::string(1, static_cast<char>(KeyAscii)))[0]);
  }
}

void Form2::Text5_Change() {
  // Pasted text passes by the key filter; only a typed equation is the user's to change.
  if (DialogLoading || FormulaOp.kind != FormulaKind::Equation) {
    return;
  }
  Control& box = FormulaBox();
  const std::string upper = UCase(box.text);
  if (upper != box.text) {
    box.text = upper;
  }
}

}  // namespace velmar
