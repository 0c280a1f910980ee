#pragma once

// One QApplication for the whole test program (offscreen, set by CTest's environment).

#include <QApplication>
#include <cstdlib>

namespace velmar {

inline QApplication& TestApp() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    return *existing;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  static int argc = 1;
  static char name[] = "test_platform_qt";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own globals go first at exit, and a QApplication torn down after
  // them crashes.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace velmar
