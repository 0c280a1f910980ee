#pragma once

// A read-only window that shows a text (a decrypted grade e-file) and keeps no copy of it
// anywhere but in memory. Request in `tag`: the caption, CR LF, the text. It gives no answer.

#include "forms/form.h"

namespace velmar {

class TextViewer : public Form {
 public:
  TextViewer();
  void Form_Load() override;
  void Command1_Click();

 private:
  Control* text_ = nullptr;  // Text1, kept as it is declared
};

}  // namespace velmar
