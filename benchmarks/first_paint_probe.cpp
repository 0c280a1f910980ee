// Linked into a program for the start-up benchmark only: types VELMAR_BENCH_PIN and Enter into
// the "Authenticate" prompt once a box of it has the focus, as a user does, and ends the
// process as soon as a window other than the prompt has painted once (after the prompt has
// gone, when a PIN is given), so that the process's whole wall-clock time and peak memory are those
// of a start-up to the first painted window. Prints the painted window's size.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

constexpr const char* kPrompt = "Authenticate";

class FirstPaintProbe : public QObject {
 public:
  FirstPaintProbe() {
    const char* pin = std::getenv("VELMAR_BENCH_PIN");
    if (pin != nullptr) {
      pin_ = QString::fromUtf8(pin);
      waitingForPin_ = true;
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || (!widget->isWindow() && event->type() != QEvent::Paint)) {
      return false;
    }
    QWidget* window = widget->window();
    const bool prompt = window->windowTitle() == kPrompt;
    if (event->type() == QEvent::Show && prompt && waitingForPin_ && !typing_) {
      typing_ = true;
      TypeWhenFocused(window);
    } else if (event->type() == QEvent::Hide && prompt && typing_) {
      waitingForPin_ = false;  // the PIN is taken: the book loads now
    } else if (event->type() == QEvent::Paint && !waitingForPin_ && !ending_ && !prompt &&
               qobject_cast<QDialog*>(window) == nullptr) {
      // The whole window is painted in this one pass; end right after it.
      ending_ = true;
      std::printf("painted %dx%d\n", window->width(), window->height());
      QMetaObject::invokeMethod(
          qApp,
          [] {
            std::fflush(stdout);
            // Where the memory went, for the profile: a copy of the process's mappings.
            if (const char* copy = std::getenv("VELMAR_BENCH_SMAPS")) {
              std::ifstream from("/proc/self/smaps");
              std::ofstream(copy) << from.rdbuf();
            }
            std::_Exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // Looks again every few milliseconds until a box of the prompt has the keyboard.
  void TypeWhenFocused(QWidget* prompt) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != prompt) {
      QTimer::singleShot(5, this, [this, prompt] { TypeWhenFocused(prompt); });
      return;
    }
    for (QChar c : pin_) {
      const int key = c.unicode();
      QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, c));
      QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, c));
    }
    QCoreApplication::postEvent(
        focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    QCoreApplication::postEvent(
        focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
  }

  QString pin_;
  bool waitingForPin_ = false;
  bool typing_ = false;
  bool ending_ = false;
};

void InstallProbe() {
  qApp->installEventFilter(new FirstPaintProbe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
