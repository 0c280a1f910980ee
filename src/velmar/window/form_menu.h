#pragma once

// The menu tree of a form as plain data. A form declares its entries with Form::AddMenu (top
// level: parent nullptr); the host builds the menu bar from them and raises Click(name, index)
// for a chosen entry and for an entry whose submenu opens.

#include <string>
#include <vector>

namespace velmar {

struct MenuItem {
  std::string name;     // "ViewDisplay"
  int index = -1;       // 2 for ViewDisplay(2); -1 outside an array
  std::string caption;  // "&File"; "-" is a separator
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  // Key sequence in portable form: "Ctrl+S", "F5", "Del", "Ctrl+Shift+A"; "" for none.
  std::string shortcut;

  MenuItem* parent = nullptr;
  std::vector<MenuItem*> children;  // owned by the form, in menu order

  bool IsSeparator() const { return caption == "-"; }
  std::string DisplayName() const;
};

}  // namespace velmar
