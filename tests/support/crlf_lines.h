#pragma once

// Expected texts written as the program writes them: every line ended by CR LF.

#include <string>
#include <vector>

namespace velmar::testing {

// The lines joined, each ended by CR LF.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line + "\r\n";
  }
  return out;
}

}  // namespace velmar::testing
