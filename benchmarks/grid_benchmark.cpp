// One scroll step of the main window at 1920 x 1080 with its repaint, on a full class, as a
// ratio to the decode floor timed in the same run. The real window on Qt's offscreen platform
// (or the display given in QT_QPA_PLATFORM): the class is opened with its PIN, then the
// vertical scroll bar moves down one row at a time and every pending paint is done.

#include <sys/resource.h>
#include <QApplication>
#include <QScrollBar>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks/decode_floor.h"
#include "benchmarks/full_class.h"
#include "common/clock.h"
#include "common/site_config.h"
#include "qt/drawing_threads.h"
#include "qt/form_host.h"
#include "qt/qt_clipboard.h"
#include "qt/qt_launcher.h"
#include "qt/qt_settings.h"
#include "qt/qt_ui.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/pin_gate.h"
#include "velmar/model/random_digit.h"
#include "velmar/window/form1/form1.h"

namespace velmar::bench {
namespace {

// Gives the PIN to the PIN question and cancels everything else.
class PinDialogs : public DialogRunner {
 public:
  void ShowForm(int form, std::string& tag) override {
    tag = form == kAuthenticateForm ? std::string("OK\r\n") + kInstructorPin : "CANCEL";
  }
};

class NoLogin : public RemoteAuthenticator {
 public:
  bool RemoteAuthenticate(std::string&, std::string&, const std::string&) override { return false; }
};

}  // namespace
}  // namespace velmar::bench

int main(int argc, char** argv) {
  using namespace velmar;
  using namespace velmar::bench;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (!std::getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  BenchFolder folder;
  setenv("HOME", folder.Path().c_str(), 1);  // the window's settings stay in the folder
  setenv("XDG_CONFIG_HOME", folder.File("config").c_str(), 1);
  const std::string path = folder.File("full.vlm");
  {
    auto full = std::make_unique<Gradebook>();
    FillIdentity(*full);
    FillTypedColumns(*full);
    SaveFullClass(*full, path);
  }
  // "memory": only the window with the class open, for its peak resident size.
  const bool memoryOnly = argc > 2 && std::string(argv[2]) == "memory";
  std::unique_ptr<DecodeFloor> floor;
  if (!memoryOnly) {
    floor = std::make_unique<DecodeFloor>(path);
  }

  int qtArgc = 1;
  char name[] = "grid_benchmark";
  char* qtArgv[] = {name, nullptr};
  QApplication app(qtArgc, qtArgv);
  LimitDrawingThreads();  // as the program's main does
  QtUi ui;
  PinDialogs dialogs;
  QtSettings settings(
      folder.File("velmar.ini"),
      [](const std::string& path, const std::string& bytes) { ReplaceFile(path, bytes); });
  QtLauncher launcher;
  NoLogin login;
  SystemClock clock;
  VbRandomDigits digits(clock);
  QtClipboard clipboard;
  Form1 form(Form1Services{ui, dialogs, settings, launcher, login, clock, digits, clipboard,
                           nullptr, SiteConfig(), "", nullptr},
             path);
  FormHost host(form);
  host.Load();
  host.Show();
  QWidget* window = host.window();
  window->resize(1920, 1080);
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
  }
  if (form.book.NumStudents != kMaxStudents) {
    std::fprintf(stderr, "the full class did not open (%d students)\n", form.book.NumStudents);
    return 1;
  }
  auto* bar = qobject_cast<QScrollBar*>(host.widgetOf("VScroll1"));
  if (bar == nullptr) {
    std::fprintf(stderr, "no vertical scroll bar\n");
    return 1;
  }

  if (memoryOnly) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "memory    the window with the full class open: %.1f MiB maximum resident size "
        "(target <= 64)\n",
        static_cast<double>(usage.ru_maxrss) / 1024);
    return 0;
  }
  std::vector<double> steps;
  std::vector<double> floors;
  std::vector<double> ratios;
  for (int i = 0; i < runs + 1; ++i) {
    const double f = floor->Time();
    const auto start = std::chrono::steady_clock::now();
    bar->setValue(bar->value() + 1);
    window->repaint();
    QApplication::processEvents();
    const double t = Milliseconds(std::chrono::steady_clock::now() - start);
    if (i > 0) {
      steps.push_back(t);
      floors.push_back(f);
      ratios.push_back(t / f);
    }
  }
  const double ratio = Median(ratios);
  std::printf("scroll    %8.2f ms   %-30s %7.2f ms   ratio %5.2f (target <= 1.0: %s)\n",
              Median(steps), "decode floor", Median(floors), ratio,
              ratio <= 1.0 ? "met" : "missed");
  std::printf("  one row down with its repaint, window %d x %d, top row now %d\n", window->width(),
              window->height(), bar->value());
  return 0;
}
