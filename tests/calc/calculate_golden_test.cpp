// Calculate over a randomised class with every formula kind, compared cell for cell, as text,
// with a golden file that Calculate wrote before it was made faster: every result, every
// statistic, the order of the rows and every message. Any change to a figure fails here.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "common/conversions.h"
#include "platform/dialog_runner.h"
#include "platform/fake/quiet_ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/model/grade_codes.h"

namespace velmar {
namespace {

const std::string kGolden = std::string(VELMAR_SOURCE_DIR) + "/tests/calc/data/calculate.txt";

// Answers every message with OK and keeps its text for the comparison.
class KeepingUi : public QuietUi {
 public:
  std::vector<std::string> messages;
  int MessageBox(const std::string& message, int style, const std::string&) override {
    messages.push_back(std::to_string(style) + " " + message);
    return MsgAnswer::kOk;
  }
};

class CancelDialogs : public DialogRunner {
 public:
  void ShowForm(int, std::string& tag) override { tag = "CANCEL"; }
};

unsigned Next(unsigned& seed, unsigned below) {
  seed = seed * 1103515245u + 12345u;
  return (seed >> 16) % below;
}

// Mostly marks with up to two decimals, then whole marks, codes, and now and then an odd text.
std::string Cell(unsigned& seed) {
  static const char* const kOdd[] = {"",      "-0",   "0",   "0.000001", "-12.5",  " 85",
                                     "85.",   "99.5", "100", "49.999",   "1e-300", "NGZ",
                                     " NGR ", "ngr",  "x",   "50",       "-0.0",   "12345678.9"};
  const unsigned k = Next(seed, 100);
  if (k < 70) {
    return Format(Next(seed, 10001) / 100.0, "##0.##");
  }
  if (k < 85) {
    return std::to_string(Next(seed, 101));
  }
  if (k < 95) {
    return GradeCodes[1 + Next(seed, NumCodes)];
  }
  return kOdd[Next(seed, 18)];
}

// 300 students; A..T typed, out of 100 (E out of 40), then a column of each formula kind.
std::unique_ptr<Gradebook> RandomClass() {
  auto book = std::make_unique<Gradebook>();
  book->NumStudents = 300;
  unsigned seed = 424242;
  for (int r = 1; r <= book->NumStudents; ++r) {
    book->StudentInfo[r][Slot::LastName] = "Student" + std::to_string(r);
    book->StudentInfo[r][Slot::GivenName] = r % 3 == 0 ? "Ann" : "Bob";
    book->StudentInfo[r][Slot::Section] = r % 4 == 0 ? "*A01" : "A01";
  }
  for (int c = 1; c <= 20; ++c) {
    book->ColInUse[c] = kColumnInUse;
    book->ColHeaders[HeaderRow::Weight][c] = "0.05";
    book->ColHeaders[HeaderRow::Perfect][c] = c == 5 ? "40" : "100";
    for (int r = 1; r <= book->NumStudents; ++r) {
      book->Grades[r][c] = Cell(seed);
    }
  }
  // Huge marks in one column only, so that the others keep figures of a usual size.
  book->Grades[7][20] = "1E+20";
  book->Grades[13][20] = "1E+200";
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
      "Rank(Z)",
      "Perc(AA)",
      "A/B",
      "(A-B)*1000000",
      "Round(Q)",
      "Letters(Z)",
      "Norm(Z,u=50.0,sd=5.0)",
      "Pera(Z)",
      "IF (Z >= 60 then A else B)",
      "Stan(Z,u=70.0,sd=12.0)",
      "EAver(K,L,M)",
      "Best(2,Q,R,S)",
      "(B+C)/2",
  };
  for (int c = 21; c <= kNumColumns; ++c) {
    book->ColHeaders[HeaderRow::Formula][c] = formulas[static_cast<std::size_t>(c - 21)];
    book->ColHeaders[HeaderRow::Perfect][c] = "100";
    book->ColInUse[c] = kColumnInUse;
  }
  return book;
}

std::string Describe(const Gradebook& book, const KeepingUi& ui) {
  std::ostringstream out;
  for (const std::string& m : ui.messages) {
    out << "message " << m << "\n";
  }
  for (int r = 1; r <= book.NumStudents; ++r) {
    out << "row " << r << " " << book.StudentInfo[r][Slot::LastName];
    for (int c = 1; c <= kNumColumns; ++c) {
      out << "|" << book.Grades[r][c];
    }
    out << "\n";
  }
  for (int c = 1; c <= kNumColumns; ++c) {
    out << "column " << c << " " << book.ColInUse[c] << " "
        << book.ColHeaders[HeaderRow::Formula][c];
    for (int k = 1; k <= kNumColStats; ++k) {
      out << "|" << book.ColStats[k][c];
    }
    out << "|" << book.BarPieData[c] << "|" << book.FreqData[c] << "\n";
  }
  out << "flags " << book.Modified << book.Settings.CalculateRecommended
      << book.FlaggedOnlyStatsDone << book.Substitute40StatsDone << "\n";
  return out.str();
}

std::string ReadGolden() {
  std::ifstream in(kGolden, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The golden file: Calculate, then the statistics of the flagged students only, then those
// with marks below 40% raised, each described in full.
TEST(CalculateGoldenTest, EveryResultAsBefore) {
  auto book = RandomClass();
  KeepingUi ui;
  CancelDialogs dialogs;
  RecordingCalcWindow window;
  Calculator calc(*book, window, ui, dialogs);
  calc.Command1_Click();
  std::string got = "== Calculate\n" + Describe(*book, ui);
  ui.messages.clear();
  book->FlagBlockBegin = 3;
  book->FlagBlockEnd = 7;
  calc.FlaggedStatistics_Click();
  got += "== flagged only " + std::to_string(book->FlagBlockBegin) + "\n" + Describe(*book, ui);
  ui.messages.clear();
  calc.RegistrarStatistics_Click();
  got += "== raised to 40%\n" + Describe(*book, ui);

  const std::string golden = ReadGolden();
  ASSERT_FALSE(golden.empty()) << kGolden;
  if (got != golden) {
    // The first line that differs, to say where.
    std::istringstream a(golden);
    std::istringstream b(got);
    std::string la;
    std::string lb;
    int line = 1;
    while (std::getline(a, la) && std::getline(b, lb) && la == lb) {
      ++line;
    }
    FAIL() << "line " << line << " differs from " << kGolden << "\nwant: " << la
           << "\ngot:  " << lb;
  }
}

}  // namespace
}  // namespace velmar
