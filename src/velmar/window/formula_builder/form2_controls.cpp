// The formula builder's controls at their base places (twips, inside Frame1).

#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

// The form size is in twips, and Frame1 fills its client area.
constexpr double kFormWidth = 6780;
constexpr double kFormHeight = 4215;
// Column labels are 255 wide but placed 240 apart, so neighbours overlap by 15 and share a border.
constexpr double kLabelSize = 255;
constexpr double kLabelStep = 240;
constexpr double kRowLeft = 120;
// All four option frames use one rectangle, from 2040 to 2610, just above the formula row at 2640.
constexpr double kOptionFrameTop = 2040;
constexpr double kOptionFrameWidth = 6255;
constexpr double kOptionFrameHeight = 570;
constexpr double kBoxHeight = 315;
constexpr double kSchemeRowHeight = 255;
constexpr double kListHeight = 300;

// Takes the label out of the tab order and returns it so that calls can be chained.
Control& Caption(Control& label, const std::string& caption) {
  label.caption = caption;
  label.tabStop = false;
  return label;
}

}  // namespace

// Fixed size, no close box, centred on its owner; every control is declared here, so all of them
// exist once the form is constructed.
Form2::Form2(Ui& ui) : Form("Form2"), ui_(ui) {
  caption = kForm2Caption;
  width = kFormWidth;
  height = kFormHeight;
  fixedSize = true;
  closeBox = false;
  centreOnOwner = true;
  DeclareControls();
}

void Form2::DeclareControls() {
  Control& frame = Add(ControlKind::Frame, "Frame1");
  // Frame1 fills the client area, less a further 90 twips at the bottom.
  frame.SetBounds(0, 0, kFormWidth - nonClientWidth, kFormHeight - nonClientHeight - 90);
  frame.tabStop = false;
  // frame_ must be set before the Declare calls below, because each of them adds its controls
  // inside it.
  frame_ = &frame;
  DeclareColumnRows();
  DeclareNumberAndFormulaRows();
  DeclarePassFailFrame();
  DeclareFinalTermFrame();
  DeclareIfFrame();
  DeclareLettersFrame();
  DeclareButtons();
}

void Form2::DeclareColumnRows() {
  Control* frame = frame_;
  inputHeading_ =
      &Caption(Add(ControlKind::Label, "Label3", kNoIndex, frame), "Select Input Column(s)");
  inputHeading_->SetBounds(kRowLeft, 240, 6000, kLabelSize);
  outputHeading_ =
      &Caption(Add(ControlKind::Label, "Label4", kNoIndex, frame), "Select Output Column");
  outputHeading_->SetBounds(kRowLeft, 1080, 6000, kLabelSize);
  struct Row {
    const char* name;
    double top;
    ControlEvents::Plain click;
    // A reference, so the same loop fills both inputLabels_ and outputLabels_.
    std::array<Control*, kColumns>& labels;
  };
  // Label8 is the input row at 480 and Label9 is the output row at 1320; each click handler
  // receives the label's index, which is its 0-based column.
  const Row rows[] = {{"Label8", 480, [this](int index) { Label8_Click(index); }, inputLabels_},
                      {"Label9", 1320, [this](int index) { Label9_Click(index); }, outputLabels_}};
  for (const Row& row : rows) {
    for (int k = 0; k < kColumns; ++k) {
      // Each caption is the column letter, so index k names column k+1.
      Control& label = Caption(Add(ControlKind::Label, row.name, k, frame), NumberToLetter(k + 1));
      label.SetBounds(kRowLeft + kLabelStep * (k % 26), row.top + kLabelStep * (k / 26), kLabelSize,
                      kLabelSize);
      label.backColor = kUnchosenColour;
      label.borderStyle = 1;
      label.alignment = 2;
      label.on.click = row.click;
      row.labels[static_cast<std::size_t>(k)] = &label;
    }
  }
}

