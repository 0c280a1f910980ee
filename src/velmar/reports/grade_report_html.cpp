/*
 * Builds the grade report texts from a GradeReportInput, which holds the book, the chosen columns
 * in order, the substitution choice, the date and a callback that appends the statistics table.
 * Every HTML builder starts with AppendHead and ends with Foot. The number of chosen columns picks
 * the shape: two or more give one row per student with one cell per column, and fewer give a
 * one-column layout. The statistics table is always built through in.stats, called with "HTML" or
 * "Text" and with whether it closes its own table, so the table tags written around that call
 * depend on the flag.
 */
#include "velmar/reports/grade_report_html.h"

#include "common/text_file.h"
#include "velmar/model/gradebook.h"
#include "velmar/reports/report_marks.h"

namespace velmar {

namespace {

// Marks and numbers are shown as blue preformatted text, and each use pairs kBlueCell with
// kBlueCellEnd.
constexpr const char* kBlueCell = "<font color=#0000FF><pre>";
constexpr const char* kBlueCellEnd = "</pre></font>";

// The count of chosen columns decides the shape: 2 or more gives the several-column layout.
int Count(const GradeReportInput& in) {
  return static_cast<int>(in.columns.size());
}

// The Title header of a column. The HTML builders escape it, but AppendTextMail uses it as it is.
std::string Title(const GradeReportInput& in, int column) {
  return in.book.ColHeaders[HeaderRow::Title][column];
}

// This is the last line of every HTML shape and ends the document. AppendTextMail writes its own
// plain "VLM" line instead.
std::string Foot(const GradeReportInput& in) {
  return "<p><font size=2><I>VLM " + in.date + "</I></font></body></html>";
}

// Every HTML shape opens here with a white page, a centered block and the escaped course name as a
// heading.
void AppendHead(std::string& out, const GradeReportInput& in) {
  AppendLine(out, "<html><body bgcolor=#FFFFFF><center>");
  AppendLine(out, "<h2>" + HtmlEscape(in.book.Settings.CourseName) + "<br><p>");
}

// The script sends the browser to the typed text with ".htm" appended, so typing 1234 opens
// 1234.htm beside this page. Returning false keeps the form from submitting.
void AppendLookupForm(std::string& out) {
  const char* lines[] = {
      "<SCRIPT LANGUAGE=\"javascript\">",
      "function getstudent()",
      "{",
      "var s = document.forms[0].elements[0];",
      " if (s.value != null && s.value != \"\")",
      "  {self.location=s.value+\".htm\"}",
      "return false;",
      "}",
      "</SCRIPT>",
      "<form onSubmit=\"return getstudent();\">",
      "Student Number: <INPUT TYPE=text NAME=\"number\"><br><br>",
      "<INPUT TYPE=submit>",
      "</form>",
  };
  for (const char* line : lines) {
    AppendLine(out, line);
  }
}

// One cell's mark from ReportMark with the chosen substitution, escaped for HTML.
std::string Mark(const GradeReportInput& in, int row, int column) {
  return HtmlEscape(ReportMark(in.book, row, column, in.substituteF));
}

}  // namespace

// Student rows run from 1 to NumStudents in the book's current order, so the caller sorts before
// calling.
std::string CompositeReport(const GradeReportInput& in) {
  std::string out;
  AppendHead(out, in);
  const int n = Count(in);
  const int students = in.book.NumStudents;
  // With several columns, the statistics table is left open (endtable false). The Student/Mark
  // header row and the student rows continue that table, and the "</table>" after the branch
  // closes it.
  if (n >= 2) {
    in.stats(out, "HTML", false);
    AppendLine(out, "<tr><td align=center><b>Student</b>");
    for (int i = 0; i < n; ++i) {
      AppendLine(out, "<td align=center><b>Mark</b>");
    }
    AppendLine(out, "</tr>");
    for (int row = 1; row <= students; ++row) {
      const std::string& number = in.book.StudentInfo[row][Slot::StudentNumber];
      // Numbers are masked here because one page lists the whole class.
      AppendLine(out, std::string("<tr><td align=center>") + kBlueCell +
                          HtmlEscape(MaskedNumber(number)) + kBlueCellEnd);
      for (const int column : in.columns) {
        AppendLine(out, std::string("<td align=center>") + kBlueCell + Mark(in, row, column) +
                            kBlueCellEnd);
      }
      AppendLine(out, "</tr>");
    }
  } else {
    // With one column, the statistics table closes itself. A new five-column table then holds five
    // students per row, with their numbers in full.
    in.stats(out, "HTML", true);
    AppendLine(out, "<table border=all cols=5 width=100%>");
    AppendLine(out, "<colw col=1-5 width=1.0>");
    AppendLine(out, "<tr>");
    for (int i = 0; i < 5; ++i) {
      AppendLine(out, "<td><b>Student # Mark</b>");
    }
    AppendLine(out, "</tr>");
    // When no column was chosen, column 0 is used.
    const int column = in.columns.empty() ? 0 : in.columns.front();
    int inRow = 0;
    for (int row = 1; row <= students; ++row) {
      if (inRow == 0) {
        AppendLine(out, "<tr>");
      }
      const std::string& number = in.book.StudentInfo[row][Slot::StudentNumber];
      AppendLine(out, std::string("<td>") + kBlueCell + HtmlEscape(number) + "  " +
                          Mark(in, row, column) + kBlueCellEnd);
      // Five cells close a row. For example, 12 students give rows of 5, 5 and 2, and the check
      // below closes the short last row.
      if (++inRow == 5) {
        AppendLine(out, "</tr>");
        inRow = 0;
      }
    }
    if (inRow != 0) {
      AppendLine(out, "</tr>");
    }
  }
  // Closes whichever table is still open in either branch.
  AppendLine(out, "</table>");
  AppendLine(out, Foot(in));
  return out;
}

// Uses the same split as CompositeReport: with several columns the statistics table stays open and
// is closed here, just before the footer.
std::string RetrievePage(const GradeReportInput& in) {
  std::string out;
  AppendHead(out, in);
  AppendLookupForm(out);
  if (Count(in) >= 2) {
    in.stats(out, "HTML", false);
    AppendLine(out, "</table>" + Foot(in));
  } else {
    in.stats(out, "HTML", true);
    AppendLine(out, Foot(in));
  }
  return out;
}

// Each call appends a whole document, so a caller writing one file per student passes a fresh
// string each time.
void AppendStudentReport(std::string& out, const GradeReportInput& in, int row,
                         const std::string& shownNumber, bool withStats) {
  AppendHead(out, in);
  const int n = Count(in);
  const std::string number = std::string(kBlueCell) + HtmlEscape(shownNumber) + kBlueCellEnd;
  if (n >= 2) {
    // The count includes the Student column, so 3 chosen columns give cols=4.
    AppendLine(out, "<table border=all cols=" + NumberItem(n + 1) + " width=100%>");
    AppendLine(out, "<colw col=1-" + NumberItem(n + 1) + " width=1.0>");
    AppendLine(out, "<tr><td align=center><b>Student</b>");
    for (const int column : in.columns) {
      AppendLine(out, "<td align=center><b>" + HtmlEscape(Title(in, column)) + "</b>");
    }
    AppendLine(out, "</tr>");
    AppendLine(out, "<tr><td align=center>" + number);
  } else {
    // When no column was chosen, column 0 supplies the single heading.
    const int column = in.columns.empty() ? 0 : in.columns.front();
    AppendLine(out, "<table border=all cols=2 width=50%>");
    AppendLine(out, "<tr><td align=center><b>Student</b>");
    AppendLine(out, "<td align=center><b>" + HtmlEscape(Title(in, column)) + "</b>");
    AppendLine(out, "</tr>");
    AppendLine(out, "<tr>");
    AppendLine(out, "<td align=center>" + number);
  }
  // Both branches leave the student's row open after the number cell, and the marks follow here in
  // list order.
  for (const int column : in.columns) {
    AppendLine(out,
               std::string("<td align=center>") + kBlueCell + Mark(in, row, column) + kBlueCellEnd);
  }
  AppendLine(out, "</tr>");
  AppendLine(out, "</table>");
  // The statistics go after the marks table and close their own table.
  if (withStats) {
    in.stats(out, "HTML", true);
  }
  AppendLine(out, Foot(in));
}

// Plain text: nothing is escaped, and each mark comes straight from ReportMark.
void AppendTextMail(std::string& out, const GradeReportInput& in, int row,
                    const std::string& shownNumber) {
  AppendLine(out, in.book.Settings.CourseName);
  // A blank line follows the course name only when fewer than two columns are chosen.
  if (Count(in) < 2) {
    AppendLine(out);
  }
  AppendLine(out, "Student: " + shownNumber);
  for (const int column : in.columns) {
    AppendLine(out, Title(in, column) + ": " + ReportMark(in.book, row, column, in.substituteF));
  }
  AppendLine(out, "=============");
  // The statistics are written as text after the separator line.
  in.stats(out, "Text", false);
  AppendLine(out);
  AppendLine(out, "VLM " + in.date);
}

}  // namespace velmar
