#pragma once

// The controls of a form as plain data. A form declares them in its constructor with
// Form::Add and changes their fields in its event procedures; the form host shows each one as
// a real widget and brings the widget in step with these fields after every event.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/font_spec.h"
#include "platform/surface.h"

namespace velmar {

// The index of a control that is not part of a control array.
inline constexpr int kNoIndex = -1;

enum class ControlKind {
  Label,
  TextBox,
  CommandButton,
  CheckBox,
  OptionButton,
  Frame,
  ListBox,
  ComboBox,
  PictureBox,
  Image,
  Shape,
  Line,
  HScrollBar,
  VScrollBar,
  ProgressBar,
};

// The event procedures of a control, or of the form itself (Form::on), bound where it is
// declared: `box.on.change = [this](int) { Text1_Change(); };`. Each gets the index of the
// element that raised it, so one binding serves a whole control array (and LoadElement's copies).
// An event with nothing bound does nothing.
struct ControlEvents {
  using Plain = std::function<void(int index)>;
  using Key = std::function<void(int index, int& keyCode, int shift)>;
  using KeyAscii = std::function<void(int index, int& keyAscii)>;
  using Mouse = std::function<void(int index, int button, int shift, double x, double y)>;
  Plain click;
  Plain dblClick;
  Plain change;
  Plain scroll;
  Plain gotFocus;
  Plain lostFocus;
  Key keyDown;
  Key keyUp;
  KeyAscii keyPress;
  Mouse mouseDown;
  Mouse mouseUp;
  Mouse mouseMove;
};

// Whether the kind can hold the input focus (and so take part in Tab order).
bool TakesFocus(ControlKind kind);

struct Control {
  ControlKind kind = ControlKind::Label;
  std::string name;      // "Label1"
  int index = kNoIndex;  // 4 for Label1(4)
  // The frame or picture box the control is placed in (positions are relative to it).
  Control* container = nullptr;

  // Position and size in twips. For a Line these are unused: see x1 ... y2.
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool visible = true;
  bool enabled = true;
  bool tabStop = true;
  int tabIndex = 0;
  int zOrder = 0;  // higher lies above; Form::BringToFront raises it

  std::string caption;  // label, button, check box, option button, frame
  std::string text;     // text box, combo box (CR LF line breaks in multi-line boxes)
  std::string toolTipText;
  std::string tag;
  ControlEvents on;

  FontSpec font;
  Color foreColor = 0x000000;
  Color backColor = 0xC0C0C0;
  int borderStyle = 0;          // 0 none, 1 fixed single
  int alignment = 0;            // 0 left, 1 right, 2 centre
  bool backStyleOpaque = true;  // labels and shapes: 0 transparent / 1 opaque

  // Text box.
  bool multiLine = false;
  int scrollBars = 0;        // 0 none, 1 horizontal, 2 vertical, 3 both
  std::string passwordChar;  // "" or "*"
  bool locked = false;
  int maxLength = 0;  // 0: no limit
  int selStart = 0;
  int selLength = 0;

  // Check box 0/1/2, option button 0/1 (True), scroll bar and progress bar position.
  int value = 0;
  int min = 0;
  int max = 32767;
  int smallChange = 1;
  int largeChange = 1;

  // Command button: Enter presses the default button, Esc the cancel button.
  bool isDefault = false;
  bool isCancel = false;

  // List box and combo box.
  std::vector<std::string> list;
  std::vector<long> itemData;
  int listIndex = -1;
  int comboStyle = 0;  // 0 drop-down combo, 2 drop-down list

  // Picture box: what is drawn on it stays until cleared (the host shows the retained image).
  std::shared_ptr<Surface> surface;
  bool autoSize = false;
  // Image: the picture shown, natural size or stretched to the control.
  Picture picture;
  bool stretch = false;

  // Shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  int shape = 0;
  // Shape and Line outline.
  Color borderColor = 0x000000;
  int borderWidth = 1;      // pixels
  int borderStyleLine = 1;  // 0 transparent, 1 solid, 2 dash, 3 dot
  int fillStyle = 1;        // 0 solid, 1 transparent
  Color fillColor = 0x000000;
  // Line: end points in twips, relative to the container.
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;

  void SetBounds(double l, double t, double w, double h) {
    left = l;
    top = t;
    width = w;
    height = h;
  }
  // Pixels of border on each side, and the inner size in twips, at the given twips per pixel.
  int BorderPixels() const;
  double ScaleWidth(double twipsPerPixel = 15) const;
  double ScaleHeight(double twipsPerPixel = 15) const;
  int ListCount() const { return static_cast<int>(list.size()); }
  // The picture box's surface; throws std::logic_error for other kinds.
  Surface& Canvas() const;
  // "Label1(4)" or "Text1".
  std::string DisplayName() const;
};

}  // namespace velmar
