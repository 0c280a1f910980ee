#pragma once

// The answer the printer dialog (form 3) leaves in the main window's Tag.

#include <string>

namespace velmar {

inline constexpr int kPrinterDialogForm = 3;

// "True" when a printer was chosen and set up, "False" when the dialog was cancelled or failed.
std::string PrinterDialogAnswer(bool printerReady);
// Only the exact "True" is a chosen printer.
bool PrinterChosen(const std::string& tag);

}  // namespace velmar
