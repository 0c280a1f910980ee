/*
 * Builds and runs the Authenticate dialog. The constructor places every control at its position in
 * the full layout with the user name row. Form_Load then decodes the request from tag and hides,
 * raises or relabels rows for the mode. Text3_KeyPress filters PIN keys and moves the focus on
 * Enter. Command2_Click checks the entries and writes the encoded answer to tag. Both handlers
 * read request_ and pinMode_, so they rely on Form_Load having run first.
 */
#include "velmar/window/login/form8.h"

#include "common/text.h"
#include "forms/key_codes.h"

namespace velmar {

namespace {

// The full layout, with the user name row; the other modes take rows away.
constexpr double kFormWidth = 4815;
constexpr double kFormHeight = 3390;
// Form_Load takes this much off the height whenever the user name row is not asked for.
constexpr double kNoUsernameShrink = 600;
constexpr double kGetPasswordRise = 300;
constexpr double kGapAboveButtons = 100;
constexpr double kLockAboveButtons = 100;

// An empty text passes this check, so length and emptiness are checked separately.
bool AllDigits(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// Paints a 32 by 32 padlock row by row at index y * 32 + x. The shackle is painted first, then the
// body from row 15, which overwrites the shackle's last row, then the keyhole inside the body.
Picture LockPicture() {
  constexpr int kSize = 32;
  constexpr std::uint32_t kClear = 0x00000000;
  constexpr std::uint32_t kBody = 0xFFC8A000;
  constexpr std::uint32_t kShackle = 0xFF606060;
  constexpr std::uint32_t kHole = 0xFF202020;
  Picture p;
  p.width = kSize;
  p.height = kSize;
  p.pixels.assign(kSize * kSize, kClear);
  auto at = [&](int x, int y) -> std::uint32_t& { return p.pixels[y * kSize + x]; };
  // Shackle: a U of three-pixel strokes above the body.
  for (int y = 3; y < 16; ++y) {
    for (int x = 9; x < 23; ++x) {
      // The sides are columns 9 to 11 and 20 to 22 from row 7, the top is rows 3 to 5 across
      // columns 10 to 21, and row 6 joins the two.
      bool side = (x < 12 || x >= 20) && y >= 7;
      bool top = y < 6 && x >= 10 && x < 22;
      bool corner = y >= 6 && y < 7 && (x < 13 || x >= 19);
      if (side || top || corner) {
        at(x, y) = kShackle;
      }
    }
  }
  for (int y = 15; y < 29; ++y) {
    for (int x = 6; x < 26; ++x) {
      at(x, y) = kBody;
    }
  }
  for (int y = 19; y < 25; ++y) {
    for (int x = 15; x < 17; ++x) {
      at(x, y) = kHole;
    }
  }
  return p;
}

Form8::Form8(Ui& ui) : Form("Form8"), ui_(ui) {
  caption = "Authenticate";
  width = kFormWidth;
  height = kFormHeight;
  fixedSize = true;
  centreOnOwner = true;

  Control& heading = Add(ControlKind::Label, "Label3", 0);
  heading.SetBounds(120, 120, 4455, 480);
  Control& userLabel = Add(ControlKind::Label, "Label3", 1);
  userLabel.SetBounds(120, 720, 1215, 255);
  userLabel.caption = "Username";
  Control& passwordLabel = Add(ControlKind::Label, "Label3", 2);
  passwordLabel.SetBounds(120, 1110, 1215, 255);
  passwordLabel.caption = "Password";
  Control& revealLabel = Add(ControlKind::Label, "Label3", 3);
  // Beside its box like the others; its long caption wraps onto lines of its own.
  revealLabel.SetBounds(120, 1680, 1215, 600);
  revealLabel.caption = "UBM Username (e.g. kquill) for PIN reveals";
  revealLabel.visible = false;
  for (Control* label : {&heading, &userLabel, &passwordLabel, &revealLabel}) {
    label->tabStop = false;
  }

  Control& box0 = Add(ControlKind::TextBox, "Text3", 0);
  box0.SetBounds(1440, 690, 3135, 315);
  box0.tabIndex = 0;
  Control& box1 = Add(ControlKind::TextBox, "Text3", 1);
  box1.SetBounds(1440, 1080, 3135, 315);
  box1.passwordChar = "*";
  box1.tabIndex = 1;
  Control& box2 = Add(ControlKind::TextBox, "Text3", 2);
  box2.SetBounds(1440, 1800, 3135, 315);
  box2.tabIndex = 2;
  box2.visible = false;
  for (Control* box : {&box0, &box1, &box2}) {
    box->backColor = 0xFFFFFF;
    box->borderStyle = 1;
    // All three boxes share one handler, and the index tells Text3_KeyPress which box fired.
    box->on.keyPress = [this](int index, int& keyAscii) { Text3_KeyPress(index, keyAscii); };
  }

  // Enter presses no default button: the boxes route it themselves. Esc cancels.
  Control& ok = Add(ControlKind::CommandButton, "Command2", 0);
  ok.SetBounds(1440, 2400, 1215, 375);
  ok.caption = "Ok";
  ok.tabIndex = 3;
  Control& cancel = Add(ControlKind::CommandButton, "Command2", 1);
  cancel.SetBounds(2880, 2400, 1215, 375);
  cancel.caption = "Cancel";
  cancel.tabIndex = 4;
  // isCancel lets Esc click Cancel, which is why Text3_KeyPress leaves Esc alone.
  cancel.isCancel = true;
  for (Control* button : {&ok, &cancel}) {
    button->on.click = [this](int index) { Command2_Click(index); };
  }

  Control& lock = Add(ControlKind::Image, "Image1");
  lock.SetBounds(240, 2300, 480, 480);
  lock.visible = false;
  lock.tabStop = false;

  // The references are kept as pointers so Form_Load can reach the same controls later.
  heading_ = &heading;
  userLabel_ = &userLabel;
  passwordLabel_ = &passwordLabel;
  revealLabel_ = &revealLabel;
  boxes_ = {&box0, &box1, &box2};
  ok_ = &ok;
  cancel_ = &cancel;
  lock_ = &lock;
}

int Form8::Message(const std::string& text, int style) {
  return ui_.MessageBox(text, style, kApplicationTitle);
}

void Form8::Form_Load() {
  ui_.SetBusy(false);
  request_ = AuthenticateRequest::Decode(tag);
  pinMode_ = request_.PinMode();
  heading_->caption = request_.prompt;

  Control& lock = *lock_;
  if (request_.ShowsLock()) {
    lock.picture = LockPicture();
    lock.visible = true;
  }

  Control& userLabel = *userLabel_;
  Control& passwordLabel = *passwordLabel_;
  if (request_.GetPassword()) {
    userLabel.visible = false;
    Box(0).visible = false;
    // The password row rises into the space the hidden user name row leaves.
    passwordLabel.top -= kGetPasswordRise;
    Box(1).top -= kGetPasswordRise;
    if (pinMode_) {
      passwordLabel.caption = "PIN";
    }
  }
  if (request_.SetPassword()) {
    Box(0).passwordChar = "*";
    userLabel.caption = "PIN";
    passwordLabel.caption = "Verify";
  }

  Control& ok = *ok_;
  Control& cancel = *cancel_;
  if (!request_.AsksUsername()) {
    height -= kNoUsernameShrink;
    // The buttons go 100 below the password label, which already includes any rise from
    // GetPassword.
    ok.top = passwordLabel.top + passwordLabel.height + kGapAboveButtons;
    cancel.top = ok.top;
  } else {
    revealLabel_->visible = true;
    Box(2).visible = true;
    // The old PIN fills both the entry box and the verify box, so an unchanged PIN passes the
    // comparison in Command2_Click.
    Box(0).text = request_.oldPin;
    Box(1).text = request_.oldPin;
    Box(2).text = request_.oldUsername;
  }
  // The lock picture follows the buttons in both layouts.
  lock.top = ok.top - kLockAboveButtons;

  // Every way out but an accepted "Ok" answers this.
  tag = kAuthenticateCancel;
}

void Form8::Form_Activate() {
  // The user name or PIN box gets the focus when it is visible, and in GetPassword mode the PIN
  // box does.
  SetFocus(Box(0).visible ? Box(0) : Box(1));
}

void Form8::Text3_KeyPress(int Index, int& KeyAscii) {
  // Esc belongs to the Cancel button, not to the box.
  if (KeyAscii == Key::kEscape) {
    return;
  }
  // Only the PIN boxes are filtered, while box 2 (the user name) takes any key.
  if (pinMode_ && (Index == 0 || Index == 1) && !(KeyAscii >= '0' && KeyAscii <= '9') &&
      KeyAscii != Key::kBackspace && KeyAscii != Key::kEnter) {
    KeyAscii = 0;
    Message(kPinNumericOnly, MsgStyle::kInformation);
    return;
  }
  if (KeyAscii != Key::kEnter) {
    return;
  }
  // Enter is swallowed here, then moves on to the next visible box or, for GetPassword, acts as
  // Ok.
  KeyAscii = 0;
  if (request_.GetPassword() && Index == 1) {
    Command2_Click(0);
  } else if (LoginMode() && Index == 0) {
    // As Tab does: the password typed next goes into the password box, not the visible one.
    SetFocus(Box(1));
  } else if (request_.SetPassword() && Index == 0) {
    SetFocus(Box(1));
  } else if (request_.SetPassword() && Index == 1 && request_.AsksUsername()) {
    SetFocus(Box(2));
  }
}

void Form8::EnterAgain() {
  SetText(Box(0), "");
  SetText(Box(1), "");
  SetFocus(Box(0));
}

AuthenticateAnswer Form8::Answer() const {
  AuthenticateAnswer a;
  // The password box is trimmed in every mode but login.
  a.box0 = Trim(Box(0).text);
  // A password may begin or end with a blank; PINs and user names may not.
  a.box1 = LoginMode() ? Box(1).text : Trim(Box(1).text);
  a.box2 = Trim(Box(2).text);
  return a;
}

void Form8::Command2_Click(int Index) {
  // Cancel unloads at once, leaving the kAuthenticateCancel that Form_Load wrote to tag.
  if (Index != 0) {
    RequestUnload();
    return;
  }
  const std::string w = pinMode_ ? "PIN" : "Password";
  if (request_.SetPassword()) {
    // Both boxes are emptied on a mismatch, so the verify copy must be typed again as well.
    if (Box(0).text != Box(1).text) {
      Message(w + " Does Not Compare, Please Enter Again", MsgStyle::kOk);
      EnterAgain();
      return;
    }
    // Blanking an existing PIN means erasing it. After a yes, box 2 is emptied too, so the answer
    // carries an empty box0 and an empty box2. A blank entry with no old PIN goes to the length
    // check and fails it.
    if (!request_.oldPin.empty() && Box(0).text.empty()) {
      if (Message(w + " Blanked..Do you wish to erase PIN and Username info?", MsgStyle::kYesNo) !=
          MsgAnswer::kYes) {
        SetFocus(Box(0));
        return;
      }
      SetText(Box(2), "");
    } else {
      // Pasting passes by the key filter.
      if (pinMode_ && !AllDigits(Box(0).text)) {
        Message(kPinNumericOnly, MsgStyle::kInformation);
        EnterAgain();
        return;
      }
      const std::size_t length = Box(0).text.size();
      // For example, "1234567" (7 characters) and "1234567890123" (13) are both refused, while 8
      // to 12 characters pass.
      if (length > 12 || length < 8) {
        Message(w + " must be of length of 8 - 12, Please Enter Again", MsgStyle::kOk);
        EnterAgain();
        return;
      }
      // A "," would cut the name short in the next request.
      const std::string user = Trim(Box(2).text);
      if (request_.AsksUsername() &&
          (user.empty() || user.find_first_of("@,") != std::string::npos ||
           HasControlCharacter(user))) {
        Message("UBM Username Required, Please enter", MsgStyle::kOk);
        SetFocus(Box(2));
        return;
      }
    }
  } else if (pinMode_ && !AllDigits(Box(1).text)) {
    Message(kPinNumericOnly, MsgStyle::kInformation);
    SetText(Box(1), "");
    SetFocus(Box(1));
    return;
  }
  // A pasted line break would end its line of the answer early and move the lines after it.
  if (RefuseLineBreaks()) {
    return;
  }
  // The answer is written only here, after every check has passed.
  tag = Answer().Encode();
  RequestUnload();
}

bool Form8::RefuseLineBreaks() {
  Control* first = nullptr;
  for (int index = 0; index <= 2; ++index) {
    Control& box = Box(index);
    if (box.text.find_first_of("\r\n") != std::string::npos) {
      SetText(box, "");
      // Every offending box is emptied, but the focus goes to the first one found.
      first = first != nullptr ? first : &box;
    }
  }
  if (first == nullptr) {
    return false;
  }
  Message(kLineBreakRefused, MsgStyle::kOk);
  SetFocus(*first);
  return true;
}

}  // namespace velmar
