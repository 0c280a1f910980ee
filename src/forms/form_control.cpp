/*
 * Implements the derived queries of a form control: which kinds accept focus, how wide the border
 * is, the inner drawing size left inside the border, the picture-box canvas and the printable
 * name.
 */
#include "forms/form_control.h"

#include <stdexcept>

namespace velmar {

// Only the kinds listed below return true; every other kind, such as Label, Frame, Image, Shape,
// Line and ProgressBar, returns false.
bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::PictureBox:
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
      return true;
    default:
      return false;
  }
}

int Control::BorderPixels() const {
  if (borderStyle == 0) {
    return 0;
  }
  // A fixed single border of a box is the sunken 3-D edge, two pixels each side; a label's is
  // a one-pixel line.
  switch (kind) {
    case ControlKind::PictureBox:
    case ControlKind::TextBox:
    case ControlKind::ListBox:
      return 2;
    default:
      return 1;
  }
}

double Control::ScaleWidth(double twipsPerPixel) const {
  // Example: a 1500-twip text box with a border at 15 twips per pixel gives 1500 - 2*2*15 = 1440;
  // a negative result is clamped to 0.
  double inner = width - 2 * BorderPixels() * twipsPerPixel;
  return inner > 0 ? inner : 0;
}

double Control::ScaleHeight(double twipsPerPixel) const {
  double inner = height - 2 * BorderPixels() * twipsPerPixel;
  return inner > 0 ? inner : 0;
}

Surface& Control::Canvas() const {
  if (!surface) {
    throw std::logic_error(DisplayName() + " has no drawing surface");
  }
  return *surface;
}

std::string Control::DisplayName() const {
  return index == kNoIndex ? name : name + "(" + std::to_string(index) + ")";
}

}  // namespace velmar
