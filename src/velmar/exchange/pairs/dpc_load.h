#pragma once

// Loads id/grade pairs into one grade column: File > Load Scan Exam Grades into Column... on a
// file the user chooses, and the clipboard and CSV loads on the pair file they wrote. Each line
// is matched by student number or by the user id of the e-mail address; lines that match nobody
// go to an error file the user may view.
//
//   DpcLoad(book, window, ui, clock, columns, hooks).LoadDPC(false, "StudentNumber", "");

#include <string>

#include "common/clock.h"
#include "platform/ui.h"
#include "velmar/calc/formula_request/column_choice.h"
#include "velmar/exchange/loads/class_load_window.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_window.h"

namespace velmar {

inline constexpr const char* kDpcFileFilter =
    "(*.dpc) (*.dpc);;(*.csv) (*.csv);;(*.txt) (*.txt);;(*.*) (*)";
inline constexpr const char* kIdEmailUserId = "EmailUserId";
inline constexpr const char* kIdStudentNumber = "StudentNumber";

class DpcLoad {
 public:
  // All references must outlive the object. `columns` asks for the column the grades go into.
  DpcLoad(Gradebook& book, GradebookWindow& window, Ui& ui, Clock& clock, ColumnChoice& columns,
          ClassLoadWindow& hooks);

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
  ColumnChoice& columns_;
  ClassLoadWindow& hooks_;
};

}  // namespace velmar
