/*
 * Drives the login and PIN dialog Form8 through Form8Session, which types keys through KeyPress,
 * pastes text, clicks buttons and applies the form's focus and unload requests after each event.
 * The request placed in the tag is a comma-separated line that sets the prompt, the lock field,
 * the mode, the user-name row and any old PIN and user name. The answer left in the tag is the box
 * texts joined by CRLF, or CANCEL. Every message the form must show is queued on ScriptedUi before
 * the action that raises it, so an unexpected or missing message fails the test.
 */
#include "velmar/window/login/form8.h"

#include <gtest/gtest.h>

#include "platform/fake/scripted_ui.h"
#include "window/form8_driver.h"

namespace velmar {
namespace {

const std::string kGetPin = "Enter Access PIN,NoLock,GetPassword,";
// "Username" in the fourth field is what shows the user-name row; a SetPassword request with an
// empty field there has no such row.
const std::string kSetPin =
    "Create/Change Instructor Access PIN (8-12 digits),NoLock,SetPassword,Username,";
const std::string kLogin = "Enter your Username and Password for UBM authentication,Lock,,,,";

// The old PIN and old user become the last two fields and are loaded into the boxes.
std::string SetPinRequest(const std::string& oldPin, const std::string& oldUser) {
  return kSetPin + oldPin + "," + oldUser;
}

TEST(Form8, LoadLaysOutEachMode) {
  ScriptedUi ui;
  Form8Session get(ui, kGetPin);
  Form8& g = get.form;
  EXPECT_EQ(g.caption, "Authenticate");
  EXPECT_TRUE(g.PinMode());
  EXPECT_EQ(g.Ctl("Label3", 0).caption, "Enter Access PIN");
  EXPECT_FALSE(g.Ctl("Label3", 1).visible);
  EXPECT_FALSE(g.Ctl("Text3", 0).visible);
  EXPECT_EQ(g.Ctl("Label3", 2).caption, "PIN");
  EXPECT_EQ(g.Ctl("Text3", 1).passwordChar, "*");
  EXPECT_FALSE(g.Ctl("Text3", 2).visible);
  EXPECT_FALSE(g.Ctl("Image1").visible);
  // Box 0 is hidden in get-PIN mode, so focus starts in the PIN box, box 1.
  EXPECT_TRUE(get.FocusIn(1));
  EXPECT_EQ(g.tag, "CANCEL");

  Form8Session set(ui, SetPinRequest("12345678", "kquill"));
  Form8& s = set.form;
  EXPECT_EQ(s.Ctl("Label3", 1).caption, "PIN");
  EXPECT_EQ(s.Ctl("Label3", 2).caption, "Verify");
  EXPECT_EQ(s.Ctl("Text3", 0).passwordChar, "*");
  EXPECT_TRUE(s.Ctl("Label3", 3).visible);
  EXPECT_EQ(s.Ctl("Label3", 3).caption, "UBM Username (e.g. kquill) for PIN reveals");
  EXPECT_TRUE(s.Ctl("Text3", 2).visible);
  // Each label stands left of its box, overlapping it in height.
  for (int k = 1; k <= 3; ++k) {
    const Control& label = s.Ctl("Label3", k);
    const Control& box = s.Ctl("Text3", k - 1);
    EXPECT_LE(label.left + label.width, box.left) << k;
    EXPECT_LT(label.top, box.top + box.height) << k;
    EXPECT_GT(label.top + label.height, box.top) << k;
  }
  EXPECT_LE(s.Ctl("Label3", 3).top + s.Ctl("Label3", 3).height, s.Ctl("Command2", 0).top);
  EXPECT_TRUE(s.closeBox);
  EXPECT_EQ(set.Text(0), "12345678");
  EXPECT_EQ(set.Text(1), "12345678");
  EXPECT_EQ(set.Text(2), "kquill");
  EXPECT_TRUE(set.FocusIn(0));
  // Only the user name row makes the dialog taller.
  EXPECT_EQ(s.height - g.height, 600);
  EXPECT_EQ(g.Ctl("Text3", 1).top, s.Ctl("Text3", 1).top - 300);

  Form8Session login(ui, kLogin);
  Form8& l = login.form;
  EXPECT_FALSE(l.PinMode());
  EXPECT_EQ(l.Ctl("Label3", 1).caption, "Username");
  EXPECT_EQ(l.Ctl("Label3", 2).caption, "Password");
  EXPECT_EQ(l.Ctl("Text3", 0).passwordChar, "");
  EXPECT_TRUE(l.Ctl("Image1").visible);
  EXPECT_FALSE(l.Ctl("Image1").picture.Empty());
  EXPECT_TRUE(login.FocusIn(0));
  const Control& label2 = l.Ctl("Label3", 2);
  // The buttons sit 100 below the password label, and the image top 100 above the buttons.
  EXPECT_EQ(l.Ctl("Command2", 0).top, label2.top + label2.height + 100);
  EXPECT_EQ(l.Ctl("Image1").top, l.Ctl("Command2", 0).top - 100);
  // Enter is routed by hand, Esc cancels.
  EXPECT_FALSE(l.Ctl("Command2", 0).isDefault);
  EXPECT_TRUE(l.Ctl("Command2", 1).isCancel);
}

TEST(Form8, PinModeRefusesAnythingButDigits) {
  ScriptedUi ui;
  Form8Session get(ui, kGetPin);
  ui.ExpectMessage("PIN must be numeric only", MsgStyle::kInformation, kApplicationTitle,
                   MsgAnswer::kOk);
  // The "a" is swallowed (its key is set to 0, so the driver does not append it), and one message
  // is shown. The three digits still reach the box.
  get.Type(1, "12a3");
  EXPECT_EQ(get.Text(1), "123");
  EXPECT_EQ(get.Press(1, 8), 8);    // Backspace goes through
  EXPECT_EQ(get.Press(1, 27), 27);  // and Esc, to the Cancel button

  Form8Session set(ui, SetPinRequest("", ""));
  ui.ExpectMessage("PIN must be numeric only", MsgStyle::kInformation, kApplicationTitle,
                   MsgAnswer::kOk);
  // A space is refused like a letter in the PIN boxes.
  set.Type(0, " 1");
  EXPECT_EQ(set.Text(0), "1");
  set.Type(2, "kquill");  // the user name box takes letters
  EXPECT_EQ(set.Text(2), "kquill");

  // Login mode filters nothing and shows no message, so no message is queued.
  Form8Session login(ui, kLogin);
  login.Type(0, "kquill");
  login.Type(1, "a b!");
  EXPECT_EQ(login.Text(1), "a b!");
}

TEST(Form8, EnterIsRoutedByHand) {
  ScriptedUi ui;
  Form8Session set(ui, SetPinRequest("", ""));
  // Enter moves focus down the boxes, 0 to 1 and 1 to 2.
  set.Enter(0);
  EXPECT_TRUE(set.FocusIn(1));
  set.Enter(1);
  EXPECT_TRUE(set.FocusIn(2));
  set.Enter(2);
  EXPECT_FALSE(set.unloaded);
  // Enter in the last box neither closes the dialog nor moves on; the key comes back as 0,
  // swallowed.
  EXPECT_EQ(set.Press(2, 13), 0);

  // Without the user name row, Enter in the verify box stays put.
  Form8Session noUser(ui, "New PIN,NoLock,SetPassword,,");
  noUser.Enter(0);
  noUser.Enter(1);
  EXPECT_TRUE(noUser.FocusIn(1));
  EXPECT_FALSE(noUser.unloaded);

  Form8Session get(ui, kGetPin);
  get.Type(1, "12345678");
  // In get-PIN mode Enter in the PIN box acts as OK. The answer starts with an empty line for the
  // hidden box 0.
  get.Enter(1);
  EXPECT_TRUE(get.unloaded);
  EXPECT_EQ(get.form.tag, "\r\n12345678\r\n");

  Form8Session login(ui, kLogin);
  login.Enter(0);
  // In login mode Enter in the password box does not close the dialog.
  login.Enter(1);
  EXPECT_FALSE(login.unloaded);
}

// Name, Enter, password: the password goes into the password box, as after Tab, never into
// the box that shows what is typed.
TEST(Form8, EnterInTheLoginUserNameBoxMovesToThePasswordBox) {
  ScriptedUi ui;
  for (const std::string& request :
       {kLogin, std::string("Enter your Username and Password for SMTP authentication,NoLock,,")}) {
    SCOPED_TRACE(request);
    Form8Session login(ui, request);
    ASSERT_TRUE(login.FocusIn(0));
    login.Type(0, "kquill");
    // The swallowed Enter (0) plus the moved focus make the rest of the typing land in the
    // password box. This is shown for both a locked and an unlocked login request.
    EXPECT_EQ(login.Press(0, 13), 0);
    ASSERT_TRUE(login.FocusIn(1));
    login.Type(1, "s3cret");
    EXPECT_EQ(login.Text(0), "kquill");
    EXPECT_EQ(login.Text(1), "s3cret");
    EXPECT_FALSE(login.unloaded);
    login.Ok();
    EXPECT_EQ(login.form.tag, "kquill\r\ns3cret\r\n");
  }
}

// A pasted line break would move the lines of the answer after it.
TEST(Form8, PastedLineBreaksAreRefusedAtOk) {
  struct Case {
    std::string request;
    int box;
    std::string text;
  } cases[] = {
      {kLogin, 0, "kquill\r\nother"},
      {kLogin, 1, "pass\nword"},
      {kLogin, 1, "pass\r"},
      {"New password,NoLock,SetPassword,,", 0, "abcd\r\nefgh"},
  };
  // For the SetPassword case both boxes get the same text, so the comparison passes and the
  // line-break check is what refuses OK.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedUi ui;
    Form8Session s(ui, c.request);
    s.Paste(c.box, c.text);
    if (c.request != kLogin) {
      s.Paste(1 - c.box, c.text);
    }
    ui.ExpectMessage("Line breaks are not allowed, Please Enter Again", MsgStyle::kOk,
                     kApplicationTitle, MsgAnswer::kOk);
    s.Ok();
    EXPECT_FALSE(s.unloaded);
    EXPECT_EQ(s.form.tag, "CANCEL");
    // The box that held the break is emptied. Focus goes back to it in login mode and to box 0
    // otherwise.
    EXPECT_EQ(s.Text(c.box), "");
    EXPECT_TRUE(s.FocusIn(c.request == kLogin ? c.box : 0));
  }
}

TEST(Form8, EveryWayOutButOkAnswersCancel) {
  ScriptedUi ui;
  // Cases: way 0 clicks Cancel, 1 presses the button marked isCancel, and 2 uses the close box,
  // which runs QueryUnload and then Unload. The typed "1" is dropped each time.
  for (int way = 0; way < 3; ++way) {
    Form8Session s(ui, SetPinRequest("12345678", "kquill"));
    s.Type(0, "1");
    if (way == 0) {
      s.Cancel();
    } else if (way == 1) {
      s.Escape();
    } else {
      s.CloseBox();
    }
    EXPECT_TRUE(s.unloaded) << way;
    EXPECT_EQ(s.form.tag, "CANCEL") << way;
  }
}

TEST(Form8, LoginAnswerKeepsBlanksOfThePasswordOnly) {
  ScriptedUi ui;
  Form8Session login(ui, kLogin);
  login.Paste(0, "  kquill ");
  login.Paste(1, " pass word ");
  login.Ok();
  EXPECT_TRUE(login.unloaded);
  // The user name is trimmed on both sides; the password keeps its leading, inner and trailing
  // blanks.
  EXPECT_EQ(login.form.tag, "kquill\r\n pass word \r\n");

  // An empty login is the caller's to refuse.
  Form8Session empty(ui, kLogin);
  empty.Ok();
  // Two empty boxes still close the dialog, answering two empty lines.
  EXPECT_EQ(empty.form.tag, "\r\n\r\n");
}

TEST(Form8, PastedLettersInAPinAreRefusedAtOk) {
  ScriptedUi ui;
  Form8Session get(ui, kGetPin);
  // Pasting skips KeyPress, so the digit check runs again at OK. It empties the box and returns
  // focus to it.
  get.Paste(1, "1234abcd");
  ui.ExpectMessage("PIN must be numeric only", MsgStyle::kInformation, kApplicationTitle,
                   MsgAnswer::kOk);
  get.Ok();
  EXPECT_FALSE(get.unloaded);
  EXPECT_EQ(get.Text(1), "");
  EXPECT_TRUE(get.FocusIn(1));
}

// Validation of a new PIN, in order: mismatch, blank with an old PIN, digits, length, user.
TEST(Form8, SetPasswordValidation) {
  const std::string mismatch = "PIN Does Not Compare, Please Enter Again";
  const std::string blanked = "PIN Blanked..Do you wish to erase PIN and Username info?";
  const std::string length = "PIN must be of length of 8 - 12, Please Enter Again";
  const std::string user = "UBM Username Required, Please enter";
  const std::string numeric = "PIN must be numeric only";
  // kEmptied clears both PIN boxes and focuses box 0; kUserFocus keeps the PIN and focuses the
  // user box; kStays keeps everything and focuses box 0.
  enum Then { kAccepted, kEmptied, kUserFocus, kStays };
  struct Case {
    const char* name;
    std::string oldPin, pin, verify, username;
    std::string message;
    int style;
    int reply;
    Then then;
    std::string answer;
  } cases[] = {
      {"7 digits", "", "1234567", "1234567", "kquill", length, 0, 1, kEmptied, ""},
      {"8 digits", "", "12345678", "12345678", "kquill", "", 0, 0, kAccepted,
       "12345678\r\n12345678\r\nkquill"},
      {"12 digits", "", "123456789012", "123456789012", "kquill", "", 0, 0, kAccepted,
       "123456789012\r\n123456789012\r\nkquill"},
      {"13 digits", "", "1234567890123", "1234567890123", "kquill", length, 0, 1, kEmptied, ""},
      {"mismatch", "", "12345678", "12345679", "kquill", mismatch, 0, 1, kEmptied, ""},
      {"mismatch before length", "", "1", "2", "", mismatch, 0, 1, kEmptied, ""},
      {"@ in user", "", "12345678", "12345678", "kquill@brandmere.ca", user, 0, 1, kUserFocus, ""},
      {", in user", "", "12345678", "12345678", "k,quill", user, 0, 1, kUserFocus, ""},
      {"line break in user", "", "12345678", "12345678", "kquill\r\nx", user, 0, 1, kUserFocus, ""},
      {"control in user", "", "12345678", "12345678", "k\tquill", user, 0, 1, kUserFocus, ""},
      {"empty user", "", "12345678", "12345678", "  ", user, 0, 1, kUserFocus, ""},
      {"user trimmed", "", "12345678", "12345678", " kquill ", "", 0, 0, kAccepted,
       "12345678\r\n12345678\r\nkquill"},
      {"pasted letters", "", "1234567a", "1234567a", "kquill", numeric, 64, 1, kEmptied, ""},
      {"blank, no old PIN", "", "", "", "kquill", length, 0, 1, kEmptied, ""},
      {"blank old PIN, Yes", "87654321", "", "", "kquill", blanked, 4, 6, kAccepted, "\r\n\r\n"},
      {"blank old PIN, No", "87654321", "", "", "kquill", blanked, 4, 7, kStays, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    // The old user is only sent along with an old PIN.
    Form8Session s(ui, SetPinRequest(c.oldPin, c.oldPin.empty() ? "" : "kquill"));
    s.Paste(0, c.pin);
    s.Paste(1, c.verify);
    s.Paste(2, c.username);
    // Focus is parked on OK, so any focus seen afterwards was set by the validation.
    s.form.NoteFocus(&s.form.Ctl("Command2", 0));
    if (!c.message.empty()) {
      // The reply is what ScriptedUi returns to the form. In the two blank-PIN cases it decides
      // whether the PIN is erased (answer "\r\n\r\n") or the dialog stays.
      ui.ExpectMessage(c.message, c.style, kApplicationTitle, c.reply);
    }
    s.Ok();
    EXPECT_EQ(s.unloaded, c.then == kAccepted);
    EXPECT_EQ(s.form.tag, c.then == kAccepted ? c.answer : "CANCEL");
    if (c.then == kEmptied) {
      EXPECT_EQ(s.Text(0), "");
      EXPECT_EQ(s.Text(1), "");
      EXPECT_TRUE(s.FocusIn(0));
    }
    if (c.then == kUserFocus) {
      EXPECT_EQ(s.Text(0), c.pin);
      EXPECT_TRUE(s.FocusIn(2));
    }
    if (c.then == kStays) {
      EXPECT_EQ(s.Text(2), "kquill");
      EXPECT_TRUE(s.FocusIn(0));
    }
  }
}

TEST(Form8, PasswordWordOutsidePinMode) {
  ScriptedUi ui;
  Form8Session s(ui, "New password,NoLock,SetPassword,,");
  s.Paste(0, "abcdefgh");
  // Outside PIN mode the messages say "Password", letters are allowed and no user row is answered.
  s.Paste(1, "abcdefgX");
  ui.ExpectMessage("Password Does Not Compare, Please Enter Again", 0, kApplicationTitle,
                   MsgAnswer::kOk);
  s.Ok();
  s.Paste(0, "abcdefgh");
  s.Paste(1, "abcdefgh");
  s.Ok();
  // The second OK succeeds. The answer ends in CRLF with no user line, unlike the PIN answer
  // "…\r\nkquill".
  EXPECT_EQ(s.form.tag, "abcdefgh\r\nabcdefgh\r\n");
}

}  // namespace
}  // namespace velmar
