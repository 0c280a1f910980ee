/*
 * Encodes the printer dialog's answer as the text "True" or "False" and tests for it.
 */
#include "velmar/reports/printer_dialog_answer.h"

namespace velmar {

std::string PrinterDialogAnswer(bool printerReady) {
  return printerReady ? "True" : "False";
}

bool PrinterChosen(const std::string& tag) {
  return tag == "True";
}

}  // namespace velmar
