/*
 * Runs a numbered form modally: the factory makes it, its Tag carries the request in and the
 * answer back, and a FormHost shows it.
 */
#include "qt/qt_dialog_runner.h"

#include <stdexcept>

#include "qt/form_host.h"

namespace velmar {

QtDialogRunner::QtDialogRunner(FormFactory factory, std::function<QWidget*()> owner, Ui* ui)
    : factory_(std::move(factory)), owner_(std::move(owner)), ui_(ui) {}

void QtDialogRunner::ShowForm(int formNumber, std::string& tag) {
  std::unique_ptr<Form> form = factory_ ? factory_(formNumber) : nullptr;
  if (!form) {
    throw std::out_of_range("no dialog Form" + std::to_string(formNumber));
  }
  form->tag = tag;
  FormHost::SyncAll();
  {
    FormHost host(*form, owner_ ? owner_() : nullptr, ui_);
    host.Load();
    host.ShowModal();
    // A form still loaded and visible after the modal loop is unloaded by code, and the host ends
    // before the Tag is read back.
    if (host.IsLoaded() && form->visible) {
      host.Unload(UnloadMode::kCode);
    }
  }
  tag = form->tag;
}

}  // namespace velmar
