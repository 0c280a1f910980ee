#pragma once

// The grade a student is reported with to the Registrar, the counts of one report, the course
// identity and the texts the grade submission and revision share.

#include <string>

#include "velmar/model/registrar_words.h"

namespace velmar {

struct Gradebook;

inline constexpr int kSubmission = 1;
inline constexpr int kRevision = 2;

inline constexpr const char* kGradeAbove100Text =
    "Student with grade > 100 encountered\r\nProcess abandoned..incomplete print";

// Why a grade cannot be reported.
enum class GradeStop { None, Above100, Letter };

struct RegistrarGrade {
  std::string grade;  // a status, "000".."100", three letters of a code, or ""
  GradeStop stop = GradeStop::None;
};

// The grade reported for one cell and the first three characters of the student's Status.
// A submission reports the statuses AUD, WDN, SPC, INC, WDF and IPR, a revision only AUD, WDN
// and WDF; a grade gives Format(single, "000") ("000" below 0, a stop above 100); "NGZ" is a
// grade of 0; a letter grade or other text that is no number stops; a grade code gives its
// first three characters ("EXC" becomes "NGR").
RegistrarGrade GradeSubmitChecks(const std::string& cell, const std::string& status,
                                 int submitrevision);

// The message a stop shows; `student` names the student ("Last,Given").
std::string GradeStopText(GradeStop stop, const std::string& student);

// The counts of one report (16-bit, as the report shows them).
struct GradeCounts {
  short total = 0;
  short wdn = 0;
  short ngr = 0;
  short fails = 0;
};

// Counts one reported grade: WDN, NGR, or a fail ("WDF", "FAI", "000", or 0 < Val < 50).
void CountGrade(GradeCounts& counts, const std::string& registrarGrade);

// The student's RegistrarRecord, or when it is blank the class RegistrarCode from its 6th
// character on.
std::string CourseIdentity(const Gradebook& book, int row);

// The closing report: "Grade Submit Created using Column B" (or the revision's two columns)
// and the four counts, each line ended by CR LF except the last.
std::string GradeReportSummary(int submitrevision, int original, int revised,
                               const GradeCounts& counts);

// The read-me message of File > Registrar Reports.
std::string GradeSubmitReadMe();

}  // namespace velmar
