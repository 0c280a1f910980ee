/*
 * Builds the mail-send dialog's fixed layout and keeps pointers to the five controls the run
 * writes into. The destructor closes any open socket, and Form_QueryUnload refuses a close from
 * the control menu, so the dialog closes only through Command1.
 */
#include "velmar/window/mail/form4.h"

namespace velmar {

namespace {

// Both fonts the dialog uses are bold; only the size differs.
FontSpec Bold(double size) {
  FontSpec font;
  font.size = size;
  font.bold = true;
  return font;
}

}  // namespace

Form4::Form4(Form4Services services) : Form("Form4"), services_(std::move(services)) {
  width = 4845;
  height = 3330;
  fixedSize = true;
  closeBox = false;
  centreOnOwner = true;
  backColor = 0xC0C0C0;

  Control& frame = Add(ControlKind::Frame, "Frame1");
  frame.SetBounds(120, 120, 4575, 3015);
  frame.caption = "Mail Send";
  frame.font = Bold(9.75);

  Control& sending = Add(ControlKind::Label, "Label1", 0, &frame);
  sending.SetBounds(120, 600, 855, 255);
  sending.caption = "Sending";
  sending.font = Bold(8.25);

  // Index 1 of the Label1 array is the white, bordered box that shows the current recipient or
  // failure; index 0 is its fixed caption.
  Control& current = Add(ControlKind::Label, "Label1", 1, &frame);
  current.SetBounds(960, 600, 3375, 255);
  current.font = Bold(8.25);
  current.backColor = 0xFFFFFF;
  current.borderStyle = 1;

  Control& progress = Add(ControlKind::ProgressBar, "ProgressBar1", kNoIndex, &frame);
  progress.SetBounds(120, 1080, 4335, 255);
  progress.min = 0;
  progress.max = 100;

  Control& report = Add(ControlKind::Label, "Label2", kNoIndex, &frame);
  report.SetBounds(120, 1440, 3135, 855);

  Control& folder = Add(ControlKind::Label, "Label3", kNoIndex, &frame);
  folder.SetBounds(120, 2400, 4335, 375);

  Control& button = Add(ControlKind::CommandButton, "Command1", kNoIndex, &frame);
  button.SetBounds(3360, 1680, 1095, 495);
  button.caption = "Cancel";
  button.font = Bold(9.75);
  button.on.click = [this](int) { Command1_Click(); };

  // Only the button takes the focus with Tab; labels, the frame and the progress bar are skipped.
  for (const auto& c : Controls()) {
    c->tabStop = c->kind == ControlKind::CommandButton;
  }
  current_ = &current;
  progress_ = &progress;
  report_ = &report;
  folder_ = &folder;
  button_ = &button;
}

Form4::~Form4() {
  if (socket_)
    socket_->Close();
}

// Other unload modes, such as RequestUnload from the OK button, pass through.
void Form4::Form_QueryUnload(int& cancel, int unloadMode) {
  // No close box: the run ends by itself and OK closes the dialog (and removes the temp files).
  if (unloadMode == UnloadMode::kControlMenu)
    cancel = 1;
}

}  // namespace velmar
