/*
 * Runs the in-cell editor Text1 over the student info pane (0), the grades pane (1) and the header
 * pane (2), and handles chart choice clicks in pane 7. Picture1_MouseUp records the click
 * position, and Picture1_Click turns it into a shown row and column. Place then moves the editor
 * over that cell, loads the cell's text from the book, and remembers the book cell in cellPane_,
 * cellRow_ and cellColumn_. Keys pass through Text1_KeyDown to GridNavigation, which checks the
 * text, moves, commits and places the editor again. CloseText1 drives that same path with a commit
 * key.
 */
#include "velmar/window/form1/cell_editor.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"
#include "forms/form.h"
#include "platform/ui.h"
#include "velmar/model/column_letters.h"
#include "velmar/model/grade_codes.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/labels.h"
#include "velmar/model/message_box.h"
#include "velmar/model/student_rows.h"
#include "velmar/window/form1/form1_controls.h"

namespace velmar {

namespace {

constexpr float kEditorInset = 30;   // the editor sits this far inside its cell
constexpr float kEditorShrink = 50;  // and is this much smaller than the cell
// The header pane has five rows and the info pane six columns; clicks and moves are held within
// these.
constexpr int kHeaderRows = 5;
constexpr int kInfoColumns = 6;

// Gives the 1-based shown row or column under a position. With size 240, position 500 gives
// floor(2.08)+1 = 3; a size of zero or less gives 1.
int ShownIndex(float position, float size) {
  return size > 0 ? static_cast<int>(std::floor(position / size)) + 1 : 1;
}

}  // namespace

CellEditor::CellEditor(Form& form, const Form1Controls& controls, Gradebook& book,
                       PaneGeometry& panes, int& editPane, Ui& ui, CellEditorWindow& window)
    : form_(form),
      controls_(controls),
      book_(book),
      panes_(panes),
      editPane_(editPane),
      ui_(ui),
      window_(window) {}

Control& CellEditor::Text1() const {
  return *controls_.Text1;
}

bool CellEditor::IsOpen() const {
  return Text1().visible;
}

bool CellEditor::StudentSelected() const {
  return editPane_ == 0 && Text1().visible;
}

// Pane 0 is held to 1..6 columns. In the other panes, if four columns remain from PaneLeftCol, a
// pane that shows 10 columns allows only 4.
int CellEditor::LastShownColumn(int pane) const {
  if (pane == 0) {
    return std::clamp(panes_.PaneVisCols[0], 1, kInfoColumns);
  }
  // A wide window may show more columns than remain after the first shown one.
  return std::max(1,
                  std::min(panes_.PaneVisCols[pane], kNumColumns - panes_.PaneLeftCol[pane] + 1));
}

// These values are only stored here; Picture1_Click reads them, so the mouse-up must come before
// the click.
void CellEditor::Picture1_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  (void)Index;
  (void)Button;
  MouseUpX = X;
  MouseUpY = Y;
  MouseUpShift = Shift;
}

void CellEditor::Picture1_Click(int Index) {
  // A refused text keeps its editor visible, and the click is then ignored.
  window_.TurnOffText1and4();
  if (Text1().visible || controls_.Text4->visible) {
    return;  // a refused text stays in its editor
  }
  window_.ProcessPendingEvents();
  editPane_ = Index;
  if (Index == 7) {
    // The rows of pane 7 choose charts 1 to 3; a click below the third row chooses 3.
    const int chart = ShownIndex(MouseUpY, panes_.PaneRowHeight[7]);
    window_.ChooseChart(std::clamp(chart, 1, 3));
    return;
  }
  if (Index < 0 || Index > 2) {
    return;
  }
  int pane = Index;
  if (pane <= 1) {
    const int shown = ShownIndex(MouseUpY, panes_.PaneRowHeight[pane]);
    // Example: with 20 students, PaneTopRow 15 and a click on shown row 8, the target is row 22,
    // which is past the class. The editor then goes to pane 0 with the position reset to 0, which
    // gives shown row 1 and the first info column.
    if (shown + panes_.PaneTopRow[pane] - 1 > book_.NumStudents) {
      if (book_.NumStudents <= 0) {
        // The first student row comes into being; it is not an edit yet.
        ExtendClass(book_, 1);
      }
      MouseUpX = 0;
      MouseUpY = 0;
      editPane_ = 0;
      pane = 0;
      ShowStudentCount();
      window_.SetVscrollMax();
    }
  }
  const int visRows = std::max(1, panes_.PaneVisRows[pane]);
  const int row = std::clamp(ShownIndex(MouseUpY, panes_.PaneRowHeight[pane]), 1, visRows);
  if (pane == 0) {
    // A click past the right edge of every info column lands in the last column.
    int column = kInfoColumns;
    for (int c = 1; c <= kInfoColumns; ++c) {
      if (MouseUpX < panes_.InfoColRight[c]) {
        column = c;
        break;
      }
    }
    panes_.PaneCol[0] = column;
    panes_.PaneRow[0] = row;
    // Panes 0 and 1 keep the same row, so both point at one student.
    panes_.PaneRow[1] = row;
  } else {
    panes_.PaneRow[pane] = pane == 2 ? std::min(row, kHeaderRows) : row;
    panes_.PaneCol[pane] =
        std::clamp(ShownIndex(MouseUpX, panes_.PaneColWidth[pane]), 1, LastShownColumn(pane));
    if (pane == 1) {
      panes_.PaneRow[0] = row;
    }
  }
  Place();
  // In pane 0, Ctrl, Shift or Alt with the click marks a block or toggles a flag.
  if (pane == 0) {
    StudentClick(MouseUpShift);
  }
  if (pane <= 1) {
    ShowCurrentStudent();
  }
  ExceptionChecks();
}

