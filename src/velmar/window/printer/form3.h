#pragma once

// The printer dialog: the printer, orientation and paper for a report. Answers in `tag`
// (PrinterDialogAnswer): "True" once the chosen printer is set up, else "False". For the
// "PDF File" printer, OK first asks where to write the document.

#include <string>

#include "common/clock.h"
#include "forms/form.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace velmar {

inline constexpr const char* kPrinterProblemsText = "Printer Problems...check your printer list";
inline constexpr const char* kPrinterRefusedText =
    "Fatal System Error..Printer Driver Codes for Paper Size or Orientation Not Supported?";
inline constexpr const char* kPdfPrinter = "PDF File";

struct Form3Services {
  Ui& ui;
  Printers& printers;
  Clock& clock;
  // The file the "PDF File" printer writes its next document to.
  std::string& pdfFile;
};

class Form3 : public Form {
 public:
  explicit Form3(Form3Services services);

  void Form_Activate() override;
  void Click(const std::string& control, int index) override;
  void Command1_Click(int Index);

  // The position of the printer that was current when the dialog opened; -1 for none.
  int CurrentPrinterIndex = -1;

 private:
  // The PDF file to write, from the save dialog; false when it was cancelled.
  bool ChoosePdfFile();

  Form3Services services_;
  bool activated_ = false;
  // The controls the procedures read, kept as they are declared.
  Control* printerList_ = nullptr;  // Combo1
  Control* portrait_ = nullptr;     // Option1(0)
  Control* letter_ = nullptr;       // Option2(0)
};

}  // namespace velmar
