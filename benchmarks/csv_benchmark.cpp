// The CSV exchange of a full book: 2500 students by 52 columns. Times the export to a file, and
// the import of one column from that file (every record parsed by the column dialog, the pairs
// loaded by student number), each against the target of 50 ms and as a ratio to a floor timed
// in the same run: one pass that copies every byte of the exported file.

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/conversions.h"
#include "common/text_file.h"
#include "platform/fake/quiet_ui.h"
#include "velmar/exchange/csv/csv_export.h"
#include "velmar/exchange/pairs/dpc_load.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/silent_window.h"
#include "velmar/window/csv/form7.h"

namespace velmar {
namespace {

// Times the CSV exchange of a full book against a floor timed in the same run. FullBook fills 2500
// students by 52 columns from a fixed seed, so every run exports the same text. The export goes to
// a file. The floor reads that file, copies it byte by byte and writes the copy. The import runs
// Form7 on the file, which writes a pairs file, then DpcLoad reads those pairs into column 52,
// which is the column Hooks always returns. The program exits 0 only if the form's tag is "OK" and
// every imported cell equals its source in column 1.
class LastMessageUi : public QuietUi {
 public:
  int MessageBox(const std::string& message, int, const std::string&) override {
    last = message;
    return MsgAnswer::kOk;
  }
  std::string last;
};

class Hooks : public ColumnChoice, public ClassLoadWindow {
 public:
  int RequestOneColumn() override { return 52; }
  std::vector<int> RequestSeveralColumns() override { return {52}; }
  int LastChosenColumn() const override { return 52; }
  void StudentNumberSort() override {}
  void ViewFile(const std::string&) override {}
};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::unique_ptr<Gradebook> FullBook() {
  auto book = std::make_unique<Gradebook>();
  book->NumStudents = kMaxStudents;
  unsigned seed = 2027;
  for (int r = 1; r <= kMaxStudents; ++r) {
    book->StudentInfo[r][Slot::LastName] = "Last" + std::to_string(r);
    // Every given name holds a comma and quotes, which a CSV field must quote.
    book->StudentInfo[r][Slot::GivenName] = "Given, \"G\"";
    book->StudentInfo[r][Slot::StudentNumber] = std::to_string(100000000 + r);
    book->StudentInfo[r][Slot::Section] = r % 7 == 0 ? "*A1" : "A1";
    book->StudentInfo[r][Slot::EMail] = "s" + std::to_string(r) + "@example.test";
    for (int c = 1; c <= kNumColumns; ++c) {
      seed = seed * 1103515245u + 12345u;
      // (seed >> 8) % 10000 gives 0..9999, so the mark runs from 0.00 to 99.99; for example, 4567
      // becomes "45.67".
      book->Grades[r][c] = Format((seed >> 8) % 10000 / 100.0, "##0.00");
    }
  }
  for (int c = 1; c <= kNumColumns; ++c) {
    book->ColInUse[c] = kColumnInUse;
    book->ColHeaders[HeaderRow::Title][c] = "Test " + std::to_string(c);
  }
  return book;
}

// The ratio divides by the copy floor, and a time over 50 ms is flagged on the same line.
void Report(const char* what, double ms, double floor) {
  std::cout << what << ": " << ms << " ms (target 50 ms), " << ms / floor << " x the copy floor"
            << (ms <= 50 ? "" : "  ** over target **") << "\n";
}

}  // namespace
}  // namespace velmar

int main() {
  using namespace velmar;
  using Clock = std::chrono::steady_clock;
  // mkdtemp replaces the XXXXXX in place, so `pattern` then holds the new folder's name.
  char pattern[] = "/tmp/velmar-csv-bench-XXXXXX";
  if (!::mkdtemp(pattern)) {
    return 1;
  }
  const std::string dir = pattern;
  const std::string csv = dir + "/class.csv";
  const std::string pairs = dir + "/pairs.tmp";
  auto book = FullBook();

  auto t0 = Clock::now();
  WriteCsvFile(csv, CsvExportText(*book));
  const double exportMs = Milliseconds(Clock::now() - t0);

  // The floor is a read, a copy and a write of the same bytes, so the time spent on the file
  // system counts on both sides.
  t0 = Clock::now();
  const std::string bytes = ReadFileBytes(csv);
  std::string copy;
  copy.reserve(bytes.size());
  for (char c : bytes) {
    copy += c;
  }
  WriteCsvFile(dir + "/copy.csv", copy);
  const double floor = Milliseconds(Clock::now() - t0);

  LastMessageUi ui;
  SilentWindow<> window;
  FixedClock clock{2026, 12, 16, 9, 0, 0};
  Hooks hooks;
  t0 = Clock::now();
  Form7 form(ui);
  // The request asks for a column keyed by student number, read from `csv`, with the pairs written
  // to `pairs`.
  form.tag = CsvColumnRequest{kCsvKeyStudentNumber, csv, pairs}.Compose();
  form.Form_Load();
  form.Ctl("List1").listIndex = 7;  // "Test 1"
  form.Command1_Click(0);
  // The clock is fixed, so the load sees the same time on every run.
  DpcLoad(*book, window, ui, clock, hooks, hooks).LoadDPC(true, kIdStudentNumber, pairs);
  const double importMs = Milliseconds(Clock::now() - t0);

  int same = 0;
  for (int r = 1; r <= kMaxStudents; ++r) {
    // Column 52 should hold column 1's marks after the import, matched by student number.
    same += book->Grades[r][52] == book->Grades[r][1] ? 1 : 0;
  }
  std::cout << "file: " << bytes.size() << " bytes; copy floor " << floor << " ms\n";
  Report("CSV export of 2500 x 52", exportMs, floor);
  Report("CSV import of one column", importMs, floor);
  std::cout << "imported cells equal to their source: " << same << " of " << kMaxStudents << " ("
            << ui.last << ")\n";
  std::filesystem::remove_all(dir);
  return form.tag == "OK" && same == kMaxStudents ? 0 : 1;
}
