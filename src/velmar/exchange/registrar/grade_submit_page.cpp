/*
 * Prints the Registrar grade submission or revision form on a PageSurface. DrawGradeSubmitPages
 * walks the book's students in row order and checks each grade through GradeSubmitChecks. It opens
 * a page with DrawGradeSubmitFrame for the first student, on a change of section or course
 * identity, and when a page is full. The frame draws the boxes, heading, instructor name, notice
 * and signature lines, and the student rows are written inside it. A failed check or a blank
 * section ends the run with a stop message; pages already drawn stay on the surface.
 */
#include "velmar/exchange/registrar/grade_submit_page.h"

#include "common/conversions.h"
#include "common/text.h"
#include "platform/surface.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/report_text.h"

namespace velmar {

namespace {

// Horizontal unit: form column n sits at kCharWidth * n, so column 8 is at 960.
constexpr int kCharWidth = 120;
constexpr int kLineHeight = 199;
constexpr int kTopOffset = 100;
constexpr int kHalfChar = 60;
// Vertical distance between student rows; the frame itself is laid out in kLineHeight steps
// instead.
constexpr int kLinePitch = 244;

// Sets the font for this one print and then leaves it non-bold, so the next print starts plain
// whatever was asked here.
void PrintAt(PageSurface& printer, double x, double y, const std::string& text, bool bold = false) {
  printer.SetFontBold(bold);
  printer.CurrentX = x;
  printer.CurrentY = y;
  printer.Print({text});
  if (bold) {
    printer.SetFontBold(false);
  }
}

// left and right are character columns scaled by kCharWidth; top and bottom are already surface
// units.
void Box(PageSurface& printer, int left, int top, int right, int bottom) {
  printer.Line(kCharWidth * left, top, kCharWidth * right, bottom, Color{0}, LineBox::Box);
}

// Row 1 sits one pitch below the header box bottom (kLineHeight * 7): 244 + 1393 = 1637. Row 43
// gives 11885, still above the list box bottom at 12139.
double LineTop(int line) {
  return kLinePitch * line + kLineHeight * 7;
}

// A section starting with '*' marks a flagged student; an empty section is never flagged.
bool Flagged(const std::string& section) {
  return !section.empty() && section[0] == '*';
}

}  // namespace

void DrawGradeSubmitFrame(PageSurface& printer, const Gradebook& book, int submitrevision,
                          const std::string& dateTime, const std::string& identity,
                          const std::string& section) {
  Box(printer, 7, kLineHeight, 95, kLineHeight * 7);
  PrintAt(printer, kCharWidth * 8, kTopOffset + kLineHeight, dateTime, true);
  PrintAt(printer, kCharWidth * 87 - kHalfChar, kTopOffset + kLineHeight,
          "Page " + Format(printer.Page(), "00#"), true);
  PrintAt(printer, kCharWidth * 33, kTopOffset + kLineHeight * 2, "THE UNIVERSITY OF BRANDMERE");
  PrintAt(printer, kCharWidth * 33, kTopOffset + kLineHeight * 3,
          submitrevision == kSubmission ? "GRADE SUBMISSION PAGE MAINTENANCE"
                                        : "GRADE REVISION PAGE MAINTENANCE");
  const std::string heading = "REGISTRAR CODE: " + identity + " SECTION: " + section;
  // Centres the heading on column 50: a 40-character heading starts at column 30.
  PrintAt(printer, kCharWidth * (50 - static_cast<double>(heading.size()) / 2), 995, heading);
  // A submission gets two list boxes (columns 7-49 and 51-95) that match the row offsets 8 and 52
  // used below; a revision gets one wide box.
  if (submitrevision == kSubmission) {
    Box(printer, 7, kLineHeight * 8, 49, kLineHeight * 61);
    Box(printer, 51, kLineHeight * 8, 95, kLineHeight * 61);
  } else {
    Box(printer, 7, kLineHeight * 8, 95, kLineHeight * 61);
  }
  Box(printer, 7, kLineHeight * 62, 95, kLineHeight * 73);
  // The name a new class starts with is no name either.
  const std::string instructor = Trim(book.Settings.InstructorName);
  // The trimmed name is compared against the placeholders, but the untrimmed name is what gets
  // printed.
  if (instructor != "Instructor" && instructor != "Instructor Name") {
    PrintAt(printer, kCharWidth * 8, kLineHeight * 64 - 100, book.Settings.InstructorName);
  }
  const int signY = kLineHeight * 65;
  printer.Line(kCharWidth * 8, signY - 20, kCharWidth * 28, signY - 20, Color{0});
  PrintAt(printer, kCharWidth * 8, signY, "Instructor");
  const char* notice[] = {
      "Grades of INC, SPC and  AEGROTAT  standing", "must  be  approved  by  the   Dean of  the",
      "Faculty in which the student is registered", "prior to the  submission  of the  grade to",
      "the Office of the Registrar."};
  for (int k = 0; k < 5; ++k) {
    PrintAt(printer, kCharWidth * 8, kLineHeight * (67 + k), notice[k]);
  }
  const char* signatures[] = {"Signature of Instructor       Date",
                              "Signature of Chairperson      Date",
                              "Signature of Dean             Date"};
  const int signLines[] = {65, 68, 71};
  for (int k = 0; k < 3; ++k) {
    const int y = kLineHeight * signLines[k];
    printer.Line(kCharWidth * 53, y - 20, kCharWidth * 90, y - 20, Color{0});
    PrintAt(printer, kCharWidth * 53, y, signatures[k]);
  }
}

GradeReport DrawGradeSubmitPages(PageSurface& printer, const Gradebook& book,
                                 const GradeSubmitPageRequest& request) {
  const bool submission = request.submitrevision == kSubmission;
  GradeReport report;
  bool pageOpen = false;
  int line = 0;
  int column = 1;
  std::string section;
  std::string identity;
  auto openPage = [&](int row) {
    if (pageOpen) {
      printer.NewPage();
    }
    section = book.StudentInfo[row][Slot::Section];
    identity = CourseIdentity(book, row);
    DrawGradeSubmitFrame(printer, book, request.submitrevision, request.dateTime, identity,
                         section);
    pageOpen = true;
    line = 1;
    column = 1;
  };
  for (int row = 1; row <= book.NumStudents; ++row) {
    const auto& info = book.StudentInfo[row];
    // In a revision, the first unflagged student ends the list, and no flagged student after it is
    // drawn.
    if (!submission && !Flagged(info[Slot::Section])) {
      break;
    }
    // A blank section stops the whole report; the returned counts cover only the students drawn
    // before it.
    if (Trim(info[Slot::Section]).empty()) {
      report.stop = kBlankSectionPrintText;
      return report;
    }
    const std::string status = Left(info[Slot::Status], 3);
    const std::string name = info[Slot::LastName] + "," + info[Slot::GivenName];
    // A submission reports the original column and a revision reports the revised column.
    RegistrarGrade reported =
        GradeSubmitChecks(book.Grades[row][submission ? request.original : request.revised], status,
                          request.submitrevision);
    RegistrarGrade original;
    // A revision also checks the original grade with submission rules, but only once the revised
    // grade has passed. The reported grade's stop takes precedence over the original's.
    if (!submission && reported.stop == GradeStop::None) {
      original = GradeSubmitChecks(book.Grades[row][request.original], status, kSubmission);
    }
    const GradeStop stop = reported.stop != GradeStop::None ? reported.stop : original.stop;
    if (stop != GradeStop::None) {
      report.stop = GradeStopText(stop, name);
      return report;
    }
    // Sections are compared untrimmed. On overflow past 43 rows, a submission fills column 2 once
    // before starting a page: students 1-43 go in column 1, 44-86 in column 2, and the 87th opens
    // a new page.
    if (!pageOpen || info[Slot::Section] != section || CourseIdentity(book, row) != identity) {
      openPage(row);
    } else if (++line > kGradeSubmitLines) {
      if (submission && column == 1) {
        column = 2;
        line = 1;
      } else {
        openPage(row);
      }
    }
    const double y = LineTop(line);
    if (submission) {
      const int o = column == 1 ? 8 : 52;
      PrintAt(printer, kCharWidth * o, y, info[Slot::StudentNumber]);
      PrintAt(printer, kCharWidth * (o + 11), y, reported.grade, true);
      // Only the submission cuts the name to 25 characters; the revision prints it whole.
      PrintAt(printer, kCharWidth * (o + 16), y, Left(name, 25));
    } else {
      const int o = 18;
      // Career codes are padded to 11 characters so the student numbers line up.
      PrintAt(printer, kCharWidth * o, y,
              FixedWidth(info[Slot::CareerCodes], 11) + info[Slot::StudentNumber]);
      PrintAt(printer, kCharWidth * (o + 22), y, original.grade + " --> " + reported.grade, true);
      PrintAt(printer, kCharWidth * (o + 35), y, name);
    }
    // Counts only students actually drawn.
    CountGrade(report.counts, reported.grade);
    ++report.counts.total;
  }
  return report;
}

}  // namespace velmar