void Form2::DeclareNumberAndFormulaRows() {
  Control* frame = frame_;
  meanLabel_ = &Caption(Add(ControlKind::Label, "Label5", kNoIndex, frame), "Mean");
  meanLabel_->SetBounds(kRowLeft, 1950, 600, kLabelSize);
  Control& mean = Add(ControlKind::TextBox, "Text3", kNoIndex, frame);
  mean.SetBounds(720, 1920, 855, kBoxHeight);
  // These boxes are single controls, so the index passed by the change and key events is ignored.
  mean.on.change = [this](int) { Text3_Change(); };
  mean.on.keyPress = [this](int, int& keyAscii) { Text3_KeyPress(keyAscii); };
  deviationLabel_ =
      &Caption(Add(ControlKind::Label, "Label6", kNoIndex, frame), "Standard Deviation");
  deviationLabel_->SetBounds(1800, 1950, 1575, kLabelSize);
  Control& deviation = Add(ControlKind::TextBox, "Text4", kNoIndex, frame);
  deviation.SetBounds(3420, 1920, 855, kBoxHeight);
  deviation.on.change = [this](int) { Text4_Change(); };
  deviation.on.keyPress = [this](int, int& keyAscii) { Text4_KeyPress(keyAscii); };
  formulaLabel_ = &Caption(Add(ControlKind::Label, "Label7", kNoIndex, frame), "Formula");
  formulaLabel_->SetBounds(kRowLeft, 2670, 720, kLabelSize);
  Control& formula = Add(ControlKind::TextBox, "Text5", kNoIndex, frame);
  formula.SetBounds(840, 2640, 5520, kBoxHeight);
  formula.locked = true;
  formula.on.change = [this](int) { Text5_Change(); };
  formula.on.keyPress = [this](int, int& keyAscii) { Text5_KeyPress(keyAscii); };
  int tab = 0;
  for (Control* box : {&mean, &deviation, &formula}) {
    box->backColor = kUnchosenColour;
    box->borderStyle = 1;
    // The three boxes take tab places 0 to 2; OK and Cancel follow as 3 and 4.
    box->tabIndex = tab++;
  }
  meanBox_ = &mean;
  deviationBox_ = &deviation;
  formulaBox_ = &formula;
}

void Form2::DeclarePassFailFrame() {
  Control& frame = Add(ControlKind::Frame, "Frame2", kNoIndex, frame_);
  frame.SetBounds(kRowLeft, kOptionFrameTop, kOptionFrameWidth, kOptionFrameHeight);
  // Each option frame starts hidden.
  frame.visible = false;
  frame.tabStop = false;
  passFailFrame_ = &frame;
  struct Part {
    const char* caption;
    double labelLeft;
    double labelWidth;
    std::vector<std::string> entries;
  };
  const Part parts[] = {
      {"FAIL < ", 120, 600, {"PASS", "SAT"}},
      {">=", 1800, 300, {"50%", "55%", "60%", "65%", "70%"}},
      {"HONOURS >=", 3240, 1200, {"NotUsed", "80%", "85%", "90%", "95%"}},
  };
  // k indexes both Label10 and List1, and passFailLists_ follows it, so List1_Click receives the
  // same index.
  int k = 0;
  for (const Part& part : parts) {
    Caption(Add(ControlKind::Label, "Label10", k, &frame), part.caption)
        .SetBounds(part.labelLeft, 195, part.labelWidth, kLabelSize);
    Control& list = Add(ControlKind::ListBox, "List1", k, &frame);
    // Each list starts where its label ends: ">=" at 1800, 300 wide, puts its list at 2100 to
    // 3180, clear of the HONOURS label at 3240.
    list.SetBounds(part.labelLeft + part.labelWidth, 165, 1080, kListHeight);
    list.list = part.entries;
    // Each list starts on its first entry.
    list.listIndex = 0;
    list.backColor = kUnchosenColour;
    list.on.click = [this](int index) { List1_Click(index); };
    passFailLists_.at(static_cast<std::size_t>(k)) = &list;
    ++k;
  }
}

