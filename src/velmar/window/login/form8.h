#pragma once

// The Authenticate dialog: asks for a PIN (GetPassword), a new PIN with its verify copy and
// user name (SetPassword), or a user name and password (login). Request in `tag` at load
// (AuthenticateRequest), answer in `tag` when it unloads (AuthenticateAnswer; "CANCEL" unless
// "Ok" accepted the entries).

#include <array>

#include "forms/form.h"
#include "platform/ui.h"
#include "velmar/window/login/authenticate_request.h"

namespace velmar {

inline constexpr const char* kPinNumericOnly = "PIN must be numeric only";
inline constexpr const char* kLineBreakRefused = "Line breaks are not allowed, Please Enter Again";

class Form8 : public Form {
 public:
  explicit Form8(Ui& ui);

  void Form_Load() override;
  void Form_Activate() override;

  void Command2_Click(int Index);
  void Text3_KeyPress(int Index, int& KeyAscii);

  const AuthenticateRequest& Request() const { return request_; }
  bool PinMode() const { return pinMode_; }

 private:
  Control& Box(int index) const { return *boxes_.at(static_cast<std::size_t>(index)); }
  int Message(const std::string& text, int style);
  // Empties the entry and verify boxes and sends the focus back to the entry box.
  void EnterAgain();
  AuthenticateAnswer Answer() const;
  // The user name and password mode: neither GetPassword nor SetPassword.
  bool LoginMode() const { return !request_.GetPassword() && !request_.SetPassword(); }
  // Empties every box that holds a CR or LF and says so; false when none does.
  bool RefuseLineBreaks();

  Ui& ui_;
  AuthenticateRequest request_;
  bool pinMode_ = false;

  // The controls Form_Load lays out, kept as they are declared.
  Control* heading_ = nullptr;        // Label3(0)
  Control* userLabel_ = nullptr;      // Label3(1)
  Control* passwordLabel_ = nullptr;  // Label3(2)
  Control* revealLabel_ = nullptr;    // Label3(3)
  std::array<Control*, 3> boxes_{};   // Text3: user name or PIN, password or verify, reveal name
  Control* ok_ = nullptr;             // Command2(0)
  Control* cancel_ = nullptr;         // Command2(1)
  Control* lock_ = nullptr;           // Image1
};

// The small padlock shown in login mode.
Picture LockPicture();

}  // namespace velmar
