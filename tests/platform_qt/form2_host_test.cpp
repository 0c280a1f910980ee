// The formula builder on the real form host: the equation box as a user types and pastes into
// it, the column labels clicked, and the answer OK leaves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "platform/fake/scripted_ui.h"
#include "platform/qt/form_host.h"
#include "qt_test_app.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

class Form2HostTest : public ::testing::Test {
 protected:
  void Show(const std::string& request) {
    TestApp();
    form = std::make_unique<Form2>(ui);
    form->tag = request;
    host = std::make_unique<FormHost>(*form);
    host->Load();
    host->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host->window()));
    host->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->window()));
  }
  void TearDown() override { host.reset(); }

  void ClickLabel(const char* row, int index) {
    QWidget* label = host->widgetOf(row, index);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
  }

  ScriptedUi ui;
  std::unique_ptr<Form2> form;
  std::unique_ptr<FormHost> host;
};

TEST_F(Form2HostTest, TheEquationBoxUpperCasesTypingAndPastingAndKeepsTheCursor) {
  Show("-1|Equation");
  auto* box = qobject_cast<QLineEdit*>(host->widgetOf("Text5"));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  QTest::keyClicks(box, "(a+b)/2");
  EXPECT_EQ(box->text(), "(A+B)/2");
  box->setCursorPosition(1);
  QApplication::clipboard()->setText("c+");
  box->paste();
  EXPECT_EQ(box->text(), "(C+A+B)/2");
  EXPECT_EQ(form->FormulaBox().text, "(C+A+B)/2");
  EXPECT_EQ(box->cursorPosition(), 3);
  ClickLabel("Label9", 3);
  EXPECT_EQ(form->OutputChosen[3], 1);
  QTest::mouseClick(host->widgetOf("Command2", 0), Qt::LeftButton);
  EXPECT_EQ(form->tag, "2p4|(C+A+B)/2");
}

TEST_F(Form2HostTest, ChoosingTheShiftOptionAgainAsksAgain) {
  ui.ExpectInput(kShiftRulesPrompt, kApplicationTitle, "", "A>B");
  ui.ExpectInput(kShiftRulesPrompt, kApplicationTitle, "", "A>C");
  Show("-1|Final");
  for (int k : {0, 1, 2}) {
    ClickLabel("Label8", k);
  }
  auto* shift = qobject_cast<QRadioButton*>(host->widgetOf("Option1", 2));
  shift->click();
  EXPECT_EQ(form->FormulaBox().text, "Final(A,B,C)EXCU=A>B");
  shift->click();
  EXPECT_EQ(form->FormulaBox().text, "Final(A,B,C)EXCU=A>C");
  EXPECT_EQ(qobject_cast<QLineEdit*>(host->widgetOf("Text5"))->text(), "Final(A,B,C)EXCU=A>C");
}

}  // namespace
}  // namespace velmar
