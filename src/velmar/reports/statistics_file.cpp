/*
 * Writes the chosen columns' statistics as a standalone HTML page. Run asks for the columns and
 * then a save path, and sets the shared PrintState to include statistics. It builds the page with
 * StatisticsFileText, writes it, and names the path in a success or failure box.
 */
#include "velmar/reports/statistics_file.h"

#include <exception>
#include <memory>
#include <optional>

#include "common/text_file.h"
#include "platform/ui.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/model/current_directory.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/model/my_date.h"
#include "velmar/model/reject_unc_path.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/report_marks.h"
#include "velmar/reports/statistics_table.h"

namespace velmar {

std::string StatisticsFileText(const Gradebook& book, const ColumnList& columns,
                               const std::string& date) {
  // The course name, titles and statistics are the user's text: escaped, as on every page.
  const auto headers = std::make_unique<Gradebook>();
  // The table code inserts header and statistics text as stored, so it reads this escaped copy
  // rather than `book`; the course name is escaped separately below.
  CopyHtmlHeaders(book, *headers);
  std::string text;
  AppendLine(text, "<html><body bgcolor=#FFFFFF><center>");
  AppendLine(text, "<h2>" + HtmlEscape(book.Settings.CourseName) + "<br><p>");
  HTMLorTextStats(text, *headers, columns, kPostNo, "HTML", true);
  AppendLine(text, "<p><font size=2><I>VLM " + date + "</I></font></body></html>");
  return text;
}

StatisticsFile::StatisticsFile(const Gradebook& book, ColumnChoice& columnChoice, PrintState& state,
                               Ui& ui, Clock& clock)
    : book_(book), columnChoice_(columnChoice), state_(state), ui_(ui), clock_(clock) {}

void StatisticsFile::Run() {
  const std::optional<ColumnList> columns = ColumnList::Of(columnChoice_.RequestSeveralColumns());
  // A cancelled choice gives no columns, and then nothing more is asked or written.
  if (!columns || columns->Count() < 1) {
    return;
  }
  FileDialogRequest request;
  request.initialFolder = CurrentDirectory();
  request.fileName = request.initialFolder + "*.html";
  request.filter = kStatisticsFileFilter;
  request.confirmOverwrite = true;
  const std::string path = ui_.SaveFileName(request);
  // An empty path means the dialog was cancelled; a path that RejectUncPath refuses also ends the
  // command without writing.
  if (path.empty() || RejectUncPath(ui_, path)) {
    return;
  }
  // The statistics are always included in the file.
  state_.OmitStats = kPostNo;
  // Any std::exception from building or writing the file ends in the failure box; the success box
  // appears only after the write returns.
  try {
    ReplaceFile(path, StatisticsFileText(book_, *columns, MyDate(clock_)), kKeepMode, kOwnerOnly);
  } catch (const std::exception&) {
    MessageBox(ui_, kStatisticsFileFailed + path, MsgStyle::kOk + MsgStyle::kExclamation);
    return;
  }
  ui_.MessageBox(kStatisticsFileWritten + path, MsgStyle::kOk + MsgStyle::kInformation,
                 kApplicationTitle);
}

}  // namespace velmar
