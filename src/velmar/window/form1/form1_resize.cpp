// The layout of the main window and the View menu.

#include "common/flag_scope.h"
#include "velmar/model/message_box.h"
#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/screen_rez.h"

namespace velmar {

// Lays out the main window from its size and the checked View menu entry, and switches views from
// that menu. Form_Resize gathers the window size, view, student count, pane geometry, horizontal
// scroll value and Picture8's size into a LayoutInput, passes it to LayoutForm1 and applies the
// result with ApplyLayout. It repeats while resize events raised during a layout ask for another
// pass. ApplyLayout sets visibility, bounds, scroll bars, lines and shapes, then repaints the grid
// panes. ViewDisplay_Click checks the chosen entry and calls Form_Resize; ScreenRez refreshes
// ScreenRezText, which the layout compares with "640x480".
void Form1::ScreenRez() {
  ScreenRezText = velmar::ScreenRez(screen);
}

// The index of the first checked ViewDisplay entry among 0 to 3; with none checked it falls back
// to Grid Only.
int Form1::CurrentView() const {
  for (int k = 0; k <= 3; ++k) {
    if (Menu("ViewDisplay", k).checked)
      return k;
  }
  return View::GridOnly;
}

void Form1::Form_Resize() {
  if (Loading)
    return;
  if (Resizing) {
    // Raised by our own changes while a layout runs: lay out once more when it ends.
    resizeAgain_ = true;
    return;
  }
  TurnOffText1and4();
  // Text1 and Text4 are turned off even when minimised, but a minimised window gets no layout.
  if (windowState == WindowState::kMinimized)
    return;
  ScreenRez();
  if (ScreenRezText == "640x480" && windowState == WindowState::kMaximized) {
    // The resize this causes does the layout.
    windowState = WindowState::kNormal;
    return;
  }

  // Each pass clears resizeAgain_ before Resizing is set, so a Form_Resize raised inside
  // ApplyLayout sets it again and forces one more pass with the new size.
  do {
    resizeAgain_ = false;
    // Resizing is held only for this pass; the scope ends before the while test, so the loop
    // condition is checked with Resizing restored.
    FlagScope resizing(Resizing);
    LayoutInput in;
    in.Width = width;
    in.Height = height;
    in.View = CurrentView();
    in.NumStudents = book.NumStudents;
    in.Panes = Panes;
    in.HScrollValue = controls_.HScroll1->value;
    const Control& p8 = *controls_.Picture8;
    in.Picture8Width = p8.width;
    in.Picture8Height = p8.height;
    ApplyLayout(LayoutForm1(in));
  } while (resizeAgain_);
}

// Size and panes are stored first, then visibility, bounds, scroll bars, lines and shapes, and
// last the panes are repainted with the new geometry.
void Form1::ApplyLayout(const LayoutResult& r) {
  width = r.Width;
  height = r.Height;
  Panes = r.Panes;

  // An empty optional leaves the control's visibility as it was.
  auto show = [](Control& c, const std::optional<bool>& visible) {
    if (visible)
      c.visible = *visible;
  };
  for (int k : {3, 4, 5, 7})
    show(*controls_.Picture1[k], r.Visible.StatisticsPanes);
  show(*controls_.Frame1, r.Visible.Frame1);
  show(*controls_.Text2, r.Visible.Text2);
  show(*controls_.Picture7[0], r.Visible.SinglePhoto);
  show(*controls_.Frame2, r.Visible.Frame2);
  Control& sheet = *controls_.Picture7[2];
  show(sheet, r.Visible.PhotoSheet);

  auto place = [](Control& c, const TwipRect& rect) {
    c.SetBounds(rect.Left, rect.Top, rect.Width, rect.Height);
  };
  for (int k = 0; k < kNumPanes; ++k)
    place(*controls_.Picture1[k], r.Picture1[k]);

  // The scroll bars move with their change handlers muted.
  auto setBar = [&](Control& bar, bool& muted, const ScrollBarLayout& layout) {
    FlagScope mute(muted);
    place(bar, layout.Place);
    SetMin(bar, layout.Min);
    SetMax(bar, layout.Max);
    bar.largeChange = layout.LargeChange;
    SetValue(bar, layout.Value);
  };
  setBar(*controls_.HScroll1, HScrollMuted, r.HScroll1);
  setBar(*controls_.VScroll1, VScrollMuted, r.VScroll1);

  place(*controls_.Frame1, r.Frame1);
  place(*controls_.Text2, r.Text2);
  place(*controls_.Frame2, r.Frame2);
  place(*controls_.Text3, r.Text3);
  for (int k = 0; k <= 4; ++k)
    place(*controls_.Label1[k], r.Label1[k]);
  Control& t4 = *controls_.Text4;
  // Only Text4's size comes from the layout; its position stays where it is.
  t4.width = r.Text4Width;
  t4.height = r.Text4Height;
  for (const auto& [control, line] :
       {std::pair{controls_.Line1, r.Line1}, std::pair{controls_.Line2, r.Line2}}) {
    Control& l = *control;
    l.x1 = line.X1;
    l.y1 = line.Y1;
    l.x2 = line.X2;
    l.y2 = line.Y2;
  }
  place(*controls_.Command1, r.Command1);
  place(*controls_.Picture8, r.Picture8);
  for (int k = 0; k <= 1; ++k) {
    Control& s = *controls_.Shape1[k];
    // Shape1's top is left unchanged; only left, width and height are taken from the layout.
    s.left = r.Shape1[k].Left;
    s.width = r.Shape1[k].Width;
    s.height = r.Shape1[k].Height;
  }

  // Compared with true so an unset optional does not count; the sheet is placed after every other
  // control, then raised above them and given focus.
  if (r.Visible.PhotoSheet == true) {
    place(sheet, r.Picture7Sheet);
    BringToFront(sheet);
    SetFocus(sheet);
  }

  // Panes 5 to 7 hold fixed texts and are painted only here; then everything is repainted.
  if (CurrentView() == View::GridWithStatistics || CurrentView() == View::GridWithPhoto) {
    grid_.GridFill(StatNamesTable(), 5);
    grid_.GridFill(GraphNamesTable(), 7);
  }
  // Pane 6 is refilled in every view; GridRefresh(3) then repaints panes 0 to 2 and whatever the
  // current view shows.
  grid_.GridFill(StudentHeadingsTable(), 6);
  GridRefresh(3);
}

// An index outside 0 to 3 changes nothing, and Cancel in the photo-sheet question also returns
// before the menu check marks move, leaving the old view.
void Form1::ViewDisplay_Click(int Index) {
  TurnOffText1and4();
  switch (Index) {
    case View::GridOnly:
      break;
    case View::GridWithStatistics:
      SetFrameCaption("Student Summary");
      break;
    case View::GridWithPhoto:
      SheetFlaggedOnly = false;
      break;
    case View::ClassPhotoSheets: {
      const int answer = MessageBox(services_.ui,
                                    "Class Photo Display Options\r\n\r\nYes...All Students\r\n"
                                    "No....Flagged Students Only",
                                    MsgStyle::kYesNoCancel);
      if (answer == MsgAnswer::kCancel)
        return;
      // Yes shows all students and No only the flagged ones; either way the sheets start again at
      // the first.
      SheetFlaggedOnly = answer == MsgAnswer::kNo;
      SheetFirst = 1;
      break;
    }
    default:
      return;
  }
  for (int k = 0; k <= 3; ++k)
    Menu("ViewDisplay", k).checked = k == Index;
  Form_Resize();
}

}  // namespace velmar
