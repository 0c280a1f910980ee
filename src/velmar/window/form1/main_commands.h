#pragma once

// The commands of the main window's menus and buttons, built and connected in one place. The
// window (Form1) owns one MainCommands and binds its menu entries to these members; the commands
// reach the window only through the window interfaces it implements, and reach each other
// through the interfaces below, never through the window.
//
// Construction order is declaration order, and it is the order of their needs:
//   files                 the File menu; its Registrar and PIN entries come back here
//   calc                  Calculate and the formula commands; the column choice of all others
//   sorts                 take calc's column choice and sort values
//   search, flags         the student pane
//   clearing              takes calc's column choice
//   printing, printFrame  the printed reports' shared state and the frame every report runs in
//   postingLists ... summary   File > Print; the posting lists take sorts
//   mailRun, htmlReports  the mail run and its writer; the HTML reports take calc and sorts
//   analyses              the correlation, t-test and career-code profile
//   mail                  Tools > Send E-Mail; writes its files through htmlReports
//   gradeSubmit           File > Registrar Reports; unflags and shows the PIN note through here
//   csv, clipboard        the exchange; load their pair files through here
//
//   MainCommands commands(window, services);
//   commands.PrintColumns_Click(3);

#include <functional>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/no_printers.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/exchange/pairs/pair_file_loader.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/exchange/registrar/grade_submit_window.h"
#include "velmar/exchange/registrar/registrar_load.h"
#include "velmar/model/mail_run.h"
#include "velmar/reports/column_reports.h"
#include "velmar/reports/html_postit.h"
#include "velmar/reports/multi_column_posting.h"
#include "velmar/reports/posting_list_commands.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/statistics_file.h"
#include "velmar/reports/summary_command.h"
#include "velmar/window/commands/analysis_commands.h"
#include "velmar/window/commands/clipboard_commands.h"
#include "velmar/window/commands/column_clearing.h"
#include "velmar/window/commands/file_commands.h"
#include "velmar/window/commands/flag_commands.h"
#include "velmar/window/commands/sort_commands.h"
#include "velmar/window/commands/student_search.h"
#include "velmar/window/csv/csv_commands.h"
#include "velmar/window/form1/form1_services.h"
#include "velmar/window/mail/mail_commands.h"

namespace velmar {

class CalcWindow;
class Form;
struct Form1Controls;
class StudentCommandsWindow;
struct Gradebook;
struct GradebookFileState;

// The main window as its commands see it. All references must outlive the commands.
struct MainWindowParts {
  Form& form;                       // the menus the file commands touch
  const Form1Controls& controls;    // the captions the column reports print
  CalcWindow& window;               // also the GradebookWindow every command repaints through
  StudentCommandsWindow& students;  // the student pane and its editor
  Gradebook& book;
  GradebookFileState& file;
  int& NumLastUsed;
  bool& SaveSucceeded;
  const std::string& ClipTempFile;
  // Saves a user setting, telling the user once when a save fails.
  std::function<void(const std::string&, const std::string&, const std::string&)> storeSetting;
};

class MainCommands : public FileCommandsWindow,
                     public RegistrarLoadWindow,
                     public GradeSubmitWindow,
                     public PairFileLoader {
 public:
  // `services` must outlive the commands.
  MainCommands(MainWindowParts window, Form1Services& services);
  MainCommands(const MainCommands&) = delete;
  MainCommands& operator=(const MainCommands&) = delete;

  // File > "Initialize or Update from Registrar Class List..." (RegistrarLoad).
  void RegistrarLoad() override;
  // File > "Load Scan Exam Grades into Column...": id/grade pairs by student number.
  void ScanexLoad_Click();
  // File > PIN(s): 0 the read-me note, 1 the instructor PIN, 2 the department PIN.
  void mnuPasswordType_Click(int Index);
  // File > Print: the recalculation check, then the report of the entry.
  void PrintColumns_Click(int Index);
  // The HTML grade reports (1 composite, 2 one file per student, both in the hidden menu group
  // Tools > "HTML Grade Report Files") and the mail files of a mail run (3 with marks, 4 the
  // message only), which read and fill mailRun.
  ReportRunOutcome HTMLpostit_Click(int Index);

  // FileCommandsWindow and GradeSubmitWindow: the PIN note, headed by the book's PinNoteHeader.
  void ShowPinReadMe() override { mnuPasswordType_Click(0); }
  // GradeSubmitWindow: Edit > Flag Operations > "Unflag All Students".
  void UnflagAllStudents() override;
  // RegistrarLoadWindow; its ClassLoadWindow part serves the pair loads too.
  int FileLostWarning() override;
  void StudentNumberSort() override;
  void UncheckLastUsed() override;
  // The file is only shown: a viewer that does not start changes nothing.
  void ViewFile(const std::string& path) override;
  // PairFileLoader: the pair loader on a file the program wrote (the clipboard and CSV loads).
  void LoadPairFile(const std::string& IdType, const std::string& path) override;

 private:
  MainWindowParts window_;
  Form1Services& services_;
  NoPrinters noPrinters_;
  PosixProcessStarter posixProcesses_;

 public:
  // The commands, in construction order.
  FileCommands files;
  Calculator calc;
  SortCommands sorts;
  StudentSearch search;
  FlagCommands flags;
  ColumnClearing clearing;
  PrintState printing;
  PrintFrame printFrame;
  PostingListCommands postingLists;
  ColumnReports columnReports;
  StatisticsFile statisticsFile;
  MultiColumnPosting colsPostIt;
  SummaryCommand summary;
  MailRun mailRun;
  HtmlReports htmlReports;
  AnalysisCommands analyses;
  MailCommands mail;
  GradeSubmitCommands gradeSubmit;
  CsvCommands csv;
  ClipboardCommands clipboard;

  // The printers the photo commands print on (none: every print finds no printer).
  Printers& PrinterList() { return services_.printers ? *services_.printers : noPrinters_; }
};

}  // namespace velmar
