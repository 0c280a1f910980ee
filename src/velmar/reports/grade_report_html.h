#pragma once

// The three shapes of the grade report files, as text with CR LF line ends: the composite
// report of the whole class, the look-up page "retrieve.htm", and one student's marks as an
// HTML document or as text mail. Student numbers, marks, titles and the course name are
// HTML-escaped in the HTML shapes, never in text mail.

#include <functional>
#include <string>
#include <vector>

#include "velmar/reports/print_state.h"

namespace velmar {

struct Gradebook;

// Appends the statistics table of the chosen columns to `out`, as "HTML" or as text; an HTML
// table is closed with "</table><p>" when `endtable`.
using StatsTable = std::function<void(std::string& out, const std::string& frmat, bool endtable)>;

struct GradeReportInput {
  const Gradebook& book;
  std::vector<int> columns;  // the chosen columns, in list order
  int substituteF = kPostNo;
  std::string date;  // MyDate
  StatsTable stats;
};

// The composite report of every student in the book's order: with one column five students a
// row and full numbers, with several one row a student and masked numbers.
std::string CompositeReport(const GradeReportInput& in);

// "retrieve.htm": the head, the look-up form and the statistics table.
std::string RetrievePage(const GradeReportInput& in);

// One student's HTML document (from "<html>" to "</body></html>"), showing `shownNumber`; the
// statistics table in it when `withStats`.
void AppendStudentReport(std::string& out, const GradeReportInput& in, int row,
                         const std::string& shownNumber, bool withStats);

// One student's text mail after the message: course, number, "Title: mark" lines and the
// statistics table as text.
void AppendTextMail(std::string& out, const GradeReportInput& in, int row,
                    const std::string& shownNumber);

}  // namespace velmar
