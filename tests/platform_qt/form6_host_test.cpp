// The posting-options dialog on the form host: a box ticked with the mouse, then the window
// closed with its close box, answers as OK would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "platform_qt/modal_action.h"
#include "platform_qt/qt_test_app.h"
#include "qt/qt_dialog_runner.h"
#include "velmar/reports/posting_options_answer.h"
#include "velmar/window/posting_options/form6.h"

namespace velmar {
namespace {

// Shows form 6, lets `act` work on the modal window once it is up, and returns the answer.
template <typename Act>
std::string ShowForm6(Act act) {
  TestApp();
  QtDialogRunner runner(
      [](int n) -> std::unique_ptr<Form> {
        return n == kPostingOptionsForm ? std::make_unique<Form6>() : nullptr;
      },
      [] { return nullptr; });
  std::string tag;
  EXPECT_TRUE(ActOnModal([&] { runner.ShowForm(kPostingOptionsForm, tag); }, act));
  return tag;
}

QCheckBox* BoxCaptioned(QWidget* window, const char* caption) {
  return ChildCaptioned<QCheckBox>(window, caption);
}

TEST(Form6HostTest, TheCloseBoxAnswersTheTickedBox) {
  const std::string tag = ShowForm6([](QWidget* window) {
    QCheckBox* omit = BoxCaptioned(window, kOmitStatsCaption);
    EXPECT_NE(omit, nullptr);
    if (omit) {
      EXPECT_FALSE(omit->isChecked());
      QTest::mouseClick(omit, Qt::LeftButton);
    }
    window->close();
  });
  EXPECT_EQ(tag, " 7, 6");
}

TEST(Form6HostTest, OkAnswersBothBoxes) {
  const std::string tag = ShowForm6([](QWidget* window) {
    QCheckBox* substitute = BoxCaptioned(window, kSubstituteFCaption);
    QPushButton* ok = window->findChild<QPushButton*>();
    EXPECT_NE(substitute, nullptr);
    EXPECT_NE(ok, nullptr);
    if (substitute)
      QTest::mouseClick(substitute, Qt::LeftButton);
    if (ok)
      QTest::mouseClick(ok, Qt::LeftButton);
    else
      window->close();
  });
  EXPECT_EQ(tag, " 6, 7");
}

}  // namespace
}  // namespace velmar
