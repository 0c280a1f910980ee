/*
 * Writes the chosen columns' marks to files for the four indexes of HTMLpostit_Click. It produces
 * either one composite report at a path the user picks, or a new numbered folder of per-student
 * HTML reports or mail files. HTMLpostit_Click resets the MailRun counters, asks for columns and
 * posting options for indexes 1 and 2, and builds one GradeReportInput. That input's statistics
 * callback reads the escaped header copy for HTML and the book itself for text; the call then
 * passes to Composite or StudentFiles. Every file goes through the injectable write function, and
 * an exception from it or from folder making ends the run as kBrokenOff after a message box. In
 * mail runs, students are unflagged as their files are written and flagged again if the run breaks
 * off.
 */
#include "velmar/reports/html_postit.h"

#include <exception>
#include <optional>

#include "common/conversions.h"
#include "common/scope_exit.h"
#include "common/text_file.h"
#include "platform/dialog_runner.h"
#include "platform/ui.h"
#include "velmar/calc/calculator/calculator.h"
#include "velmar/calc/sorting/student_sorts.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/model/my_date.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/model/student_flags.h"
#include "velmar/reports/grade_report_html.h"
#include "velmar/reports/posting_options_answer.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/report_file.h"
#include "velmar/reports/report_folder.h"
#include "velmar/reports/report_marks.h"
#include "velmar/reports/statistics_table.h"

