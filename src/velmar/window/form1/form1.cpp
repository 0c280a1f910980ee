// The controls of the main window, as designed, each with the procedures of its events.
// Positions are set again by every layout; the values here are where the controls stand before
// the first one.

#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"

namespace velmar {

namespace {

// Colours are &HBBGGRR.
constexpr Color kGrey = 0x808080;        // (128,128,128)
constexpr Color kPaleYellow = 0xC0FFFF;  // (255,255,192)
constexpr Color kYellow = 0x80FFFF;      // (255,255,128)
constexpr Color kNavy = 0x800000;        // (0,0,128)
constexpr Color kLightGrey = 0xC0C0C0;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kRed = 0x0000FF;
constexpr Color kBrightYellow = 0x00FFFF;  // (255,255,0)

FontSpec Times(double size, bool bold = false) {
  return FontSpec{"Times New Roman", size, bold};
}

}  // namespace

// The grid and the commands are handed references to the window's own state. Settings writes from
// the commands are routed back through StoreSetting, and the command-line book name is only kept
// here.
Form1::Form1(Form1Services services, std::string commandLine)
    : Form("Form1"),
      services_(std::move(services)),
      grid_(*this, controls_, book, Panes, HScrollMuted, VScrollMuted, *this),
      commands_(std::make_unique<MainCommands>(
          MainWindowParts{*this, controls_, *this, *this, book, file, NumLastUsed, SaveSucceeded,
                          ClipTempFile,
                          [this](const std::string& section, const std::string& key,
                                 const std::string& value) { StoreSetting(section, key, value); }},
          services_)),
      commandLineBook_(std::move(commandLine)) {
  caption = kForm1Caption;
  backColor = kGrey;
  // The layout counts 700 twips of the outer height for frame, caption and menu bar, and the
  // whole width; the content area is what is left.
  nonClientWidth = 0;
  nonClientHeight = kFrameAllowance;
  // The window starts at its minimum width and its load height, until the first layout.
  width = kMinFormWidth;
  height = kLoadFormHeight;
  DeclareControls();
  DeclareMenus();
}

Form1::~Form1() = default;

void Form1::DeclareControls() {
  // A click on the form's background commits the editors.
  on.click = [this](int) { TurnOffText1and4(); };

  // Declaration order is stacking order: later controls lie above.
  Control& h = Add(ControlKind::HScrollBar, "HScroll1");
  controls_.HScroll1 = &h;
  h.SetBounds(7655, 0, 1000, kScrollBarSize);
  // The bar starts at its minimum, 1, and each change is forwarded to the grid.
  h.min = 1;
  h.max = 52;
  h.value = 1;
  h.on.change = [this](int) { grid_.HScroll1_Change(); };
  Control& v = Add(ControlKind::VScrollBar, "VScroll1");
  controls_.VScroll1 = &v;
  v.SetBounds(0, 1755, kScrollBarSize, 5700);
  v.min = 1;
  // With min and max both 1, the bar has no room to move until its maximum is raised.
  v.max = 1;
  v.value = 1;
  v.on.change = [this](int) { grid_.VScroll1_Change(); };

  // Each pane forwards its click and mouse-up to the editor along with its index; the mouse
  // coordinates are narrowed to float for Picture1_MouseUp.
  for (int k = 0; k < kNumPanes; ++k) {
    Control& p = Add(ControlKind::PictureBox, "Picture1", k);
    controls_.Picture1[k] = &p;
    p.borderStyle = 0;
    p.tabStop = false;
    p.on.click = [this](int index) { editor_.Picture1_Click(index); };
    p.on.mouseUp = [this](int index, int button, int shift, double x, double y) {
      editor_.Picture1_MouseUp(index, button, shift, static_cast<float>(x), static_cast<float>(y));
    };
    switch (k) {
      case 0:
      case 1:
        p.backColor = kPaleYellow;
        p.foreColor = kNavy;
        p.font = Times(9.75);
        break;
      case 2:
        p.backColor = kYellow;
        p.foreColor = kBlack;
        p.font = Times(9.75, true);
        break;
      case 3:
        p.backColor = kWhite;
        p.foreColor = kBlack;
        p.font = Times(9.75);
        break;
      case 4:
        p.backColor = kWhite;
        p.foreColor = kBlack;
        p.font = FontSpec{"Small Fonts", 6.75, false};
        break;
      // Every pane from index 5 up gets the bold yellow header look of pane 2.
      default:
        p.backColor = kYellow;
        p.foreColor = kBlack;
        p.font = Times(9.75, true);
        break;
    }
  }

  for (int k = 0; k <= 1; ++k) {
    // The two frames are children of Picture1(0) and Picture1(1), so they draw inside the student
    // and grade panes, 7400 and 1000 twips wide. They stay hidden until the editor shows them.
    Control& s = Add(ControlKind::Shape, "Shape1", k, controls_.Picture1[k]);
    controls_.Shape1[k] = &s;
    s.SetBounds(0, 0, k == 0 ? 7400 : 1000, 300);
    s.borderColor = kGrey;
    s.borderWidth = 2;
    s.fillStyle = 1;
    s.backStyleOpaque = false;
    s.visible = false;
  }

  controls_.Line1 = &Add(ControlKind::Line, "Line1");
  controls_.Line2 = &Add(ControlKind::Line, "Line2");

  for (int k = 0; k <= 4; ++k) {
    Control& l = Add(ControlKind::Label, "Label1", k);
    controls_.Label1[k] = &l;
    l.backColor = kYellow;
    l.foreColor = kBlack;
    // Clicks on every caption label go to the caption editor with the label's index.
    l.on.click = [this](int index) { captions_.Label1_Click(index); };
    switch (k) {
      case 0:
        l.caption = "Course Name";
        l.font = Times(20.25, true);
        break;
      case 1:
        l.caption = "Instructor Name";
        l.font = Times(20.25, true);
        break;
      case 2:
        l.caption = "Registrar Code: ";
        l.font = Times(9.75);
        break;
      case 3:
        // The count sits on the caption's last line, after the \r\n breaks.
        l.caption = "Number\r\nof\r\nStudents\r\n\r\n0";
        l.borderStyle = 1;
        l.alignment = 2;
        l.font = Times(9.75, true);
        break;
      case 4:
        l.caption = "** Calculate Recommended **";
        l.backColor = kGrey;
        l.foreColor = kBrightYellow;
        l.font = Times(9.75, true);
        l.visible = false;
        break;
    }
  }

  Control& c = Add(ControlKind::CommandButton, "Command1");
  controls_.Command1 = &c;
  c.SetBounds(6985, 285, 640, 1140);
  c.toolTipText = "Calculate Grades and Statistics";
  c.backColor = kLightGrey;
  c.on.click = [this](int) { commands_->calc.Command1_Click(); };
  // Picture8 is declared after Command1 and lies inside it (7065 to 7545 across, inside 6985 to
  // 7625), so it sits on top of the button. That is why it repeats the tooltip and has a click of
  // its own.
  Control& p8 = Add(ControlKind::PictureBox, "Picture8");
  controls_.Picture8 = &p8;
  p8.SetBounds(7065, 555, 480, 600);
  p8.toolTipText = "Calculate Grades and Statistics";
  p8.backColor = kLightGrey;
  p8.tabStop = false;
  p8.on.click = [this](int) { commands_->calc.Picture8_Click(); };

  Control& f1 = Add(ControlKind::Frame, "Frame1");
  controls_.Frame1 = &f1;
  f1.caption = "Student Summary";
  f1.backColor = kLightGrey;
  f1.visible = false;
  // Locked, so the student summary is read-only; clicking it commits the editors, as clicking the
  // background does.
  Control& t2 = Add(ControlKind::TextBox, "Text2", kNoIndex, &f1);
  controls_.Text2 = &t2;
  t2.multiLine = true;
  t2.scrollBars = 2;
  t2.locked = true;
  // Fixed-width, so the summary's items line up in columns.
  t2.font = FontSpec{"Courier New", 8.25, false};
  t2.foreColor = kNavy;
  t2.backColor = kPaleYellow;
  t2.on.click = [this](int) { TurnOffText1and4(); };
  Control& ph = Add(ControlKind::PictureBox, "Picture7", 0, &f1);
  // The photo box and Picture7(1) lie inside the summary frame and start hidden; Picture7(1) sizes
  // itself to what it holds.
  controls_.Picture7[0] = &ph;
  ph.SetBounds(150, 300, 2000, 2300);
  ph.backColor = kBlack;
  ph.foreColor = kWhite;
  ph.font = FontSpec{"MS Sans Serif", 8.25, true};
  ph.visible = false;
  ph.tabStop = false;
  Control& loader = Add(ControlKind::PictureBox, "Picture7", 1, &f1);
  controls_.Picture7[1] = &loader;
  loader.autoSize = true;
  loader.visible = false;
  loader.tabStop = false;

  Control& f2 = Add(ControlKind::Frame, "Frame2");
  controls_.Frame2 = &f2;
  f2.caption = "Instructor Comments";
  f2.backColor = kLightGrey;
  f2.visible = false;
  Control& t3 = Add(ControlKind::TextBox, "Text3", kNoIndex, &f2);
  controls_.Text3 = &t3;
  t3.multiLine = true;
  t3.scrollBars = 2;
  t3.font = FontSpec{"Courier New", 8.25, false, true};
  t3.foreColor = kNavy;
  t3.backColor = kPaleYellow;
  t3.on.click = [this](int) { TurnOffText1and4(); };
  // Only Text3 among the frame text boxes is editable, and its changes go to the notes handler.
  t3.on.change = [this](int) { notes_.Text3_Change(); };

  // Text1 is added after both frames so it lies above them and the panes. Its key handlers take
  // the codes by reference, so the editor can change or cancel a key.
  Control& t1 = Add(ControlKind::TextBox, "Text1");
  controls_.Text1 = &t1;
  t1.borderStyle = 0;
  t1.foreColor = kRed;
  t1.backColor = kWhite;
  t1.font = Times(9.75);
  t1.visible = false;
  t1.on.change = [this](int) { editor_.Text1_Change(); };
  t1.on.keyDown = [this](int, int& keyCode, int shift) { editor_.Text1_KeyDown(keyCode, shift); };
  t1.on.keyPress = [this](int, int& keyAscii) { editor_.Text1_KeyPress(keyAscii); };
  t1.on.mouseUp = [this](int, int, int shift, double, double) { editor_.Text1_MouseUp(shift); };
  t1.on.dblClick = [this](int) { editor_.Text1_DblClick(); };
  Control& list = Add(ControlKind::ListBox, "List1");
  controls_.List1 = &list;
  list.SetBounds(0, 0, 2535, 300);
  // A size smaller than the grid's, so that the longest code description fits the list's width.
  list.font = Times(8.25);
  list.backColor = kWhite;
  list.visible = false;
  list.on.click = [this](int) { editor_.List1_Click(); };
  list.on.lostFocus = [this](int) { editor_.List1_LostFocus(); };
  // Text4 uses the same 20.25-point bold face as the course and instructor captions, so the text
  // being edited looks like the caption it replaces.
  Control& t4 = Add(ControlKind::TextBox, "Text4");
  controls_.Text4 = &t4;
  t4.borderStyle = 0;
  t4.font = Times(20.25, true);
  t4.backColor = kYellow;
  t4.visible = false;
  t4.on.change = [this](int) { captions_.Text4_Change(); };
  t4.on.keyDown = [this](int, int& keyCode, int shift) { captions_.Text4_KeyDown(keyCode, shift); };
  t4.on.keyPress = [this](int, int& keyAscii) { captions_.Text4_KeyPress(keyAscii); };
  t4.on.lostFocus = [this](int) { captions_.Text4_LostFocus(); };
  Control& p9 = Add(ControlKind::PictureBox, "Picture9");
  controls_.Picture9 = &p9;
  p9.font = Times(9.75, true);
  // Picture9 starts hidden, and no events are wired to it here.
  p9.visible = false;
  p9.tabStop = false;

  // The class photo sheet covers everything else when shown.
  Control& sheet = Add(ControlKind::PictureBox, "Picture7", 2);
  controls_.Picture7[2] = &sheet;
  sheet.backColor = kWhite;
  sheet.foreColor = kBlack;
  sheet.font = FontSpec{"MS Sans Serif", 8.25, true};
  sheet.visible = false;
  // Keys and clicks on the sheet go to Form1's own handlers with index 2.
  sheet.on.keyDown = [this](int index, int& keyCode, int shift) {
    Picture7_KeyDown(index, keyCode, shift);
  };
  sheet.on.click = [this](int index) { Picture7_Click(index); };

  // Tab and Shift+Tab are keys of the in-cell editor, so no other control is a tab stop.
  for (const auto& control : Controls())
    if (control->name != "Text1")
      control->tabStop = false;
}

void Form1::DrawCalculator() {
  // The calculator picture on the Calculate button: a body, a display and four rows of keys.
  Control& box = *controls_.Picture8;
  // Nothing is drawn while the box has no surface.
  if (!box.surface)
    return;
  Surface& s = *box.surface;
  s.BackColor = kLightGrey;
  s.Cls();
  const double w = box.width;
  const double h = box.height;
  s.Line(45, 30, w - 45, h - 30, 0x404040, LineBox::Filled);
  s.Line(90, 75, w - 90, 195, 0xB0E0B0, LineBox::Filled);
  // Keys fill the space between 90-twip margins with 30-twip gaps. For a 480 by 600 box each key
  // is 52.5 by 45, and the last key ends at 390 = w - 90 across and 525 = h - 75 down.
  const double keyW = (w - 180 - 3 * 30) / 4;
  const double keyH = (h - 255 - 75 - 3 * 30) / 4;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const double x = 90 + col * (keyW + 30);
      const double y = 255 + row * (keyH + 30);
      // The fourth column of keys is drawn in its own colour.
      s.Line(x, y, x + keyW, y + keyH, col == 3 ? 0x3060E0 : kWhite, LineBox::Filled);
    }
  }
}

}  // namespace velmar
