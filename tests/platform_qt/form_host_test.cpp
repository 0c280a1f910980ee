/*
 * Tests how FormHost connects a Form model to Qt widgets: user input on the widgets must reach the
 * model's event procedures with the original key codes, buttons and twip positions, and model
 * changes must show in the widgets. HostForm's procedures only append lines to a log; each test
 * drives widgets with QTest and then compares what Take() returns. Changes made during an event
 * appear in the widgets when the event ends, and changes made outside one appear only after
 * host->Sync(). One pixel is 15 twips here: a click at (10, 20) pixels arrives as 150, 300.
 */
#include "qt/form_host.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fake/scripted_ui.h"
#include "qt/qt_text.h"
#include "qt_test_app.h"

namespace velmar {
namespace {

// Log label for a control: a bare name for kNoIndex, or with the control-array index appended,
// e.g. "Picture1(0)".
std::string Name(const std::string& c, int i) {
  return i == kNoIndex ? c : c + "(" + std::to_string(i) + ")";
}

// A form whose event procedures record each event as one text line in `log`, so tests can compare
// the exact order of events.
class HostForm : public Form {
 public:
  HostForm() : Form("FormH") {
    caption = "Velmar System";
    // The height includes 700 twips of non-client area, so the client is 6000 x 4000 twips, which
    // shows as 400 x 267 pixels (4000 / 15 = 266.7, rounded).
    nonClientWidth = 0;
    nonClientHeight = 700;
    width = 6000;
    height = 4700;
    auto& text = Add(ControlKind::TextBox, "Text1");
    text.SetBounds(120, 120, 2400, 300);
    // Picture1 and Label1 are created with indexes 0 and 3, so they must be looked up with those
    // indexes in Ctl and widgetOf.
    auto& box = Add(ControlKind::PictureBox, "Picture1", 0);
    box.SetBounds(120, 600, 1500, 1500);
    box.borderStyle = 0;
    box.backColor = 0xFFFFFF;
    auto& label = Add(ControlKind::Label, "Label1", 3);
    label.SetBounds(3000, 120, 1200, 255);
    label.caption = "count";
    auto& button = Add(ControlKind::CommandButton, "Command1");
    button.SetBounds(3000, 600, 1200, 400);
    button.caption = "&Go";
    auto& bar = Add(ControlKind::HScrollBar, "HScroll1");
    bar.SetBounds(0, 3600, 6000, 255);
    bar.min = 1;
    bar.max = 40;
    bar.value = 1;
    auto& notes = Add(ControlKind::TextBox, "Text3");
    notes.SetBounds(3000, 1200, 2400, 900);
    notes.multiLine = true;
    notes.text = "first\r\nsecond";
    auto& option = Add(ControlKind::OptionButton, "Option1");
    option.SetBounds(120, 2400, 1200, 255);
    auto& list = Add(ControlKind::ListBox, "List9");
    list.SetBounds(1500, 2400, 1200, 300);
    for (int i = 0; i < 20; ++i) {
      list.list.push_back("entry " + std::to_string(i));
    }
    // With no tab stops there is no control for Tab or Backtab to move the focus to; the key test
    // relies on Text1 keeping the focus after both.
    for (const auto& c : Controls()) {
      c->tabStop = false;
    }
    MenuItem& file = AddMenu(nullptr, "mnuFile", kNoIndex, "&File");
    // Ctrl+A here competes with Text1's own select-all; MenuShortcutWinsOverTheTextBox checks that
    // the menu gets it.
    AddMenu(&file, "mnuSelectAll", kNoIndex, "Select &All", "Ctrl+A");
    AddMenu(&file, "mnuCheck", kNoIndex, "&Check");
    MenuItem& help = AddMenu(nullptr, "mnuHelp", kNoIndex, "&Help");
    AddMenu(&help, "Help", kNoIndex, "Help with VLM", "F1");
  }

