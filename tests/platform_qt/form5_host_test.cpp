// The compose dialog on the form host: what the user sees, typing, and Esc.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "exchange/temp_home.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "platform_qt/qt_test_app.h"
#include "qt/qt_dialog_runner.h"
#include "velmar/window/mail/form5.h"

namespace velmar {
namespace {

using Form5HostTest = testing::TempHome;

// A dialog still open after 90 s is closed through its Cancel button: the test then fails
// instead of hanging.
bool Overdue(QWidget* modal, const QElapsedTimer& waited) {
  // Does nothing before 90 s. After that, it clicks every Cancel button, records a failure and
  // returns true so the caller skips its tick.
  if (waited.elapsed() < 90000)
    return false;
  for (QPushButton* button : modal->findChildren<QPushButton*>())
    if (button->text() == "Cancel")
      button->click();
  ADD_FAILURE() << "the compose dialog did not close";
  return true;
}

TEST_F(Form5HostTest, ShowsTheBoxesAndSendsWhatWasTyped) {
  TestApp();
  ScriptedUi ui;
  ScriptedDialogRunner inner;
  // The runner builds a Form5 only for kComposeMailForm; the inner runner and scripted UI catch
  // anything the form asks for.
  QtDialogRunner runner(
      [&](int n) -> std::unique_ptr<Form> {
        if (n != kComposeMailForm)
          return nullptr;
        return std::make_unique<Form5>(Form5Services{ui, inner, "Velmar System"});
      },
      [] { return nullptr; });

  std::vector<std::string> checks;
  std::string title;
  bool done = false;
  bool focusedMessage = false;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || done || Overdue(modal, waited))
      return;
    QPlainTextEdit* message = modal->findChild<QPlainTextEdit*>();
    // Waits until the message box is visible, then does all its work on that tick alone.
    if (!message || !message->isVisible())
      return;
    done = true;
    title = modal->windowTitle().toStdString();
    for (QCheckBox* box : modal->findChildren<QCheckBox*>())
      checks.push_back(box->text().toStdString());
    // Read before typing, so it shows which box the dialog focuses when it opens.
    focusedMessage = modal->focusWidget() == message;
    QTest::keyClicks(message, "Dear class");
    modal->grab().save(QString(VELMAR_BINARY_DIR) + "/tests/form5_dialog.png");
    // Send closes the dialog, which leaves the answer in tag for decoding once ShowForm returns.
    for (QPushButton* button : modal->findChildren<QPushButton*>())
      if (button->text() == "Send")
        button->click();
  });
  poll.start();
  // The request goes in the tag, and the same string comes back holding the encoded answer.
  std::string tag = ComposeMailRequest{Files(), "No", "kq <kq@x.example.org>", "Math"}.Encode();
  runner.ShowForm(kComposeMailForm, tag);
  poll.stop();

  ASSERT_TRUE(done);
  EXPECT_EQ(title, "Velmar System");
  // Sorted so that the check does not depend on the order in which findChildren returns the boxes.
  std::sort(checks.begin(), checks.end());
  EXPECT_EQ(checks,
            (std::vector<std::string>{"Attach File1", "Attach File2", "Attach File3", "Grade(s)"}));
  const ComposeMailAnswer answer = ComposeMailAnswer::Decode(tag);
  EXPECT_EQ(answer.from, "kq <kq@x.example.org>");
  EXPECT_EQ(answer.subject, "Math");
  EXPECT_EQ(answer.message, "Dear class");
  EXPECT_TRUE(focusedMessage);
}

TEST_F(Form5HostTest, EscapeCancels) {
  TestApp();
  ScriptedUi ui;
  ScriptedDialogRunner inner;
  QtDialogRunner runner(
      [&](int) -> std::unique_ptr<Form> {
        return std::make_unique<Form5>(Form5Services{ui, inner, "Velmar System"});
      },
      [] { return nullptr; });
  // After Esc, the form tells the user that sending was cancelled; the scripted UI answers OK.
  ui.ExpectMessage(kMailSendCancelled, MsgStyle::kOk, "Velmar System", MsgAnswer::kOk);
  bool pressed = false;
  QElapsedTimer waited;
  waited.start();
  // Starting at -1000 lets the first Esc go out at once instead of 300 ms late.
  qint64 lastPress = -1000;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || Overdue(modal, waited))
      return;
    QPlainTextEdit* message = modal->findChild<QPlainTextEdit*>();
    // Until the dialog takes it, Esc is pressed again now and then.
    if (!message || !message->isVisible() || waited.elapsed() - lastPress < 300)
      return;
    lastPress = waited.elapsed();
    pressed = true;
    QTest::keyClick(message, Qt::Key_Escape);
  });
  poll.start();
  std::string tag = ComposeMailRequest{Files(), "No", "kq@x.example.org", "Math"}.Encode();
  runner.ShowForm(kComposeMailForm, tag);
  poll.stop();
  EXPECT_TRUE(pressed);
  // Cancelling leaves the tag empty, with no answer to decode.
  EXPECT_EQ(tag, "");
}

}  // namespace
}  // namespace velmar
