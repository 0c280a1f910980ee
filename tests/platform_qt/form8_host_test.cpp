// The Authenticate dialog on the form host, typed at as a user types: name, Enter, password.
// The password must end in the password box, never in the box that shows what is typed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/fake/quiet_ui.h"
#include "platform/qt/qt_dialog_runner.h"
#include "platform/qt/qt_text.h"
#include "platform_qt/modal_action.h"
#include "platform_qt/qt_test_app.h"
#include "velmar/model/pin_gate.h"
#include "velmar/window/login/form8.h"

namespace velmar {
namespace {

TEST(Form8HostTest, EnterAfterTheUserNameSendsThePasswordToThePasswordBox) {
  TestApp();
  QuietUi ui;
  QtDialogRunner runner(
      [&ui](int n) -> std::unique_ptr<Form> {
        return n == kAuthenticateForm ? std::make_unique<Form8>(ui) : nullptr;
      },
      [] { return nullptr; });
  std::string shownUser;
  std::string shownPassword;
  bool passwordHidden = false;
  std::string tag = "Enter your Username and Password for UBM authentication,Lock,,,,";
  const bool acted = ActOnModal(
      [&] { runner.ShowForm(kAuthenticateForm, tag); },
      [&](QWidget* modal) {
        // The dialog is up and active with the focus in a box.
        auto focusedBox = [modal] { return qobject_cast<QLineEdit*>(modal->focusWidget()); };
        (void)QTest::qWaitFor([&] { return modal->isActiveWindow() && focusedBox(); }, 60000);
        QLineEdit* user = focusedBox();
        if (user == nullptr) {
          ADD_FAILURE() << "the focus is not in a text box";
          modal->close();
          return;
        }
        QTest::keyClicks(user, "kquill");
        QTest::keyClick(user, Qt::Key_Return);
        (void)QTest::qWaitFor([&] { return focusedBox() && focusedBox() != user; }, 60000);
        QLineEdit* password = focusedBox();
        if (password == nullptr || password == user) {
          ADD_FAILURE() << "Enter did not move the focus to the password box";
          modal->close();
          return;
        }
        QTest::keyClicks(password, "s3cret");
        shownUser = FromQString(user->text());
        shownPassword = FromQString(password->text());
        passwordHidden = password->echoMode() == QLineEdit::Password;
        if (QPushButton* ok = ChildCaptioned<QPushButton>(modal, "Ok")) {
          QTest::mouseClick(ok, Qt::LeftButton);
        }
      });
  EXPECT_TRUE(acted);
  EXPECT_EQ(shownUser, "kquill");
  EXPECT_EQ(shownPassword, "s3cret");
  EXPECT_TRUE(passwordHidden);
  EXPECT_EQ(tag, "kquill\r\ns3cret\r\n");
}

}  // namespace
}  // namespace velmar
