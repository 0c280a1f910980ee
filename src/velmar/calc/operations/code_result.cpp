/*
 * Shared steps of the column operations: choosing the code for a non-grade source, reading Val
 * without its exception, and writing a grade in GradeFormat or "NGR" when no finite number can be
 * formatted.
 */
#include "velmar/calc/operations/code_result.h"

#include <cmath>

#include "common/conversions.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/labels.h"

namespace velmar {

std::string CodeResult(const std::string& cell) {
  return cell == CodeEXCU ? CodeEXCU : CodeNGR;
}

bool CellNumber(const std::string& cell, double& value) {
  try {
    value = Val(cell);
  } catch (const ConversionError&) {
    return false;
  }
  return true;
}

void WriteGrade(std::string& target, double value) {
  if (!std::isfinite(value)) {
    target = CodeNGR;
    return;
  }
  FormatTo(target, value, GradeFormat);
}

void WriteGrade(std::string& target, float value) {
  if (!std::isfinite(value)) {
    target = CodeNGR;
    return;
  }
  FormatTo(target, value, GradeFormat);
}

}  // namespace velmar
