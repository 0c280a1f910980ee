// The compose dialog's controls, at the places the program gave them (twips; the frame's
// within the dialog, the others' within the frame).

#include "velmar/window/mail/form5.h"

namespace velmar {

namespace {

// Back colour of every text box in the dialog.
constexpr Color kPaleYellow = 0xC0FFFF;
// Colour of the message text.
constexpr Color kNavy = 0x800000;

// Every font set with this helper is bold; the size varies by control.
FontSpec Bold(double size) {
  FontSpec font;
  font.bold = true;
  font.size = size;
  return font;
}

}  // namespace

Form5::Form5(Form5Services services) : Form("Form5"), services_(std::move(services)) {
  width = 8445;
  // The frame ends at 6735: the dialog's inner height must hold it with a margin.
  height = 7260;
  fixedSize = true;
  closeBox = false;
  centreOnOwner = true;

  Control& frame = Add(ControlKind::Frame, "Frame1");
  frame.SetBounds(120, 120, 8175, 6615);
  frame.caption = "Compose a Mail Message";
  frame.font = Bold(9.75);

  const char* buttons[] = {"Send", "Cancel"};
  for (int i = 0; i < 2; ++i) {
    Control& button = Add(ControlKind::CommandButton, "Command1", i, &frame);
    // Send sits at 240 and Cancel at 1320, on the same row as the instruction label; they take the
    // last two tab stops, 7 and 8.
    button.SetBounds(i == 0 ? 240 : 1320, 360, 975, 495);
    button.caption = buttons[i];
    button.font = Bold(8.25);
    button.tabIndex = 7 + i;
    // Esc is Cancel: the dialog has no close box.
    button.isCancel = i == 1;
    button.on.click = [this](int index) { Command1_Click(index); };
  }

  Control& instruction = Add(ControlKind::Label, "Label1", kNoIndex, &frame);
  instruction.SetBounds(2520, 360, 5415, 615);

  Control& fromLabel = Add(ControlKind::Label, "Label2", 0, &frame);
  fromLabel.SetBounds(480, 1200, 675, 255);
  fromLabel.caption = "FROM:";
  Control& subjectLabel = Add(ControlKind::Label, "Label2", 1, &frame);
  subjectLabel.SetBounds(240, 1560, 915, 255);
  subjectLabel.caption = "SUBJECT:";
  // The labels are kept out of the Tab order.
  for (Control* label : {&instruction, &fromLabel, &subjectLabel}) {
    label->tabStop = false;
  }
  fromLabel.font = Bold(8.25);
  subjectLabel.font = Bold(8.25);

  // Indices 4 and 5 of the Text2 array are From and Subject; indices 0 to 3 are the path boxes
  // made in the loop below.
  Control& from = Add(ControlKind::TextBox, "Text2", 4, &frame);
  from.SetBounds(1200, 1200, 6375, 285);
  from.tabIndex = 0;
  Control& subject = Add(ControlKind::TextBox, "Text2", 5, &frame);
  subject.SetBounds(1200, 1560, 6375, 285);
  subject.tabIndex = 1;

  // Multi-line, fixed-pitch text, so that WrapLines can wrap the message at a column count.
  Control& message = Add(ControlKind::TextBox, "Text1", kNoIndex, &frame);
  message.SetBounds(240, 2040, 7695, 2295);
  message.multiLine = true;
  message.scrollBars = 2;
  message.font.name = "Courier New";
  message.font.size = 9.75;
  message.foreColor = kNavy;
  message.tabIndex = 2;

  const char* boxes[] = {"Attach File1", "Attach File2", "Attach File3", "Grade(s)"};
  // The Grade(s) row at 4680 sits above the three attachment rows.
  const double tops[] = {5400, 5760, 6120, 4680};
  for (int k = 0; k <= kGradesBox; ++k) {
    Control& check = Add(ControlKind::CheckBox, "Check1", k, &frame);
    check.SetBounds(240, tops[k], 1335, 285);
    check.caption = boxes[k];
    check.font = Bold(8.25);
    // The tab order is 3 for Grade(s) (k=3) and 4, 5, 6 for attachments 0 to 2, so Tab follows the
    // rows from top to bottom after the message (2).
    check.tabIndex = 3 + (k + 1) % 4;
    check.on.click = [this](int index) { Check1_Click(index); };
    checks_[static_cast<std::size_t>(k)] = &check;
    Control& shown = Add(ControlKind::TextBox, "Text2", k, &frame);
    shown.SetBounds(1680, tops[k], 6255, 285);
    // Locked: the path boxes are filled only by the code, through the check boxes.
    shown.locked = true;
    shown.tabStop = false;
    pathBoxes_[static_cast<std::size_t>(k)] = &shown;
  }
  // Runs after every control is added, so the From, Subject, message and path boxes all get the
  // pale background and a border.
  for (const auto& control : Controls()) {
    if (control->kind == ControlKind::TextBox) {
      control->backColor = kPaleYellow;
      control->borderStyle = 1;
    }
  }
  instruction_ = &instruction;
  from_ = &from;
  subject_ = &subject;
  message_ = &message;
}

}  // namespace velmar