void CellEditor::Place() {
  const int p = editPane_;
  const Control& pane = *controls_.Picture1.at(p);
  const int r = panes_.PaneRow[p];
  const int c = panes_.PaneCol[p];
  Control& t = Text1();
  if (p == 0) {
    const int slot = std::clamp(c, 1, kInfoColumns);
    t.left = pane.left + panes_.InfoColLeft[slot] + kEditorInset;
    t.width = panes_.InfoColRight[slot] - panes_.InfoColLeft[slot] - kEditorShrink;
  } else {
    t.left = pane.left + (c - 1) * panes_.PaneColWidth[p] + kEditorInset;
    t.width = panes_.PaneColWidth[p] - kEditorShrink;
  }
  t.top = pane.top + (r - 1) * panes_.PaneRowHeight[p] + kEditorInset;
  t.height = panes_.PaneRowHeight[p] - kEditorShrink;

  cellPane_ = p;
  // Adding the scroll offsets gives the book indices: shown row 3 with PaneTopRow 11 is student
  // 13.
  cellRow_ = r + panes_.PaneTopRow[p] - 1;
  cellColumn_ = c + panes_.PaneLeftCol[p] - 1;
  std::string text;
  bool inside = false;
  switch (p) {
    case 0:
      inside = cellRow_ >= 1 && cellRow_ <= kMaxStudents && cellColumn_ >= 1 &&
               cellColumn_ <= kInfoColumns;
      if (inside) {
        text = book_.StudentInfo[cellRow_][cellColumn_];
      }
      break;
    case 1:
      inside = cellRow_ >= 1 && cellRow_ <= kMaxStudents && cellColumn_ >= 1 &&
               cellColumn_ <= kNumColumns;
      if (inside) {
        text = book_.Grades[cellRow_][cellColumn_];
      }
      break;
    default:
      inside = cellRow_ >= 1 && cellRow_ <= kHeaderRows && cellColumn_ >= 1 &&
               cellColumn_ <= kNumColumns;
      if (inside) {
        text = book_.ColHeaders[cellRow_][cellColumn_];
      }
      break;
  }
  // A cell outside the book's ranges becomes ReadOnly, so StoredText gives nullptr and nothing is
  // committed.
  cellKind_ = inside ? CellKindOf(p, cellRow_, cellColumn_) : CellKind::ReadOnly;
  t.text = text;
  // The baseline for Text1_Change is reset to the cell's own text.
  acceptedText_ = text;
  t.selStart = 0;
  t.selLength = static_cast<int>(text.size());
  t.visible = true;
  if (p <= 1) {
    // Both Shape1 frames mark the editor's row across panes 0 and 1, measured from the top of pane
    // 0.
    const double frameTop = t.top - controls_.Picture1[0]->top - kEditorInset;
    for (int k = 0; k <= 1; ++k) {
      Control& frame = *controls_.Shape1[k];
      frame.top = frameTop;
      frame.visible = true;
    }
  }
  form_.SetFocus(t);
}

