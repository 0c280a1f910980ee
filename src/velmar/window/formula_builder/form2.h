#pragma once

// The formula builder: one modal dialog with which the user builds the formula of a computed
// grade column, or picks grade columns for another command. Request in `tag` at load
// (FormulaDialogRequest), answer in `tag` when it unloads (FormulaDialogAnswer; "CANCEL"
// unless OK accepted the choices). It reads nothing else of the main window.
//
//   form2_controls.cpp  the controls at their base places
//   form2_load.cpp      Form_Load: the layout of each operation
//   form2_answer.cpp    OK and Cancel: UsePut, ForwardCheck, MeanSd and the checks of OK
//   form2_columns.cpp   the column rows and the formula each operation builds from them
//   form2_options.cpp   final and term options with their rules, letter schemes, pass/fail
//   form2_if_builder.cpp  the five parts of an IF formula
//   form2_boxes.cpp     the number boxes and the formula box
// Each control's events are bound where form2_controls.cpp declares it.

#include <array>
#include <string>
#include <string_view>

#include "forms/form.h"
#include "platform/ui.h"
#include "velmar/calc/formula_request/formula_dialog.h"

namespace velmar {

inline constexpr const char* kForm2Caption = "Velmar System";
// The dialog's own refusals carry this title; its other messages the default one.
inline constexpr const char* kForm2MessageTitle = "VLM Tools";
inline constexpr const char* kSpecifyWorkingColumns = "Specify working columns";
inline constexpr const char* kForwardReferences =
    "Forward or Overlapping References Not Permiitted\r\n"
    "Select the output column greater than the input column(s)";
inline constexpr const char* kMeanSdRequired = "Non-zero Mean and Standard Deviation Required";
inline constexpr const char* kBadVariableName =
    "Forward, Overlapping or Bad Variable Name Encountered\r\n"
    "Correct Name or Select output column beyond the input column(s)";
inline constexpr const char* kShiftRulesPrompt =
    "Enter the rules for weight reassignment e.g. A>C, B>C\r\n\r\n"
    "Explanation:\r\n"
    "student EXCU code in col A, shifts weight of A to C\r\n"
    "student EXCU code in col B, shifts weight of B to C\r\n";
inline constexpr const char* kIllegalSyntax = "Illegal Syntax..Rejected";
inline constexpr const char* kDropCaution =
    "Caution\r\n\r\n"
    "This option will drop EXCU components\r\n"
    "and estimate student grades using\r\n"
    "whatever remaining grades exist.\r\n\r\n"
    "Consider using specific weight shifting\r\n"
    "when excusing course components.\r\n"
    "Refer to Help for more information.";
inline constexpr const char* kIfTemplate = "IF (0.0 = 0.0 then 0.0 else 0.0)";
// The background of a chosen column label (BGR).
inline constexpr Color kChosenColour = 0x80FFFF;
inline constexpr Color kUnchosenColour = 0xFFFFFF;

class Form2 : public Form {
 public:
  static constexpr int kColumns = 52;

  explicit Form2(Ui& ui);

  void Form_Load() override;

  // Events (bound in form2_controls.cpp).
  void Command2_Click(int Index);
  void Label8_Click(int Index);
  void Label9_Click(int Index);
  void Option1_Click(int Index);
  void Option2_Click(int Index);
  void List1_Click(int Index);
  void List2_Click(int Index);
  void List2_Scroll(int Index);
  void Text1_Click(int Index);
  void Text1_Change(int Index);
  // Enter and Esc are the keys of OK and Cancel, never text: the key filters let them pass.
  static bool ButtonKey(int KeyAscii) { return KeyAscii == 13 || KeyAscii == 27; }
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text3_Change();
  void Text4_Change();
  void Text3_KeyPress(int& KeyAscii);
  void Text4_KeyPress(int& KeyAscii);
  void Text5_KeyPress(int& KeyAscii);
  void Text5_Change();

