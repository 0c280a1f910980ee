/*
 * Runs a Form inside a Qt window. The constructor registers the host, installs the picture loader
 * and routes every form event through Impl::Dispatch. Load builds the widgets and raises
 * Form_Initialize and Form_Load once; Show and ShowModal load when needed, then show, set the
 * first focus and raise Form_Activate on the first showing. Unload asks the form through
 * Form_QueryUnload and Form_Unload and, unless they cancel, closes the window and ends a modal
 * loop.
 */
#include "qt/form_host.h"

#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "platform/ui.h"
#include "qt/control_widgets.h"
#include "qt/form_host_impl.h"
#include "qt/image_surface.h"
#include "qt/qt_ui.h"

namespace velmar {

// Every host adds itself in its constructor and removes itself in its destructor.
std::set<FormHost*>& LiveHosts() {
  static std::set<FormHost*> hosts;
  return hosts;
}

// Without a given Ui the host makes and owns a QtUi; `ui` points at whichever is used.
FormHost::Impl::Impl(FormHost& h, Form& f, QWidget* o, Ui* u)
    : host(h),
      form(f),
      owner(o),
      ownUi(u ? nullptr : std::make_unique<QtUi>()),
      ui(u ? u : ownUi.get()) {}

void FormHost::Impl::ShowFailure() {
  // A failure of the message box itself is swallowed, so reporting one failure never throws
  // another.
  try {
    ui->MessageBox(kUnexpectedUnknownError, MsgStyle::kExclamation, kMessageBoxTitle);
  } catch (const std::exception&) {
    // Nothing more can be told.
  }
}

FormHost::FormHost(Form& form, QWidget* owner, Ui* ui)
    : impl_(std::make_unique<Impl>(*this, form, owner, ui)), form_(form) {
  impl_->filter = std::make_unique<HostEventFilter>(*this);
  LiveHosts().insert(this);
  // The loader is a static of Form, set again by every host made.
  Form::SetPictureLoader(
      [](const std::string& path, const PictureFit& fit) { return ReadPictureFile(path, fit); });
  form_.SetEventRunner([this](const std::function<void()>& event) { impl_->Dispatch(event); });
}

FormHost::~FormHost() {
  // Detaching the runner first keeps the form from calling into a host being destroyed.
  form_.SetEventRunner(nullptr);
  LiveHosts().erase(this);
  // With `closed` set, a late Show or Unload during teardown returns at once.
  impl_->closed = true;
  for (auto& [control, entry] : impl_->entries) {
    if (auto* picture = dynamic_cast<PictureWidget*>(entry->widget)) {
      // Picture surfaces are shared and may outlive this host, so their callbacks into it are
      // cleared.
      picture->surface()->SetChangedCallback({});
    }
  }
  if (impl_->window) {
    // Widgets go before the filter and the entries they point at.
    delete impl_->window;
    impl_->window = nullptr;
  }
}

double FormHost::twipsPerPixel() const {
  QScreen* screen = impl_->window && impl_->window->screen() ? impl_->window->screen()
                                                             : QGuiApplication::primaryScreen();
  double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  // Example: 96 logical dpi gives 15 twips per pixel, 144 dpi gives 10; with no screen at all 96
  // is used.
  return 1440.0 / dpi;
}

QWidget* FormHost::window() const {
  return impl_->window;
}

QWidget* FormHost::widgetOf(std::string_view controlName, int index) const {
  Control* c = form_.Find(controlName, index);
  if (!c) {
    return nullptr;
  }
  auto it = impl_->entries.find(c);
  return it == impl_->entries.end() ? nullptr : it->second->widget;
}

QAction* FormHost::actionOf(std::string_view menuName, int index) const {
  MenuItem* item = form_.FindMenu(menuName, index);
  if (!item) {
    return nullptr;
  }
  auto it = impl_->actions.find(item);
  return it == impl_->actions.end() ? nullptr : it->second;
}

void FormHost::Load() {
  if (loaded_) {
    return;
  }
  impl_->Build();
  // Set before the events run, so a Show called from Form_Load does not start Load again.
  loaded_ = true;
  impl_->Dispatch([&] {
    form_.Form_Initialize();
    form_.Form_Load();
  });
  impl_->loadDone = true;
}

void FormHost::Show() {
  if (!loaded_) {
    Load();
  }
  // The form may have unloaded itself during Form_Load.
  if (impl_->closed) {
    return;
  }
  form_.visible = true;
  Sync();
  // Only the first showing picks the focus and raises Form_Activate.
  if (!impl_->activated) {
    impl_->activated = true;
    // The focus starts on the first tab stop, as the form's tab order gives it.
    Impl::Entry* first = nullptr;
    for (auto& [control, entry] : impl_->entries) {
      // The lowest tabIndex among visible, enabled tab stops wins; on a tie the one found first in
      // `entries` stays.
      if (control->tabStop && TakesFocus(control->kind) && control->visible && control->enabled &&
          (!first || control->tabIndex < first->control->tabIndex)) {
        first = entry.get();
      }
    }
    QWidget* start = first ? first->widget : impl_->canvas;
    // An editable combo box takes the focus in its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(start); combo && combo->lineEdit()) {
      start = combo->lineEdit();
    }
    start->setFocus(Qt::OtherFocusReason);
    impl_->window->activateWindow();
    impl_->Dispatch([&] { form_.Form_Activate(); });
  }
}

void FormHost::ShowModal() {
  if (!loaded_) {
    Load();
  }
  if (impl_->closed) {
    return;
  }
  // Modality is set before the window is shown, because Qt applies it when a window is shown.
  impl_->window->setWindowModality(Qt::ApplicationModal);
  Show();
  // Form_Activate may have unloaded or hidden the form, which leaves nothing to wait for.
  if (impl_->closed || !form_.visible) {
    return;
  }
  QEventLoop loop;
  impl_->modalLoop = &loop;
  // This nested loop runs until Unload quits it.
  loop.exec();
  impl_->modalLoop = nullptr;
}

bool FormHost::Unload(int unloadMode) {
  // A call made while Form_QueryUnload or Form_Unload runs returns false without asking again;
  // after closing it returns true.
  if (impl_->closed || impl_->unloading) {
    return impl_->closed;
  }
  impl_->unloading = true;
  int cancel = 0;
  try {
    form_.Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0) {
      // Form_Unload runs only when Form_QueryUnload left `cancel` at 0; after an exception the
      // value set so far decides.
      form_.Form_Unload(cancel);
    }
  } catch (const std::exception&) {
    impl_->ShowFailure();
  }
  impl_->unloading = false;
  if (cancel != 0) {
    // A cancelled unload leaves the window open, with its widgets brought in step with the form.
    Sync();
    return false;
  }
  impl_->closed = true;
  form_.visible = false;
  if (impl_->window) {
    impl_->window->close();  // already unloaded: the close event only accepts
  }
  if (impl_->modalLoop) {
    impl_->modalLoop->quit();
  }
  return true;
}

}  // namespace velmar
