/*
 * Collapses runs of bars in a field and drops a last bar when a separator follows; the career
 * record lets the Registrar record decide whether one follows.
 */
#include "velmar/model/separator_safe.h"

namespace velmar {

std::string SeparatorSafe(const std::string& field, bool followedBySeparator) {
  std::string out;
  out.reserve(field.size());
  for (char ch : field) {
    // Comparing against out, not field, makes "a|||b" become "a|b".
    if (ch == '|' && !out.empty() && out.back() == '|') {
      continue;
    }
    out += ch;
  }
  if (followedBySeparator && !out.empty() && out.back() == '|') {
    out.pop_back();
  }
  return out;
}

void SeparatorSafeCareerRecord(std::string& careerCodes, std::string& registrarRecord) {
  careerCodes = SeparatorSafe(careerCodes, !registrarRecord.empty());
  registrarRecord = SeparatorSafe(registrarRecord, false);
}

}  // namespace velmar