  // The answer head and its checks; each replaces arg with "error" when it refuses.
  void UsePut(std::string& arg);
  void ForwardCheck(std::string& arg);
  void MeanSd(std::string& arg);
  // The formula box from the chosen input columns.
  void FinalStuff();
  void BestStuff();
  void EAverStuff();
  void PrintStuff();
  void TransStuff();
  // Weight-shift rules "A>C,B>C" against the chosen input columns; "error" when invalid.
  void ShiftList(std::string& arg);
  // Shows part `which` of an IF formula in its box and selects it in its list.
  void SetIfPart(const std::string& part, int which);

  // The dialog's strict conversions: 99 for anything but "A".."Z" and "A" + "A".."Z".
  static int LetterToNumber(std::string_view arg);
  static std::string NumberToLetter(int column);

  // Dialog state. The request's operation, read once at load.
  FormulaDialogOp FormulaOp;
  std::array<int, kColumns> InputChosen{};
  std::array<int, kColumns> OutputChosen{};
  int LastInputIndex = 0;
  int LastOutputIndex = 0;
  bool MultiInput = false;
  bool DialogLoading = true;
  std::string BestName;

  // The formula box.
  Control& FormulaBox() const { return *formulaBox_; }

 private:
  void DeclareControls();
  void DeclareColumnRows();
  void DeclareNumberAndFormulaRows();
  void DeclarePassFailFrame();
  void DeclareFinalTermFrame();
  void DeclareIfFrame();
  void DeclareLettersFrame();
  void DeclareButtons();

  void LayOut(const std::string& passedFormula);
  void LayOutColumnChoice(bool multiple);
  void LayOutIfThenElse(const std::string& passedFormula);
  void HideMeanAndDeviation();

  int Message(const std::string& text, int style, const std::string& title);
  // Leaves the answer in tag and unloads; a head that would not read back is refused with a
  // message and the dialog stays open.
  void Answer(const std::string& head, const std::string& formula, bool keepFormulaBlanks);
  void SetChosen(Control& label, int& flag, bool chosen);
  // The chosen input columns' letters in column order, separated by ",".
  std::string ColumnListText() const;
  // The lowest chosen input column's letters, or "?" when none is chosen.
  std::string LowestInputLetters() const;
  bool IsIfOperandValid(const std::string& part, int outputColumn) const;
  bool IfOperandsValid(int outputColumn) const;
  bool ShiftRulesStillValid();
  std::string FormulaHead() const;
  // "Final" or "Term", as the formula of the one being built begins.
  std::string FinalName() const;
  void LockIfBox(int Index);
  // Part `which` of an IF formula: its list and the box over it; std::out_of_range beyond 0..4.
  Control& IfList(int which) const { return *ifLists_.at(static_cast<std::size_t>(which)); }
  Control& IfBox(int which) const { return *ifBoxes_.at(static_cast<std::size_t>(which)); }

  Ui& ui_;

  // The controls, kept as they are declared (form2_controls.cpp).
  Control* frame_ = nullptr;                       // Frame1, which holds all the others
  Control* inputHeading_ = nullptr;                // Label3
  Control* outputHeading_ = nullptr;               // Label4
  Control* meanLabel_ = nullptr;                   // Label5
  Control* deviationLabel_ = nullptr;              // Label6
  Control* formulaLabel_ = nullptr;                // Label7
  Control* meanBox_ = nullptr;                     // Text3
  Control* deviationBox_ = nullptr;                // Text4
  Control* formulaBox_ = nullptr;                  // Text5
  Control* passFailFrame_ = nullptr;               // Frame2
  Control* finalTermFrame_ = nullptr;              // Frame3
  Control* ifFrame_ = nullptr;                     // Frame4
  Control* lettersFrame_ = nullptr;                // Frame5
  std::array<Control*, kColumns> inputLabels_{};   // Label8
  std::array<Control*, kColumns> outputLabels_{};  // Label9
  std::array<Control*, 3> passFailLists_{};        // List1
  std::array<Control*, 4> finalTermOptions_{};     // Option1
  std::array<Control*, 5> ifLists_{};              // List2: the five parts of an IF formula
  std::array<Control*, 5> ifBoxes_{};              // Text1, over the lists' first rows
  std::array<Control*, 3> letterOptions_{};        // Option2
  std::array<Control*, 2> buttons_{};              // Command2: OK, Cancel
};

}  // namespace velmar
