#pragma once

// The current student's summary (Text2, read-only) and the instructor's note on the student
// (Text3) of the "Grid with Statistics and Notes" view. A note is stored as it is typed.

namespace velmar {

class Form;
struct Form1Controls;
struct Gradebook;
struct PaneGeometry;

class StudentNotes {
 public:
  // All references must outlive the object. `notesLoading` is the window's NotesLoading.
  StudentNotes(Form& form, const Form1Controls& controls, Gradebook& book,
               const PaneGeometry& panes, bool& notesLoading);

  // Stores the whole text of Text3 as the current student's note.
  void Text3_Change();
  // Fills Text2 and Text3 for the current student without storing anything.
  void LoadNotes();

 private:
  Form& form_;
  const Form1Controls& controls_;
  Gradebook& book_;
  const PaneGeometry& panes_;
  bool& notesLoading_;
};

}  // namespace velmar
