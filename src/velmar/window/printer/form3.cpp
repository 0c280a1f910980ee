/*
 * The printer dialog's constructor lays out a printer list, orientation and paper choices, and OK
 * and Cancel buttons, with Portrait and Letter preselected. The first activation fills the list
 * and selects the current printer, and also sets `tag` to a negative answer. OK applies the chosen
 * printer, orientation and paper, asking for a file first when the PDF printer is chosen. `tag`
 * turns positive only when every step succeeds. With no close box, the form closes only through
 * its buttons or a failed activation.
 */
#include "velmar/window/printer/form3.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "velmar/model/current_directory.h"
#include "velmar/model/my_date.h"
#include "velmar/reports/printer_dialog_answer.h"

namespace velmar {

Form3::Form3(Form3Services services) : Form("Form3"), services_(services) {
  caption = "Velmar System";
  width = 5070;
  height = 3705;
  fixedSize = true;
  closeBox = false;
  centreOnOwner = true;

  Control& selection = Add(ControlKind::Frame, "Frame1", 0);
  selection.SetBounds(120, 120, 4740, 2970);
  selection.caption = "Printer Selection and Options";
  // A list to choose from: a typed name that matches no printer would set up nothing.
  Control& combo = Add(ControlKind::ComboBox, "Combo1", kNoIndex, &selection);
  combo.SetBounds(240, 360, 4260, 315);
  combo.comboStyle = 2;
  combo.tabIndex = 0;
  combo.backColor = 0xFFFFFF;
  printerList_ = &combo;

  Control& orientation = Add(ControlKind::Frame, "Frame1", 1, &selection);
  orientation.SetBounds(240, 840, 2010, 1215);
  orientation.caption = "Orientation";
  const char* orientations[] = {"Portrait", "Landscape"};
  for (int i = 0; i < 2; ++i) {
    Control& option = Add(ControlKind::OptionButton, "Option1", i, &orientation);
    option.SetBounds(180, 300 + i * 420, 1695, 315);
    option.caption = orientations[i];
    // The first option of each group starts selected, so OK always finds one of them set.
    option.value = i == 0 ? 1 : 0;
    option.tabIndex = 1 + i;
    if (i == 0) {
      portrait_ = &option;
    }
  }
  Control& paper = Add(ControlKind::Frame, "Frame1", 2, &selection);
  paper.SetBounds(2490, 840, 2010, 1215);
  paper.caption = "Paper Size";
  const char* papers[] = {"Letter (8.5x11)", "Legal (8.5x14)"};
  for (int i = 0; i < 2; ++i) {
    Control& option = Add(ControlKind::OptionButton, "Option2", i, &paper);
    option.SetBounds(180, 300 + i * 420, 1695, 315);
    option.caption = papers[i];
    option.value = i == 0 ? 1 : 0;
    option.tabIndex = 3 + i;
    if (i == 0) {
      letter_ = &option;
    }
  }
  const char* buttons[] = {"OK", "Cancel"};
  for (int i = 0; i < 2; ++i) {
    Control& button = Add(ControlKind::CommandButton, "Command1", i, &selection);
    button.SetBounds(720 + i * 1800, 2280, 1395, 435);
    button.caption = buttons[i];
    button.tabIndex = 5 + i;
    // OK answers Enter and Cancel answers Escape.
    button.isDefault = i == 0;
    button.isCancel = i == 1;
  }
}

void Form3::Form_Activate() {
  // The list is filled on the first activation only.
  if (activated_) {
    return;
  }
  activated_ = true;
  // With the answer preset to false, any unload before a successful OK reports no printer.
  tag = PrinterDialogAnswer(false);
  // -1 stays when the current printer is not among the names; OK then closes without choosing.
  CurrentPrinterIndex = -1;
  Control& combo = *printerList_;
  try {
    const std::vector<std::string> names = services_.printers.DeviceNames();
    if (names.empty()) {
      // An empty device list goes down the same path as a failure of the printer service.
      throw std::runtime_error("no printers");
    }
    const std::string current = services_.printers.Current().DeviceName();
    ClearList(combo);
    for (const std::string& name : names) {
      AddItem(combo, name);
      // If a name appears twice, the last matching entry is the one kept.
      if (name == current) {
        CurrentPrinterIndex = combo.ListCount() - 1;
      }
    }
    // With no current printer name, the list keeps no selection.
    if (!current.empty()) {
      combo.text = current;
      combo.listIndex = CurrentPrinterIndex;
    }
  } catch (const std::exception&) {
    services_.ui.MessageBox(kPrinterProblemsText, MsgStyle::kOk, "");
    tag = PrinterDialogAnswer(false);
    RequestUnload();
  }
}

// Clicks on other controls are ignored.
void Form3::Click(const std::string& control, int index) {
  if (control == "Command1") {
    Command1_Click(index);
  }
}

bool Form3::ChoosePdfFile() {
  FileDialogRequest request;
  request.initialFolder = CurrentDirectory();
  // The default name sits in the current folder and carries a time stamp from the services' clock.
  request.fileName = request.initialFolder + "velmar_" + MyTimeStamp(services_.clock) + ".pdf";
  request.filter = "PDF Files (*.pdf) (*.pdf);;All (*.*) (*)";
  request.confirmOverwrite = true;
  const std::string path = services_.ui.SaveFileName(request);
  // An empty path means the user cancelled the file dialog.
  if (path.empty()) {
    return false;
  }
  services_.pdfFile = path;
  return true;
}

void Form3::Command1_Click(int Index) {
  // Cancel closes with the false answer set at activation.
  if (Index != 0) {
    RequestUnload();
    return;
  }
  if (CurrentPrinterIndex == -1) {
    RequestUnload();
    return;
  }
  const Control& combo = *printerList_;
  // An in-range list index takes the list entry; otherwise the combo's text is used.
  const std::string name = combo.listIndex >= 0 && combo.listIndex < combo.ListCount()
                               ? combo.list[combo.listIndex]
                               : combo.text;
  // Declining the PDF file dialog closes without choosing a printer.
  if (name == kPdfPrinter && !ChoosePdfFile()) {
    RequestUnload();
    return;
  }
  try {
    services_.printers.Choose(name);
    PageSurface& printer = services_.printers.Current();
    // A checked Portrait gives 1, otherwise 2; Letter gives 1, otherwise 5.
    printer.SetOrientation(portrait_->value ? 1 : 2);
    printer.SetPaperSize(letter_->value ? 1 : 5);
    tag = PrinterDialogAnswer(true);
  } catch (const std::exception&) {
    // Any exception from the choice or the page setup is reported, and the answer is set back to
    // false.
    services_.ui.MessageBox(kPrinterRefusedText, MsgStyle::kOk, "");
    tag = PrinterDialogAnswer(false);
  }
  RequestUnload();
}

}  // namespace velmar
