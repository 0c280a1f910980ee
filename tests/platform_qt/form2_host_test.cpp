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
#include <string>
#include <vector>

#include "platform/fake/scripted_ui.h"
#include "qt/form_host.h"
#include "qt_test_app.h"
#include "velmar/window/formula_builder/form2.h"

namespace velmar {
namespace {

// Shows a Form2 on a fresh host. The request is put in the form's tag before the host loads it,
// and the answer is read back from the same tag once the form closes.
class Form2HostTest : public ::testing::Test {
 protected:
  // TestApp comes first so that an application exists before any widget. The wait for an exposed
  // and then active window lets keystrokes and focus land on this window.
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

  // Clicks the centre of label `index` of control array `row`. In these tests, Label8 entries are
  // the column inputs and Label9 entries the outputs.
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
  // Lower-case typing arrives upper-cased.
  QTest::keyClicks(box, "(a+b)/2");
  EXPECT_EQ(box->text(), "(A+B)/2");
  // The cursor sits after the opening parenthesis. The pasted "c+" goes in there upper-cased, and
  // the cursor ends after it at 1 + 2 = 3.
  box->setCursorPosition(1);
  QApplication::clipboard()->setText("c+");
  box->paste();
  EXPECT_EQ(box->text(), "(C+A+B)/2");
  EXPECT_EQ(form->FormulaBox().text, "(C+A+B)/2");
  EXPECT_EQ(box->cursorPosition(), 3);
  // Output label 3 sets OutputChosen[3]; Command2 index 0 then closes the form and leaves its
  // answer in tag.
  ClickLabel("Label9", 3);
  EXPECT_EQ(form->OutputChosen[3], 1);
  QTest::mouseClick(host->widgetOf("Command2", 0), Qt::LeftButton);
  EXPECT_EQ(form->tag, "2p4|(C+A+B)/2");
}

// Enter presses OK and Esc Cancel from whichever box has the focus, the filtered number and IF
// boxes and the locked formula box of the column choice included.
TEST_F(Form2HostTest, EnterPressesOkAndEscCancelFromTheBoxes) {
  // One case gives a request, the labels to click, the box that holds the focus, the key pressed
  // there and the tag expected afterwards.
  struct Case {
    const char* request;
    std::vector<int> inputs;  // column labels clicked
    int output;               // output label clicked, -1 none
    const char* box;
    int index;
    Qt::Key key;
    const char* answer;
  };
  const std::vector<Case> cases = {
      {"-1|Equation", {}, 3, "Text5", kNoIndex, Qt::Key_Return, "2p4|(A+B)/2"},
      {"-1|Equation", {}, 3, "Text5", kNoIndex, Qt::Key_Escape, "CANCEL"},
      {"SSelect", {2}, -1, "Text5", kNoIndex, Qt::Key_Return, "3p52|Select(C)"},
      {"Select", {0, 2}, -1, "Text5", kNoIndex, Qt::Key_Escape, "CANCEL"},
      {"-1|IfThenElse", {}, 5, "Text1", 2, Qt::Key_Enter, "2p6|IF (0.0 = 0.0 then 0.0 else 0.0)"},
      {"-1|IfThenElse", {}, 5, "Text1", 0, Qt::Key_Escape, "CANCEL"},
      {"-1|TransSpecify",
       {2},
       3,
       "Text4",
       kNoIndex,
       Qt::Key_Return,
       "3p4m65.0s10.0|Stan(C,u=65.0,sd=10.0)"},
      {"-1|TransSpecify", {2}, 3, "Text3", kNoIndex, Qt::Key_Escape, "CANCEL"},
  };
  // Each case builds its own host with Show and drops it at the end, so no window from an earlier
  // case is left to take keys.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.request) + " " + c.box + " " + std::to_string(c.key));
    Show(c.request);
    for (int k : c.inputs) {
      ClickLabel("Label8", k);
    }
    if (c.output >= 0) {
      ClickLabel("Label9", c.output);
    }
    auto* box = qobject_cast<QLineEdit*>(host->widgetOf(c.box, c.index));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // Only the equation cases type a formula; the other boxes keep what the form put in them.
    if (std::string(c.request) == "-1|Equation") {
      QTest::keyClicks(box, "(a+b)/2");
    }
    // Keeps the box text before the key, to show afterwards that Return, Enter or Esc added
    // nothing to it.
    const std::string typed = box->text().toStdString();
    QTest::keyClick(box, c.key);
    EXPECT_EQ(form->tag, c.answer);
    EXPECT_FALSE(host->window()->isVisible());
    EXPECT_EQ(box->text().toStdString(), typed);  // the key typed nothing
    host.reset();
  }
}

TEST_F(Form2HostTest, ChoosingTheShiftOptionAgainAsksAgain) {
  // Two scripted answers to the shift prompt, used in order. Each click on the shift option asks
  // again, and the second answer replaces the first in the formula.
  ui.ExpectInput(kShiftRulesPrompt, kApplicationTitle, "", "A>B");
  ui.ExpectInput(kShiftRulesPrompt, kApplicationTitle, "", "A>C");
  Show("-1|Final");
  // Columns A, B and C are chosen first, giving Final(A,B,C).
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