void Form2::DeclareFinalTermFrame() {
  Control& frame = Add(ControlKind::Frame, "Frame3", kNoIndex, frame_);
  frame.SetBounds(kRowLeft, kOptionFrameTop, kOptionFrameWidth, kOptionFrameHeight);
  frame.visible = false;
  frame.tabStop = false;
  finalTermFrame_ = &frame;
  struct Option {
    const char* caption;
    double left;
    double width;
  };
  // Each option ends before the next one begins: 120+1200=1320 comes before 1380, and the last
  // ends at 6180, inside the 6255 frame.
  const Option options[] = {{"Standard", 120, 1200},
                            {"Any<50% set NGZ", 1380, 1680},
                            {"EXCU shift wgt", 3120, 1500},
                            {"EXCU drop wgt", 4680, 1500}};
  int k = 0;
  for (const Option& option : options) {
    Control& button = Add(ControlKind::OptionButton, "Option1", k, &frame);
    button.SetBounds(option.left, 180, option.width, kLabelSize);
    button.caption = option.caption;
    // Only option 0, Standard, starts chosen; ShiftRulesStillValid returns to it when a shift rule
    // is bad.
    button.value = k == 0 ? 1 : 0;
    button.on.click = [this](int index) { Option1_Click(index); };
    finalTermOptions_.at(static_cast<std::size_t>(k)) = &button;
    ++k;
  }
}

void Form2::DeclareIfFrame() {
  Control& frame = Add(ControlKind::Frame, "Frame4", kNoIndex, frame_);
  frame.SetBounds(kRowLeft, kOptionFrameTop, kOptionFrameWidth, kOptionFrameHeight);
  frame.visible = false;
  frame.tabStop = false;
  ifFrame_ = &frame;
  // Operand lists offer 0.0 and then every column letter from 1 to kColumns, as in the column
  // rows.
  std::vector<std::string> operands = {"0.0"};
  for (int c = 1; c <= kColumns; ++c) {
    operands.push_back(NumberToLetter(c));
  }
  const std::vector<std::string> comparisons = {"=", ">", "<", ">=", "<="};
  // The five parts: left operand, comparison, right operand, then-value, else-value; the words
  // sit in gaps of their own, clear of every list's scroll arrows.
  constexpr double kListLeft[] = {480, 1380, 2280, 3660, 5040};
  constexpr double kListWidth = 840;
  for (int k = 0; k < 5; ++k) {
    Control& list = Add(ControlKind::ListBox, "List2", k, &frame);
    list.SetBounds(kListLeft[k], 165, kListWidth, kListHeight);
    // Part 1, the comparison, gets the five signs; the other parts list the operands.
    list.list = k == 1 ? comparisons : operands;
    list.backColor = kUnchosenColour;
    list.on.click = [this](int index) { List2_Click(index); };
    list.on.scroll = [this](int index) { List2_Scroll(index); };
    Control& box = Add(ControlKind::TextBox, "Text1", k, &frame);
    // Over the list's first row, leaving its scroll bar free.
    box.SetBounds(list.left, list.top, kListWidth - 255, kListHeight);
    box.foreColor = kUnchosenColour;
    box.backColor = 0xFF0000;
    box.borderStyle = 1;
    box.on.click = [this](int index) { Text1_Click(index); };
    box.on.change = [this](int index) { Text1_Change(index); };
    box.on.keyPress = [this](int index, int& keyAscii) { Text1_KeyPress(index, keyAscii); };
    // Lists and boxes share index k in ifLists_ and ifBoxes_ and in their events.
    ifLists_.at(static_cast<std::size_t>(k)) = &list;
    ifBoxes_.at(static_cast<std::size_t>(k)) = &box;
  }
  struct Word {
    const char* caption;
    double left;
    double width;
  };
  int k = 0;
  for (const Word& word :
       {Word{"IF", 120, 300}, Word{"Then", 3180, 420}, Word{"Else", 4560, 420}}) {
    Caption(Add(ControlKind::Label, "Label11", k++, &frame), word.caption)
        .SetBounds(word.left, 195, word.width, kLabelSize);
  }
}

