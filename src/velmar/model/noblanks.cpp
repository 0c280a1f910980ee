/*
 * Copies the string without its space characters, keeping every other byte in order.
 */
#include "velmar/model/noblanks.h"

namespace velmar {

std::string Noblanks(const std::string& arg) {
  std::string out;
  out.reserve(arg.size());
  for (char c : arg) {
    if (c != ' ') {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace velmar
