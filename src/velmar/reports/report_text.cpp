/*
 * Grade-to-text rules shared by the reports: the F substitution by percentage of the Perfect, the
 * Perfect used as divisor, and fixed-width padding.
 */
#include "velmar/reports/report_text.h"

#include "common/conversions.h"
#include "common/text.h"
#include "velmar/model/grade_codes.h"

namespace velmar {

void Fsubstitute(std::string& gradetocheck, float perfectgrade) {
  if (NGRboolean(gradetocheck) || !IsNumeric(gradetocheck) || !(perfectgrade > 0)) {
    return;
  }
  // Example: 24 out of a Perfect of 50 is 48%, so it becomes "F"; 25 is exactly 50% and stays.
  if (Val(gradetocheck) / perfectgrade * 100 < 50) {
    gradetocheck = "F";
  }
}

float ReportPerfect(const std::string& perfect) {
  return perfect == "perfect" ? 100.0f : static_cast<float>(Val(perfect));
}

std::string FixedWidth(const std::string& arg, int width) {
  if (width <= 0) {
    return "";
  }
  std::string text = Left(Trim(arg), width);
  text.resize(static_cast<size_t>(width), ' ');
  return text;
}

}  // namespace velmar
