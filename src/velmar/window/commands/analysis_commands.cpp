/*
 * Runs two analysis commands that only report, never change marks. The paired command turns off
 * the text editors and asks the formula builder for two columns through a tag string. It copies
 * the answer into the calculator's UseCol and PutCol, then shows the result built from the book.
 * The profile command builds its table once and shows it, optionally putting it on the clipboard
 * first.
 */
#include "velmar/window/commands/analysis_commands.h"

#include <string>

#include "platform/clipboard.h"
#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/calc/statistics/career_profile.h"
#include "velmar/calc/statistics/paired_analysis.h"
#include "velmar/model/message_box.h"

namespace velmar {

namespace {

constexpr const char* kCopiedNote = "(Information also copied to the Windows Clipboard)";

}  // namespace

AnalysisCommands::AnalysisCommands(const Gradebook& book, Calculator& calc, CalcWindow& window,
                                   Ui& ui, DialogRunner& dialogs, Clipboard& clipboard)
    : book_(book),
      calc_(calc),
      window_(window),
      ui_(ui),
      dialogs_(dialogs),
      clipboard_(clipboard) {}

void AnalysisCommands::PMC_tTest_Click(int Index) {
  window_.TurnOffText1and4();
  // Any Index other than Pearson runs the t-test, both in the request tag and in the reported
  // test.
  const bool pearson = Index == PairedTest::Pearson;
  // The same tag string sends the request to the dialog and later finds its answer.
  std::string tag = FormulaDialogRequest::Operation(-1, pearson ? "PMCorr" : "tTest").Text();
  dialogs_.ShowForm(kFormulaBuilder, tag);
  FormulaDialogAnswer answer;
  // When no answer can be read, the command ends before UseCol and PutCol change.
  if (!FormulaDialogAnswer::Read(tag, answer)) {
    return;
  }
  calc_.UseCol = answer.useCol;
  calc_.PutCol = answer.putCol;
  MessageBox(ui_,
             PairedAnalysisMessage(book_, calc_.UseCol, calc_.PutCol,
                                   pearson ? PairedTest::Pearson : PairedTest::TTest),
             MsgStyle::kOk);
}

void AnalysisCommands::CareerCodes_Click(int Index) {
  const CareerProfile profile = CareerCodesProfile(book_);
  // An exceeded profile still shows its warning first and then whatever table it built.
  if (profile.exceeded) {
    MessageBox(ui_, kTooManyCareerCodes, MsgStyle::kOk);
  }
  if (profile.table.empty()) {
    return;
  }
  std::string shown = profile.table;
  // Only Index 2 copies: the clipboard gets the bare table, while the message box adds the note on
  // a new line.
  if (Index == 2) {
    clipboard_.Clear();
    clipboard_.SetText(profile.table);
    shown += std::string("\r\n") + kCopiedNote;
  }
  MessageBox(ui_, shown, MsgStyle::kOk);
}

}  // namespace velmar
