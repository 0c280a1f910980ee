#pragma once

// Drives the real Form2 as its host would: load, clicks on column labels, lists and options,
// keys through KeyPress, pastes that raise only Change, and the unload request of OK/Cancel.

#include <gtest/gtest.h>

#include <string>

#include "velmar/calc/operations/column_name.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {

class Form2Session {
 public:
  Form2Session(Ui& ui, const std::string& request) : form(ui) {
    form.tag = request;
    form.Form_Load();
    form.TakeRequests();
  }

  // Clicks on the labels of the named columns, in the order given ("C,A,B").
  void Input(const std::string& names) { ClickColumns("Label8", names); }
  void Output(const std::string& names) { ClickColumns("Label9", names); }
  // Typed key by key; a key the form swallows does not reach the box.
  void Type(const std::string& box, int index, const std::string& text) {
    for (char c : text) {
      int key = static_cast<unsigned char>(c);
      form.KeyPress(box, index, key);
      if (key != 0) {
        Control& b = form.Ctl(box, index);
        std::string typed = b.text + static_cast<char>(key);
        if (key == 8) {
          typed = b.text.empty() ? "" : b.text.substr(0, b.text.size() - 1);
        }
        form.SetText(b, typed);
      }
    }
  }
  void Type(const std::string& box, const std::string& text) { Type(box, kNoIndex, text); }
  // Emptied at once (select all, Delete).
  void Clear(const std::string& box, int index = kNoIndex) {
    form.SetText(form.Ctl(box, index), "");
  }
  // Pasted: no key events.
  void Paste(const std::string& box, int index, const std::string& text) {
    form.SetText(form.Ctl(box, index), text);
  }
  void Paste(const std::string& box, const std::string& text) { Paste(box, kNoIndex, text); }
  void Option(const std::string& name, int index) {
    Control& option = form.Ctl(name, index);
    if (option.value != 0) {
      form.Click(name, index);  // a click on the chosen option acts again
    } else {
      form.SetValue(option, 1);
    }
  }
  void Choose(const std::string& list, int index, const std::string& entry) {
    Control& l = form.Ctl(list, index);
    for (int i = 0; i < l.ListCount(); ++i) {
      if (l.list[static_cast<std::size_t>(i)] == entry) {
        form.SetListIndex(l, i);
        return;
      }
    }
    ADD_FAILURE() << list << "(" << index << ") has no " << entry;
  }
  // OK or Cancel; true when the dialog asked to be unloaded.
  bool Ok() { return Press(0); }
  bool Cancel() { return Press(1); }

  std::string Formula() const { return form.FormulaBox().text; }
  // The chosen columns of a row, in column order ("A,C").
  std::string Inputs() const { return Chosen(form.InputChosen); }
  std::string Outputs() const { return Chosen(form.OutputChosen); }

  Form2 form;

 private:
  bool Press(int index) {
    form.Click("Command2", index);
    return form.TakeRequests().unloadRequested;
  }
  void ClickColumns(const std::string& row, const std::string& names) {
    std::size_t at = 0;
    while (at <= names.size()) {
      std::size_t comma = names.find(',', at);
      if (comma == std::string::npos) {
        comma = names.size();
      }
      const int column = ColumnNumber(names.substr(at, comma - at));
      if (column == 0) {
        ADD_FAILURE() << "no column " << names.substr(at, comma - at);
      } else {
        form.Click(row, column - 1);
      }
      at = comma + 1;
    }
  }
  static std::string Chosen(const std::array<int, Form2::kColumns>& flags) {
    std::string chosen;
    for (int k = 0; k < Form2::kColumns; ++k) {
      if (flags[static_cast<std::size_t>(k)] != 0) {
        chosen += (chosen.empty() ? "" : ",") + Form2::NumberToLetter(k + 1);
      }
    }
    return chosen;
  }
};

}  // namespace velmar
