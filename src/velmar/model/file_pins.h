#pragma once

#include <optional>
#include <string>

namespace velmar {

// What a gradebook file says about its PINs; every value scrambled (Encrypt "E"), "" for none.
struct FilePins {
  std::string PIN1;  // instructor
  std::string PIN2;  // department
  std::string InstructorUsername;
  std::string DepartmentUsername;
};

// What the gradebook reader asks when a file carries PINs, once they are known and before any
// grade is read.
class PinQuestion {
 public:
  virtual ~PinQuestion() = default;
  // The PIN (scrambled, as the book holds it) that opens a file with these PINs, or nothing
  // when the user cancelled.
  virtual std::optional<std::string> AccessPin(const FilePins& pins) = 0;
};

}  // namespace velmar
