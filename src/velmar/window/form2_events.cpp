// Events of the formula builder, by control.

#include "velmar/window/form2.h"

namespace velmar {

// Routes a click by control name with its index; names not listed are ignored.
void Form2::Click(const std::string& control, int index) {
  if (control == "Command2") {
    Command2_Click(index);
  } else if (control == "Label8") {
    Label8_Click(index);
  } else if (control == "Label9") {
    Label9_Click(index);
  } else if (control == "Option1") {
    Option1_Click(index);
  } else if (control == "Option2") {
    Option2_Click(index);
  } else if (control == "List1") {
    List1_Click(index);
  } else if (control == "List2") {
    List2_Click(index);
  } else if (control == "Text1") {
    Text1_Click(index);
  }
}

// Only Text1 is an array here, so only its handler receives the index.
void Form2::Change(const std::string& control, int index) {
  if (control == "Text1") {
    Text1_Change(index);
  } else if (control == "Text3") {
    Text3_Change();
  } else if (control == "Text4") {
    Text4_Change();
  } else if (control == "Text5") {
    Text5_Change();
  }
}

void Form2::Scroll(const std::string& control, int index) {
  if (control == "List2") {
    List2_Scroll(index);
  }
}

// keyAscii is passed by reference so each filter can change or clear the key.
void Form2::KeyPress(const std::string& control, int index, int& keyAscii) {
  if (control == "Text1") {
    Text1_KeyPress(index, keyAscii);
  } else if (control == "Text3") {
    Text3_KeyPress(keyAscii);
  } else if (control == "Text4") {
    Text4_KeyPress(keyAscii);
  } else if (control == "Text5") {
    Text5_KeyPress(keyAscii);
  }
}

}  // namespace velmar
