// The form host's input: keys (Tab order, the default and cancel buttons, a changed character)
// and mouse buttons, as the form's events with the original codes and masks.

#include "qt/form_host_impl.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>

#include "qt/key_codes.h"
#include "qt/qt_text.h"

namespace velmar {

Control* FormHost::Impl::DefaultButton(bool cancel) const {
  for (const auto& c : form.Controls()) {
    if (c->kind == ControlKind::CommandButton && c->visible && c->enabled &&
        (cancel ? c->isCancel : c->isDefault)) {
      return c.get();
    }
  }
  return nullptr;
}

bool FormHost::Impl::HandleTab(Entry* e, bool backwards) {
  // Tab moves the focus when some other control can take it; otherwise it is a key.
  std::vector<Entry*> stops;
  for (auto& [control, entry] : entries) {
    const Control& c = *control;
    if (c.tabStop && TakesFocus(c.kind) && entry->widget->isVisible() &&
        entry->widget->isEnabled()) {
      stops.push_back(entry.get());
    }
  }
  std::sort(stops.begin(), stops.end(), [](const Entry* a, const Entry* b) {
    return a->control->tabIndex < b->control->tabIndex;
  });
  bool other = std::any_of(stops.begin(), stops.end(), [e](const Entry* s) { return s != e; });
  if (!other) {
    return false;
  }
  auto at = std::find(stops.begin(), stops.end(), e);
  size_t next = 0;
  if (at == stops.end()) {
    next = backwards ? stops.size() - 1 : 0;
  } else {
    size_t i = static_cast<size_t>(at - stops.begin());
    next = backwards ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
  }
  QWidget* target = stops[next]->widget;
  if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) {
    target = combo->lineEdit();
  }
  target->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  return true;
}

bool FormHost::Impl::HandleKey(Entry* e, QKeyEvent* event, bool press) {
  const std::string name = e ? e->control->name : kFormControl;
  const int index = e ? e->control->index : kNoIndex;
  const bool backtab = event->key() == Qt::Key_Backtab;
  const bool tab = event->key() == Qt::Key_Tab || backtab;
  if (tab && press && HandleTab(e, backtab || (event->modifiers() & Qt::ShiftModifier))) {
    return true;
  }
  int keyCode = KeyCodeOf(*event);
  const int shift = ShiftOf(event->modifiers(), backtab);
  if (keyCode == 0 && !press) {
    return false;
  }
  if (!press) {
    Dispatch([&] {
      if (form.keyPreview && e) {
        form.KeyUp(kFormControl, kNoIndex, keyCode, shift);
      }
      if (keyCode != 0) {
        form.KeyUp(name, index, keyCode, shift);
      }
    });
    return keyCode == 0;
  }
  bool swallowed = false;
  int keyAscii = KeyAsciiOf(*event);
  const int typed = keyAscii;
  Dispatch([&] {
    if (keyCode != 0) {
      if (form.keyPreview && e) {
        form.KeyDown(kFormControl, kNoIndex, keyCode, shift);
      }
      if (keyCode != 0) {
        form.KeyDown(name, index, keyCode, shift);
      }
      if (keyCode == 0) {
        swallowed = true;
        return;
      }
    }
    if (keyAscii != 0) {
      if (form.keyPreview && e) {
        form.KeyPress(kFormControl, kNoIndex, keyAscii);
      }
      if (keyAscii != 0) {
        form.KeyPress(name, index, keyAscii);
      }
      if (keyAscii == 0) {
        swallowed = true;
      }
    }
  });
  if (closed) {
    return true;
  }
  if (swallowed) {
    return true;
  }
  // Enter in a box of several lines is a new line, never the default button.
  const bool takesEnter = e && e->control->kind == ControlKind::TextBox && e->control->multiLine;
  if (typed == 27 || (typed == 13 && !takesEnter)) {
    bool onButton = e && e->control->kind == ControlKind::CommandButton;
    if (typed == 13 && onButton) {
      // Enter presses the button that has the focus.
      Dispatch([&] { form.Click(e->control->name, e->control->index); });
      return true;
    }
    if (Control* button = DefaultButton(typed == 27)) {
      Dispatch([&] { form.Click(button->name, button->index); });
      return true;
    }
  }
  if (tab) {
    // No other control takes the focus: the key was the form's alone.
    return true;
  }
  if (keyAscii != typed && e && keyAscii >= 32) {
    // The procedure changed the character: type that one instead.
    QString text = ToQString(std::string(1, static_cast<char>(keyAscii)));
    QKeyEvent changed(QEvent::KeyPress, 0, event->modifiers(), text);
    QObject* receiver = event->spontaneous() ? QApplication::focusWidget() : nullptr;
    if (!receiver) {
      receiver = QApplication::focusWidget();
    }
    if (receiver) {
      receiver->removeEventFilter(filter.get());
      QApplication::sendEvent(receiver, &changed);
      receiver->installEventFilter(filter.get());
    }
    return true;
  }
  // A character key held with Alt (and not Ctrl) types nothing, as in the run time: it was a
  // command key of the form (Alt+C shows the grade codes), never text for the box.
  const Qt::KeyboardModifiers held = event->modifiers();
  if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !event->text().isEmpty() &&
      event->text().at(0).isPrint()) {
    return true;
  }
  return false;
}