  void Form_Resize() override {
    log.push_back("Resize " + std::to_string(static_cast<int>(width)) + "x" +
                  std::to_string(static_cast<int>(height)));
  }
  // Setting cancel to 1 keeps the window open; the logged mode is 0 for the close box and 1 for
  // RequestUnload in the tests below.
  void Form_QueryUnload(int& cancel, int mode) override {
    log.push_back("QueryUnload " + std::to_string(mode));
    cancel = refuseClose ? 1 : 0;
  }
  void Form_Unload(int&) override { log.push_back("Unload"); }
  void Click(const std::string& c, int i) override {
    log.push_back("Click " + Name(c, i));
    if (c == "Command1") {
      Ctl("Label1", 3).caption = "19";
      Ctl("Text1").left = 1200;
      Ctl("Picture1", 0).visible = false;
      Menu("mnuCheck").checked = true;
      Menu("mnuCheck").caption = "&Checked";
    }
  }
  void Change(const std::string& c, int i) override {
    log.push_back("Change " + Name(c, i) +
                  (c == "HScroll1" ? " " + std::to_string(Ctl(c).value) : " " + Ctl(c, i).text));
  }
  void Scroll(const std::string& c, int) override {
    log.push_back("Scroll " + c + " " + std::to_string(Ctl(c).value));
  }
  // shift is a sum of bits: Shift 1, Ctrl 2, Alt 4, so Ctrl+Alt+F5 logs 6.
  void KeyDown(const std::string& c, int i, int& keyCode, int shift) override {
    log.push_back("KeyDown " + Name(c, i) + " " + std::to_string(keyCode) + " " +
                  std::to_string(shift));
  }
  // Writing 0 into keyAscii drops the character, and writing another value replaces it; the widget
  // inserts only what is left.
  void KeyPress(const std::string& c, int i, int& keyAscii) override {
    log.push_back("KeyPress " + Name(c, i) + " " + std::to_string(keyAscii));
    if (keyAscii == 'x') {
      keyAscii = 0;
    } else if (keyAscii == 'q') {
      keyAscii = 'Q';
    }
  }
  void MouseDown(const std::string& c, int i, int button, int shift, double x, double y) override {
    log.push_back("MouseDown " + Name(c, i) + " " + std::to_string(button) + " " +
                  std::to_string(shift) + " " + std::to_string(static_cast<int>(x)) + " " +
                  std::to_string(static_cast<int>(y)));
  }
  void MouseUp(const std::string& c, int i, int button, int, double, double) override {
    log.push_back("MouseUp " + Name(c, i) + " " + std::to_string(button));
  }

  // Returns the events so far and leaves the log empty, so each check sees only what happened
  // after the previous Take.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  std::vector<std::string> log;
  bool refuseClose = false;
};

// Each test gets a shown, active host for `form`; `form` is declared before `host`, so it is
// destroyed after it.
class FormHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    host = std::make_unique<FormHost>(form);
    // Waiting for exposure and activation first means focus and key events from QTest reach a
    // window that can take them.
    host->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host->window()));
    host->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->window()));
    // Discards the events raised while showing, such as Resize, so the tests start from an empty
    // log.
    form.Take();
  }
  void TearDown() override { host.reset(); }

  template <typename W>
  W* Widget(const char* name, int index = kNoIndex) {
    // qobject_cast gives null when the widget is not a W, which the ASSERT_NE checks rely on.
    return qobject_cast<W*>(host->widgetOf(name, index));
  }

  HostForm form;
  std::unique_ptr<FormHost> host;
};

TEST_F(FormHostTest, KeysArriveWithTheOriginalCodes) {
  auto* edit = Widget<QLineEdit>("Text1");
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  form.Take();
  QTest::keyClick(edit, 'A', Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Tab);
  QTest::keyClick(edit, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  QTest::keyClick(edit, Qt::Key_5, Qt::KeypadModifier);
  std::vector<std::string> keys;
  // Only the key events are compared; the same line list also holds focus and change events.
  for (const std::string& line : form.Take()) {
    // Shift, Ctrl and Alt have their own KeyDown (16, 17, 18); they are not what this checks.
    bool modifier = line.find(" 16 ") != std::string::npos ||
                    line.find(" 17 ") != std::string::npos ||
                    line.find(" 18 ") != std::string::npos;
    if (line.rfind("Key", 0) == 0 && !modifier) {
      keys.push_back(line);
    }
  }
  // Keypad Enter reports 13 like Return, Backtab reports Tab (9) with Shift, F5 reports 116 with
  // no KeyPress, and keypad 5 reports KeyDown 101 but KeyPress 53, the digit's character.
  EXPECT_EQ(keys,
            (std::vector<std::string>{
                "KeyDown Text1 65 1", "KeyPress Text1 65", "KeyDown Text1 13 0",
                "KeyPress Text1 13", "KeyDown Text1 13 0", "KeyPress Text1 13", "KeyDown Text1 9 1",
                "KeyPress Text1 9", "KeyDown Text1 9 0", "KeyPress Text1 9", "KeyDown Text1 116 6",
                "KeyDown Text1 101 0", "KeyPress Text1 53"}));
  EXPECT_EQ(edit->text(), "A5");  // Tab was the form's alone
  EXPECT_TRUE(edit->hasFocus());
}

TEST_F(FormHostTest, KeyPressCanRefuseOrChangeTheCharacter) {
  auto* edit = Widget<QLineEdit>("Text1");
  edit->setFocus();
  // 'x' is refused and 'q' becomes 'Q', so only two characters reach the box and each raises one
  // Change.
  QTest::keyClicks(edit, "xqa");
  EXPECT_EQ(edit->text(), "Qa");
  EXPECT_EQ(form.Ctl("Text1").text, "Qa");
  std::vector<std::string> log = form.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Change Text1 Q"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Change Text1 Qa"), 1);
}

