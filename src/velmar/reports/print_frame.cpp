#include "velmar/reports/print_frame.h"

#include <optional>
#include <string>

#include "common/conversions.h"
#include "common/scope_exit.h"
#include "platform/dialog_runner.h"
#include "platform/surface.h"
#include "velmar/model/message_box.h"
#include "velmar/reports/printer_dialog_answer.h"
#include "velmar/reports/printer_font_check.h"

namespace velmar {

PrintFrame::PrintFrame(Ui& ui, DialogRunner& dialogs, Printers& printers, PrintState& state)
    : ui_(ui), dialogs_(dialogs), printers_(printers), state_(state) {}

void PrintFrame::AskPosting() {
  state_.SubstituteF = ui_.MessageBox(kPostingQuestionText, MsgStyle::kYesNo + MsgStyle::kQuestion,
                                      kPostingQuestionTitle) == MsgAnswer::kYes
                           ? kPostYes
                           : kPostNo;
}

PageSurface* PrintFrame::PreparePrinter(int icon) {
  std::string tag;
  dialogs_.ShowForm(kPrinterDialogForm, tag);
  if (!PrinterChosen(tag)) {
    return nullptr;
  }
  try {
    PageSurface& printer = printers_.Current();
    const std::string font = PrinterFontCheck(printer);
    if (!font.empty()) {
      printer.SetFontName(font);
      printer.SetFontSize(10);
      if (CInt(printer.Font().size) == 10) {
        return &printer;
      }
    }
  } catch (...) {
    // Setting the paper or the font failed: the printer cannot take the report font.
  }
  MessageBox(ui_, kNoCourierText, MsgStyle::kOk + icon);
  return nullptr;
}

bool PrintFrame::Run(PageSurface& printer, const std::function<void(PageSurface&)>& report,
                     int icon) {
  // Whatever way the report leaves, the charts go back to the panes.
  ScopeExit reset([this] { state_.GraphOnPrinter = false; });
  std::optional<BusyCursor> busy(std::in_place, ui_);
  try {
    ui_.ProcessPendingEvents();
    report(printer);
    printer.EndDoc();
    return true;
  } catch (...) {
    // Reported below, with the cursor back to normal.
  }
  busy.reset();
  MessageBox(ui_, kUnexpectedPrintErrorText, MsgStyle::kOk + icon);
  try {
    printer.EndDoc();  // the pages drawn so far
  } catch (...) {
    // Nothing more can be sent.
  }
  return false;
}

}  // namespace velmar