bool FormHost::Impl::HandleMouse(Entry* e, QMouseEvent* event) {
  const std::string name = e ? e->control->name : kFormControl;
  const int index = e ? e->control->index : kNoIndex;
  QWidget* w = e ? e->widget : canvas;
  QPointF pos = w->mapFromGlobal(event->globalPosition());
  double scale = tpp();
  if (e && e->control->kind == ControlKind::PictureBox) {
    int border = e->control->BorderPixels();
    pos -= QPointF(border, border);
    if (e->control->surface && e->control->surface->ScaleMode == kScalePixels) {
      scale = 1.0;
    }
  }
  double x = pos.x() * scale, y = pos.y() * scale;
  const int shift = ShiftOf(event->modifiers());
  const bool ownClick =
      e && (e->control->kind == ControlKind::Label || e->control->kind == ControlKind::PictureBox ||
            e->control->kind == ControlKind::Image || e->control->kind == ControlKind::Frame ||
            e->control->kind == ControlKind::TextBox);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      int button = ButtonOf(event->button());
      if (e) {
        e->pressed = true;
        e->doubleClicked = false;
      }
      Dispatch([&] { form.MouseDown(name, index, button, shift, x, y); });
      break;
    }
    case QEvent::MouseButtonRelease: {
      int button = ButtonOf(event->button());
      bool click = (!e || ownClick) && event->button() == Qt::LeftButton &&
                   w->rect().contains(w->mapFromGlobal(event->globalPosition()).toPoint()) &&
                   !(e && e->doubleClicked);
      if (e) {
        e->pressed = false;
        e->doubleClicked = false;
      }
      Dispatch([&] {
        form.MouseUp(name, index, button, shift, x, y);
        if (click) {
          form.Click(name, index);
        }
      });
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (e) {
        e->doubleClicked = true;
      }
      if (!e || ownClick) {
        Dispatch([&] { form.DblClick(name, index); });
      }
      break;
    case QEvent::MouseMove: {
      int buttons = ButtonsOf(event->buttons());
      Dispatch([&] { form.MouseMove(name, index, buttons, shift, x, y); });
      break;
    }
    default:
      break;
  }
  return false;
}

namespace {

// The widget a key is delivered to: the focus child of its window. That is the application's
// focus widget while the window is active, and still the key's owner when the window system
// sends keys to a window that is not, as right after a message box closes and before the
// dialog under it is activated again.
QWidget* KeyReceiver(QObject* watched) {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr ? widget->window()->focusWidget() : nullptr;
}

}  // namespace

bool HostEventFilter::eventFilter(QObject* watched, QEvent* event) {
  FormHost::Impl& impl = *host_.impl_;
  if (impl.closed || impl.syncing) {
    return false;
  }
  if (event->type() == QEvent::KeyPress &&
      (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))) {
    return impl.HelpKeyInMenu(static_cast<QKeyEvent*>(event));
  }
  auto found = impl.byWidget.find(watched);
  if (found == impl.byWidget.end()) {
    return false;
  }
  FormHost::Impl::Entry* e = found->second;
  // A key or mouse event a child left unaccepted comes again to its parents: once is enough.
  // Keys belong to the focus widget; a mouse event is known by its time and place.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    if (watched != KeyReceiver(watched)) {
      return false;
    }
  } else if (event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonRelease ||
             event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (impl.lastInputType == event->type() && impl.lastInputTime == mouse->timestamp() &&
        impl.lastInputPlace == mouse->globalPosition()) {
      return false;
    }
    impl.lastInputType = event->type();
    impl.lastInputTime = mouse->timestamp();
    impl.lastInputPlace = mouse->globalPosition();
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Text boxes keep Ctrl+A, Ctrl+E, Ctrl+U and the like for themselves unless told: a menu
      // shortcut goes to the menu.
      auto* key = static_cast<QKeyEvent*>(event);
      if (impl.MatchesMenuShortcut(key)) {
        key->ignore();
        return true;
      }
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        key->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress:
      return impl.HandleKey(e, static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyRelease:
      if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        return false;
      }
      return impl.HandleKey(e, static_cast<QKeyEvent*>(event), false);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return impl.HandleMouse(e, static_cast<QMouseEvent*>(event));
    case QEvent::FocusIn:
      if (e) {
        impl.form.NoteFocus(e->control);
        impl.Dispatch([&] { impl.form.GotFocus(e->control->name, e->control->index); });
      }
      return false;
    case QEvent::FocusOut:
      if (e) {
        impl.Dispatch([&] { impl.form.LostFocus(e->control->name, e->control->index); });
      }
      return false;
    default:
      return false;
  }
}

}  // namespace velmar