void Form2::DeclareLettersFrame() {
  // Each scheme in two short rows, its description and under it its scale, so that the frame
  // is no taller than the others and the formula row stays below it.
  Control& frame = Add(ControlKind::Frame, "Frame5", kNoIndex, frame_);
  frame.SetBounds(kRowLeft, kOptionFrameTop, kOptionFrameWidth, kOptionFrameHeight);
  frame.visible = false;
  frame.tabStop = false;
  lettersFrame_ = &frame;
  struct Scheme {
    const char* description;
    std::vector<std::string> scale;
  };
  const std::vector<std::string> plusMinus = {"A+   90-100%", "A    85-89%", "A-   80-84%",
                                              "B+   77-79%",  "B    73-76%", "B-   70-72%",
                                              "C+   67-69%",  "C    63-66%", "C-   60-62%"};
  std::vector<std::string> fifty = plusMinus;
  // The 50 scheme adds the D grades and F below 50 to the shared scale; the 60 scheme adds only F
  // below 60.
  fifty.insert(fifty.end(), {"D+   57-59%", "D    53-56%", "D-   50-52%", "F  Below 50%"});
  std::vector<std::string> sixty = plusMinus;
  sixty.push_back("F  Below 60%");
  const Scheme schemes[] = {
      {"Default Letters",
       {"A+ 90-100%", "A    80-89%", "B    70-79%", "C    60-69%", "D    50-59%",
        "F    Below 50%"}},
      {"50 Plus/Minus", fifty},
      {"60 Plus/Minus", sixty},
  };
  int k = 0;
  for (const Scheme& scheme : schemes) {
    // Schemes sit 2040 apart, at 120, 2160 and 4200; the last ends at 4200+1935=6135, inside the
    // 6255 frame.
    const double left = 120 + 2040 * k;
    Control& option = Add(ControlKind::OptionButton, "Option2", k, &frame);
    // The description row runs from 30 to 285 and the scale row from 300 to 555, both under the
    // frame's 570.
    option.SetBounds(left, 30, 255, kSchemeRowHeight);
    option.value = k == 0 ? 1 : 0;
    option.on.click = [this](int index) { Option2_Click(index); };
    Control& description = Add(ControlKind::TextBox, "Text2", k, &frame);
    description.SetBounds(left + 255, 30, 1680, kSchemeRowHeight);
    description.text = scheme.description;
    description.locked = true;
    description.tabStop = false;
    description.borderStyle = 1;
    description.backColor = kUnchosenColour;
    Control& scale = Add(ControlKind::ComboBox, "Combo1", k, &frame);
    scale.SetBounds(left + 255, 300, 1680, kSchemeRowHeight);
    scale.comboStyle = 2;
    scale.list = scheme.scale;
    scale.listIndex = 0;
    // The combo shows its first entry.
    scale.text = scheme.scale.front();
    // letterOptions_ follows the scheme order, which Label8_Click reads to choose ",50" or ",60".
    letterOptions_.at(static_cast<std::size_t>(k)) = &option;
    ++k;
  }
}

void Form2::DeclareButtons() {
  Control* frame = frame_;
  // Both buttons form the Command2 array; Command2_Click takes index 0 as OK and index 1 as
  // Cancel.
  Control& ok = Add(ControlKind::CommandButton, "Command2", 0, frame);
  // OK spans 1800 to 3015 and Cancel spans 3360 to 4575, both from 3240 to 3615.
  ok.SetBounds(1800, 3240, 1215, 375);
  ok.caption = "OK";
  ok.tabIndex = 3;
  // Enter presses OK and Esc Cancel, from any box of the dialog.
  ok.isDefault = true;
  ok.on.click = [this](int index) { Command2_Click(index); };
  Control& cancel = Add(ControlKind::CommandButton, "Command2", 1, frame);
  cancel.SetBounds(3360, 3240, 1215, 375);
  cancel.caption = "Cancel";
  cancel.tabIndex = 4;
  cancel.isCancel = true;
  cancel.on.click = [this](int index) { Command2_Click(index); };
  buttons_ = {&ok, &cancel};
}

}  // namespace velmar
