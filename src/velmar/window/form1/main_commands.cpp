/*
 * Builds the main window's commands in member order and routes its menu entries to them. Each
 * command is wired to the book, the window, the services and the commands built before it. The
 * registrar load, the scan-exam and pair loads and the PIN commands get a short-lived helper,
 * built on each call from the same window parts and services. The print entries run the
 * recalculation check first, then set the shared print state before starting their report.
 */
#include "velmar/window/form1/main_commands.h"

#include "common/flag_scope.h"
#include "forms/form.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/exchange/pairs/dpc_load.h"
#include "velmar/window/commands/student_commands_window.h"
#include "velmar/window/form1/file_viewer.h"
#include "velmar/window/form1/form1_controls.h"
#include "velmar/window/login/pin_commands.h"

namespace velmar {

// Each initializer may use only members declared above it. For example, sorts takes calc's
// SortValues, the reports take sorts.Sorts() and printFrame, and mail and gradeSubmit take
// htmlReports and mailRun. PrinterList() and the process starter fall back to noPrinters_ and
// posixProcesses_, which are declared, and so built, before every command. The Label1 lambda keeps
// a reference to the window's controls, so those must outlive the column reports.
MainCommands::MainCommands(MainWindowParts window, Form1Services& services)
    : window_(window),
      services_(services),
      files(window.form, window.book, window.file, window.window,
            FileCommandsServices{services.ui, services.dialogs, services.authenticator,
                                 services.clock, services.digits},
            *this, window.NumLastUsed, window.SaveSucceeded),
      calc(window.book, window.window, services.ui, services.dialogs),
      sorts(window.book, window.window, window.students, calc, services.ui, calc.SortValues),
      search(window.book, window.students, services.ui),
      flags(window.book, window.window, window.students, services.ui),
      clearing(window.book, window.window, window.students, calc, services.ui),
      printFrame(services.ui, services.dialogs, PrinterList(), printing),
      postingLists(window.book, calc, printFrame, printing, sorts.Sorts(), services.clock),
      columnReports(
          window.book, calc, printFrame, printing, services.ui, services.clock,
          [&controls = window.controls](int index) { return controls.Label1.at(index)->caption; }),
      statisticsFile(window.book, calc, printing, services.ui, services.clock),
      colsPostIt(window.book, calc, printFrame, printing, sorts.Sorts(), services.ui,
                 services.clock),
      summary(window.book, calc, printFrame, printing, services.ui, services.clock),
      htmlReports(HtmlReportServices{window.book, calc, printing, mailRun, sorts.Sorts(),
                                     services.ui, services.dialogs, services.clock}),
      analyses(window.book, calc, window.window, services.ui, services.dialogs, services.clipboard),
      mail(window.book, window.window,
           MailCommandsServices{services.ui, services.dialogs, calc, printing, mailRun, htmlReports,
                                services.settings, window.storeSetting}),
      gradeSubmit(GradeSubmitServices{
          window.book, calc, sorts.Sorts(), *this, services.ui, printFrame, services.clock,
          services.dialogs, services.processes ? *services.processes : posixProcesses_,
          services.authenticator, services.directory,
          GradeEFileSettings::FromSite(services.site, services.programFolder)}),
      csv(window.book, calc, services.ui, services.dialogs, services.launcher, services.site,
          window.ClipTempFile, *this),
      clipboard(window.book, calc, window.window, services.ui, services.clipboard,
                window.ClipTempFile, *this) {}

void MainCommands::RegistrarLoad() {
  velmar::RegistrarLoad(window_.book, window_.file, window_.window, services_.ui, *this)
      .RegistrarLoad_Click();
}

// Unlike LoadPairFile, which passes true and the path of a file the program wrote, the scan load
// passes false and matches ids by student number.
void MainCommands::ScanexLoad_Click() {
  DpcLoad(window_.book, window_.window, services_.ui, services_.clock, calc, *this)
      .LoadDPC(false, kIdStudentNumber);
}

void MainCommands::LoadPairFile(const std::string& IdType, const std::string& path) {
  DpcLoad(window_.book, window_.window, services_.ui, services_.clock, calc, *this)
      .LoadDPC(true, IdType, path);
}

void MainCommands::mnuPasswordType_Click(int Index) {
  PinCommands(window_.book, window_.window, services_.ui, services_.dialogs)
      .mnuPasswordType_Click(Index);
}

void MainCommands::PrintColumns_Click(int Index) {
  // The statistics entries may follow a flagged-only or 40% statistics run, which leaves
  // "** Calculate Recommended **" shown on purpose.
  const Gradebook& book = window_.book;
  const bool statisticsEntry = Index == 5 || Index == 6;
  // Every other entry stops here when CalcWarning returns true, and so do entries 5 and 6 when
  // neither statistics run has been done.
  if (!(statisticsEntry && (book.FlaggedOnlyStatsDone || book.Substitute40StatsDone)) &&
      calc.CalcWarning()) {
    return;
  }
  switch (Index) {
    case 0:
      postingLists.PrintPostItFIPA();
      break;
    case 1:
      colsPostIt.PrintColsPostIt();
      break;
    case 2:
      postingLists.PrintPostIt();
      break;
    case 3:
    case 4:
      // PrintFlaggedOnly is shared print state, so each column-report entry sets it before
      // printing. Entries 3 and 7 pass true to PrintCols; entries 4 and 8 pass false.
      printing.PrintFlaggedOnly = false;
      columnReports.PrintCols(Index == 3);
      break;
    case 7:
    case 8:
      printing.PrintFlaggedOnly = true;
      columnReports.PrintCols(Index == 7);
      break;
    case 5: {
      printing.PrintFlaggedOnly = false;
      // The braces limit the scope, and the PrintStatsOnly it holds, to this one PrintCols call.
      FlagScope statsOnly(printing.PrintStatsOnly);
      columnReports.PrintCols(false);
      break;
    }
    case 6:
      // Entry 6 writes the statistics file instead of a printed report and leaves PrintFlaggedOnly
      // as the previous entry set it.
      statisticsFile.Run();
      break;
    case 9:
      // The summary prints flagged students only, and PrintFlaggedOnly stays set after it returns.
      printing.PrintFlaggedOnly = true;
      summary.PrintSummary();
      break;
    default:
      // Any other index does nothing.
      break;
  }
}

ReportRunOutcome MainCommands::HTMLpostit_Click(int Index) {
  const ReportRunOutcome outcome = htmlReports.HTMLpostit_Click(Index);
  // Indexes 1 and 2 sort the class; 3 and 4 unflag students. The Send E-Mail command repaints
  // after its mail files itself.
  if (Index == 1 || Index == 2) {
    // After a sort the grid is repainted so the new order shows.
    window_.window.GridRefresh(1);
  }
  return outcome;
}

void MainCommands::UnflagAllStudents() {
  // Index 5 of the flag entries is the unflag-all entry that the grade submission asks for.
  flags.SetAllFlag_Click(5);
}

int MainCommands::FileLostWarning() {
  return files.FileLostWarning();
}

void MainCommands::StudentNumberSort() {
  sorts.Sorts().StudentNumberSort();
}

void MainCommands::UncheckLastUsed() {
  files.UncheckLastUsed();
}

void MainCommands::ViewFile(const std::string& path) {
  OpenWithViewer(services_.launcher, services_.site, services_.ui, path);
}

}  // namespace velmar
