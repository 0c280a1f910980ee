#pragma once

#include <string>

namespace velmar {

// What GridReset and EraseColumn ask of the main window. Form1 implements
// it; tests use a recording double. Book data (course name, mail values,
// CalculateRecommended, ...) is not passed through here: the window shows
// it from the Gradebook.
class GradebookWindow {
 public:
  virtual ~GradebookWindow() = default;

  // Recomputes the vertical scroll bar's range from NumStudents.
  virtual void SetVscrollMax() = 0;
  // PaneTopRow, PaneLeftCol, PaneRow and PaneCol of panes 0..7 = 1.
  virtual void ResetPanes() = 0;
  // Both scroll bars to 1 with their change handlers muted (no repaint).
  virtual void ResetScrollBars() = 0;
  // Empties Text2; sets NotesLoading and leaves it set (the next LoadNotes
  // clears it) so that emptying Text3 stores nothing; empties Text3, Text4.
  virtual void ClearSummaryAndNotes() = 0;
  // Label1(index) caption, index 0..3.
  virtual void SetLabelCaption(int index, const std::string& caption) = 0;
  // MailSend(index) menu caption, index 4..7.
  virtual void SetMailSendCaption(int index, const std::string& caption) = 0;
  // Frame1 caption.
  virtual void SetFrameCaption(const std::string& caption) = 0;
  // Unchecks the recent-file entries LastUsed(1..NumLastUsed).
  virtual void UncheckRecentFiles() = 0;
  // mnuPasswordType(index) check mark, index 1 or 2.
  virtual void SetPasswordTypeChecked(int index, bool checked) = 0;
  // Lays the window out again (Form_Resize).
  virtual void FormResize() = 0;
  // Repaints the grid (GridRefresh with direction 1, 2 or 3).
  virtual void GridRefresh(int direction) = 0;
  // Hourglass on or off.
  virtual void SetBusy(bool busy) = 0;
  // Lets pending window events run once.
  virtual void ProcessPendingEvents() = 0;
};

}  // namespace velmar
