#pragma once

// Loads id/grade pairs into one grade column: File > Load Scan Exam Grades into Column... on a
// file the user chooses, and the clipboard and CSV loads on the pair file they wrote. Each line
// is matched by student number or by the user id of the e-mail address; lines that match nobody
// go to an error file the user may view.
//
//   DpcLoad(book, window, ui, clock, hooks).LoadDPC(false, "StudentNumber", "");

#include <string>

#include "common/clock.h"
#include "platform/ui.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"

namespace velmar {

// What the load needs of the other commands besides GradebookWindow. MainCommands
// implements it.
class DpcLoadWindow {
 public:
  virtual ~DpcLoadWindow() = default;
  // The column choice of the formula builder: the column, or 0 when cancelled.
  virtual int RequestOneColumn() = 0;
  // All students ascending by number.
  virtual void StudentNumberSort() = 0;
  // Opens a file in the text viewer; a failure to start it is ignored.
  virtual void ViewFile(const std::string& path) = 0;
};

inline constexpr const char* kDpcFileFilter =
    "(*.dpc) (*.dpc);;(*.csv) (*.csv);;(*.txt) (*.txt);;(*.*) (*)";
inline constexpr const char* kIdEmailUserId = "EmailUserId";
inline constexpr const char* kIdStudentNumber = "StudentNumber";

class DpcLoad {
 public:
  // All references must outlive the object.
  DpcLoad(Gradebook& book, GradebookWindow& window, Ui& ui, Clock& clock, DpcLoadWindow& hooks);

  // clipboard: read clipFile (the caller wrote it and deletes it), where a line that does not
  // read back exactly (PairLineIsExact) is a failed match; else ask for the file.
  // IdType kIdEmailUserId matches user ids, any other text student numbers.
  void LoadDPC(bool clipboard, const std::string& IdType, const std::string& clipFile = "");

 private:
  // The student of a pair, or -1.
  int Match(const std::string& id, bool byUserId) const;

  Gradebook& book_;
  GradebookWindow& window_;
  Ui& ui_;
  Clock& clock_;
  DpcLoadWindow& hooks_;
};

}  // namespace velmar
