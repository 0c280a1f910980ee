#include "velmar/model/grade_codes.h"

#include <string_view>

#include "common/text.h"

namespace velmar {

const std::array<std::string, NumCodes + 1> CodeDescriptions = {
    "",
    "NGR (No Grade Recorded)",
    "INC (Incomplete)",
    "IPR (Inprogress)",
    "SPC (Special)",
    "AUD (Audit)",
    "FAIL (Fail)",
    "PASS (Pass)",
    "SAT (Satisfactory)",
    "COM (Completed)",
    "HON (Honours)",
    "SPR (Supplemental)",
    "XTRA (Extra)",
    "EXCU (Excused-VLM code)",
    "NGZ (No Grade Zero-VLM code)",
};

namespace {

// Each code is the first four characters of its description, blanks trimmed.
std::array<std::string, NumCodes + 1> CodesFromDescriptions() {
  std::array<std::string, NumCodes + 1> codes;
  for (int k = 1; k <= NumCodes; ++k) {
    codes[k] = Trim(Left(CodeDescriptions[k], 4));
  }
  return codes;
}

}  // namespace

const std::array<std::string, NumCodes + 1> GradeCodes = CodesFromDescriptions();

bool NGRboolean(const std::string& argorg) {
  if (!argorg.empty() && argorg[0] >= '0' && argorg[0] <= '9') {
    return false;  // most cells: a mark, no code
  }
  // Trim's blanks, without copying the text: this is asked of every cell in every step.
  std::string_view t = argorg;
  const std::size_t first = t.find_first_not_of(' ');
  t = first == std::string_view::npos ? std::string_view() : t.substr(first);
  t = t.substr(0, t.find_last_not_of(' ') + 1);
  if (!t.empty() && t[0] >= '0' && t[0] <= '9') {
    return false;
  }
  // NGZ, the last code, lies outside this range on purpose: it is a grade.
  for (int k = 0; k <= NumCodes - 1; ++k) {
    if (t == GradeCodes[k]) {
      return true;
    }
  }
  return false;
}

}  // namespace velmar
