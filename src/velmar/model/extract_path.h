#pragma once

#include <string>

namespace velmar {

// The folder part of a path, blanks trimmed: up to and including the last "/"
// ("/work/math.vlm" gives "/work/", "/x.csv" gives "/"); "" when there is no "/".
std::string ExtractPath(const std::string& arg);

}  // namespace velmar