void CellEditor::Hide() {
  Text1().visible = false;
  controls_.List1->visible = false;
  controls_.Shape1[0]->visible = false;
  controls_.Shape1[1]->visible = false;
}

void CellEditor::Text1_KeyDown(int& KeyCode, int Shift) {
  // Alt+Insert and Alt+Delete in pane 0 insert or delete a student; Alt+C in pane 1 opens the code
  // list.
  if (Shift == ShiftMask::kAlt && editPane_ == 0 && KeyCode == Key::kInsert) {
    KeyCode = 0;
    InsertStudent();
    return;
  }
  if (Shift == ShiftMask::kAlt && editPane_ == 0 && KeyCode == Key::kDelete) {
    KeyCode = 0;
    DeleteStudent();
    return;
  }
  if (Shift == ShiftMask::kAlt && editPane_ == 1 && KeyCode == Key::kC) {
    Control& list = *controls_.List1;
    // The list is filled from CodeDescriptions only while it is still empty.
    if (list.list.empty()) {
      for (int k = 1; k <= NumCodes; ++k) {
        form_.AddItem(list, CodeDescriptions[k]);
      }
    }
    const Control& t = Text1();
    list.left = t.left - list.width;
    list.top = t.top;
    list.listIndex = -1;  // so that choosing the same code again is a click
    list.visible = true;
    // Then as any other key: the text stays as it is until a code is chosen.
    KeyCode = 0;
    return;
  }
  GridNavigation(KeyCode, Shift);
}

bool CellEditor::Refused() {
  // A text is refused only when it differs from the stored text and CellRefusal returns a message,
  // which is then shown.
  const std::string* stored = StoredText();
  const std::string& typed = Text1().text;
  if (stored == nullptr || typed == *stored) {
    return false;  // nothing would be stored
  }
  const char* refusal = CellRefusal(cellKind_, typed);
  if (refusal == nullptr) {
    return false;
  }
  MessageBox(ui_, refusal, MsgStyle::kExclamation);
  return true;
}

std::string* CellEditor::StoredText() {
  // With no placed cell (pane below 0), or a read-only cell, there is nothing to store.
  if (cellPane_ < 0 || cellKind_ == CellKind::ReadOnly) {
    return nullptr;
  }
  switch (cellPane_) {
    case 0:
      return &book_.StudentInfo[cellRow_][cellColumn_];
    case 1:
      return &book_.Grades[cellRow_][cellColumn_];
    default:
      return &book_.ColHeaders[cellRow_][cellColumn_];
  }
}

void CellEditor::GridNavigation(int& KeyCode, int Shift) {
  // Only panes 0 to 2 have editable cells, so keys in other panes do nothing here.
  if (editPane_ < 0 || editPane_ > 2) {
    return;
  }
  if (KeyCode == Key::kEscape) {
    Hide();
    return;
  }
  // kCommit stores the text in place. Tab, Enter, Down and Up move and then store. Moving first is
  // harmless: Commit writes to cellPane_, cellRow_ and cellColumn_, which still name the cell that
  // was typed in. The later Place then loads the new cell.
  const bool inPlace = KeyCode == Key::kCommit;
  const bool navigation = KeyCode == Key::kTab || KeyCode == Key::kEnter || KeyCode == Key::kDown ||
                          KeyCode == Key::kUp;
  if (!inPlace && !navigation) {
    return;
  }
  if (Refused()) {
    // The editor keeps its cell and its text.
    refused_ = true;
    KeyCode = 0;
    return;
  }
  if (navigation) {
    Move(KeyCode, Shift);
    KeyCode = 0;
  }
  Commit();
  if (!inPlace) {
    Place();
    if (editPane_ == 0) {
      // After a move, the row and visible-row count are copied to the other student pane so both
      // stay on one student.
      panes_.PaneRow[1] = panes_.PaneRow[0];
      panes_.PaneVisRows[1] = panes_.PaneVisRows[0];
    } else if (editPane_ == 1) {
      panes_.PaneRow[0] = panes_.PaneRow[1];
      panes_.PaneVisRows[0] = panes_.PaneVisRows[1];
    }
  }
  // A commit from outside too: the summary shows what was just stored, a title included.
  ShowCurrentStudent();
  ExceptionChecks();
}

