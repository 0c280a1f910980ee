// Calculate and the statistics of a full book: 2500 students, 52 columns,
// every third column an equation over the columns to its left. Prints the
// time of one Calculate and of one statistics pass over every column.

#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "common/conversions.h"
#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/calc/calc_window.h"
#include "velmar/calc/calculator.h"
#include "velmar/calc/statistics.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/silent_window.h"

namespace velmar {
namespace {

class QuietUi : public Ui {
 public:
  int MessageBox(const std::string& message, int, const std::string&) override {
    std::cerr << "unexpected message: " << message << "\n";
    return MsgAnswer::kOk;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return "";
  }
  std::string OpenFileName(const FileDialogRequest&) override { return ""; }
  std::string SaveFileName(const FileDialogRequest&) override { return ""; }
  std::string BrowseFolder(const std::string&) override { return ""; }
  void SetBusy(bool) override {}
  void ProcessPendingEvents() override {}
};

class NoDialogs : public DialogRunner {
 public:
  void ShowForm(int, std::string& tag) override { tag = "CANCEL"; }
};

class QuietWindow : public SilentWindow<CalcWindow> {
 public:
  void TurnOffText1and4() override {}
  int PresetPutCol() const override { return 0; }
  void SetCalculateEnabled(bool) override {}
  void FocusCalculate() override {}
  int VScrollMax() const override { return 1; }
  void SetVScrollValue(int) override {}
};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace
}  // namespace velmar

int main() {
  using namespace velmar;
  auto book = std::make_unique<Gradebook>();
  book->NumStudents = kMaxStudents;
  unsigned seed = 12345;
  for (int c = 1; c <= kNumColumns; ++c) {
    book->ColInUse[c] = kColumnInUse;
    if (c % 3 == 0) {
      const std::string a = NumberToLetter(c - 2);
      const std::string b = NumberToLetter(c - 1);
      book->ColHeaders[HeaderRow::Formula][c] = "(" + a + "+" + b + "*2)/3-" + a + "^0.5";
      continue;
    }
    for (int r = 1; r <= book->NumStudents; ++r) {
      seed = seed * 1103515245u + 12345u;
      const unsigned mark = (seed >> 16) % 10100;
      book->Grades[r][c] = mark >= 10000 ? "NGR" : Format(mark / 100.0, "0.00");
    }
  }

  QuietUi ui;
  NoDialogs dialogs;
  QuietWindow window;
  Calculator calc(*book, window, ui, dialogs);

  const auto start = std::chrono::steady_clock::now();
  calc.Command1_Click();
  const auto calculated = std::chrono::steady_clock::now();
  for (int c = 1; c <= kNumColumns; ++c) {
    Statistics(*book, c);
  }
  const auto done = std::chrono::steady_clock::now();
  std::cout << "Calculate of 2500 students x 52 columns: " << Milliseconds(calculated - start)
            << " ms\n"
            << "Statistics of 52 columns: " << Milliseconds(done - calculated) << " ms\n"
            << "Column C mean " << book->ColStats[1][3] << ", column AZ N" << book->ColStats[9][52]
            << "\n";
  return 0;
}
