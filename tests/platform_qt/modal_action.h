#pragma once

// For host tests of a modal dialog: act on the dialog once it is up, and find its controls by
// their captions.

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace velmar {

// Runs `show` (which shows a dialog modally and returns when it closes) and calls `act` once
// with the first modal window that comes up meanwhile; true when `act` ran.
template <typename Show, typename Act>
bool ActOnModal(Show show, Act act) {
  bool acted = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || acted) {
      return;
    }
    acted = true;
    act(modal);
  });
  poll.start();
  show();
  return acted;
}

// The first child of `window` of kind Control whose text is `caption`, or nullptr.
template <typename Control>
Control* ChildCaptioned(QWidget* window, const char* caption) {
  for (Control* control : window->findChildren<Control*>()) {
    if (control->text() == QString::fromLatin1(caption)) {
      return control;
    }
  }
  return nullptr;
}

}  // namespace velmar
