#pragma once

// What the loads that fill the class from a file (the Registrar class list, the id/grade pairs)
// need of the other commands besides GradebookWindow. MainCommands implements it.

#include <string>

namespace velmar {

class ClassLoadWindow {
 public:
  virtual ~ClassLoadWindow() = default;
  // All students ascending by number (StudentNumberSort).
  virtual void StudentNumberSort() = 0;
  // Opens a file in the text viewer; a viewer that cannot show it is reported with the path.
  virtual void ViewFile(const std::string& path) = 0;
};

}  // namespace velmar
