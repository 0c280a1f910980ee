// Bringing the widgets in step with the form after every event: the requests the event left
// (focus, queued keys, unload), controls loaded and unloaded since, and every field.

#include "qt/form_host_impl.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <set>

#include "qt/control_widgets.h"
#include "qt/key_codes.h"

namespace velmar {

void FormHost::Impl::AfterEvent() {
  if (closed) {
    return;
  }
  Form::HostState requests = form.TakeRequests();
  host.Sync();
  if (requests.focusRequest) {
    auto it = entries.find(requests.focusRequest);
    if (it != entries.end()) {
      QWidget* w = it->second->widget;
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
        w = combo->lineEdit();
      }
      w->setFocus(Qt::OtherFocusReason);
    }
  } else if (requests.focusFormRequest && canvas) {
    canvas->setFocus(Qt::OtherFocusReason);
  }
  for (const Form::QueuedKey& key : requests.queuedKeys) {
    // Posted, so the key arrives after the procedure that sent it has finished. It goes to the
    // focus child of this form's window, active or not, as a typed key does.
    int qtKey = QtKeyOf(key.keyCode);
    QWidget* target = window->focusWidget();
    if (qtKey == 0 || !target) {
      continue;
    }
    Qt::KeyboardModifiers modifiers;
    if (key.shift & ShiftMask::kShift) {
      modifiers |= Qt::ShiftModifier;
    }
    if (key.shift & ShiftMask::kCtrl) {
      modifiers |= Qt::ControlModifier;
    }
    if (key.shift & ShiftMask::kAlt) {
      modifiers |= Qt::AltModifier;
    }
    QString text;
    if (key.keyCode == 13) {
      text = QStringLiteral("\r");
    }
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, modifiers, text));
  }
  if (requests.unloadRequested) {
    host.Unload(UnloadMode::kCode);
  }
}

void FormHost::Sync() {
  Impl& impl = *impl_;
  if (!loaded_ || impl.closed || impl.syncing) {
    return;
  }
  impl.syncing = true;
  // Controls unloaded since the last time lose their widgets.
  std::set<const Control*> present;
  for (const auto& c : form_.Controls()) {
    present.insert(c.get());
  }
  for (auto it = impl.entries.begin(); it != impl.entries.end();) {
    if (!present.count(it->first)) {
      for (auto w = impl.byWidget.begin(); w != impl.byWidget.end();) {
        w = w->second == it->second.get() ? impl.byWidget.erase(w) : std::next(w);
      }
      if (auto* picture = dynamic_cast<PictureWidget*>(it->second->widget)) {
        // Its control is gone: the image stops asking it for a size.
        Surface::Extent last{picture->width() * impl.tpp(), picture->height() * impl.tpp()};
        picture->surface()->SetExtentSource([last] { return last; });
        picture->surface()->SetChangedCallback({});
      }
      it->second->widget->disconnect();
      it->second->widget->hide();
      it->second->widget->deleteLater();
      it = impl.entries.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& c : form_.Controls()) {
    auto it = impl.entries.find(c.get());
    if (it == impl.entries.end()) {
      impl.Create(*c);
    } else {
      impl.SyncControl(*it->second);
    }
  }
  impl.SyncMenus();
  impl.SyncForm();
  impl.syncing = false;
  if (impl.resizePending) {
    impl.resizePending = false;
    impl.CanvasResized();
  }
}

void FormHost::SyncAll() {
  for (FormHost* host : LiveHosts()) {
    host->Sync();
  }
}

}  // namespace velmar