void CellEditor::ShowCurrentStudent() {
  if (window_.CurrentView() == View::GridWithStatistics) {
    window_.LoadNotes();
  } else if (window_.CurrentView() == View::GridWithPhoto) {
    window_.LoadPhoto();
  }
}

// Tab moves right within the shown columns and then scrolls the horizontal bar, but not in pane 0;
// Shift+Tab mirrors this. Down and Enter stop at the last student, and in the header pane at row
// 5. Up scrolls, except in the header pane. Other keys return false.
bool CellEditor::Move(int KeyCode, int Shift) {
  const int p = editPane_;
  Control& hbar = *controls_.HScroll1;
  Control& vbar = *controls_.VScroll1;
  // Scrolling repaints the panes; the editor is out of the way while it does.
  auto scroll = [&](Control& bar, int step) {
    // The editor is hidden before scrolling, because the scroll repaints the panes under it.
    Hide();
    form_.SetValue(bar, bar.value + step);
  };
  if (KeyCode == Key::kTab && Shift != ShiftMask::kShift) {
    if (panes_.PaneCol[p] < LastShownColumn(p)) {
      ++panes_.PaneCol[p];
    } else if (p != 0 && hbar.value < hbar.max) {
      scroll(hbar, 1);
    }
  } else if (KeyCode == Key::kTab) {
    if (panes_.PaneCol[p] > 1) {
      --panes_.PaneCol[p];
    } else if (p != 0 && hbar.value > hbar.min) {
      scroll(hbar, -1);
    }
  } else if (KeyCode == Key::kDown || KeyCode == Key::kEnter) {
    if (p == 2) {
      panes_.PaneRow[2] = std::min(panes_.PaneRow[2] + 1, kHeaderRows);
    } else if (panes_.PaneRow[p] + panes_.PaneTopRow[p] - 1 < book_.NumStudents) {
      if (panes_.PaneRow[p] < panes_.PaneVisRows[p]) {
        ++panes_.PaneRow[p];
      } else if (vbar.value < vbar.max) {
        scroll(vbar, 1);
      }
    }
  } else if (KeyCode == Key::kUp) {
    if (panes_.PaneRow[p] > 1) {
      --panes_.PaneRow[p];
    } else if (p != 2 && vbar.value > vbar.min) {
      scroll(vbar, -1);
    }
  } else {
    return false;
  }
  return true;
}

bool CellEditor::Commit() {
  std::string* stored = StoredText();
  if (stored == nullptr) {
    return false;
  }
  const std::string& typed = Text1().text;
  if (typed == *stored) {
    return false;
  }
  *stored = CommittedCellText(cellKind_, typed, NumberToLetter(cellColumn_));
  // Only edits in the grades or header panes mark a column as in use.
  if (cellPane_ != 0) {
    book_.ColInUse[cellColumn_] = kColumnInUse;
  }
  // Marked before the repaint: whatever the repaint meets, closing asks to save the edit.
  SetModifyCalcFlags(book_, 1, cellPane_ == 0 ? 3 : 1);
  window_.RepaintPane(cellPane_);
  return true;
}

bool CellEditor::CloseText1() {
  // A hidden editor is already closed. Otherwise a commit key runs the normal path, and a refusal
  // returns false with the editor left open.
  if (!Text1().visible) {
    return true;
  }
  refused_ = false;
  int key = Key::kCommit;
  Text1_KeyDown(key, 0);
  if (refused_) {
    return false;
  }
  Hide();
  return true;
}

void CellEditor::Text1_KeyPress(int& KeyAscii) {
  // Keys the cell kind does not accept are zeroed, so they never reach the text.
  if (!AcceptsKey(cellKind_, KeyAscii)) {
    KeyAscii = 0;
  }
}

void CellEditor::Text1_Change() {
  Control& t = Text1();
  const std::string& now = t.text;
  const std::string& before = acceptedText_;
  // What changed lies between the common beginning and the common end.
  std::size_t head = 0;
  const std::size_t shorter = std::min(now.size(), before.size());
  while (head < shorter && now[head] == before[head]) {
    ++head;
  }
  std::size_t tail = 0;
  while (tail < shorter - head && now[now.size() - 1 - tail] == before[before.size() - 1 - tail]) {
    ++tail;
  }
  const std::string inserted = now.substr(head, now.size() - head - tail);
  const std::string kept = FilterCellText(cellKind_, inserted);
  if (kept != inserted) {
    t.text = now.substr(0, head) + kept + now.substr(now.size() - tail);
    t.selStart = static_cast<int>(head + kept.size());
    t.selLength = 0;
  }
  acceptedText_ = t.text;
}

