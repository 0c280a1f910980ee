/*
 * Builds the shared fixture for the HTML report tests: the FourStudentBook gradebook, the
 * calculator, sorts, print and mail state wired into HtmlReportServices, and a fresh temporary
 * folder made the current directory for each test. Member order matters because each later member
 * is built from earlier ones: book refers into bookPtr_, and calc, sorts, services and reports
 * take those declared before them. TearDown switches back to the previous directory before
 * deleting the folder.
 */
#pragma once

// A class of four students with three columns and stored statistics, and the writer of the HTML
// reports and mail files over it, in a private current folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "common/clock.h"
#include "common/text_file.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "support/crlf_lines.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/mail_run.h"
#include "velmar/reports/html_postit.h"
#include "velmar/reports/print_state.h"

namespace velmar::testing {

// One student's slot values and the grades for columns 1 to 3, copied into the book by PutStudent.
struct FixtureStudent {
  const char* number;
  const char* section;
  const char* status;
  const char* email;
  const char* a;
  const char* b;
  const char* c;
};

inline void PutStudent(Gradebook& book, int row, const FixtureStudent& s) {
  auto& info = book.StudentInfo[row];
  // The last name comes from the row, so row 3 is "Last3".
  info[Slot::LastName] = "Last" + std::to_string(row);
  info[Slot::StudentNumber] = s.number;
  info[Slot::Section] = s.section;
  info[Slot::Status] = s.status;
  info[Slot::EMail] = s.email;
  book.Grades[row][1] = s.a;
  book.Grades[row][2] = s.b;
  book.Grades[row][3] = s.c;
}

// MATH 101: A "Midterm" out of 50, B "Lab" out of 10 (never calculated), C "Final" with the
// placeholders; four flagged students, the second withdrawn with "WDF", the fourth with a
// four-character number.
inline std::unique_ptr<Gradebook> FourStudentBook() {
  auto book = std::make_unique<Gradebook>();
  book->Settings.CourseName = "MATH 101 Calculus";
  const char* headers[3][3] = {
      {"Midterm", "50", "0.3"}, {"Lab", "10", "0.2"}, {"Final", "perfect", "weight"}};
  for (int c = 1; c <= 3; ++c) {
    for (int k = 1; k <= 3; ++k) {
      // Each inner triple of headers is one column; k selects header rows 1 to 3, so "Midterm",
      // "50" and "0.3" land in rows 1, 2 and 3 of column 1.
      book->ColHeaders[k][c] = headers[c - 1][k - 1];
    }
    book->ColInUse[c] = kColumnInUse;
  }
  const char* statsA[] = {" 29.67", " 10.87", " 24", " 45", " 20", " 45", " .52", " 1", " 3"};
  const char* statsC[] = {" 70.17", " 21.07", " 72.5", " 48", " 48", " 90", " .1", " 1", " 3"};
  // Only columns 1 and 3 get statistics and bar data; column 2 has none. Each array must hold at
  // least kNumColStats entries.
  for (int k = 1; k <= kNumColStats; ++k) {
    book->ColStats[k][1] = statsA[k - 1];
    book->ColStats[k][3] = statsC[k - 1];
  }
  book->BarPieData[1] = "0,0,1,0,0,2";
  book->BarPieData[3] = "1,0,1,0,0,1";
  book->NumStudents = 4;
  PutStudent(*book, 1, {"200100001", "*01", "", "ann@uni.test", "45", "8", "72.5"});
  PutStudent(*book, 2, {"200100002", "*01", "WDF", "bo@uni.test", "20", "A", "NGR"});
  PutStudent(*book, 3, {"200100003", "*02", "", "cy@uni.test", "24", "4.5", "48"});
  PutStudent(*book, 4, {"1234", "*02", "", "di@uni.test", "", "INC", "90"});
  return book;
}

class HtmlReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, which is why the pattern is a writable array rather
    // than a literal.
    char pattern[] = "/tmp/velmar_reports_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    saved_ = std::filesystem::current_path();
    // Reports written with relative paths land in the temporary folder; Read and FilesIn use the
    // absolute Dir() instead.
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(saved_);
    std::error_code ignored;
    // The error_code overload keeps cleanup from throwing during teardown.
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string Dir() const { return dir_.string() + "/"; }
  // Replaces the calculator's selected columns with the list built from the given column numbers.
  void Choose(std::initializer_list<int> columns) { calc.SelectedCols = *ColumnList::Of(columns); }
  // A mail run as the Send E-Mail command sets it up.
  void MailSetUp(const std::string& format, const std::string& message, int substituteF,
                 int omitStats) {
    book.Settings.MailFormat = format;
    // Any format other than "Text" gets the text/html content type.
    mail.MailContentType = format == "Text" ? "text" : "text/html";
    mail.MailMessage = message;
    printing.SubstituteF = substituteF;
    printing.OmitStats = omitStats;
  }
  std::string Read(const std::string& path) const { return ReadFileBytes(Dir() + path); }
  // The names in a folder under the current one, in byte order.
  std::vector<std::string> FilesIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Dir() + folder)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator yields entries in no set order, so the names are sorted.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::unique_ptr<Gradebook> bookPtr_ = FourStudentBook();
  // Valid because bookPtr_ is declared, and therefore built, before this reference.
  Gradebook& book = *bookPtr_;
  RecordingCalcWindow window;
  ScriptedUi ui;
  ScriptedDialogRunner dialogs;
  Calculator calc{book, window, ui, dialogs};
  StudentSorts sorts{book, window, window, calc.SortValues};
  PrintState printing;
  MailRun mail;
  // A fixed clock keeps any time stamps in the reports the same from run to run.
  FixedClock clock{2026, 12, 16, 10, 0, 0};
  HtmlReportServices services{book, calc, printing, mail, sorts, ui, dialogs, clock};
  HtmlReports reports{services};

 private:
  std::filesystem::path dir_;
  std::filesystem::path saved_;
};

}  // namespace velmar::testing
