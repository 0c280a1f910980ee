// Open and save of a full class, each as a ratio to its floor timed in the same run:
// open (the window's GridReset and LoadVLM: read, unscramble, PIN check, fill the book) against
// the decode floor; save (UnloadVLM with its syncs) against writing the same bytes with one
// fsync. Prints the medians of interleaved runs.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "benchmarks/decode_floor.h"
#include "benchmarks/full_class.h"
#include "common/clock.h"
#include "platform/dialog_runner.h"
#include "platform/fake/quiet_ui.h"
#include "platform/ui.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/gradebook_writer.h"
#include "velmar/window/commands/load_vlm.h"
#include "velmar/window/commands/unload_vlm.h"

namespace velmar::bench {
namespace {

class StopOnMessageUi : public QuietUi {
 public:
  int MessageBox(const std::string& message, int, const std::string&) override {
    std::cerr << "unexpected message: " << message << "\n";
    std::exit(1);
  }
};

class NoDialogs : public DialogRunner {
 public:
  void ShowForm(int, std::string& tag) override { tag = "CANCEL"; }
};

class NoLogin : public RemoteAuthenticator {
 public:
  bool RemoteAuthenticate(std::string&, std::string&, const std::string&) override { return false; }
};

class QuietWindow : public GradebookWindow {
 public:
  void SetVscrollMax() override {}
  void ResetPanes() override {}
  void ResetScrollBars() override {}
  void ClearSummaryAndNotes() override {}
  void SetLabelCaption(int, const std::string&) override {}
  void SetMailSendCaption(int, const std::string&) override {}
  void SetFrameCaption(const std::string&) override {}
  void UncheckRecentFiles() override {}
  void SetPasswordTypeChecked(int, bool) override {}
  void FormResize() override {}
  void GridRefresh(int) override {}
  void SetBusy(bool) override {}
  void ProcessPendingEvents() override {}
};

// A new file each time: the last one's blocks are freed before the clock starts, as the save
// leaves the replaced book's to a thread of its own.
double SaveFloor(const std::string& path, const std::string& bytes) {
  ::unlink(path.c_str());
  const auto start = std::chrono::steady_clock::now();
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::fsync(fd) != 0) {
    std::perror("save floor");
    std::exit(1);
  }
  ::close(fd);
  return Milliseconds(std::chrono::steady_clock::now() - start);
}

void Report(const char* job, const std::vector<double>& times, const char* floorName,
            const std::vector<double>& floors, double target) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < times.size(); ++i) {
    ratios.push_back(times[i] / floors[i]);
  }
  const double ratio = Median(ratios);
  std::printf("%-9s %8.2f ms   %-30s %7.2f ms   ratio %5.2f (target <= %.2f: %s)\n", job,
              Median(times), floorName, Median(floors), ratio, target,
              ratio <= target ? "met" : "missed");
}

}  // namespace
}  // namespace velmar::bench

int main(int argc, char** argv) {
  using namespace velmar;
  using namespace velmar::bench;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  BenchFolder folder;
  const std::string path = folder.File("full.vlm");
  {
    auto full = std::make_unique<Gradebook>();
    FillIdentity(*full);
    FillTypedColumns(*full);
    SaveFullClass(*full, path);
  }
  DecodeFloor floor(path);

  StopOnMessageUi ui;
  NoDialogs dialogs;
  NoLogin login;
  QuietWindow window;
  FixedClock clock{2026, 12, 16, 8, 0, 0};
  clock.SetStep(1);
  FixedDigits digits;
  auto book = std::make_unique<Gradebook>();
  GradebookFileState file;

  std::vector<double> opens, openFloors, memoryFloors;
  for (int i = 0; i < runs + 1; ++i) {
    const double f = floor.Time();
    const double m = floor.TimeInMemory();
    file.LockFnum.Close();
    book->Pins.EnteredPIN = Encrypt("E", kInstructorPin);
    file.CurrentFile = path;
    const auto start = std::chrono::steady_clock::now();
    GridReset(*book, window);
    if (!LoadVLM(*book, file, window, ui, dialogs, login)) {
      std::cerr << "the full class did not open\n";
      return 1;
    }
    const double t = Milliseconds(std::chrono::steady_clock::now() - start);
    if (i > 0) {  // the first run warms the caches
      opens.push_back(t);
      openFloors.push_back(f);
      memoryFloors.push_back(m);
    }
  }
  if (book->NumStudents != kMaxStudents) {
    std::cerr << "opened " << book->NumStudents << " students\n";
    return 1;
  }

  const std::string savedPath = folder.File("saved.vlm");
  const std::string floorPath = folder.File("floor.vlm");
  const std::string bytes = GradebookFileText(*book, SavedStudents::kAll, digits);
  std::vector<double> saves, saveFloors;
  GradebookFileState saved;
  saved.CurrentFile = savedPath;
  for (int i = 0; i < runs + 1; ++i) {
    // The save before frees the replaced file on a thread of its own; that must not slow the
    // floor (or the save after it), so each timing starts on a quiet disk.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double f = SaveFloor(floorPath, bytes);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto start = std::chrono::steady_clock::now();
    if (!UnloadVLM(*book, saved, 0, ui, clock, digits)) {
      std::cerr << "the full class was not saved\n";
      return 1;
    }
    const double t = Milliseconds(std::chrono::steady_clock::now() - start);
    if (i > 0) {
      saves.push_back(t);
      saveFloors.push_back(f);
    }
  }

  std::vector<double> texts;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const std::string text = GradebookFileText(*book, SavedStudents::kAll, digits);
    texts.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
  }

  std::printf("full class: %d students x %d columns, %zu bytes; medians of %d runs\n", kMaxStudents,
              kNumColumns, floor.Bytes(), runs);
  Report("open", opens, "decode floor, file read", openFloors, 3.0);
  Report("open", opens, "decode floor, in memory", memoryFloors, 2.0);
  Report("save", saves, "same bytes and one fsync", saveFloors, 1.25);
  std::printf("  of which the file text alone, in memory: %.2f ms\n", Median(texts));
  return 0;
}
