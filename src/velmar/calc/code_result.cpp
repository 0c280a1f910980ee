/*
 * Maps a non-grade source cell to the code an operation writes for it.
 */
#include "velmar/calc/code_result.h"

#include "velmar/model/grade_codes.h"

namespace velmar {

std::string CodeResult(const std::string& cell) {
  return cell == CodeEXCU ? CodeEXCU : CodeNGR;
}

}  // namespace velmar
