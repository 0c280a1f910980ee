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
