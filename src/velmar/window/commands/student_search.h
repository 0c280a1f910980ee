#pragma once

// Tools > Search by last name, student number or instructor notes, and Search Next (F3),
// which goes on from the row after the last hit with the last kind and text.

#include <string>

namespace velmar {

struct Gradebook;
class StudentCommandsWindow;
class Ui;

class StudentSearch {
 public:
  // All references must outlive the object.
  StudentSearch(const Gradebook& book, StudentCommandsWindow& window, Ui& ui);

  // 1 "Last Names", 2 "Student Numbers", 3 "Instructor Notes", 4 search next.
  void Search_Click(int Index);
  void SearchNext_Click() { Search_Click(4); }

  // Kept for Search Next for the life of the window.
  int LastSearchKind = 0;      // 1 last names, 2 student numbers, 3 notes, 0 none yet
  std::string LastSearchText;  // upper-cased
  std::string SearchNextRow;   // decimal text of the row after the last hit, "" none

 private:
  bool Matches(int kind, const std::string& text, int row) const;
  void ShowRow(int row);

  const Gradebook& book_;
  StudentCommandsWindow& window_;
  Ui& ui_;
};

// The prompt of the search input box for kind 1 to 3.
std::string SearchPrompt(int kind);

}  // namespace velmar
