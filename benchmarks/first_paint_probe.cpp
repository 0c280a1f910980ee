// Linked into a program for the start-up benchmark only: types VELMAR_BENCH_PIN and Enter into
// the "Authenticate" prompt as soon as a box of it has the focus, as a user does, and ends the
// process as soon as a window other than the prompt has painted once (after the prompt has
// gone, when a PIN is given), so that the process's whole wall-clock time and peak memory are those
// of a start-up to the first painted window. Prints the painted window's size.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QObject>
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
    if (!watched->isWidgetType()) {
      return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && prompt_ != nullptr && !typed_ && widget->window() == prompt_) {
      Type(widget);
      return false;
    }
    if (!widget->isWindow() && type != QEvent::Paint) {
      return false;
    }
    QWidget* window = widget->window();
    const bool prompt = window->windowTitle() == kPrompt;
    if (type == QEvent::Show && prompt && waitingForPin_ && prompt_ == nullptr) {
      prompt_ = window;
      QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && focus->window() == prompt_) {
        Type(focus);
      }
    } else if (type == QEvent::Hide && prompt && prompt_ != nullptr) {
      waitingForPin_ = false;  // the PIN is taken: the book loads now
      prompt_ = nullptr;
    } else if (type == QEvent::Paint && !waitingForPin_ && !ending_ && !prompt &&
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
  // The PIN and Enter, to the box that has the keyboard; the moment it has it, without a wait.
  void Type(QWidget* focus) {
    typed_ = true;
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
  QWidget* prompt_ = nullptr;  // the prompt on show, until it hides
  bool typed_ = false;
  bool ending_ = false;
};

void InstallProbe() {
  qApp->installEventFilter(new FirstPaintProbe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
