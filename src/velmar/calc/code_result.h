#pragma once

#include <string>

namespace velmar {

// What an operation writes for a student whose source cell is a non-grade: "EXCU" when the
// cell is exactly "EXCU", "NGR" otherwise.
std::string CodeResult(const std::string& cell);

}  // namespace velmar
