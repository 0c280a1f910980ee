#pragma once

// HTMLpostit_Click: the marks of chosen columns written as files, by index:
//   1 one composite HTML report of the whole class, at a path the user picks;
//   2 one HTML report per student and the look-up page "retrieve.htm" in a new "htmlfolderK";
//   3 one mail file per flagged student with the message and the student's marks, and
//   4 one with the message only, in a new "mailfolderK", for the sender.
// Indexes 1 and 2 ask for the columns and the posting options themselves; for 3 and 4 the
// Send E-Mail command has set them and the MailRun.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "velmar/model/mail_run.h"
#include "velmar/reports/mail_file_writer.h"
#include "velmar/reports/report_file.h"

namespace velmar {

class Calculator;
class Clock;
class DialogRunner;
class StudentSorts;
class Ui;
struct Gradebook;
struct GradeReportInput;
struct PrintState;

inline constexpr const char* kMailFileSampleNumber = "123456789";

enum class ReportRunEnd {
  kStopped,   // nothing written: recalculation pending, a cancel, a refused path
  kFinished,  // every file written
  kBrokenOff  // a file or folder error, or no free folder name (the user was told)
};

// What one run of the writer did, besides MailCount and MailStepStatus in the MailRun.
struct ReportRunOutcome {
  int FilesWritten = 0;  // per-student files (0 for the composite report)
  ReportRunEnd End = ReportRunEnd::kStopped;
};

struct HtmlReportServices {
  Gradebook& book;
  Calculator& calc;      // CalcWarning, RequestColumns, SelectedCols
  PrintState& printing;  // SubstituteF, OmitStats
  MailRun& mail;
  StudentSorts& sorts;
  Ui& ui;
  DialogRunner& dialogs;
  Clock& clock;
  // How each file is written; tests put a failing one in.
  std::function<void(const std::string& path, const std::string& bytes, ReportFileMode mode)>
      write = WriteReportFile;
};

// The message when every numbered folder name is taken.
std::string AllFoldersTakenText(const std::string& base, const std::string& directory);

class HtmlReports : public MailFileWriter {
 public:
  // All references must outlive the object.
  explicit HtmlReports(HtmlReportServices services);
  ~HtmlReports() override;

  ReportRunOutcome HTMLpostit_Click(int Index);
  // The mail files of a mail run: HTMLpostit_Click(3) or (4).
  void WriteMailFiles(int Index) override { HTMLpostit_Click(Index); }

 private:
  ReportRunOutcome Composite(GradeReportInput& in);
  ReportRunOutcome StudentFiles(int Index, GradeReportInput& in);
  // The per-student loop of indexes 3 and 4; `unflagged` collects the rows it unflagged.
  void MailFiles(int Index, const GradeReportInput& in, const std::string& folder,
                 std::vector<int>& unflagged, ReportRunOutcome& outcome);

  // The columns' headers and statistics with "&", "<" and ">" as entities, for the HTML
  // statistics tables of pages that students open.
  void PrepareHtmlHeaders();

  HtmlReportServices s_;
  std::unique_ptr<Gradebook> htmlHeaders_;
};

}  // namespace velmar
