#pragma once

// The grade e-file: its name in "gradesubmissions" and its lines, one a reported student, every
// field in double quotes.

#include <string>

#include "velmar/exchange/registrar/grade_submit_checks.h"

namespace velmar {

struct Gradebook;

inline constexpr const char* kGradeFileFolder = "gradesubmissions";
// The grades in the clear while hushtool reads them: a name only the program makes.
inline constexpr const char* kClearEFileStem = ".vlmefile-";

// Class-list words and user names are outside text: "/", "\", "," and control characters
// become "_", so a name part can neither leave the folder nor split hushtool's fields.
std::string SafeNamePart(const std::string& text);

// RegistrarCode words 5 and 6, the section, word 3, the time stamp, "_" and the user when one
// logged in, then "_sub_txt" or "_rev_txt".
std::string GradeEFileName(const std::string& registrarCode, const std::string& section,
                           const std::string& timeStamp, const std::string& authUser,
                           int submitrevision);

// One line of the file, ended by CR LF. `grade` is the reported (a revision: the original)
// Registrar grade, `revised` a revision's revised one.
std::string GradeEFileLine(const Gradebook& book, int row, int submitrevision,
                           const std::string& grade, const std::string& revised);

// The career field: the CareerCodes when at most 3 characters long, else the first 4, trimmed.
std::string CareerField(const std::string& careerCodes);

}  // namespace velmar
