/*
 * Reads a column's Perfect as a positive, finite divisor.
 */
#include "velmar/calc/operations/perfect_mark.h"

#include <cmath>

#include "common/conversions.h"

namespace velmar {

double PerfectMark(const std::string& perfect) {
  if (perfect == "perfect") {
    return 100;
  }
  try {
    const double value = Val(perfect);
    // Infinity and NaN also fall back to 100.
    return (value > 0 && std::isfinite(value)) ? value : 100;
  } catch (const ConversionError&) {
    return 100;
  }
}

}  // namespace velmar
