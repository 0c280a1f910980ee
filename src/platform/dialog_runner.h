#pragma once

#include <string>

namespace velmar {

// Shows one of the dialogs Form2 ... Form8 modally. The dialog reads its request
// from the main window's Tag and leaves its answer there, as the forms always did.
class DialogRunner {
 public:
  virtual ~DialogRunner() = default;

  // `tag` holds the request on entry and the dialog's answer on return.
  virtual void ShowForm(int formNumber, std::string& tag) = 0;
};

}  // namespace velmar