TEST_F(FormHostTest, MouseButtonsArriveInTwipsOfTheBox) {
  QWidget* box = host->widgetOf("Picture1", 0);
  // (10, 20) pixels becomes 150, 300 twips; the right button is 2 and Ctrl is shift 2. Only the
  // left button is followed by Click.
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
  QTest::mouseClick(box, Qt::RightButton, Qt::ControlModifier, QPoint(1, 2));
  EXPECT_EQ(form.Take(),
            (std::vector<std::string>{"MouseDown Picture1(0) 1 0 150 300", "MouseUp Picture1(0) 1",
                                      "Click Picture1(0)", "MouseDown Picture1(0) 2 2 15 30",
                                      "MouseUp Picture1(0) 2"}));
}

TEST_F(FormHostTest, MenuShortcutWinsOverTheTextBox) {
  auto* edit = Widget<QLineEdit>("Text1");
  edit->setFocus();
  form.Take();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // Ctrl itself goes down first; the A belongs to the menu.
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"KeyDown Text1 17 2", "Click mnuSelectAll"}));
  EXPECT_EQ(edit->text(), "");
}

TEST_F(FormHostTest, EscPressesTheCancelButtonAndEnterTheFocusedOne) {
  // isCancel is set on the model after the host is shown; Esc then clicks Command1 from Text1
  // without a Sync.
  form.Ctl("Command1").isCancel = true;
  auto* edit = Widget<QLineEdit>("Text1");
  edit->setFocus();
  form.Take();
  QTest::keyClick(edit, Qt::Key_Escape);
  std::vector<std::string> log = form.Take();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Click Command1");
  auto* button = Widget<QPushButton>("Command1");
  button->setFocus();
  form.Take();
  QTest::keyClick(button, Qt::Key_Return);
  log = form.Take();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Click Command1");
}

// Enter presses the default button from a box of one line; a box of several lines takes it as
// a new line.
TEST_F(FormHostTest, EnterPressesTheDefaultButtonExceptInABoxOfSeveralLines) {
  // With Command1 as the default, Enter in the single-line Text1 ends with its Click.
  form.Ctl("Command1").isDefault = true;
  auto* edit = Widget<QLineEdit>("Text1");
  edit->setFocus();
  form.Take();
  QTest::keyClick(edit, Qt::Key_Return);
  std::vector<std::string> log = form.Take();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Click Command1");

  auto* notes = Widget<QPlainTextEdit>("Text3");
  notes->setFocus();
  notes->moveCursor(QTextCursor::End);
  form.Take();
  QTest::keyClick(notes, Qt::Key_Return);
  log = form.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Click Command1"), 0);
  // The widget holds LF line ends; the model keeps CR LF, as MultiLineBoxesKeepCrLfInTheModel
  // checks.
  EXPECT_EQ(notes->toPlainText(), "first\nsecond\n");
}