namespace velmar {

namespace {

// The look-up page's name. It is reserved among the file names before any student file is named.
constexpr const char* kLookupPage = "retrieve.htm";

// rfind starting at position 0 can match only at the start, so this tests for a prefix.
bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

// Names the full numbered range. For example, base "mailfolder" gives "mailfolder1 to
// mailfolder99".
std::string AllFoldersTakenText(const std::string& base, const std::string& directory) {
  return "No new folder can be made: " + base + "1 to " + base + "99 all exist in\r\n" + directory +
         "\r\nMove or remove some of them and try again.";
}

HtmlReports::HtmlReports(HtmlReportServices services) : s_(services) {}

HtmlReports::~HtmlReports() = default;

void HtmlReports::PrepareHtmlHeaders() {
  // The copy is made once and refilled on every run, so the HTML statistics see the current
  // headers.
  if (!htmlHeaders_) {
    htmlHeaders_ = std::make_unique<Gradebook>();
  }
  CopyHtmlHeaders(s_.book, *htmlHeaders_);
}

ReportRunOutcome HtmlReports::HTMLpostit_Click(int Index) {
  ReportRunOutcome outcome;
  // An index outside 1..4, or a pending recalculation, returns kStopped with nothing changed.
  if (Index < 1 || Index > 4 || s_.calc.CalcWarning()) {
    return outcome;
  }
  // From here on, the step counts as broken until Composite or a mail run marks it done. A cancel
  // below leaves it broken, with MailCount 0.
  s_.mail.MailCount = 0;
  s_.mail.MailStepStatus = kMailStepBroken;
  const bool report = Index == 1 || Index == 2;
  // Only the report indexes ask for columns. For 3 and 4, SelectedCols is already set.
  if (report && !s_.calc.RequestColumns(true)) {
    return outcome;
  }
  // The posting options go back to "no" on every way out once the run has begun.
  ScopeExit optionsBack([this] {
    s_.printing.SubstituteF = kPostNo;
    s_.printing.OmitStats = kPostNo;
  });
  if (report) {
    std::string tag;
    // The options form answers through the tag string. Its choice stays in PrintState only until
    // optionsBack runs.
    s_.dialogs.ShowForm(kPostingOptionsForm, tag);
    const PostingOptionsChoice choice = ReadPostingOptionsAnswer(tag);
    s_.printing.SubstituteF = choice.SubstituteF;
    s_.printing.OmitStats = choice.OmitStats;
  }
  // The columns are copied here. The stats lambda reads htmlHeaders_ only when a builder calls it,
  // so PrepareHtmlHeaders must run before any builder.
  GradeReportInput in{
      s_.book, s_.calc.SelectedCols.Columns(), s_.printing.SubstituteF, MyDate(s_.clock),
      [this](std::string& out, const std::string& frmat, bool endtable) {
        // HTML statistics use the escaped copy, and text mail uses the book as it is.
        const Gradebook& source = frmat == "HTML" ? *htmlHeaders_ : s_.book;
        HTMLorTextStats(out, source, s_.calc.SelectedCols, s_.printing.OmitStats, frmat, endtable);
      }};
  PrepareHtmlHeaders();
  return Index == 1 ? Composite(in) : StudentFiles(Index, in);
}

ReportRunOutcome HtmlReports::Composite(GradeReportInput& in) {
  ReportRunOutcome outcome;
  FileDialogRequest request;
  request.initialFolder = CurrentDirectory();
  request.filter = "(*.htm) (*.htm);;(*.*) (*)";
  request.confirmOverwrite = true;
  const std::string path = s_.ui.SaveFileName(request);
  // An empty path is a cancel, and a path for which RejectUncPath returns true is refused. Both
  // return kStopped.
  if (path.empty() || RejectUncPath(s_.ui, path)) {
    return outcome;
  }
  try {
    BusyCursor busy(s_.ui);
    // Sorted by student number first, because CompositeReport follows the book's row order.
    s_.sorts.StudentNumberSort();
    // kReplace, since the save dialog already asked before overwriting.
    s_.write(path, CompositeReport(in), ReportFileMode::kReplace);
  } catch (const std::exception& e) {
    MessageBox(s_.ui, e.what(), MsgStyle::kOk);
    outcome.End = ReportRunEnd::kBrokenOff;
    return outcome;
  }
  // Only a finished composite marks the mail step done.
  s_.mail.MailStepStatus = kMailStepDone;
  outcome.End = ReportRunEnd::kFinished;
  return outcome;
}

ReportRunOutcome HtmlReports::StudentFiles(int Index, GradeReportInput& in) {
  ReportRunOutcome outcome;
  const std::string base = Index == 2 ? "htmlfolder" : "mailfolder";
  const std::string directory = CurrentDirectory();
  // Kept outside the try so that the catch can flag these rows again.
  std::vector<int> unflagged;
  try {
    // A mail folder holds every mailed student's address and marks: the user's alone.
    const std::optional<std::string> name =
        NewReportFolder(directory, base, Index == 2 ? 0777 : 0700);
    // With no free folder name, nothing is written and MailFolder keeps its old value.
    if (!name) {
      MessageBox(s_.ui, AllFoldersTakenText(base, directory), MsgStyle::kOk);
      outcome.End = ReportRunEnd::kBrokenOff;
      return outcome;
    }
    // MailFolder is set before any file is written, so it names the new folder even when the run
    // breaks off.
    s_.mail.MailFolder = directory + *name;
    const std::string folder = s_.mail.MailFolder + "/";
    BusyCursor busy(s_.ui);
    if (Index == 2) {
      s_.sorts.StudentNumberSort();
      // kNew everywhere in the fresh folder, so each file must not exist yet.
      s_.write(folder + kLookupPage, RetrievePage(in), ReportFileMode::kNew);
      ReportFileNames names;
      // Reserved so that no student's page can take the look-up page's name.
      names.Reserve(kLookupPage);
      for (int row = 1; row <= s_.book.NumStudents; ++row) {
        const std::string& number = s_.book.StudentInfo[row][Slot::StudentNumber];
        std::string file;
        // Each student page shows the masked number and no statistics; the statistics are on the
        // look-up page.
        AppendStudentReport(file, in, row, MaskedNumber(number), false);
        s_.write(folder + names.Take(number, row, ".htm"), file, ReportFileMode::kNew);
        // MailCount follows the files written so far, so a failing write leaves the count of the
        // earlier files.
        s_.mail.MailCount = ++outcome.FilesWritten;
      }
    } else {
      MailFiles(Index, in, folder, unflagged, outcome);
    }
  } catch (const std::exception& e) {
    // Nothing will be sent: the students this run unflagged are flagged again, so that a
    // rerun mails them.
    for (const int row : unflagged) {
      FlagStudent(s_.book, row);
    }
    MessageBox(s_.ui, e.what(), MsgStyle::kOk);
    outcome.End = ReportRunEnd::kBrokenOff;
    return outcome;
  }
  // Index 2 tells the user the count and the folder. The mail indexes only mark the step done for
  // the sender.
  if (Index == 2) {
    MessageBox(
        s_.ui,
        Str(s_.mail.MailCount) + " Student Reports Created in Folder\r\n" + s_.mail.MailFolder,
        MsgStyle::kOk);
  } else {
    s_.mail.MailStepStatus = kMailStepDone;
  }
  outcome.End = ReportRunEnd::kFinished;
  return outcome;
}

void HtmlReports::MailFiles(int Index, const GradeReportInput& in, const std::string& folder,
                            std::vector<int>& unflagged, ReportRunOutcome& outcome) {
  const MailRun& mail = s_.mail;
  // MailContentType "text" gives ".mai.txt", and any other value gives ".mai.html".
  const std::string extension = mail.MailContentType == "text" ? ".mai.txt" : ".mai.html";
  const std::string& format = s_.book.Settings.MailFormat;
  ReportFileNames names;
  for (int row = 1; row <= s_.book.NumStudents; ++row) {
    const auto& info = s_.book.StudentInfo[row];
    const std::string& number = info[Slot::StudentNumber];
    // Rows that are not flagged, or have no address or no number, are skipped as they are and not
    // counted.
    if (!IsFlagged(s_.book, row) || info[Slot::EMail].empty() || number.empty()) {
      continue;
    }
    // A status starting with "WDN" is unflagged and skipped without a file. This row is not put in
    // `unflagged`, so a break does not flag it again.
    if (StartsWith(info[Slot::Status], "WDN")) {
      UnflagStudent(s_.book, row);
      s_.book.Modified = true;
      continue;
    }
    std::string fileName;
    std::string file;
    std::string shown;
    // A sample send writes one file, for the sample address under the sample number, then stops at
    // the break below. No student is unflagged.
    if (mail.SampleSend) {
      fileName = std::string(kMailFileSampleNumber) + extension;
      AppendLine(file, MailAddressLine(mail.SampleAddress, mail.MailAttachments));
      shown = MaskedNumber(kMailFileSampleNumber);
    } else {
      fileName = names.Take(number, row, extension);
      AppendLine(file, MailAddressLine(info[Slot::EMail], mail.MailAttachments));
      shown = MaskedNumber(number);
    }
    // Index 4 always writes the message line, even when it is empty. Index 3 writes it only when
    // it is not empty, followed by the marks.
    if (Index == 4) {
      AppendLine(file, mail.MailMessage);
    } else {
      if (!mail.MailMessage.empty()) {
        AppendLine(file, mail.MailMessage);
      }
      // MailFormat "Text" gives the text body, and "HTML" gives the student document with
      // statistics. Any other format gives the document without statistics.
      if (format == "Text") {
        AppendTextMail(file, in, row, shown);
      } else {
        AppendStudentReport(file, in, row, shown, format == "HTML");
      }
    }
    // kNewPrivate, because mail files carry students' addresses and marks.
    s_.write(folder + fileName, file, ReportFileMode::kNewPrivate);
    // A student is unflagged only after the write succeeds, so a failing write leaves that student
    // flagged.
    if (!mail.SampleSend) {
      UnflagStudent(s_.book, row);
      s_.book.Modified = true;
      unflagged.push_back(row);
    }
    s_.mail.MailCount = ++outcome.FilesWritten;
    if (mail.SampleSend) {
      break;
    }
  }
}

}  // namespace velmar
