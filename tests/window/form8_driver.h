#pragma once

// Drives the real Form8 as its host would: load, activate, keys through KeyPress, clicks, and
// the host's focus and unload requests applied after each event.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "platform/dialog_runner.h"
#include "velmar/window/login/form8.h"

namespace velmar {

class Form8Session {
 public:
  Form8Session(Ui& ui, const std::string& request) : form(ui) {
    form.tag = request;
    form.Form_Load();
    form.Form_Activate();
    Apply();
  }

  // Typed key by key; a key the form swallows does not reach the box.
  void Type(int box, const std::string& text) {
    for (char c : text) {
      int key = static_cast<unsigned char>(c);
      form.KeyPress("Text3", box, key);
      Apply();
      if (key != 0) {
        Control& b = form.Ctl("Text3", box);
        form.SetText(b, b.text + static_cast<char>(key));
      }
    }
  }
  // Pasted: no key events.
  void Paste(int box, const std::string& text) { form.SetText(form.Ctl("Text3", box), text); }
  // Returns what is left of the key after the form saw it.
  int Press(int box, int keyAscii) {
    form.KeyPress("Text3", box, keyAscii);
    Apply();
    return keyAscii;
  }
  void Enter(int box) { Press(box, 13); }
  void Ok() { Click(0); }
  void Cancel() { Click(1); }
  // Esc presses the cancel button.
  void Escape() {
    for (const auto& c : form.Controls()) {
      if (c->isCancel) {
        Click(c->index);
        return;
      }
    }
    ADD_FAILURE() << "no cancel button";
  }
  void CloseBox() {
    int cancel = 0;
    form.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
    if (cancel == 0) {
      form.Form_Unload(cancel);
    }
    if (cancel == 0) {
      unloaded = true;
    }
  }
  const std::string& Text(int box) const { return form.Ctl("Text3", box).text; }
  bool FocusIn(int box) const { return form.ActiveControl() == &form.Ctl("Text3", box); }

  Form8 form;
  bool unloaded = false;

 private:
  void Click(int index) {
    form.Click("Command2", index);
    Apply();
  }
  void Apply() {
    Form::HostState requests = form.TakeRequests();
    if (requests.focusRequest != nullptr) {
      form.NoteFocus(requests.focusRequest);
    }
    if (requests.unloadRequested) {
      unloaded = true;
    }
  }
};

// A DialogRunner that shows the real Form8: each ShowForm runs the next queued script on a
// fresh dialog; the script must end it (Ok, Cancel, ...).
class Form8Runner : public DialogRunner {
 public:
  using Script = std::function<void(Form8Session&)>;

  explicit Form8Runner(Ui& ui) : ui_(ui) {}
  ~Form8Runner() override {
    EXPECT_TRUE(scripts_.empty()) << scripts_.size() << " dialog(s) expected but not shown";
  }
  Form8Runner& Then(Script script) {
    scripts_.push_back(std::move(script));
    return *this;
  }
  void ShowForm(int formNumber, std::string& tag) override {
    EXPECT_EQ(formNumber, 8);
    requests.push_back(tag);
    if (scripts_.empty()) {
      ADD_FAILURE() << "unexpected dialog: " << tag;
      tag = "CANCEL";
      return;
    }
    Form8Session session(ui_, tag);
    Script script = std::move(scripts_.front());
    scripts_.pop_front();
    script(session);
    EXPECT_TRUE(session.unloaded) << "the dialog is still open";
    tag = session.form.tag;
  }

  std::vector<std::string> requests;

 private:
  Ui& ui_;
  std::deque<Script> scripts_;
};

}  // namespace velmar