TEST_F(FormHostTest, QueuedKeyArrivesAfterTheProcedure) {
  // A key queued by QueueKey from inside KeyDown is delivered only after that KeyDown returns,
  // hence "F2 done" before the Down (40).
  class Queuing : public HostForm {
   public:
    void KeyDown(const std::string& c, int i, int& keyCode, int shift) override {
      HostForm::KeyDown(c, i, keyCode, shift);
      if (keyCode == 113) {  // F2 queues a Down
        QueueKey(40);
        log.push_back("F2 done");
      }
    }
  } queuing;
  FormHost other(queuing);
  other.Show();
  auto* edit = qobject_cast<QLineEdit*>(other.widgetOf("Text1"));
  // The window system may send keys to a window that is not active, as right after a dialog
  // closes; the queued key still goes to the box that took the one that queued it.
  for (bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "not active");
    // On the second pass the fixture's window is made active, so F2 goes to `other` while it is
    // inactive.
    QWidget* activated = active ? other.window() : host->window();
    activated->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(activated));
    edit->setFocus();
    queuing.log.clear();
    // Sent to the window handle rather than to the box, so the window must route it to its focus
    // child, as with real keys.
    QTest::keyClick(other.window()->windowHandle(), Qt::Key_F2);
    QCoreApplication::processEvents();
    EXPECT_EQ(queuing.log,
              (std::vector<std::string>{"KeyDown Text1 113 0", "F2 done", "KeyDown Text1 40 0"}));
  }
}

TEST_F(FormHostTest, OpeningAMenuIsItsClick) {
  QMenu* menu = host->actionOf("mnuFile")->menu();
  ASSERT_NE(menu, nullptr);
  // Only showing the popup is enough to raise the menu's Click.
  menu->popup(QPoint(0, 0));
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"Click mnuFile"}));
  menu->close();
}

// An open menu takes the keys from the window's shortcuts; F1 there still runs the help entry,
// after the menu has closed, whether an entry or only the menu's title is highlighted.
TEST_F(FormHostTest, F1OnAnOpenMenuRunsTheHelpEntry) {
  QMenu* menu = host->actionOf("mnuFile")->menu();
  menu->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  menu->setActiveAction(host->actionOf("mnuCheck"));
  form.Take();
  // F1 on the open menu closes it; the help entry's Click arrives only once events are processed
  // after that.
  QTest::keyClick(menu, Qt::Key_F1);
  EXPECT_FALSE(menu->isVisible());
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"Click Help"}));

  // The second case has only the menu bar focused, with no entry highlighted.
  QTest::keyClick(qobject_cast<QMainWindow*>(host->window())->menuBar(), Qt::Key_F1);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"Click Help"}));
  // Other keys stay the menu's own.
  menu->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  form.Take();
  // F2 has no shortcut, so the menu keeps it: nothing is logged and the menu stays open.
  QTest::keyClick(menu, Qt::Key_F2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.Take().empty());
  EXPECT_TRUE(menu->isVisible());
  menu->close();
}

TEST_F(FormHostTest, MultiLineBoxesKeepCrLfInTheModel) {
  auto* notes = Widget<QPlainTextEdit>("Text3");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->toPlainText(), "first\nsecond");
  notes->setFocus();
  notes->moveCursor(QTextCursor::End);
  QTest::keyClick(notes, Qt::Key_Return);
  QTest::keyClicks(notes, "z");
  // The Return typed in the widget is stored as CR LF in the model.
  EXPECT_EQ(form.Ctl("Text3").text, "first\r\nsecond\r\nz");
  // The cursor position counts CR LF as two characters, as the original did; the host reads
  // it when an event begins.
  QTest::keyClick(notes, 'y');
  QTest::mouseClick(Widget<QPushButton>("Command1"), Qt::LeftButton);
  // "first\r\nsecond\r\nzy" is 5 + 2 + 6 + 2 + 2 = 17 characters, and the cursor is at its end.
  // The host reads the position when the button click begins.
  EXPECT_EQ(form.Ctl("Text3").selStart, 17);
  EXPECT_EQ(form.Ctl("Text3").selLength, 0);
  // And a position set by the program lands on the same character.
  form.Ctl("Text3").selStart = 7;
  form.Ctl("Text3").selLength = 6;
  host->Sync();
  EXPECT_EQ(notes->textCursor().selectedText(), "second");
}

