#pragma once

// The texts that cross the main window's Tag are fields joined by a separator. A field that
// held its grammar's separator would end early and shift or add the fields after it, so the
// encoders refuse such a field and the caller tells the user.

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmar {

inline constexpr std::string_view kLineBreakCharacters = "\r\n";
inline constexpr std::string_view kNulCharacter{"\0", 1};

class TagFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TagFieldError when field holds any of the characters of `separators`. The message
// names the field ("The subject") and what it may not contain, for the user to read.
void RequireNoneOf(std::string_view field, std::string_view separators, std::string_view fieldName);

}  // namespace velmar
