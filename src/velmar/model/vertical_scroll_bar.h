#pragma once

namespace velmar {

// The main window's vertical scroll bar VScroll1, as the sorts and the search move it.
// Form1 implements it; tests use a recording double.
class VerticalScrollBar {
 public:
  virtual ~VerticalScrollBar() = default;

  // VScroll1.Max (VScroll1.Min is 1).
  virtual int VScrollMax() const = 0;
  // VScroll1.Value; a new value runs VScroll1_Change, which closes the editors, scrolls the
  // student and grade panes and repaints them.
  virtual void SetVScrollValue(int value) = 0;
};

}  // namespace velmar
