#pragma once

// The main window's controls, kept as Form1 adds them (DeclareControls, form1.cpp), so that the
// window and the helpers it owns reach each one directly instead of by name. Every pointer is null
// until the controls are declared; the helpers are built before that and read them only later.

#include <array>

#include "velmar/window/form1/pane_geometry.h"

namespace velmar {

struct Control;

struct Form1Controls {
  Control* HScroll1 = nullptr;
  Control* VScroll1 = nullptr;
  std::array<Control*, kNumPanes> Picture1{};  // the grid's panes
  std::array<Control*, 2> Shape1{};            // the editor's frames on panes 0 and 1
  Control* Line1 = nullptr;
  Control* Line2 = nullptr;
  std::array<Control*, 5> Label1{};  // course, instructor, Registrar code, count, recommendation
  Control* Command1 = nullptr;       // Calculate
  Control* Picture8 = nullptr;       // the calculator picture on Calculate
  Control* Frame1 = nullptr;         // Student Summary
  Control* Text2 = nullptr;          // the summary
  // 0 the single photo, 1 the hidden loading box, 2 the class photo sheet.
  std::array<Control*, 3> Picture7{};
  Control* Frame2 = nullptr;    // Instructor Comments
  Control* Text3 = nullptr;     // the notes
  Control* Text1 = nullptr;     // the in-cell editor
  Control* List1 = nullptr;     // the code list of the in-cell editor
  Control* Text4 = nullptr;     // the caption editor
  Control* Picture9 = nullptr;  // measures texts in the grid's bold font
};

}  // namespace velmar