TEST_F(FormHostTest, ModelChangesShowInTheWidgets) {
  QTest::mouseClick(Widget<QPushButton>("Command1"), Qt::LeftButton);
  // The click lands at the centre of an 80 x 27 pixel button, (39, 13), which is 585, 195 twips.
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"MouseDown Command1 1 0 585 195",
                                                   "MouseUp Command1 1", "Click Command1"}));
  EXPECT_EQ(Widget<QLabel>("Label1", 3)->text(), "19");
  // Text1's left of 1200 twips set by the Click is 80 pixels.
  EXPECT_EQ(Widget<QLineEdit>("Text1")->x(), 80);
  EXPECT_TRUE(host->widgetOf("Picture1", 0)->isHidden());
  QAction* check = host->actionOf("mnuCheck");
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(check->text(), "&Checked");

  // Outside an event, Sync brings the widgets in step.
  form.Ctl("Text1").text = "caf\xE9";
  form.Ctl("Label1", 3).visible = false;
  host->Sync();
  EXPECT_EQ(Widget<QLineEdit>("Text1")->text(), QString::fromUtf8("caf\u00e9"));
  EXPECT_TRUE(host->widgetOf("Label1", 3)->isHidden());

  // What is drawn on a box shows in its widget.
  form.Ctl("Picture1", 0).visible = true;
  // 1485 x 300 twips is 99 x 20 pixels filled with 0xFF, which shows as red; (50, 10) falls inside
  // it and (50, 40) on the white back colour.
  form.Ctl("Picture1", 0).Canvas().Line(0, 0, 1485, 300, 0xFF, LineBox::Filled);
  host->Sync();
  QImage shot = host->widgetOf("Picture1", 0)->grab().toImage();
  EXPECT_EQ(shot.pixelColor(50, 10), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(50, 40), QColor(255, 255, 255));
}

TEST_F(FormHostTest, ScrollBarChangesOnReleaseAndClampsToALowerMaximum) {
  auto* bar = Widget<QScrollBar>("HScroll1");
  // While the slider is held, each value raises only Scroll; the release raises Change with the
  // last value, 12, and a single step raises Change 13 at once.
  bar->setSliderDown(true);
  bar->setValue(10);
  bar->setValue(12);
  bar->setSliderDown(false);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"Scroll HScroll1 10", "Scroll HScroll1 12",
                                                   "Change HScroll1 12", "Change HScroll1 13"}));
  // Lowering the maximum below the value 13 clamps the model to 5 and raises Change. The later
  // Sync only moves the widget and raises nothing more.
  form.SetMax(form.Ctl("HScroll1"), 5);
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"Change HScroll1 5"}));
  host->Sync();
  EXPECT_EQ(bar->maximum(), 5);
  EXPECT_EQ(bar->value(), 5);
  EXPECT_TRUE(form.Take().empty());
}

TEST_F(FormHostTest, AChosenOptionClickedAgainAndAScrolledListRaiseTheirEvents) {
  auto* option = Widget<QRadioButton>("Option1");
  // A second click on an option already chosen still raises Click, and the value stays 1.
  option->click();
  option->click();
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"Click Option1", "Click Option1"}));
  EXPECT_EQ(form.Ctl("Option1").value, 1);
  auto* list = Widget<QListWidget>("List9");
  list->verticalScrollBar()->setValue(3);
  // Scrolling the list view raises Scroll; the number logged is the model's value field, which is
  // not the row scrolled to.
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"Scroll List9 0"}));
  // A selection the program makes scrolls the list without raising anything.
  form.Ctl("List9").listIndex = 15;
  host->Sync();
  EXPECT_EQ(list->currentRow(), 15);
  EXPECT_TRUE(form.Take().empty());
}

