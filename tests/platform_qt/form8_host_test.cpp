// The Authenticate dialog on the form host, typed at as a user types: name, Enter, password.
// The password must end in the password box, never in the box that shows what is typed. After
// a refusal's message box, Enter still moves on from the box the focus went back to.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/fake/quiet_ui.h"
#include "platform_qt/modal_action.h"
#include "platform_qt/qt_test_app.h"
#include "qt/qt_dialog_runner.h"
#include "qt/qt_text.h"
#include "qt/qt_ui.h"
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

// Keys as the window system sends them: to the dialog's window, which hands them to its focus
// child, whether or not the dialog is the active window at that moment. "\r" is Enter.
void TypeAt(QWidget* window, const std::string& keys) {
  for (char key : keys) {
    if (key == '\r') {
      QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    } else {
      QTest::keyClick(window->windowHandle(), key);
    }
  }
}

struct RefusalCase {
  const char* what;
  std::string request;
  std::string before;   // typed before Ok is clicked
  std::string refusal;  // the message box it shows, answered with Enter
  std::string after;    // typed after the box has closed; then Ok, unless Enter pressed it
  std::string answer;   // the dialog's answer
};

// Types `before` into the shown dialog and clicks Ok (or, with no `before`, types a PIN with a
// letter in it); then types `after` and clicks Ok while the dialog is still open.
void TypeThroughTheRefusal(QWidget* modal, const RefusalCase& c,
                           const std::vector<std::string>& shown) {
  (void)QTest::qWaitFor(
      [&] { return modal->isActiveWindow() && qobject_cast<QLineEdit*>(modal->focusWidget()); },
      60000);
  QPushButton* ok = ChildCaptioned<QPushButton>(modal, "Ok");
  if (c.before.empty()) {
    TypeAt(modal, "12a");  // the letter is refused as it is typed
  } else {
    TypeAt(modal, c.before);
    QTest::mouseClick(ok, Qt::LeftButton);
  }
  if (shown.empty()) {
    ADD_FAILURE() << "no refusal";
    modal->close();
    return;
  }
  TypeAt(modal, c.after);
  if (modal->isVisible()) {
    QTest::mouseClick(ok, Qt::LeftButton);
  }
  if (modal->isVisible()) {
    ADD_FAILURE() << "the dialog stayed open";
    modal->close();
  }
}

TEST(Form8HostTest, EnterMovesOnAfterEveryRefusal) {
  TestApp();
  const std::string setPin =
      "Create/Change Instructor Access PIN (8-12 digits),NoLock,SetPassword,Username,,";
  const RefusalCase cases[] = {
      {"too short", setPin, "1234567\r1234567",
       "PIN must be of length of 8 - 12, Please Enter Again", "12345678\r12345678\rkquill",
       "12345678\r\n12345678\r\nkquill"},
      {"no match", setPin, "12345678\r12345679", "PIN Does Not Compare, Please Enter Again",
       "23456789\r23456789\rkquill", "23456789\r\n23456789\r\nkquill"},
      {"no user name", setPin, "12345678\r12345678", "UBM Username Required, Please enter",
       "kquill", "12345678\r\n12345678\r\nkquill"},
      // Enter in the PIN box presses Ok.
      {"a letter in the PIN", "Enter Access PIN,NoLock,GetPassword,", "",
       "PIN must be numeric only", "345678\r", "\r\n12345678\r\n"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    QtUi ui;
    QtDialogRunner runner(
        [&ui](int n) -> std::unique_ptr<Form> {
          return n == kAuthenticateForm ? std::make_unique<Form8>(ui) : nullptr;
        },
        [] { return nullptr; });
    std::vector<std::string> shown;
    QTimer boxes;
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown.push_back(FromQString(box->text()));
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
      }
    });
    boxes.start();
    std::string tag = c.request;
    EXPECT_TRUE(ActOnModal([&] { runner.ShowForm(kAuthenticateForm, tag); },
                           [&](QWidget* modal) { TypeThroughTheRefusal(modal, c, shown); }));
    EXPECT_EQ(shown, (std::vector<std::string>{c.refusal}));
    EXPECT_EQ(tag, c.answer);
  }
}

}  // namespace
}  // namespace velmar
