#pragma once

// DialogRunner on the form host: makes the numbered form, gives it the request in its Tag,
// shows it modally over the owner and hands back its Tag.

#include <functional>
#include <memory>

#include "forms/form.h"
#include "platform/dialog_runner.h"

class QWidget;

namespace velmar {

class Ui;

class QtDialogRunner : public DialogRunner {
 public:
  using FormFactory = std::function<std::unique_ptr<Form>(int formNumber)>;
  // `ui` tells the user of a failure inside a dialog (Qt boxes of the dialog's own when null).
  QtDialogRunner(FormFactory factory, std::function<QWidget*()> owner, Ui* ui = nullptr);

  // Throws std::out_of_range for a form number the factory does not know.
  void ShowForm(int formNumber, std::string& tag) override;

 private:
  FormFactory factory_;
  std::function<QWidget*()> owner_;
  Ui* ui_;
};

}  // namespace velmar
