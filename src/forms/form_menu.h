#pragma once

// The menu tree of a form as plain data. A form declares its menus and separators with
// Form::AddMenu (top level: parent nullptr) and each command entry with Form::AddCommand, which
// takes the entry's procedure; the host builds the menu bar from them and raises
// Click(name, index) for a chosen entry and for an entry whose submenu opens.

#include <functional>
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
  // The procedure a command entry runs when chosen, with the entry's index.
  std::function<void(int index)> onClick;

  MenuItem* parent = nullptr;
  std::vector<MenuItem*> children;  // owned by the form, in menu order

  bool IsSeparator() const { return caption == "-"; }
  // A command: neither a separator nor a menu that opens.
  bool IsCommand() const { return !IsSeparator() && children.empty() && parent; }
  std::string DisplayName() const;
};

}  // namespace velmar
