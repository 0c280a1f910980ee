/*
 * Keeps the notes view in step with the current student. LoadNotes fills the summary and note
 * boxes, and Text3_Change stores each note edit into the book. LoadNotes holds the shared
 * notesLoading flag through a FlagScope while setting Text3, and Text3_Change returns early while
 * that flag is set.
 */
#include "velmar/window/form1/student_notes.h"

#include <string>

#include "common/flag_scope.h"
#include "forms/form.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/student_summary.h"
#include "velmar/window/form1/form1_controls.h"
#include "velmar/window/form1/pane_geometry.h"

namespace velmar {

StudentNotes::StudentNotes(Form& form, const Form1Controls& controls, Gradebook& book,
                           const PaneGeometry& panes, bool& notesLoading)
    : form_(form), controls_(controls), book_(book), panes_(panes), notesLoading_(notesLoading) {}

void StudentNotes::Text3_Change() {
  if (book_.NumStudents <= 0 || notesLoading_) {
    return;
  }
  const int k = panes_.CurrentStudent();
  // After the last student is deleted the cursor row can lie past the class.
  if (k < 1 || k > book_.NumStudents) {
    return;
  }
  book_.StudentNotes[k] = controls_.Text3->text;
  book_.Modified = true;
}

void StudentNotes::LoadNotes() {
  const int k = panes_.CurrentStudent();
  std::string summary;
  FormatSummary(summary, book_, k, true);
  controls_.Text2->text = summary;
  // Outside 1..kMaxStudents the note box is emptied instead of reading StudentNotes.
  const bool inside = k >= 1 && k <= kMaxStudents;
  FlagScope loading(notesLoading_);
  form_.SetText(*controls_.Text3, inside ? book_.StudentNotes[k] : std::string());
}

}  // namespace velmar