void CellEditor::Text1_MouseUp(int Shift) {
  if (editPane_ == 0) {
    StudentClick(Shift);
  }
}

void CellEditor::StudentClick(int Shift) {
  switch (Shift) {
    case ShiftMask::kCtrl:
      window_.GridBlockFromTo(0);
      break;
    case ShiftMask::kShift:
      window_.GridBlockFromTo(1);
      break;
    case ShiftMask::kAlt:
      window_.GridFlagUnflag();
      break;
    default:
      break;
  }
}

void CellEditor::Text1_DblClick() {
  window_.GridFlagUnflag();
}

void CellEditor::List1_Click() {
  Control& list = *controls_.List1;
  // The click is ignored when the list is hidden or no valid entry is selected.
  if (!list.visible || list.listIndex < 0 || list.listIndex >= list.ListCount()) {
    return;
  }
  Control& t = Text1();
  // The chosen entry's first four characters, trimmed, replace the text; the code is stored only
  // when a later key or close commits it.
  t.text = Trim(Left(list.list[static_cast<std::size_t>(list.listIndex)], 4));
  acceptedText_ = t.text;
  t.selStart = 0;
  t.selLength = static_cast<int>(t.text.size());
  form_.SetFocus(t);
}

void CellEditor::List1_LostFocus() {
  controls_.List1->visible = false;
}

void CellEditor::ExceptionChecks() {
  if (editPane_ != 1) {
    return;
  }
  const int column = panes_.PaneLeftCol[1] + panes_.PaneCol[1] - 1;
  if (column >= 1 && column <= kNumColumns &&
      book_.ColHeaders[HeaderRow::Formula][column] != "formula") {
    MessageBox(ui_, FormulaColumnWarning, MsgStyle::kOk);
    Hide();
  }
  // This is reached only in pane 1, so PresetPutCol is cleared only after a grades pane check.
  PresetPutCol = 0;
}

void CellEditor::ShowStudentCount() {
  controls_.Label1[3]->caption = StudentCountCaption(book_.NumStudents);
}

void CellEditor::InsertStudent() {
  const int c = panes_.CurrentStudent();
  // The limit is checked before the student range, so a full class always gets the message.
  if (book_.NumStudents + 1 > Gradebook::MaxStudents) {
    MessageBox(ui_, kStudentLimitExceeded, MsgStyle::kOk + MsgStyle::kExclamation);
    return;
  }
  if (c < 1 || c > book_.NumStudents) {
    return;
  }
  SetModifyCalcFlags(book_, 1, 1);
  InsertStudentRow(book_, c);
  ShowStudentCount();
  window_.SetVscrollMax();
  window_.GridRefresh(3);
  // The Down key queued for the editor: commits the current cell and moves to the new row.
  if (Text1().visible) {
    int down = Key::kDown;
    Text1_KeyDown(down, 0);
  }
}

void CellEditor::DeleteStudent() {
  // Hiding the editor here discards any text typed in it without storing it.
  Hide();
  if (book_.NumStudents <= 0) {
    return;
  }
  const int c = panes_.CurrentStudent();
  if (c < 1 || c > book_.NumStudents) {
    return;
  }
  SetModifyCalcFlags(book_, 1, 1);
  DeleteStudentRow(book_, c);
  ShowStudentCount();
  window_.SetVscrollMax();
  window_.GridRefresh(3);
}

void CellEditor::AddStudent_Click() {
  PressOnStudent(Key::kInsert, kLocateInsertionPoint);
}

void CellEditor::DeleteStudent_Click() {
  PressOnStudent(Key::kDelete, kSelectStudentToRemove);
}

void CellEditor::PressOnStudent(int KeyCode, const char* noStudentMessage) {
  // This needs the editor open in pane 0. It clears the flag block, then sends the Alt key to
  // Text1_KeyDown, so the menu entry and the keyboard run the same insert or delete.
  if (!StudentSelected()) {
    MessageBox(ui_, noStudentMessage, MsgStyle::kOk);
    return;
  }
  book_.FlagBlockBegin = 0;
  book_.FlagBlockEnd = 0;
  Text1_KeyDown(KeyCode, ShiftMask::kAlt);
}

}  // namespace velmar
