#pragma once

// The caption editor Text4 over the course name Label1(0) and the instructor name Label1(1).
// Enter, Down or a commit stores a changed text; Esc leaves the caption as it was. A text that
// would break the file's identity record ("||" inside, "|" at either end) is refused and the
// editor stays open with it.

#include <string>

#include "velmar/model/editors_window.h"

namespace velmar {

class Form;
struct Control;
struct Form1Controls;
struct Gradebook;
class Ui;

inline constexpr const char* kCaptionBarsMessage =
    "The course and instructor names may not contain \"||\" nor begin or end with \"|\"";

// True when a caption may be stored.
bool CaptionAllowed(const std::string& caption);

class CaptionEditor {
 public:
  // All references must outlive the editor.
  CaptionEditor(Form& form, const Form1Controls& controls, Gradebook& book, Ui& ui,
                EditorsWindow& window);

  // A click on Label1(0) .. (4).
  void Label1_Click(int Index);
  void Text4_KeyDown(int& KeyCode, int Shift);
  void Text4_KeyPress(int& KeyAscii);
  // Keeps line breaks and other control characters of a paste out of the caption.
  void Text4_Change();
  void Text4_LostFocus();

  // The second step of TurnOffText1and4: commits an open caption editor and hides it. False
  // when the text was refused and the editor stays open.
  bool CloseText4();

  int CaptionEditIndex = 0;

 private:
  Control& Text4() const;
  std::string& Caption(int index) const;

  Form& form_;
  const Form1Controls& controls_;
  Gradebook& book_;
  Ui& ui_;
  EditorsWindow& window_;
  bool refusing_ = false;  // the refusal message is up: focus changes are not commits
  bool refused_ = false;
};

}  // namespace velmar
