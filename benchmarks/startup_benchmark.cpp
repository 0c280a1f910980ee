// Start-up and memory of the real program against a bare Qt window built in the same tree, in
// one run: the program opens a class given on its command line, the PIN prompt is answered by
// the probe linked into it (first_paint_probe.cpp), and each process ends at its first painted
// window. Wall-clock time and peak memory are the operating system's figures for the whole
// process; runs alternate so that both meet the same machine.
// The text window (text_window.cpp), the bare window with a menu bar and a line of text, runs
// beside them: what it costs above the bare window is the least any window of text pays.
//   startup_benchmark PROGRAM BARE_WINDOW TEXT_WINDOW [runs]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks/decode_floor.h"
#include "benchmarks/full_class.h"

extern char** environ;

namespace velmar::bench {
namespace {

struct Figures {
  double milliseconds = 0;
  double mebibytes = 0;  // peak resident memory
  std::string output;
};

// Runs the command to its end with the PIN in its environment when one is given.
Figures RunOnce(const std::vector<std::string>& command, const std::string& pin) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    env.emplace_back(*e);
  }
  if (!pin.empty()) {
    env.push_back("VELMAR_BENCH_PIN=" + pin);
  }
  std::vector<char*> argv, envp;
  for (const auto& a : command) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  for (auto& e : env) {
    envp.push_back(e.data());
  }
  envp.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  ::close(out[1]);
  Figures f;
  char buffer[256];
  ssize_t n = 0;
  while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) {
    f.output.append(buffer, static_cast<std::size_t>(n));
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) {
    std::perror("wait4");
    std::exit(1);
  }
  f.milliseconds = Milliseconds(std::chrono::steady_clock::now() - start);
  ::close(out[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || f.output.find("painted ") != 0) {
    // Seen now and then on a loaded machine from the X connection; the run is taken again.
    std::fprintf(stderr, "%s did not reach its first paint (status %d): %s\n", argv[0], status,
                 f.output.c_str());
    f.output.clear();
  }
  f.mebibytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
  return f;
}

Figures Run(const std::vector<std::string>& command, const std::string& pin) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    Figures f = RunOnce(command, pin);
    if (!f.output.empty()) {
      return f;
    }
  }
  std::fprintf(stderr, "%s failed three times\n", command[0].c_str());
  std::exit(1);
}

// A ratio at most `most`, or with `within` one inside 1 +- most - 1.
void Line(const char* what, double value, const char* unit, double bare, double most,
          bool within = false) {
  const double ratio = value / bare;
  const bool met = ratio <= most && (!within || ratio >= 2 - most);
  char target[32];
  if (within) {
    std::snprintf(target, sizeof target, "within %.0f%%", (most - 1) * 100);
  } else {
    std::snprintf(target, sizeof target, "<= %.1f", most);
  }
  std::printf("%-28s %7.1f %-3s  bare window %6.1f %-3s  ratio %5.2f (target %s: %s)\n", what,
              value, unit, bare, unit, ratio, target, met ? "met" : "missed");
}

}  // namespace
}  // namespace velmar::bench

int main(int argc, char** argv) {
  using namespace velmar;
  using namespace velmar::bench;
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_benchmark PROGRAM BARE_WINDOW TEXT_WINDOW [runs]\n");
    return 2;
  }
  const std::string program = argv[1];
  const std::string bare = argv[2];
  const std::string text = argv[3];
  const int runs = argc > 4 ? std::atoi(argv[4]) : 11;

  BenchFolder folder;
  const int sizes[] = {100, 500, kMaxStudents};
  std::vector<std::string> files;
  {
    auto full = std::make_unique<Gradebook>();
    FillIdentity(*full);
    FillTypedColumns(*full);
    for (int size : sizes) {
      full->NumStudents = size;
      files.push_back(folder.File("class" + std::to_string(size) + ".vlm"));
      SaveFullClass(*full, files.back());
    }
  }

  // The bare window takes the size the program's window painted at.
  const Figures first = Run({program, files.back()}, kInstructorPin);
  int width = 0, height = 0;
  if (std::sscanf(first.output.c_str(), "painted %dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "no window size in: %s\n", first.output.c_str());
    return 1;
  }
  const std::vector<std::string> bareCommand = {bare, std::to_string(width),
                                                std::to_string(height)};
  Run(bareCommand, "");
  const std::vector<std::string> textCommand = {text, std::to_string(width),
                                                std::to_string(height)};
  Run(textCommand, "");

  std::vector<double> bareTimes, bareMemory, textTimes, textMemory;
  std::vector<std::vector<double>> times(std::size(sizes)), memory(std::size(sizes));
  for (int i = 0; i < runs; ++i) {
    for (std::size_t s = 0; s < std::size(sizes); ++s) {
      const Figures f = Run({program, files[s]}, kInstructorPin);
      times[s].push_back(f.milliseconds);
      memory[s].push_back(f.mebibytes);
    }
    const Figures b = Run(bareCommand, "");
    bareTimes.push_back(b.milliseconds);
    bareMemory.push_back(b.mebibytes);
    const Figures t = Run(textCommand, "");
    textTimes.push_back(t.milliseconds);
    textMemory.push_back(t.mebibytes);
  }

  const double bareTime = Median(bareTimes);
  const double bareMiB = Median(bareMemory);
  std::printf("start-up to the first painted %dx%d window, PIN answered; medians of %d runs\n",
              width, height, runs);
  Line("start-up, 2,500 students", Median(times[2]), "ms", bareTime, 1.3);
  Line("peak memory, 2,500 students", Median(memory[2]), "MiB", bareMiB, 1.4);
  Line("peak memory, 500 students", Median(memory[1]), "MiB", bareMiB, 1.4);
  Line("peak memory, 100 students", Median(memory[0]), "MiB", bareMiB, 1.1, true);
  const double textTime = Median(textTimes);
  const double textMiB = Median(textMemory);
  std::printf("the text window (a menu bar and a line of text), no target:\n");
  std::printf("%-28s %7.1f ms   %6.1f MiB  ratios to the bare window %5.2f and %5.2f\n",
              "text window", textTime, textMiB, textTime / bareTime, textMiB / bareMiB);
  auto againstText = [&](const char* what, std::size_t size) {
    const double time = Median(times[size]);
    const double mebibytes = Median(memory[size]);
    std::printf("%-28s %7.1f ms   %6.1f MiB  ratios to the text window %5.2f and %5.2f\n", what,
                time, mebibytes, time / textTime, mebibytes / textMiB);
  };
  againstText("program, 2,500 students", 2);
  againstText("program, 100 students", 0);
  return 0;
}
