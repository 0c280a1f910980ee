/*
 * Tests the general Form model the dialogs build on: controls kept by name and optional array
 * index, menu trees, property setters that raise events, list selection, picture-box canvases,
 * one-shot host requests and procedures bound at declaration. EventLogForm overrides Click and
 * Change to log each event it receives. BoundForm instead binds lambdas on the controls' and menu
 * entries' on members, so dispatch through Click, KeyDown and MouseUp reaches the procedure bound
 * where the element was added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form.h"
#include "platform/recording_surface.h"

namespace velmar {
namespace {

// A form that writes down every event it gets.
class EventLogForm : public Form {
 public:
  EventLogForm() : Form("FormT") {
    // Option1 lives inside Frame1 while Option2 sits on the form, so the two groups exclude
    // separately.
    auto& frame = Add(ControlKind::Frame, "Frame1");
    Add(ControlKind::OptionButton, "Option1", 0, &frame);
    Add(ControlKind::OptionButton, "Option1", 1, &frame);
    Add(ControlKind::OptionButton, "Option2");
    Add(ControlKind::CheckBox, "Check1");
    Add(ControlKind::TextBox, "Text1");
    auto& bar = Add(ControlKind::HScrollBar, "HScroll1");
    bar.min = 1;
    bar.max = 40;
    bar.value = 30;
    Add(ControlKind::ListBox, "List1");
    // Labels are added in the order 2, 1, 0; Array still returns them in ascending index order.
    for (int i = 2; i >= 0; --i) {
      auto& label = Add(ControlKind::Label, "Label1", i);
      label.caption = "label " + std::to_string(i);
    }
    auto& box = Add(ControlKind::PictureBox, "Picture1", 0);
    // The box is 1560 by 960, which the canvas test reduces by its border.
    box.SetBounds(0, 0, 1560, 960);
  }
  void Click(const std::string& c, int i) override { log.push_back("Click " + Name(c, i)); }
  void Change(const std::string& c, int i) override {
    // The logged value is the control's value after the change; a text box logs 0.
    log.push_back("Change " + Name(c, i) + " " + std::to_string(Ctl(c, i).value));
  }
  static std::string Name(const std::string& c, int i) {
    // A single control is logged bare, an element with its index in parentheses.
    return i == kNoIndex ? c : c + "(" + std::to_string(i) + ")";
  }
  std::vector<std::string> log;
};

TEST(FormModel, ControlsAreFoundByNameAndIndex) {
  EventLogForm form;
  EXPECT_EQ(form.Ctl("Label1", 1).caption, "label 1");
  EXPECT_EQ(form.Find("Label1", 3), nullptr);
  // Find with no index does not reach an array element.
  EXPECT_EQ(form.Find("Label1"), nullptr);  // an array element needs its index
  EXPECT_THROW(form.Ctl("Label9"), std::out_of_range);
  // Adding a name and index that already exist throws.
  EXPECT_THROW(form.Add(ControlKind::Label, "Label1", 2), std::logic_error);

  std::vector<Control*> labels = form.Array("Label1");
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0]->index, 0);
  EXPECT_EQ(labels[2]->index, 2);

  // Loading an element copies the lowest one, hidden; unloading removes it.
  form.Ctl("Label1", 0).left = 700;
  // LoadElement copies element 0, the lowest index, so left is 700 and the copy starts hidden.
  Control& added = form.LoadElement("Label1", 5);
  EXPECT_EQ(added.left, 700);
  EXPECT_FALSE(added.visible);
  EXPECT_EQ(&form.Ctl("Label1", 5), &added);
  form.UnloadElement("Label1", 5);
  EXPECT_EQ(form.Find("Label1", 5), nullptr);
}

TEST(FormModel, MenuTreeKeepsOrderAndArrays) {
  Form form("FormM");
  // A null parent puts the entry on the menu bar. Bar order and child order follow the order of
  // the calls.
  MenuItem& file = form.AddMenu(nullptr, "mnuFile", kNoIndex, "&File");
  form.AddMenu(&file, "mnuOpen", kNoIndex, "&Open...", "Ctrl+O");
  MenuItem& view = form.AddMenu(nullptr, "mnuView", kNoIndex, "&View");
  for (int i = 0; i < 4; ++i) {
    form.AddMenu(&view, "ViewDisplay", i, "view " + std::to_string(i));
  }
  ASSERT_EQ(form.MenuBar().size(), 2u);
  EXPECT_EQ(form.MenuBar()[1], &view);
  ASSERT_EQ(view.children.size(), 4u);
  EXPECT_EQ(view.children[2], &form.Menu("ViewDisplay", 2));
  EXPECT_EQ(form.Menu("mnuOpen").shortcut, "Ctrl+O");
  EXPECT_EQ(form.Menu("mnuOpen").parent, &file);
  // ViewDisplay only has indices 0-3, so index 4 throws.
  EXPECT_THROW(form.Menu("ViewDisplay", 4), std::out_of_range);
}

TEST(FormModel, PropertyChangesRaiseTheirEvents) {
  EventLogForm form;
  // A text change raises Change once; the same text again raises nothing.
  form.SetText(form.Ctl("Text1"), "abc");
  form.SetText(form.Ctl("Text1"), "abc");
  // A check box raises Click when its value changes.
  form.SetValue(form.Ctl("Check1"), 1);
  // Option buttons exclude each other inside their container only.
  form.SetValue(form.Ctl("Option2"), 1);
  form.SetValue(form.Ctl("Option1", 0), 1);
  form.SetValue(form.Ctl("Option1", 1), 1);
  EXPECT_EQ(form.Ctl("Option1", 0).value, 0);
  EXPECT_EQ(form.Ctl("Option2").value, 1);
  // Lowering a bar's maximum below its value clamps it and raises Change; raising it does not.
  form.SetMax(form.Ctl("HScroll1"), 20);
  form.SetMax(form.Ctl("HScroll1"), 60);
  form.SetValue(form.Ctl("HScroll1"), 99);
  // Trace: the second identical SetText logs nothing. Checking Option1(1) clears Option1(0)
  // without logging it. SetMax 20 clamps the value 30 to 20 and logs it, SetMax 60 logs nothing,
  // and SetValue 99 is clamped to 60.
  EXPECT_EQ(form.log, (std::vector<std::string>{"Change Text1 0", "Click Check1", "Click Option2",
                                                "Click Option1(0)", "Click Option1(1)",
                                                "Change HScroll1 20", "Change HScroll1 60"}));
}

TEST(FormModel, ListItemsKeepTheSelectedEntry) {
  EventLogForm form;
  Control& list = form.Ctl("List1");
  form.AddItem(list, "b");
  form.AddItem(list, "c");
  form.SetListIndex(list, 1);  // "c"
  // Inserting at 0 shifts the selected "c" from row 1 to row 2.
  form.AddItem(list, "a", 0);
  EXPECT_EQ(list.listIndex, 2);
  EXPECT_EQ(list.list, (std::vector<std::string>{"a", "b", "c"}));
  // Removing a row above the selection moves it up one; removing the selected row leaves none
  // (-1).
  form.RemoveItem(list, 0);
  EXPECT_EQ(list.listIndex, 1);
  form.RemoveItem(list, 1);
  EXPECT_EQ(list.listIndex, -1);
  EXPECT_THROW(form.SetListIndex(list, 5), std::invalid_argument);
  // Only SetListIndex raised Click, once. The rejected index 5 raised nothing.
  EXPECT_EQ(form.log, (std::vector<std::string>{"Click List1"}));
}

TEST(FormModel, PictureBoxDrawsOnASurfaceOfItsInnerSize) {
  EventLogForm form;
  Control& box = form.Ctl("Picture1", 0);
  // A fixed single border takes two pixels each side.
  EXPECT_EQ(box.Canvas().ScaleWidth(), 1560 - 60);
  EXPECT_EQ(box.Canvas().ScaleHeight(), 960 - 60);
  box.width = 3060;
  // The surface size is worked out from the box's current width each time Canvas is called: 3060
  // gives 3000.
  EXPECT_EQ(box.Canvas().ScaleWidth(), 3000);
  box.Canvas().Print({"x"});
  // Here the canvas is a RecordingSurface, so the printed text can be counted.
  auto& recorder = dynamic_cast<RecordingSurface&>(box.Canvas());
  ASSERT_EQ(recorder.Texts().size(), 1u);
  // Only a picture box has a canvas; a text box throws.
  EXPECT_THROW(form.Ctl("Text1").Canvas(), std::logic_error);
}

TEST(FormModel, RequestsAreTakenOnce) {
  EventLogForm form;
  form.SetFocus(form.Ctl("Text1"));
  form.RequestUnload();
  Form::HostState first = form.TakeRequests();
  EXPECT_EQ(first.focusRequest, &form.Ctl("Text1"));
  EXPECT_TRUE(first.unloadRequested);
  // TakeRequests clears what it returns, so a second call finds no focus and no unload.
  Form::HostState second = form.TakeRequests();
  EXPECT_EQ(second.focusRequest, nullptr);
  EXPECT_FALSE(second.unloadRequested);
}

// A form whose events are bound where its controls and entries are declared.
class BoundForm : public Form {
 public:
  BoundForm() : Form("FormB") {
    for (int i = 0; i <= 1; ++i) {
      Control& label = Add(ControlKind::Label, "Label1", i);
      // Both elements share one procedure, which receives the element's index.
      label.on.click = [this](int index) {
        log.push_back("Label1_Click " + std::to_string(index));
      };
    }
    Control& box = Add(ControlKind::TextBox, "Text1");
    box.on.keyDown = [this](int, int& keyCode, int shift) {
      log.push_back("Text1_KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
      // keyCode is passed by reference, so zeroing it here reaches the code that raised KeyDown.
      keyCode = 0;
    };
    box.on.mouseUp = [this](int, int button, int shift, double x, double y) {
      log.push_back("Text1_MouseUp " + std::to_string(button) + " " + std::to_string(shift) + " " +
                    std::to_string(static_cast<int>(x)) + " " +
                    std::to_string(static_cast<int>(y)));
    };
    // A procedure that unloads the element that raised it.
    Control& gone = Add(ControlKind::CommandButton, "Command1", 0);
    // The element is unloaded before the log line. The test shows the procedure still runs to its
    // end and the element is gone afterwards.
    gone.on.click = [this](int index) {
      UnloadElement("Command1", index);
      log.push_back("Command1_Click " + std::to_string(index));
    };
    // The form's own procedure is reached by clicking kFormControl.
    on.click = [this](int) { log.push_back("Form_Click"); };
    MenuItem& file = AddMenu(nullptr, "mnuFile", kNoIndex, "&File");
    auto save = [this](int index) { log.push_back("SaveVLM_Click " + std::to_string(index)); };
    // Two SaveVLM entries share one lambda and are told apart by index; only index 1 gets a
    // shortcut.
    AddCommand(&file, "SaveVLM", 1, "Save", save, "Ctrl+S");
    AddCommand(&file, "SaveVLM", 2, "Save as...", save);
  }
  std::vector<std::string> log;
};

TEST(FormModel, EventsRunTheProcedureBoundAtDeclaration) {
  BoundForm form;
  form.Click("Label1", 1);
  form.LoadElement("Label1", 4);  // a loaded element keeps its array's binding
  form.Click("Label1", 4);
  int keyCode = 65;
  form.KeyDown("Text1", kNoIndex, keyCode, ShiftMask::kCtrl);
  EXPECT_EQ(keyCode, 0);  // the procedure's change reaches the caller
  // The log shows kRight as 2 and kShift as 1, and kCtrl above as 2. The coordinates come through
  // as 120 and 45.
  form.MouseUp("Text1", kNoIndex, MouseButton::kRight, ShiftMask::kShift, 120, 45);
  form.Click(kFormControl, kNoIndex);
  form.Click("SaveVLM", 2);
  // These last three clicks add nothing to the log: a menu that only opens, a control with no
  // Click bound, and an unknown name.
  form.Click("mnuFile", kNoIndex);  // a menu that opens has no procedure
  form.Click("Text1", kNoIndex);    // nothing bound to this event
  form.Click("Label9", kNoIndex);   // no such control
  form.Click("Command1", 0);        // unloads itself while it runs
  EXPECT_EQ(form.Find("Command1", 0), nullptr);
  EXPECT_EQ(form.log,
            (std::vector<std::string>{"Label1_Click 1", "Label1_Click 4", "Text1_KeyDown 65 2",
                                      "Text1_MouseUp 2 1 120 45", "Form_Click", "SaveVLM_Click 2",
                                      "Command1_Click 0"}));
}

TEST(FormModel, ACommandEntryCannotBeDeclaredWithoutItsProcedure) {
  Form form("FormM");
  MenuItem& file = form.AddMenu(nullptr, "mnuFile", kNoIndex, "&File");
  // A command entry with no procedure throws, and the entry is not left behind, as FindMenu shows.
  EXPECT_THROW(form.AddCommand(&file, "Exit", kNoIndex, "Exit", nullptr), std::logic_error);
  EXPECT_EQ(form.FindMenu("Exit"), nullptr);
  MenuItem& exit = form.AddCommand(
      &file, "Exit", kNoIndex, "Exit", [](int) {}, "Alt+F4");
  // IsCommand is true for an entry declared with a procedure, and false for a menu that only
  // opens.
  EXPECT_TRUE(exit.IsCommand());
  EXPECT_FALSE(file.IsCommand());
  EXPECT_EQ(exit.shortcut, "Alt+F4");
}

}  // namespace
}  // namespace velmar
