#pragma once

#include <string>

namespace velmar {

// A font as the program names it (the host maps the names to installed faces).
struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const FontSpec&) const = default;
};

}  // namespace velmar
