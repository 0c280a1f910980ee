// Calculate and the statistics of a full book: 2500 students, 52 columns,
// every third column an equation over the columns to its left. Prints the
// time of one Calculate and of one statistics pass over every column.
//
// Then a full book with every formula kind, three of them re-sorting the class
// (rank, percentile, normalise), as a ratio to the decode floor of a full class
// timed in the same run.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks/decode_floor.h"
#include "benchmarks/full_class.h"
#include "common/conversions.h"
#include "platform/dialog_runner.h"
#include "platform/fake/quiet_ui.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/calculator/silent_calc_window.h"
#include "velmar/calc/statistics/statistics.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/gradebook.h"

namespace velmar {
namespace {

class TellingUi : public QuietUi {
 public:
  int MessageBox(const std::string& message, int, const std::string&) override {
    std::cerr << "unexpected message: " << message << "\n";
    return MsgAnswer::kOk;
  }
};

class NoDialogs : public DialogRunner {
 public:
  void ShowForm(int, std::string& tag) override { tag = "CANCEL"; }
};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace
}  // namespace velmar

namespace velmar {
namespace {

// 20 typed columns (A..T, out of 100, weight 0.05 each, a few codes), then one
// column of each formula kind over them, repeated to fill the book.
std::unique_ptr<Gradebook> EveryKindBook() {
  auto book = std::make_unique<Gradebook>();
  book->NumStudents = kMaxStudents;
  unsigned seed = 54321;
  constexpr int kTyped = 20;
  for (int c = 1; c <= kTyped; ++c) {
    book->ColInUse[c] = kColumnInUse;
    book->ColHeaders[HeaderRow::Weight][c] = "0.05";
    for (int r = 1; r <= book->NumStudents; ++r) {
      seed = seed * 1103515245u + 12345u;
      const unsigned mark = (seed >> 16) % 10200;
      book->Grades[r][c] = mark >= 10100   ? "EXCU"
                           : mark >= 10000 ? "NGR"
                                           : Format(mark / 100.0, "0.00");
    }
  }
  const std::vector<std::string> formulas = {
      "(A+B*2)/3-C^0.5",
      "Stan(A,u=65.0,sd=10.0)",
      "Norm(B,u=65.0,sd=10.0)",
      "BestAve(3,A,B,C,D,E)",
      "Best(3,A,B,C,D,E)",
      "Final(A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T)",
      "Term(A,B,C,D,E,F,G,H,I,J)EXCU=A>B,C>D",
      "EAver(A,B,C,D,E,F,G,H)",
      "Rank(U)",
      "Perc(C)",
      "Pera(D)",
      "Letters(E,50)",
      "Letters(F)",
      "Pass/Fail(G,PASS=50%,HONOURS=80%)",
      "Round(H)",
      "Bump(I)",
      "IF (A > 50 then B else C)",
      "Final(A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T)Any<50%Result=NGZ",
      "Term(K,L,M,N,O,P,Q,R,S,T) EXCU=Drop",
  };
  for (int c = kTyped + 1; c <= kNumColumns; ++c) {
    const std::string& f = formulas[static_cast<std::size_t>(c - kTyped - 1) % formulas.size()];
    // One column each of the kinds that re-sort the class.
    const bool sorts =
        f.rfind("Rank", 0) == 0 || f.rfind("Perc", 0) == 0 || f.rfind("Norm", 0) == 0;
    book->ColHeaders[HeaderRow::Formula][c] =
        sorts && c - kTyped > static_cast<int>(formulas.size()) ? "(A+B)/2" : f;
    book->ColHeaders[HeaderRow::Perfect][c] = "100";
    book->ColInUse[c] = kColumnInUse;
  }
  return book;
}

// Calculate of the every-kind book, as a ratio to the decode floor of a full class timed in
// the same run; medians of interleaved runs, each on a fresh copy of the book.
void EveryKind(int runs) {
  const auto original = EveryKindBook();
  bench::BenchFolder folder;
  const std::string path = folder.File("full.vlm");
  {
    auto full = std::make_unique<Gradebook>();
    bench::FillIdentity(*full);
    bench::FillTypedColumns(*full);
    bench::SaveFullClass(*full, path);
  }
  bench::DecodeFloor floor(path);
  TellingUi ui;
  NoDialogs dialogs;
  SilentCalcWindow window;
  std::vector<double> times;
  std::vector<double> floors, memoryFloors;
  std::vector<double> ratios, memoryRatios;
  auto book = std::make_unique<Gradebook>();
  for (int i = 0; i < runs + 1; ++i) {
    *book = *original;
    Calculator calc(*book, window, ui, dialogs);
    const double f = floor.Time();
    const double m = floor.TimeInMemory();
    const auto start = std::chrono::steady_clock::now();
    calc.Command1_Click();
    const double t = Milliseconds(std::chrono::steady_clock::now() - start);
    if (i > 0) {
      times.push_back(t);
      floors.push_back(f);
      ratios.push_back(t / f);
      memoryFloors.push_back(m);
      memoryRatios.push_back(t / m);
    }
  }
  const double ratio = bench::Median(ratios);
  std::printf("calculate %8.2f ms   %-30s %7.2f ms   ratio %5.2f (target <= 2.50: %s)\n",
              bench::Median(times), "decode floor, file read", bench::Median(floors), ratio,
              ratio <= 2.5 ? "met" : "missed");
  const double memoryRatio = bench::Median(memoryRatios);
  std::printf("calculate %8.2f ms   %-30s %7.2f ms   ratio %5.2f (target <= 1.60: %s)\n",
              bench::Median(times), "decode floor, in memory", bench::Median(memoryFloors),
              memoryRatio, memoryRatio <= 1.6 ? "met" : "missed");
  std::printf(
      "  every formula kind, 2500 students x 52 columns; first student's Final %s, rank %s\n",
      book->Grades[1][26].c_str(), book->Grades[1][29].c_str());
}

}  // namespace
}  // namespace velmar

int main(int argc, char** argv) {
  using namespace velmar;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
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

  TellingUi ui;
  NoDialogs dialogs;
  SilentCalcWindow window;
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
  velmar::EveryKind(runs);
  return 0;
}
