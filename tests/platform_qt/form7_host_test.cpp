// The CSV column dialog on the form host: its list has the focus when it opens, and that is no
// choice of a column.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/text_file.h"
#include "platform/fake/scripted_ui.h"
#include "platform_qt/modal_action.h"
#include "platform_qt/qt_test_app.h"
#include "qt/qt_dialog_runner.h"
#include "velmar/model/message_box.h"
#include "velmar/window/csv/form7.h"

namespace velmar {
namespace {

// A class sheet with one grade column, and the dialog shown by the real runner.
class Form7HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    char pattern[] = "/tmp/velmar-form7-host-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    csv = dir + "/marks.csv";
    pairs = dir + "/pairs.tmp";
    std::ofstream out(csv, std::ios::binary);
    out << "Last Name,Student Number,Quiz\r\nDoe,111,50\r\n";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::string dir;
  std::string csv;
  std::string pairs;
  ScriptedUi ui;
  QtDialogRunner runner{[this](int n) -> std::unique_ptr<Form> {
                          return n == kCsvColumnForm ? std::make_unique<Form7>(ui) : nullptr;
                        },
                        [] { return nullptr; }, &ui};
};

TEST_F(Form7HostTest, OkBeforeAColumnIsClickedAsksForOneAndTheDialogStays) {
  std::string tag = CsvColumnRequest{kCsvKeyStudentNumber, csv, pairs}.Compose();
  const bool acted =
      ActOnModal([&] { runner.ShowForm(kCsvColumnForm, tag); },
                 [&](QWidget* modal) {
                   auto* list = modal->findChild<QListWidget*>();
                   QPushButton* ok = ChildCaptioned<QPushButton>(modal, "OK");
                   if (!list || !ok) {
                     ADD_FAILURE() << "no list or no OK button";
                     modal->close();
                     return;
                   }
                   // The list is the first stop of the tab order: the focus is on it as the dialog
                   // opens.
                   list->setFocus(Qt::TabFocusReason);
                   QApplication::processEvents();
                   ui.ExpectMessage("Please click a grade column to load", MsgStyle::kInformation,
                                    kMessageBoxTitle, MsgAnswer::kOk);
                   QTest::mouseClick(ok, Qt::LeftButton);
                   ui.VerifyAndClear();
                   EXPECT_TRUE(modal->isVisible());
                   // Now the grade column, and OK.
                   QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                     list->visualItemRect(list->item(2)).center());
                   QTest::mouseClick(ok, Qt::LeftButton);
                 });
  EXPECT_TRUE(acted);
  EXPECT_EQ(tag, "OK");
  EXPECT_EQ(std::filesystem::exists(pairs) ? ReadFileBytes(pairs) : "(none)", "\"111\",\"50\"\r\n");
}

// Enter presses OK and Esc Cancel with the focus on the list of columns.
TEST_F(Form7HostTest, EnterPressesOkAndEscCancelFromTheList) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    std::string tag = CsvColumnRequest{kCsvKeyStudentNumber, csv, pairs}.Compose();
    const bool acted =
        ActOnModal([&] { runner.ShowForm(kCsvColumnForm, tag); },
                   [&](QWidget* modal) {
                     auto* list = modal->findChild<QListWidget*>();
                     if (!list) {
                       ADD_FAILURE() << "no list";
                       modal->close();
                       return;
                     }
                     QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                       list->visualItemRect(list->item(2)).center());
                     list->setFocus();
                     QTest::keyClick(list, key);
                     if (modal->isVisible()) {
                       ADD_FAILURE() << "the key left the dialog open";
                       modal->close();
                     }
                   });
    EXPECT_TRUE(acted);
    EXPECT_EQ(tag, key == Qt::Key_Return ? "OK" : "CANCEL");
  }
}

}  // namespace
}  // namespace velmar
