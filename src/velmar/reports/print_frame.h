#pragma once

// The frame every printed report runs in, after its column choice:
//
//   PrintFrame frame(ui, dialogs, printers, state);
//   frame.AskPosting();                          // posting lists and column reports
//   PageSurface* printer = frame.PreparePrinter();  // Form3, then Courier 10
//   if (!printer) return;                        // cancelled or no font: the command ends
//   frame.Run(*printer, [&](PageSurface& p) { ...sort, PrinterPaperCheck, pages... });
//
// Run always ends the document, so a failure still prints the pages drawn so far, and puts
// the cursor and GraphOnPrinter back on every way out.

#include <functional>

#include "platform/ui.h"
#include "velmar/reports/print_state.h"

namespace velmar {

class DialogRunner;
class PageSurface;
class Printers;

inline constexpr const char* kPostingQuestionText =
    "Would you like to substitute \"F\" when grade is less than 50%\r\n";
inline constexpr const char* kPostingQuestionTitle = "Posting Option";
inline constexpr const char* kUnexpectedPrintErrorText =
    "Fatal Print Error\r\nUnexpected Unknown Error";

class PrintFrame {
 public:
  // All references must outlive the frame.
  PrintFrame(Ui& ui, DialogRunner& dialogs, Printers& printers, PrintState& state);

  // Yes or No, question icon; the answer (6 or 7) goes to SubstituteF.
  void AskPosting();
  // The printer dialog, then the Courier 10 check: the current printer with the report font
  // set, or nullptr when the command ends (a cancelled dialog says nothing; a printer without
  // the font says so with `icon`).
  PageSurface* PreparePrinter(int icon = MsgStyle::kExclamation);
  // Hourglass, pending events once, the report, EndDoc. Any failure: the message with `icon`,
  // then EndDoc. True when the report and EndDoc went through.
  bool Run(PageSurface& printer, const std::function<void(PageSurface&)>& report,
           int icon = MsgStyle::kExclamation);

 private:
  Ui& ui_;
  DialogRunner& dialogs_;
  Printers& printers_;
  PrintState& state_;
};

}  // namespace velmar
