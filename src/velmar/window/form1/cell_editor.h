#pragma once

// The in-cell editor Text1 of the main window's grid, with the grade-code picker List1 and the
// current-row frames Shape1(0) and Shape1(1). A click places the editor over a cell of the
// student pane (0), the grade pane (1) or the header pane (2); Tab, Shift+Tab, Enter and the
// arrows move it and commit what was typed, scrolling the grid at a pane's edge; Alt+Insert and
// Alt+Delete in the student pane insert and delete students. The editor remembers the data cell
// it was filled from, so a commit always reaches that cell even when the panes have scrolled.

#include <string>

#include "forms/key_codes.h"
#include "velmar/window/form1/cell_editor_window.h"
#include "velmar/window/form1/cell_rules.h"
#include "velmar/window/form1/pane_geometry.h"

namespace velmar {

class Form;
struct Control;
struct Form1Controls;
struct Gradebook;
class Ui;

inline constexpr const char* kStudentLimitExceeded = "Error..VLM student limit exceeded";
inline constexpr const char* kLocateInsertionPoint = "Click on a student to locate insertion point";
inline constexpr const char* kSelectStudentToRemove = "First select the student to be removed?";

class CellEditor {
 public:
  // All references must outlive the editor. `editPane` is the window's EditPane.
  CellEditor(Form& form, const Form1Controls& controls, Gradebook& book, PaneGeometry& panes,
             int& editPane, Ui& ui, CellEditorWindow& window);

  // Grid panes Picture1(0) .. (7).
  void Picture1_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void Picture1_Click(int Index);

  // The editor's events. Text1_Change keeps pasted or dropped text inside the key filter.
  void Text1_KeyDown(int& KeyCode, int Shift);
  void Text1_KeyPress(int& KeyAscii);
  void Text1_Change();
  void Text1_MouseUp(int Shift);
  void Text1_DblClick();

  void List1_Click();
  void List1_LostFocus();

  // Edit > Add Student, Delete Student.
  void AddStudent_Click();
  void DeleteStudent_Click();

  // The formula-column refusal: in the grade pane, an editor on a column with a formula is
  // closed with the warning. Clears PresetPutCol whenever the editor is in the grade pane.
  void ExceptionChecks();

  // The first step of TurnOffText1and4: commits an open editor in place and hides it with the
  // list and the frames. False when the text was refused and the editor stays open.
  bool CloseText1();

  bool IsOpen() const;
  // The editor is open in the student pane (the commands on one student need that).
  bool StudentSelected() const;

  // Where the last mouse-up in a grid pane was (twips inside the pane) and its key state.
  float MouseUpX = 0;
  float MouseUpY = 0;
  int MouseUpShift = 0;
  // The column preselected as a formula's output (set when the Formula menu opens), 0 none.
  int PresetPutCol = 0;

 private:
  void GridNavigation(int& KeyCode, int Shift);
  // Moves the cursor for a navigation key; may scroll. False for a key that is not one.
  bool Move(int KeyCode, int Shift);
  // Stores the editor's text in the cell it was filled from; true when something changed.
  bool Commit();
  // Shows the refusal and returns true when the editor's text may not be stored.
  bool Refused();
  // The stored text of the cell the editor was filled from; nullptr for a read-only one.
  std::string* StoredText();
  void Place();
  void Hide();
  // The current student's notes and summary (view 1) or photo (view 2).
  void ShowCurrentStudent();
  void InsertStudent();
  void DeleteStudent();
  void ShowStudentCount();
  // The menu form of Alt+Insert and Alt+Delete: needs a student selected; clears the flag block.
  void PressOnStudent(int KeyCode, const char* noStudentMessage);
  // A modified click on a student: Ctrl begins and Shift ends a flag block, Alt flags or unflags.
  void StudentClick(int Shift);
  int LastShownColumn(int pane) const;
  Control& Text1() const;

  Form& form_;
  const Form1Controls& controls_;
  Gradebook& book_;
  PaneGeometry& panes_;
  int& editPane_;
  Ui& ui_;
  CellEditorWindow& window_;

  // The data cell the editor was filled from.
  int cellPane_ = -1;
  int cellRow_ = 0;
  int cellColumn_ = 0;
  CellKind cellKind_ = CellKind::ReadOnly;
  bool refused_ = false;  // the last commit was refused
  // The editor's text as last filled or accepted, to find what a paste inserted.
  std::string acceptedText_;
};

}  // namespace velmar
