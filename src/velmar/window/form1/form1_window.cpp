// What the book's procedures (GridReset, EraseColumn, the reader) ask of the main window.

#include "common/flag_scope.h"
#include "velmar/window/form1/form1.h"

#include "velmar/calc/statistics/charts.h"

namespace velmar {

void Form1::SetVscrollMax() {
  grid_.SetVscrollMax();
}

void Form1::ResetPanes() {
  Panes.PaneTopRow.fill(1);
  Panes.PaneLeftCol.fill(1);
  Panes.PaneRow.fill(1);
  Panes.PaneCol.fill(1);
}

void Form1::ResetScrollBars() {
  FlagScope hMute(HScrollMuted);
  FlagScope vMute(VScrollMuted);
  SetValue(*controls_.HScroll1, 1);
  SetValue(*controls_.VScroll1, 1);
}

void Form1::ClearSummaryAndNotes() {
  controls_.Text2->text.clear();
  // Left set on purpose: the next LoadNotes clears it, so emptying Text3 stores nothing.
  NotesLoading = true;
  SetText(*controls_.Text3, "");
  SetText(*controls_.Text4, "");
}

void Form1::SetLabelCaption(int index, const std::string& caption) {
  controls_.Label1.at(index)->caption = caption;
}

void Form1::SetMailSendCaption(int index, const std::string& caption) {
  // The mail entries arrive with the mail commands.
  if (MenuItem* entry = FindMenu("MailSend", index))
    entry->caption = caption;
}

void Form1::SetFrameCaption(const std::string& caption) {
  controls_.Frame1->caption = caption;
}

void Form1::UncheckRecentFiles() {
  for (int k = 1; k <= NumLastUsed; ++k)
    Menu("LastUsed", k).checked = false;
}

void Form1::SetPasswordTypeChecked(int index, bool checked) {
  Menu("mnuPasswordType", index).checked = checked;
}

void Form1::GridRefresh(int direction) {
  grid_.GridRefresh(direction);
}

void Form1::GraphControl(int pcolumn, int column) {
  const ChartTarget cell = ScreenChart(controls_.Picture1[4]->Canvas(), pcolumn,
                                       Panes.PaneColWidth[4], Panes.PaneRowHeight[4]);
  velmar::GraphControl(GraphView, cell, book, column);
}

}  // namespace velmar
