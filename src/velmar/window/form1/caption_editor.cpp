/*
 * Edits the course and instructor captions in place with the Text4 control. A click on Label1(0)
 * or Label1(1) opens the editor over that label with its whole text selected. Enter, Down or a
 * commit key then stores a changed, allowed text in both the label and the book's settings, and
 * marks the book modified. CloseText4 sends a commit key down that same path, and refused_ tells
 * it whether the text was turned away. While the refusal message is up, refusing_ stops the
 * lost-focus and close paths from treating focus changes as commits.
 */
#include "velmar/window/form1/caption_editor.h"

#include "common/flag_scope.h"
#include "forms/form.h"
#include "forms/key_codes.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/window/form1/form1_controls.h"

namespace velmar {

bool CaptionAllowed(const std::string& caption) {
  // Example: "A||B" and "|A" are refused and "A|B" passes; "" passes, because both end checks are
  // skipped when the text is empty.
  return caption.find("||") == std::string::npos && (caption.empty() || caption.front() != '|') &&
         (caption.empty() || caption.back() != '|');
}

CaptionEditor::CaptionEditor(Form& form, const Form1Controls& controls, Gradebook& book, Ui& ui,
                             EditorsWindow& window)
    : form_(form), controls_(controls), book_(book), ui_(ui), window_(window) {}

Control& CaptionEditor::Text4() const {
  return *controls_.Text4;
}

std::string& CaptionEditor::Caption(int index) const {
  // Index 0 is the course name and every other index is the instructor name, so callers keep the
  // index to 0 or 1.
  return index == 0 ? book_.Settings.CourseName : book_.Settings.InstructorName;
}

void CaptionEditor::Label1_Click(int Index) {
  // Closing the editors first commits any pending edit. If that edit is refused, its editor stays
  // visible and this click does nothing.
  window_.TurnOffText1and4();
  // A refused text stays in its editor.
  if ((Index != 0 && Index != 1) || Text4().visible || controls_.Text1->visible) {
    return;
  }
  CaptionEditIndex = Index;
  const Control& label = *controls_.Label1.at(Index);
  Control& t = Text4();
  t.left = label.left;
  t.top = label.top;
  t.text = label.caption;
  t.selStart = 0;
  t.selLength = static_cast<int>(t.text.size());
  t.visible = true;
  form_.SetFocus(t);
}

void CaptionEditor::Text4_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  Control& t = Text4();
  if (KeyCode == Key::kEscape) {
    t.visible = false;
    return;
  }
  if (KeyCode != Key::kEnter && KeyCode != Key::kDown && KeyCode != Key::kCommit) {
    return;
  }
  // A commit key that arrives while the refusal message is showing is ignored, so the message is
  // never stacked.
  if (refusing_) {
    return;
  }
  Control& label = *controls_.Label1.at(CaptionEditIndex);
  // An unchanged text is neither checked nor stored, and it leaves Modified as it was.
  if (label.caption != t.text) {
    if (!CaptionAllowed(t.text)) {
      refused_ = true;
      // The key is swallowed so the editor stays open with the refused text, and refused_ reports
      // the refusal to CloseText4.
      KeyCode = 0;
      {
        FlagScope refusing(refusing_);
        MessageBox(ui_, kCaptionBarsMessage, MsgStyle::kExclamation);
      }
      form_.SetFocus(t);
      return;
    }
    label.caption = t.text;
    Caption(CaptionEditIndex) = t.text;
    book_.Modified = true;
  }
  t.visible = false;
}

void CaptionEditor::Text4_KeyPress(int& KeyAscii) {
  if (KeyAscii == Key::kEnter || KeyAscii == Key::kTab) {
    KeyAscii = 0;
  }
}

void CaptionEditor::Text4_Change() {
  Control& t = Text4();
  std::string kept;
  for (char ch : t.text) {
    const auto c = static_cast<unsigned char>(ch);
    // Characters below 32 and DEL are dropped; bytes from 128 up are kept.
    if (c >= 32 && c != 127) {
      kept += ch;
    }
  }
  // The cursor moves to the end only when something was removed, so ordinary typing keeps its own
  // caret.
  if (kept != t.text) {
    t.text = kept;
    t.selStart = static_cast<int>(kept.size());
    t.selLength = 0;
  }
}

void CaptionEditor::Text4_LostFocus() {
  if (!refusing_) {
    window_.TurnOffText1and4();
  }
}

bool CaptionEditor::CloseText4() {
  Control& t = Text4();
  if (!t.visible || refusing_) {
    // A hidden editor counts as closed (true); while the refusal message is up the editor stays
    // open (false).
    return !t.visible;
  }
  refused_ = false;
  int key = Key::kCommit;
  Text4_KeyDown(key, 0);
  if (refused_) {
    return false;
  }
  t.visible = false;
  return true;
}

}  // namespace velmar
