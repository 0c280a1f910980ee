/*
 * Prints the instructor's report of chosen grade columns. PrintCols asks for the columns, asks
 * about posting unless only statistics print, and gets a printer. It then runs either the
 * statistics pages or a multi-column table. For the table, the geometry is planned before the
 * document starts, and InstructorStudentPart supplies the student part of each row and the page
 * heads. PrintState supplies the stats-only and flagged-only choices, the layout and SubstituteF,
 * and the statistics path sets Layout from the page.
 */
#include "velmar/reports/column_reports.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/conversions.h"
#include "common/text.h"
#include "platform/surface.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/calc/formula_request/column_list.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/message_box.h"
#include "velmar/model/my_date.h"
#include "velmar/model/student_flags.h"
#include "velmar/reports/multi_column_geometry.h"
#include "velmar/reports/posting_lists.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/print_layout.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/statistics_pages.h"

namespace velmar {

namespace {

// These are twip positions for the caption zone and the enrolment count, plus character widths for
// the zone captions and names.
constexpr int kZoneLeft = 780;
constexpr int kEnrolledLeft = 5100;
constexpr int kZoneWidth = 35;
constexpr int kNameWidth = 26;

// "Last, Given"; a longer one is cut to 25 characters and "~".
std::string ReportName(const std::array<std::string, kNumInfoSlots + 1>& info) {
  const std::string name = Trim(info[Slot::LastName] + ", " + info[Slot::GivenName]);
  // A name longer than 26 characters keeps its first 25 and gets "~", so a cut name is still 26
  // wide.
  return static_cast<int>(name.size()) > kNameWidth ? Left(name, kNameWidth - 1) + "~" : name;
}

// The career codes end before the number column's rule at 6360: 11 characters, or a longer
// text cut to 10 and "~", as names are cut.
std::string ReportCareerCodes(const std::array<std::string, kNumInfoSlots + 1>& info) {
  constexpr int kCareerWidth = 11;
  const std::string codes = Trim(info[Slot::CareerCodes]);
  // For example, "ABC-DEF-GHIJ" (12 characters) prints as "ABC-DEF-GH~".
  return static_cast<int>(codes.size()) > kCareerWidth ? Left(codes, kCareerWidth - 1) + "~"
                                                       : codes;
}

// "Code" and the caption from its first ":" on; a caption without ":" stays as it is.
std::string CodeText(const std::string& caption) {
  const long colon = InStr(caption, ":");
  // InStr gives 0 when there is no colon. Otherwise Mid from that position keeps the colon, so
  // "Room: 12" becomes "Code: 12".
  return colon > 0 ? "Code" + Mid(caption, colon) : caption;
}

// The class count right-aligned in four characters.
std::string Enrolled(int count) {
  std::string text = Trim(Str(count));
  // A count of 7 gives "   7"; a count of 12345 stays as it is.
  return text.size() < 4 ? std::string(4 - text.size(), ' ') + text : text;
}

}  // namespace

MultiColumnStudentPart InstructorStudentPart(const Gradebook& book, bool pnames, bool flaggedOnly,
                                             const LabelCaptionSource& captions) {
  MultiColumnStudentPart part;
  part.footer = kFullIdFooter;
  // includes is set only for the flagged-only report; otherwise it keeps its default.
  if (flaggedOnly) {
    part.includes = [&book](int k) { return IsFlagged(book, k); };
  }
  // Without names the part has only section, status and number, and no page heads.
  if (!pnames) {
    part.rules = {720, 1200, 1800};
    part.heads = {{780, "Sec"}, {1260, "Sta"}, {1860, "Number"}};
    part.row = [&book](PageSurface& printer, int k, double y) {
      const auto& info = book.StudentInfo[k];
      PrintTextAt(printer, 780, y, SectionWithoutFlag(info[Slot::Section]));
      PrintTextAt(printer, 1260, y, Trim(info[Slot::Status]));
      PrintTextAt(printer, 1860, y, Trim(info[Slot::StudentNumber]));
    };
    return part;
  }
  part.rules = {720, 3960, 4440, 4920, 6360};
  part.heads = {
      {780, "Student Name"}, {4020, "Sec"}, {4500, "Sta"}, {4980, "Career Code"}, {6420, "Number"}};
  // An empty captions function gives empty zone lines, and each caption is cut to 35 characters.
  const std::vector<std::string> zone = {Left(captions ? captions(0) : "", kZoneWidth),
                                         Left(captions ? captions(1) : "", kZoneWidth),
                                         Left(CodeText(captions ? captions(2) : ""), kZoneWidth)};
  // Enrolled counts the whole class, also when only the flagged students print.
  const std::string enrolled = Enrolled(book.NumStudents);
  // zone and enrolled are captured by copy, so the page heads do not depend on locals of this
  // function. The row lambdas hold book by reference, so the book must outlive the part.
  part.pageHeads = [zone, enrolled](PageSurface& printer) {
    PrintTextAt(printer, kZoneLeft, 1194, zone[0]);
    PrintTextAt(printer, kZoneLeft, 1393, zone[1]);
    PrintTextAt(printer, kZoneLeft, 1592, zone[2]);
    PrintTextAt(printer, kEnrolledLeft, 1194, "Enrl");
    PrintTextAt(printer, kEnrolledLeft, 1393, enrolled);
  };
  part.row = [&book](PageSurface& printer, int k, double y) {
    const auto& info = book.StudentInfo[k];
    PrintTextAt(printer, 780, y, ReportName(info));
    PrintTextAt(printer, 4020, y, SectionWithoutFlag(info[Slot::Section]));
    PrintTextAt(printer, 4500, y, Trim(info[Slot::Status]));
    PrintTextAt(printer, 4980, y, ReportCareerCodes(info));
    PrintTextAt(printer, 6420, y, Trim(info[Slot::StudentNumber]));
  };
  return part;
}

ColumnReports::ColumnReports(const Gradebook& book, ColumnChoice& columnChoice, PrintFrame& frame,
                             PrintState& state, Ui& ui, Clock& clock, LabelCaptionSource captions)
    : book_(book),
      columnChoice_(columnChoice),
      frame_(frame),
      state_(state),
      ui_(ui),
      clock_(clock),
      captions_(std::move(captions)) {}

void ColumnReports::PrintCols(bool pnames) {
  // A missing or empty column list stops the report before posting is asked or a printer is
  // prepared.
  const std::optional<ColumnList> columns = ColumnList::Of(columnChoice_.RequestSeveralColumns());
  if (!columns || columns->Count() < 1) {
    return;
  }
  // Statistics-only reports skip the posting question.
  const bool statsOnly = state_.PrintStatsOnly;
  if (!statsOnly) {
    frame_.AskPosting();
  }
  PageSurface* printer = frame_.PreparePrinter();
  // No printer means the report stops without printing anything.
  if (!printer) {
    return;
  }
  if (statsOnly) {
    frame_.Run(*printer, [&](PageSurface& page) {
      // The statistics layout is chosen inside the run from the page's own paper size and
      // orientation, and stored back in the print state.
      state_.Layout = PrinterPaperCheck("stats", page.PaperSize(), page.Orientation());
      PrintStatistics(page, book_, *columns, state_, MyDate(clock_));
    });
    return;
  }
  // Planned before the document starts, so headers without room for a row print nothing.
  const std::vector<int> chosen = columns->Columns();
  const std::optional<MultiColumnGeometry> geo =
      PlanMultiColumnTable(*printer, state_.Layout, book_, chosen, !pnames, ui_);
  // When planning gives no geometry, nothing is run and no document is started.
  if (!geo) {
    return;
  }
  // The student part is built after planning, with the flagged-only choice read from the print
  // state at this point.
  const MultiColumnStudentPart part =
      InstructorStudentPart(book_, pnames, state_.PrintFlaggedOnly, captions_);
  frame_.Run(*printer, [&](PageSurface& page) {
    DrawMultiColumnTable(page, book_, {chosen, state_.SubstituteF, MyDate(clock_)}, part, *geo,
                         state_.Layout);
  });
}

}  // namespace velmar
