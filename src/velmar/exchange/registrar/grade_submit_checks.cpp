/*
 * Turns a grade cell and a student's status into the three-character grade sent to the Registrar,
 * or a reason to stop, and builds the texts that both the printed report and the e-file use.
 * GradeSubmitChecks checks the status first, then grade codes, then numbers. The caller passes
 * each reported grade to CountGrade, and GradeReportSummary turns the resulting GradeCounts into
 * the closing message.
 */
#include "velmar/exchange/registrar/grade_submit_checks.h"

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"

namespace velmar {

namespace {

bool IsOneOf(const std::string& text, std::initializer_list<const char*> list) {
  for (const char* item : list) {
    if (text == item) {
      return true;
    }
  }
  return false;
}

}  // namespace

RegistrarGrade GradeSubmitChecks(const std::string& cell, const std::string& status,
                                 int submitrevision) {
  // The status is checked before the cell: a WDN student is reported as "WDN" whatever the grade;
  // a revision reports INC, SPC and IPR students by their grades.
  if ((submitrevision == kSubmission &&
       IsOneOf(status, {"AUD", "WDN", "SPC", "INC", "WDF", "IPR"})) ||
      (submitrevision == kRevision && IsOneOf(status, {"AUD", "WDN", "WDF"}))) {
    return {status};
  }
  // A code keeps its first three characters, except that "EXC" is reported as NGR.
  if (NGRboolean(cell)) {
    std::string code = Left(cell, 3);
    return {code == "EXC" ? std::string(CodeNGR) : code};
  }
  // A grade: a number, or NGZ (0). Any other text (a letter grade) has no three-digit form;
  // reporting it as "000" would send a fail.
  if (!IsNumeric(cell) && Trim(cell) != CodeNGZ) {
    return {"", GradeStop::Letter};
  }
  const float v = static_cast<float>(Val(cell));
  // The test runs before any rounding, so 100.4 stops even though it is close to 100.
  if (v > 100) {
    return {"", GradeStop::Above100};
  }
  // A negative grade is reported as "000" rather than stopping.
  if (v < 0) {
    return {"000"};
  }
  // The "000" pattern pads to three digits, so 7 gives "007".
  return {Format(v, "000")};
}

std::string GradeStopText(GradeStop stop, const std::string& student) {
  switch (stop) {
    case GradeStop::Above100:
      return kGradeAbove100Text;
    case GradeStop::Letter:
      return "Student with a grade that is not a number encountered:\r\n" + student +
             "\r\nProcess abandoned..incomplete print";
    case GradeStop::None:
      break;
  }
  return "";
}

void CountGrade(GradeCounts& counts, const std::string& registrarGrade) {
  // "000" is a fail through the list, since the value test needs v above 0; "049" is a fail and
  // "050" is not.
  if (registrarGrade == "WDN") {
    ++counts.wdn;
  }
  if (registrarGrade == CodeNGR) {
    ++counts.ngr;
  }
  const double v = Val(registrarGrade);
  if (IsOneOf(registrarGrade, {"WDF", "FAI", "000"}) || (v > 0 && v < 50)) {
    ++counts.fails;
  }
}

std::string CourseIdentity(const Gradebook& book, int row) {
  const std::string& own = book.StudentRegistrarCode[row];
  // A record that is not blank is returned as it stands, blanks included.
  if (!Trim(own).empty()) {
    return own;
  }
  // Mid counts from 1, so the identity is the class code from its 6th character on.
  return Mid(book.Settings.RegistrarCode, 6);
}

std::string GradeReportSummary(int submitrevision, int original, int revised,
                               const GradeCounts& counts) {
  // NumberToLetter names the columns by letter, so column 2 shows as "B".
  std::string text = submitrevision == kSubmission
                         ? "Grade Submit Created using Column " + NumberToLetter(original)
                         : "Grade Revision Created using Original Column " +
                               NumberToLetter(original) + ", Revision Column " +
                               NumberToLetter(revised);
  text += "\r\nTotal Reported: " + Str(counts.total);
  text += "\r\n..Number of WDN: " + Str(counts.wdn);
  text += "\r\n..Number of NGR: " + Str(counts.ngr);
  text += "\r\n..Number of Fails: " + Str(counts.fails);
  return text;
}

std::string GradeSubmitReadMe() {
  return "GRADE SUBMIT generates the final grade submission report for students in print or "
         "e-file format. The print copy must\r\n be delivered with approved signatures to the "
         "Registrar and an encrypted e-file version may be sent directly by VLM to the "
         "Registrar.\r\n\r\n"
         "GRADE REVISION generates a final grade revision report for selected (\"flagged\") "
         "students in print or e-file format. The same procedures as given above for Grade "
         "Submit apply.\r\n\r\n"
         "The grade column selected for use must contain grades calculated out of 100. "
         "(Pass/Fail grade columns may be substituted if pre-approved by Registrar)\r\n\r\n"
         "The following adjustments are made only to the output:\r\n\r\n"
         " (1) numeric grades with a decimal portion are rounded.\r\n\r\n"
         " (2) grade codes NGR, AUD, COM, FAI, HON, INC, IPR, PAS, SAT, SPC, SPR, XTR are "
         "reported but some codes are restricted and must be approved by the Registrar\r\n\r\n"
         " (3) students in WDN, AUD, INC, IPR, SPC and WDF status are reported as such.(Grade "
         "Revisions will change INC, SPC and IPR to grades)\r\n";
}

}  // namespace velmar
