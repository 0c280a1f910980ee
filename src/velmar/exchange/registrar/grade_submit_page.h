#pragma once

// The printed grade submission and revision form: letter, portrait, Courier 10. A submission
// page holds two columns of 43 students, a revision page one; a page opens when its first
// student arrives, and a new one whenever the section or the course identity changes.

#include <string>

#include "velmar/exchange/registrar/grade_submit_checks.h"

namespace velmar {

struct Gradebook;
class PageSurface;

inline constexpr const char* kBlankSectionPrintText =
    "Error..student with blank section field encountered\r\nproblem student(s) moved to top of "
    "VLM file\r\nProcess abandoned..incomplete print";
inline constexpr int kGradeSubmitLines = 43;

struct GradeSubmitPageRequest {
  int submitrevision = kSubmission;
  int original = 0;  // the reported column (a revision's original grades)
  int revised = 0;   // a revision's revised grades
  std::string dateTime;
};

struct GradeReport {
  GradeCounts counts;
  std::string stop;  // the message that ended the report early, "" when it is complete
};

// Draws the students in the book's order (a revision: the flagged students at the top).
GradeReport DrawGradeSubmitPages(PageSurface& printer, const Gradebook& book,
                                 const GradeSubmitPageRequest& request);

// The frame of one page with the heading of `identity` and `section`.
void DrawGradeSubmitFrame(PageSurface& printer, const Gradebook& book, int submitrevision,
                          const std::string& dateTime, const std::string& identity,
                          const std::string& section);

}  // namespace velmar