// Qt makes the first row current when a list without a choice takes the focus from the
// keyboard; that is no choice of the user's.
TEST_F(FormHostTest, AListReportsAChoiceOnlyWhenTheUserMakesOne) {
  auto* list = Widget<QListWidget>("List9");
  Control& model = form.Ctl("List9");
  ASSERT_EQ(model.listIndex, -1);
  auto clicks = [&] {
    std::vector<std::string> taken;
    for (const std::string& line : form.Take()) {
      if (line.rfind("Click", 0) == 0) {
        taken.push_back(line);
      }
    }
    return taken;
  };
  // Both focus reasons are tried, because Qt treats keyboard focus from Tab differently from other
  // focus.
  for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
    Widget<QLineEdit>("Text1")->setFocus(reason);
    list->setFocus(reason);
    ASSERT_TRUE(list->hasFocus());
    QApplication::processEvents();
    EXPECT_EQ(model.listIndex, -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
  }
  // OK now finds nothing chosen.
  QTest::mouseClick(Widget<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_EQ(clicks(), (std::vector<std::string>{"Click Command1"}));
  EXPECT_EQ(model.listIndex, -1);

  // A click on the first row chooses it; a Ctrl+click cannot take the choice away.
  const QPoint first = list->visualItemRect(list->item(0)).center();
  // A plain click chooses row 0; the Ctrl+click on the same row must not clear it in the widget or
  // in the model.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first);
  EXPECT_EQ(model.listIndex, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
  EXPECT_EQ(model.listIndex, 0);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(list->selectedItems().size(), 1);
  // The arrow keys choose too.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(model.listIndex, 1);
  // One Click for the mouse choice and one for the arrow key; the Ctrl+click adds none.
  EXPECT_EQ(clicks(), (std::vector<std::string>{"Click List9", "Click List9"}));

  // The program takes the choice away: the widget shows none, and the focus still chooses none.
  model.listIndex = -1;
  host->Sync();
  EXPECT_TRUE(list->selectedItems().isEmpty());
  Widget<QLineEdit>("Text1")->setFocus(Qt::TabFocusReason);
  list->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(model.listIndex, -1);
  EXPECT_TRUE(clicks().empty());
}

// A failure that escapes an event procedure reaches the user as one message; the window stays.
TEST_F(FormHostTest, AFailureThatEscapesAProcedureIsShownAsUnexpectedUnknownError) {
  // Throws after the base Click has changed the model, so what was shown before the failure can be
  // checked.
  class Failing : public HostForm {
    void Click(const std::string& c, int i) override {
      HostForm::Click(c, i);
      if (c == "Command1") {
        throw std::runtime_error("Overflow");
      }
    }
  } failing;
  ScriptedUi ui;
  // The third argument is where the host shows its message boxes; ScriptedUi fails the test on any
  // message it does not expect.
  FormHost other(failing, nullptr, &ui);
  other.Show();
  ui.ExpectMessage("Unexpected Unknown Error", MsgStyle::kExclamation, "Velmar System",
                   MsgAnswer::kOk);
  QTest::mouseClick(qobject_cast<QPushButton*>(other.widgetOf("Command1")), Qt::LeftButton);
  ui.VerifyAndClear();
  EXPECT_TRUE(other.window()->isVisible());
  // What the procedure changed before it failed is shown, and the next event runs as ever.
  EXPECT_EQ(qobject_cast<QLabel*>(other.widgetOf("Label1", 3))->text(), "19");
  failing.Take();
  qobject_cast<QRadioButton*>(other.widgetOf("Option1"))->click();
  EXPECT_EQ(failing.Take(), (std::vector<std::string>{"Click Option1"}));
}

TEST_F(FormHostTest, ResizeAndCloseReachTheForm) {
  QMainWindow* window = static_cast<QMainWindow*>(host->window());
  // 6000 x 4000 twips of client area is 400 x 267 pixels. Resizing the client to 500 x 300 gives
  // 7500 twips wide and 4500 + 700 = 5200 twips high, with the non-client part added back.
  EXPECT_EQ(window->centralWidget()->size(), QSize(400, 267));
  EXPECT_EQ(window->windowTitle(), "Velmar System");
  // The menu bar's height is added so that the central widget gets exactly 300 pixels.
  window->resize(500, 300 + window->menuBar()->height());
  QTest::qWait(0);
  EXPECT_EQ(window->centralWidget()->size(), QSize(500, 300));
  EXPECT_EQ(form.width, 7500);
  EXPECT_EQ(form.height, 300 * 15 + 700);
  std::vector<std::string> log = form.Take();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Resize 7500x5200");

  // The form may refuse to close.
  form.refuseClose = true;
  // The refused close still runs QueryUnload, which is why it is logged twice but Unload only
  // once.
  window->close();
  EXPECT_TRUE(window->isVisible());
  form.refuseClose = false;
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(form.Take(), (std::vector<std::string>{"QueryUnload 0", "QueryUnload 0", "Unload"}));
}

TEST_F(FormHostTest, UnloadMeClosesTheWindowAfterTheEvent) {
  class Closing : public HostForm {
    void Click(const std::string& c, int) override {
      if (c == "Command1") {
        // RequestUnload inside Click closes the window only after the procedure returns, with
        // QueryUnload mode 1.
        RequestUnload();
      }
    }
  } closing;
  FormHost other(closing);
  other.Show();
  QTest::mouseClick(qobject_cast<QPushButton*>(other.widgetOf("Command1")), Qt::LeftButton);
  EXPECT_FALSE(other.window()->isVisible());
  std::vector<std::string> ends;
  // Only the unload lines are kept; the same click also logs mouse events.
  std::copy_if(closing.log.begin(), closing.log.end(), std::back_inserter(ends),
               [](const std::string& line) { return line.find("Unload") != std::string::npos; });
  EXPECT_EQ(ends, (std::vector<std::string>{"QueryUnload 1", "Unload"}));
}

}  // namespace
}  // namespace velmar
