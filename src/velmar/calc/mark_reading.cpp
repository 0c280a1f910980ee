/*
 * Reads a column's Perfect as a divisor with 100 as the fallback, and maps a non-grade cell to the
 * code an operation writes.
 */
#include "velmar/calc/mark_reading.h"

#include <cmath>

#include "common/conversions.h"
#include "velmar/model/grade_codes.h"

namespace velmar {

double PerfectMark(const std::string& perfect) {
  if (perfect == "perfect") {
    return 100;
  }
  double value = 0;
  try {
    value = Val(perfect);
  } catch (const ConversionError&) {
    return 100;
  }
  // NaN fails value > 0, and infinity fails isfinite, so both give 100.
  return (value > 0 && std::isfinite(value)) ? value : 100;
}

std::string CodeResult(const std::string& cell) {
  return cell == CodeEXCU ? CodeEXCU : CodeNGR;
}

}  // namespace velmar
