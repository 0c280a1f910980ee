/*
 * Draws the multi-column grade table on a PageSurface. The student part on the left is described
 * by a MultiColumnStudentPart, and the chosen columns sit to its right in groups of at most
 * blocksAcross blocks. PlanMultiColumnTable first sets the layout and geometry and reports any
 * problem to the user. DrawMultiColumnTable then prints each group on new pages, each with its
 * frame and up to v student rows, until every included student is printed. The student part
 * decides which rows print, what its own cells show, and whether WDF or WDN students show their
 * status in place of grades.
 */
#include "velmar/reports/multi_column_table.h"

#include <algorithm>
#include <stdexcept>

#include "common/text.h"
#include "platform/surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/labels.h"
#include "velmar/model/message_box.h"
#include "velmar/reports/page_head.h"
#include "velmar/reports/posting_lists.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/report_text.h"

namespace velmar {

namespace {

using namespace PrintMetrics;

// HeaderY steps down one line per header row from here.
constexpr int kHeaderTop = 995;
constexpr int kStudentPartTop = 1990;
constexpr int kStudentHeadTop = kStudentPartTop + PrintTopOffset;  // 2090
constexpr int kStudentPartLeft = 720;
// The header rows top to bottom: ColName, Title, Perfect, Weight, Formula, with their labels.
constexpr int kHeaderRows[] = {HeaderRow::ColName, HeaderRow::Title, HeaderRow::Perfect,
                               HeaderRow::Weight, HeaderRow::Formula};
// The StatLabels index for each header row, in the order of kHeaderRows.
constexpr int kLabels[] = {5, 1, 2, 3, 4};

int HeaderY(int row) {
  return kHeaderTop + PrintLineHeight * row;
}

// One page's heads, rules and footer for the columns of `group`.
void DrawPageFrame(PageSurface& printer, const Gradebook& book, const MultiColumnRequest& request,
                   const MultiColumnStudentPart& part, const MultiColumnGeometry& geo,
                   const PrintLayout& layout, const std::vector<int>& group) {
  printer.SetFontBold(true);
  PrintPageHead(printer, layout, 8, request.date, book.Settings.CourseName);
  // The nine-character labels end where the first block begins.
  const int labelX = (geo.leftMargin - 9) * PrintCharWidth;
  for (int row = 0; row < 5; ++row) {
    PrintTextAt(printer, labelX, HeaderY(row), Left(StatLabels[kLabels[row]], 9));
  }
  // Rules are drawn for every block position, even when a group (such as the last) has fewer
  // columns.
  for (int j = 1; j <= geo.blocksAcross; ++j) {
    printer.Line(geo.BlockLeft(j), kHeaderTop, geo.BlockLeft(j), geo.Y);
  }
  const int right = geo.lineWidth * PrintCharWidth;
  printer.Line(right, kHeaderTop, right, geo.Y);
  for (int x : part.rules) {
    printer.Line(x, kStudentPartTop, x, geo.Y);
  }
  for (const auto& [x, text] : part.heads) {
    PrintTextAt(printer, x, kStudentHeadTop, text);
  }
  if (part.pageHeads) {
    part.pageHeads(printer);
  }
  for (size_t p = 0; p < group.size(); ++p) {
    const int c = group[p];
    const int x = geo.HeaderX(static_cast<int>(p));
    // Only the first four header rows are cut to e characters.
    for (int row = 0; row < 4; ++row) {
      PrintTextAt(printer, x, HeaderY(row), CutHeader(book.ColHeaders[kHeaderRows[row]][c], geo.e));
    }
    const std::string formula = Trim(book.ColHeaders[HeaderRow::Formula][c]);
    // The Formula wraps in e-character pieces from HeaderY(4) downward. For example, e 16 and 40
    // characters give 3 lines.
    for (size_t at = 0, line = 0; at < formula.size(); at += geo.e, ++line) {
      PrintTextAt(printer, x, HeaderY(4 + static_cast<int>(line)), formula.substr(at, geo.e));
    }
  }
  printer.SetFontBold(false);
  const int blocksLeft = PrintCharWidth * geo.leftMargin;
  printer.Line(blocksLeft, kHeaderTop, right, kHeaderTop);
  printer.Line(kStudentPartLeft, kStudentPartTop, blocksLeft, kStudentPartTop);
  // Draws v+1 rules, from t down to the bottom rule Y = t + g·v.
  for (int m = 0; m <= geo.v; ++m) {
    const int y = geo.t + geo.g * m;
    printer.Line(kStudentPartLeft, y, right, y);
  }
  // The footer sits one pitch below the bottom rule.
  PrintTextAt(printer, kStudentPartLeft, geo.Y + geo.g, part.footer);
}

// The grade cells of student k in the columns of `group`.
void DrawGrades(PageSurface& printer, const Gradebook& book, const MultiColumnRequest& request,
                const MultiColumnStudentPart& part, const MultiColumnGeometry& geo,
                const std::vector<int>& group, int k, double y) {
  const std::string& status = book.StudentInfo[k][Slot::Status];
  // Only when statusInCells is set: a WDF or WDN status replaces every grade cell. Otherwise,
  // substituteF 6 passes the cell and the column's Perfect value to Fsubstitute.
  const bool withdrawn = part.statusInCells && (status == "WDF" || status == "WDN");
  for (size_t p = 0; p < group.size(); ++p) {
    const int c = group[p];
    std::string cell = book.Grades[k][c];
    if (withdrawn) {
      cell = status;
    } else if (request.substituteF == 6) {
      Fsubstitute(cell, ReportPerfect(book.ColHeaders[HeaderRow::Perfect][c]));
    }
    PrintTextAt(printer, geo.CellX(static_cast<int>(p)), y, cell);
  }
}

}  // namespace

void PrintTextAt(PageSurface& printer, double x, double y, const std::string& text) {
  printer.CurrentX = x;
  printer.CurrentY = y;
  printer.Print({text});
}

// A header longer than e is cut to e-2 characters plus ".". For example, e 8 gives 7 characters,
// and an e below 2 gives just ".".
std::string CutHeader(const std::string& header, int e) {
  std::string text = Trim(header);
  if (static_cast<int>(text.size()) > e) {
    text = Left(text, std::max(e - 2, 0)) + ".";
  }
  return text;
}

std::string SectionWithoutFlag(const std::string& section) {
  // Drops one leading "*", then trims.
  return Trim(section.rfind('*', 0) == 0 ? section.substr(1) : section);
}

std::string MaskedId(const std::string& studentNumber) {
  // Four stars followed by the last five characters of the trimmed number.
  return "****" + Right(Trim(studentNumber), 5);
}

void DrawMultiColumnTable(PageSurface& printer, const Gradebook& book,
                          const MultiColumnRequest& request, const MultiColumnStudentPart& part,
                          const MultiColumnGeometry& geo, const PrintLayout& layout) {
  // Refuses a geometry with no room for a row; PlanMultiColumnTable reports that case to the user.
  if (geo.v <= 0) {
    throw std::invalid_argument("formula headers leave no room for a row");
  }
  // Returns the next included row from k on, or NumStudents+1 when none is left. Without an
  // includes test, every row is included.
  auto next = [&](int k) {
    while (k <= book.NumStudents && part.includes && !part.includes(k)) {
      ++k;
    }
    return k;
  };
  const int n = static_cast<int>(request.columns.size());
  const int groups = ColumnGroups(n, geo.blocksAcross);
  for (int i = 1; i <= groups; ++i) {
    // Every group after the first starts on a new page.
    if (i > 1) {
      printer.NewPage();
    }
    // Group i starts at column (i-1)·blocksAcross and takes at most blocksAcross columns. For
    // example, 7 columns and 3 blocks give groups of 3, 3 and 1.
    const auto first = request.columns.begin() + (i - 1) * geo.blocksAcross;
    const std::vector<int> group(
        first, first + std::min(geo.blocksAcross, n - (i - 1) * geo.blocksAcross));
    // Each group starts again from the first included student.
    int k = next(1);
    while (true) {
      DrawPageFrame(printer, book, request, part, geo, layout, group);
      for (int m = 0; m < geo.v && k <= book.NumStudents; ++m) {
        // Text sits a quarter line below its row's rule.
        const double y = geo.t + geo.g * m + PrintQuarterLine;
        if (part.row) {
          part.row(printer, k, y);
        }
        DrawGrades(printer, book, request, part, geo, group, k, y);
        k = next(k + 1);
      }
      // A new page is added only while students remain. With no included student, a group still
      // prints one frame with no rows.
      if (k > book.NumStudents) {
        break;
      }
      printer.NewPage();
    }
  }
}

MultiColumnStudentPart MaskedStudentPart(const Gradebook& book) {
  MultiColumnStudentPart part;
  // Rules at 720, 1200 and 1800, with each head and cell 60 units to the right of its rule.
  part.rules = {720, 1200, 1800};
  part.heads = {{780, "Sec"}, {1260, "Sta"}, {1860, "Number"}};
  part.footer = kMaskedFooter;
  part.statusInCells = true;
  part.row = [&book](PageSurface& printer, int k, double y) {
    const auto& info = book.StudentInfo[k];
    PrintTextAt(printer, 780, y, SectionWithoutFlag(info[Slot::Section]));
    PrintTextAt(printer, 1260, y, Trim(info[Slot::Status]));
    PrintTextAt(printer, 1860, y, MaskedId(info[Slot::StudentNumber]));
  };
  return part;
}

std::optional<MultiColumnGeometry> PlanMultiColumnTable(PageSurface& printer, PrintLayout& layout,
                                                        const Gradebook& book,
                                                        const std::vector<int>& columns,
                                                        bool narrowStudentPart, Ui& ui) {
  std::optional<MultiColumnGeometry> geo;
  try {
    // Any exception here, such as from the paper check or the geometry, ends the plan with the
    // unexpected-error message.
    layout = PrinterPaperCheck("regular", printer.PaperSize(), printer.Orientation());
    if (narrowStudentPart) {
      // The narrow student part is 25 characters wide and gives room for three more blocks.
      layout.LeftMargin = 25;
      layout.BlocksAcross += 3;
    }
    geo = MultiColumnTableGeometry(layout, LongestFormula(book, columns));
  } catch (...) {
    MessageBox(ui, kUnexpectedPrintErrorText, MsgStyle::kOk + MsgStyle::kExclamation);
    return std::nullopt;
  }
  // The formula lines fill the whole page, so the user is told and nothing prints.
  if (geo->v <= 0) {
    MessageBox(ui, kFormulaHeadersTooLongText, MsgStyle::kOk + MsgStyle::kExclamation);
    return std::nullopt;
  }
  return geo;
}

}  // namespace velmar
