/*
 * Picks words out of blank-separated Registrar codes by their position, so an empty word between
 * two blanks still counts.
 */
#include "velmar/model/registrar_words.h"

#include <vector>

#include "common/text.h"

namespace velmar {

std::string CodeWord(const std::string& text, int n) {
  if (n < 1) {
    return "";
  }
  const std::vector<std::string> words = Split(text, " ");
  const auto at = static_cast<std::size_t>(n - 1);
  return at < words.size() ? words[at] : "";
}

std::string ClassCourseWords(const std::string& registrarCode) {
  const std::vector<std::string> words = Split(registrarCode, " ");
  std::vector<std::string> parts;
  // Indexes 2 to 5 are words 3 to 6; a code with fewer words gives fewer parts.
  for (std::size_t w = 2; w < words.size() && w < 6; ++w) {
    parts.push_back(words[w]);
  }
  return Join(parts, " ");
}

}  // namespace velmar
