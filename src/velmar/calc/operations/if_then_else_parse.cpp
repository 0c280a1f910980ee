/*
 * Cuts an if-then-else formula into its parts by searching for marker text. Part 0 is the left
 * operand, 1 the comparator, 2 the right operand, 3 the then-value and 4 the else-value. Each part
 * is the text between two found positions with blanks removed. A missing marker or a reversed
 * range yields no value.
 */
#include "velmar/calc/operations/if_then_else_parse.h"

#include <initializer_list>

#include "velmar/model/noblanks.h"

namespace velmar {
namespace {

constexpr auto npos = std::string_view::npos;

// The first occurrence of the first of `needles` that the text holds.
std::size_t FindFirstOf(std::string_view text, std::initializer_list<std::string_view> needles) {
  // Needles are tried in list order, so an earlier needle wins even if a later one occurs sooner
  // in the text.
  for (std::string_view needle : needles) {
    if (const std::size_t at = text.find(needle); at != npos) {
      return at;
    }
  }
  return npos;
}

std::optional<std::string> Part(std::string_view text, std::size_t begin, std::size_t end) {
  if (begin == npos || end == npos || end < begin) {
    return std::nullopt;
  }
  return Noblanks(std::string(text.substr(begin, end - begin)));
}

std::size_t After(std::size_t at, std::size_t length) {
  return at == npos ? npos : at + length;
}

std::size_t FindFrom(std::string_view text, std::string_view needle, std::size_t from) {
  return from == npos || from > text.size() ? npos : text.find(needle, from);
}

}  // namespace

std::optional<std::string> ParseIfThenElse(std::string_view text, int which) {
  switch (which) {
    case 0:
      return Part(text, After(text.find('('), 1),
                  FindFirstOf(text, {"< ", "> ", "<=", ">=", "= "}));
    case 1: {
      // For ">=" the first "<" is missing, so ">" at 6 starts the part, which ends at the next
      // blank: ">=".
      const std::size_t begin = FindFirstOf(text, {"<", ">", "="});
      return Part(text, begin, FindFrom(text, " ", begin));
    }
    case 2: {
      // "=" is tried first, so for ">=" the part starts after the "=" and runs to "then", giving
      // "50".
      const std::size_t begin = After(FindFirstOf(text, {"=", ">", "<"}), 1);
      return Part(text, begin, FindFrom(text, "then", begin));
    }
    case 3: {
      // The then-value starts after the first 'n' of the text; in the example that is the one
      // ending "then", giving "B" up to "el".
      const std::size_t begin = After(text.find('n'), 1);
      return Part(text, begin, FindFrom(text, "el", begin));
    }
    case 4: {
      // The else-value runs from after the first "se" up to the next ")".
      const std::size_t begin = After(text.find("se"), 2);
      return Part(text, begin, FindFrom(text, ")", begin));
    }
    default:
      // Any other part number yields an empty string rather than no value.
      return std::string();
  }
}

}  // namespace velmar
