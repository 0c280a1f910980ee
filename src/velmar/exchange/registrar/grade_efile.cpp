/*
 * Builds the grade e-file's name and its quoted CSV lines from the class RegistrarCode, each
 * student's info and the reported grades. GradeEFileName joins code words, section, time stamp and
 * user, then passes the whole name through SafeNamePart. GradeEFileLine takes each course field
 * from the student's own registrar record when that is not blank, else from the class code, and
 * adds a revised grade only for a revision.
 */
#include "velmar/exchange/registrar/grade_efile.h"

#include "common/text.h"
#include "velmar/model/gradebook.h"

namespace velmar {

std::string SafeNamePart(const std::string& text) {
  std::string safe = text;
  for (char& c : safe) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ',' || u < 32 || u == 127) {
      c = '_';
    }
  }
  return safe;
}

std::string GradeEFileName(const std::string& registrarCode, const std::string& section,
                           const std::string& timeStamp, const std::string& authUser,
                           int submitrevision) {
  std::string name = CodeWord(registrarCode, 5) + "_" + CodeWord(registrarCode, 6) + "_" + section +
                     "_" + CodeWord(registrarCode, 3) + "_" + timeStamp;
  if (!authUser.empty()) {
    name += "_" + authUser;
  }
  name += submitrevision == kSubmission ? "_sub_txt" : "_rev_txt";
  // The whole name is cleaned, so the code words and the time stamp are covered as well as the
  // section and user.
  return SafeNamePart(name);
}

std::string CareerField(const std::string& careerCodes) {
  // "UG" stays "UG"; "UG  X" is cut to "UG  " and trimmed to "UG". A 4-character code also takes
  // this branch.
  return careerCodes.size() <= 3 ? careerCodes : Trim(Left(careerCodes, 4));
}

std::string GradeEFileLine(const Gradebook& book, int row, int submitrevision,
                           const std::string& grade, const std::string& revised) {
  const std::string& code = book.Settings.RegistrarCode;
  const std::string& record = book.StudentRegistrarCode[row];
  // A record of blanks alone counts as empty, so the class code is used.
  const bool own = !Trim(record).empty();
  // Record words 1 to 4 stand in for code words 3 to 6: part(2, 4) gives record word 2, or code
  // word 4.
  auto part = [&](int recordWord, int codeWord) {
    return own ? CodeWord(record, recordWord) : CodeWord(code, codeWord);
  };
  const auto& info = book.StudentInfo[row];
  std::string section = info[Slot::Section];
  // The leading '*' marks a flagged student in a revision; the field carries the section without
  // it.
  if (!section.empty() && section[0] == '*') {
    section.erase(0, 1);
  }
  // A revision puts the literal "C" in the second field where a submission puts code word 2.
  std::string fields[] = {CodeWord(code, 1),
                          submitrevision == kSubmission ? CodeWord(code, 2) : "C",
                          part(1, 3),
                          part(2, 4),
                          CareerField(info[Slot::CareerCodes]),
                          part(3, 5),
                          part(4, 6),
                          section,
                          info[Slot::StudentNumber],
                          grade,
                          revised};
  // A submission writes ten fields, leaving out the empty revised one; a revision writes all
  // eleven.
  const int count = submitrevision == kSubmission ? 10 : 11;
  std::string line;
  for (int k = 0; k < count; ++k) {
    // Fields "A" and "B" give "A","B" with each value in double quotes; a value's content is
    // written unchanged.
    line += (k ? ",\"" : "\"") + fields[k] + "\"";
  }
  return line + "\r\n";
}

}  // namespace velmar
