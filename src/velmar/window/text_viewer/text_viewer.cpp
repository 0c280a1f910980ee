/*
 * Shows a request's text in a fixed-size window whose one multi-line box is locked. Form_Load
 * splits the caption off `tag` and then clears `tag`. OK empties the box before asking to be
 * unloaded.
 */
#include "velmar/window/text_viewer/text_viewer.h"

namespace velmar {

TextViewer::TextViewer() : Form("TextViewer") {
  caption = "Velmar System";
  width = 9600;
  height = 6000;
  fixedSize = true;
  centreOnOwner = true;
  Control& text = Add(ControlKind::TextBox, "Text1");
  text.SetBounds(120, 120, 9240, 4680);
  text.multiLine = true;
  text.scrollBars = 3;
  text.locked = true;
  text.backColor = 0xFFFFFF;
  text.font.name = "Courier New";
  text.font.size = 10;
  text.tabIndex = 1;
  text_ = &text;
  Control& ok = Add(ControlKind::CommandButton, "Command1");
  ok.SetBounds(4080, 4920, 1395, 435);
  ok.caption = "OK";
  ok.isDefault = true;
  ok.isCancel = true;
  ok.tabIndex = 0;
  ok.on.click = [this](int) { Command1_Click(); };
}

void TextViewer::Form_Load() {
  // Only the first CR LF splits. For example, "Grades\r\nA\r\nB" gives the caption "Grades" and
  // the text "A\r\nB". With no CR LF the whole tag becomes the text and the caption stays "Velmar
  // System".
  const size_t end = tag.find("\r\n");
  if (end == std::string::npos) {
    text_->text = tag;
  } else {
    caption = tag.substr(0, end);
    text_->text = tag.substr(end + 2);
  }
  // The text stays in this window only.
  tag.clear();
}

void TextViewer::Command1_Click() {
  // Emptying the box first leaves no copy of the text in the control once the window goes.
  text_->text.clear();
  RequestUnload();
}

}  // namespace velmar
