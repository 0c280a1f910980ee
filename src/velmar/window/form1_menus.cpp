// The menu tree of the main window. Commands that later parts of the program provide are
// declared here already, so the menu bar is whole; their handlers arrive with them.

#include "velmar/window/form1.h"

namespace velmar {

void Form1::DeclareMenus() {
  int separators = 0;
  auto separator = [&](MenuItem* parent) { AddMenu(parent, "mnuSeparator", ++separators, "-"); };

  MenuItem& file = AddMenu(nullptr, "mnuFile", kNoIndex, "&File");
  AddMenu(&file, "NewFile", kNoIndex, "New...");
  AddMenu(&file, "OpenVLM", kNoIndex, "Open...");
  AddMenu(&file, "SaveVLM", 1, "Save", "Ctrl+S");
  AddMenu(&file, "SaveVLM", 2, "Save as...");
  AddMenu(&file, "SaveVLM", 3, "Save Only Flagged as...");
  AddMenu(&file, "SaveVLM", 4, "Save Only Non-Flagged as...");
  separator(&file);
  MenuItem& pins = AddMenu(&file, "mnuPINs", kNoIndex, "PIN(s)...");
  AddMenu(&pins, "mnuPasswordType", 0, "Read Me Note...");
  AddMenu(&pins, "mnuPasswordType", 1, "Instructor PIN...");
  AddMenu(&pins, "mnuPasswordType", 2, "Department PIN...");
  separator(&file);
  AddMenu(&file, "RegistrarLoad", kNoIndex, "Initialize or Update from Registrar Class List...");
  // The recent files: a separator and three entries, shown when in use.
  for (int k = 0; k <= 3; ++k) {
    MenuItem& entry = AddMenu(&file, "LastUsed", k, k == 0 ? "-" : "");
    entry.visible = false;
  }
  separator(&file);
  AddMenu(&file, "Exit", kNoIndex, "Exit");

  // The Edit menu does not close the in-cell editor: its commands need the student it shows.
  MenuItem& edit = AddMenu(nullptr, "mnuEdit", kNoIndex, "&Edit");
  AddMenu(&edit, "AddStudent", kNoIndex, "Add Student (Alt Insert Key)");
  AddMenu(&edit, "DeleteStudent", kNoIndex, "Delete Student (Alt Delete Key)");
  MenuItem& flagOps = AddMenu(&edit, "mnuFlagOperations", kNoIndex, "Flag Operations");
  AddMenu(&flagOps, "FlagUnflag", kNoIndex, "Flag/Unflag Student (Alt+Click) or ", "Ctrl+F");
  MenuItem& block = AddMenu(&flagOps, "mnuFlagBlock", kNoIndex, "Flag Block of Students");
  AddMenu(&block, "BlockFromTo", 0, "begin at ..(Ctrl+Click) or", "Ctrl+B");
  AddMenu(&block, "BlockFromTo", 1, "end at ..(Shift+Click) or ", "Ctrl+E");
  AddMenu(&flagOps, "SetAllFlag", 1, "Flag Students with Notes");
  AddMenu(&flagOps, "SetAllFlag", 2, "Flag Students with Missing Photo");
  AddMenu(&flagOps, "SetAllFlag", 3, "Flag All Students");
  AddMenu(&flagOps, "SetAllFlag", 4, "Flag Invert All (Flag to Unflag, Unflag to Flag)");
  AddMenu(&flagOps, "SetAllFlag", 5, "Unflag All Students", "Ctrl+U");
  AddMenu(&edit, "MailEditAddress", kNoIndex, "Edit Student E-mail Address");
  // Clear Grade Column, Clear Formula and Convert Codes choose their column with the formula
  // builder and arrive with it.

  // The formula commands that need the formula builder arrive with it.
  MenuItem& formula = AddMenu(nullptr, "FormulaMenu", kNoIndex, "F&ormula");
  AddMenu(&formula, "FlaggedStatistics", kNoIndex, "Statistics for Flagged Students Only");
  AddMenu(&formula, "RegistrarStatistics", kNoIndex, "Statistics using 40% substitute rule");

  MenuItem& view = AddMenu(nullptr, "mnuView", kNoIndex, "&View");
  AddMenu(&view, "ViewDisplay", 0, "Grid Only");
  AddMenu(&view, "ViewDisplay", 1, "Grid with Statistics and Notes");
  AddMenu(&view, "ViewDisplay", 2, "Grid with Student Photo");
  AddMenu(&view, "ViewDisplay", 3, "Class Photo Sheets");

  MenuItem& photos = AddMenu(nullptr, "mnuStudentPhotos", kNoIndex, "Student Photos");
  AddMenu(&photos, "mnuPhotoFolderLocation", 0, "Default").checked = true;
  AddMenu(&photos, "mnuPhotoFolderLocation", 1, "Browse...");
  separator(&photos);
  AddMenu(&photos, "mnuPrintPhotos", 0, "Print Screen Photo...");
  AddMenu(&photos, "mnuPrintPhotos", 1, "Print All or Flagged Photos...");

  MenuItem& tools = AddMenu(nullptr, "mnuTools", kNoIndex, "&Tools");
  // The grade-column sorts choose their column with the formula builder and arrive with it.
  MenuItem& sort = AddMenu(&tools, "mnuSort", kNoIndex, "Sort");
  AddMenu(&sort, "SortNameNumberSection", 1, "by Last Name");
  AddMenu(&sort, "SortNameNumberSection", 2, "by Student Number");
  AddMenu(&sort, "SortNameNumberSection", 3, "by Masked Student Number");
  AddMenu(&sort, "SortNameNumberSection", 4, "by Career Code");
  AddMenu(&sort, "SortNameNumberSection", 5, "by Flag/Section");
  MenuItem& search = AddMenu(&tools, "mnuSearch", kNoIndex, "Search");
  AddMenu(&search, "Search", 1, "Last Names", "Ctrl+A");
  AddMenu(&search, "Search", 2, "Student Numbers", "Ctrl+N");
  AddMenu(&search, "Search", 3, "Instructor Notes", "Ctrl+I");
  AddMenu(&tools, "SearchNext", kNoIndex, "Search Next", "F3");
  MenuItem& mail = AddMenu(&tools, "mnuSendEMail", kNoIndex, "Send E-Mail");
  AddMenu(&mail, "MailSend", 1, "E-Mail Instructions");
  AddMenu(&mail, "MailSend", 2, "Send Message, Grades, Attachments...");
  AddMenu(&mail, "MailSend", 3, "Send Sample E-mail to Instructor ");
  separator(&mail);
  AddMenu(&mail, "MailSend", 4, "Format: HTML");
  AddMenu(&mail, "MailSend", 5, "From Address:");
  AddMenu(&mail, "MailSend", 6, "SMTP Mail Server:");
  AddMenu(&mail, "MailSend", 7, "SMTP Requires Authentication:");

  MenuItem& help = AddMenu(nullptr, "mnuHelp", kNoIndex, "&Help");
  AddMenu(&help, "Help", kNoIndex, "Help with VLM", "F1");
  AddMenu(&help, "VisitWebSite", kNoIndex, "Visit Web Site for FAQ,Notes,Update");
}

}  // namespace velmar
