/*
 * Checks the main window's menu tree. Walk descends each top-level menu depth-first, counting
 * command entries and collecting the names of commands with no click handler and of non-separator
 * entries that have neither a command nor children. The first test matches that count against the
 * commands the form declares. The second test reads the Tools > Send E-Mail and File menus caption
 * by caption, and reads the File menu only through its visible entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/form1_test_support.h"

namespace velmar {
namespace {

// Commands are counted whether bound or not, so the total can be compared with the declared
// commands. Separators never count as empty menus.
void Walk(const MenuItem& item, std::vector<std::string>& unbound, std::vector<std::string>& empty,
          int& commands) {
  if (item.IsCommand()) {
    ++commands;
    if (!item.onClick)
      unbound.push_back(item.DisplayName());
  } else if (!item.IsSeparator() && item.children.empty()) {
    empty.push_back(item.DisplayName());
  }
  for (const MenuItem* child : item.children)
    Walk(*child, unbound, empty, commands);
}

TEST_F(Form1Test, EveryMenuEntryRunsAProcedure) {
  Form1& f = MakeForm();
  std::vector<std::string> unbound, empty;
  int commands = 0;
  for (const MenuItem* top : f.MenuBar())
    Walk(*top, unbound, empty, commands);
  // The streamed message is built only when the expectation fails, so front() is reached only on a
  // non-empty vector.
  EXPECT_TRUE(unbound.empty()) << "first unbound: " << unbound.front();
  EXPECT_TRUE(empty.empty()) << "first empty menu: " << empty.front();
  // Every declared entry is reached from the menu bar.
  int declared = 0;
  for (const auto& item : f.MenuItems())
    declared += item->IsCommand() ? 1 : 0;
  // Equality fails if a declared command cannot be reached from the bar, or if one is reached
  // twice.
  EXPECT_EQ(commands, declared);
  // Keeps the equality above from passing with both counts at zero.
  EXPECT_GT(commands, 30);
}

TEST_F(Form1Test, CommandsNotBuiltAreNotOffered) {
  Form1& f = Start();
  // Tools > Send E-Mail, as a user sees it.
  std::vector<std::string> mail;
  // Every child is listed here, visible or not, unlike the File menu below.
  for (const MenuItem* item : f.Menu("mnuSendEMail").children)
    mail.push_back(item->caption);
  EXPECT_EQ(mail, (std::vector<std::string>{
                      "E-Mail Instructions", "Send Message, Grades, Attachments...",
                      "Send Sample E-mail to Instructor ", "Format: HTML",
                      "Mail From: noreply@example.test", "SMTP Mail Server: smtp.example.test",
                      "SMTP Requires Authentication: No"}));
  for (int k = 0; k <= 3; ++k)
    EXPECT_TRUE(f.Menu("ViewDisplay", k).visible) << k;
  // The File menu, as a user sees it.
  std::vector<std::string> file;
  for (const MenuItem* item : f.Menu("mnuFile").children)
    if (item->visible)
      file.push_back(item->caption);
  EXPECT_EQ(
      file,
      (std::vector<std::string>{
          "New...", "Open...", "Save", "Save as...", "Save Only Flagged as...",
          "Save Only Non-Flagged as...", "-", "Initialize or Update from Registrar Class List...",
          "Load Scan Exam Grades into Column...", "Export as CSV...", "Import as CSV...", "-",
          "Print", "-", "Registrar Reports", "PIN(s)...", "-", "Exit"}));
}

}  // namespace
}  // namespace velmar
