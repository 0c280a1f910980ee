/*
 * Builds the user's message for a field that holds one of its grammar's separators.
 */
#include "common/tag_field.h"

namespace velmar {

namespace {

std::string Forbidden(std::string_view separators) {
  if (separators == kLineBreakCharacters) {
    return "a line break";
  }
  if (separators == kNulCharacter) {
    return "the character of code 0";
  }
  // Other separators are each put in quote marks and joined with " or ", so "|;" names "|" or ";"
  // in quotes.
  std::string text;
  for (const char c : separators) {
    if (!text.empty()) {
      text += " or ";
    }
    text += "\"";
    text += c;
    text += "\"";
  }
  return text;
}

}  // namespace

void RequireNoneOf(std::string_view field, std::string_view separators,
                   std::string_view fieldName) {
  if (field.find_first_of(separators) != std::string_view::npos) {
    throw TagFieldError(std::string(fieldName) + " may not contain " + Forbidden(separators));
  }
}

}  // namespace velmar
