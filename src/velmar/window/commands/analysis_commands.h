#pragma once

// Formula > "Pearson Correlation Coefficient (r)" and "t-Test for Correlated Means", and
// Tools > "Career Codes Profile". They report in a message box and change no mark.

namespace velmar {

struct Gradebook;
class Calculator;
class CalcWindow;
class Clipboard;
class DialogRunner;
class Ui;

class AnalysisCommands {
 public:
  // All references must outlive the object.
  AnalysisCommands(const Gradebook& book, Calculator& calc, CalcWindow& window, Ui& ui,
                   DialogRunner& dialogs, Clipboard& clipboard);

  // 0 Pearson's r, 1 the t-test, of two columns chosen with the formula builder (the first
  // left of the second). Sets UseCol and PutCol.
  void PMC_tTest_Click(int Index);
  // 1 "View Profile", 2 "Copy Profile to ClipBoard" (also puts the table on the clipboard).
  void CareerCodes_Click(int Index);

 private:
  const Gradebook& book_;
  Calculator& calc_;
  CalcWindow& window_;
  Ui& ui_;
  DialogRunner& dialogs_;
  Clipboard& clipboard_;
};

}  // namespace velmar
