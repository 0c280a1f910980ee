#pragma once

// Ports for the fuzz targets that open gradebooks: nothing is shown, the PIN prompt is answered
// with a given PIN once and cancelled after, remote login always fails.

#include <string>

#include "platform/dialog_runner.h"
#include "platform/fake/quiet_ui.h"
#include "velmar/model/remote_authenticator.h"

namespace velmar::fuzz {

// Yes to the line-feed repair, Cancel to the reveal question, OK to everything else.
class AnsweringUi : public QuietUi {
 public:
  int MessageBox(const std::string&, int style, const std::string&) override {
    switch (style % 16) {
      case MsgStyle::kYesNo:
        return MsgAnswer::kYes;
      case MsgStyle::kOkCancel:
        return MsgAnswer::kCancel;
      default:
        return MsgAnswer::kOk;
    }
  }
};

// The Authenticate dialog: the PIN (in clear) at the first prompt, "CANCEL" after.
class PinDialogs : public DialogRunner {
 public:
  explicit PinDialogs(std::string pin) : pin_(std::move(pin)) {}
  void ShowForm(int, std::string& tag) override {
    tag = shown_++ == 0 ? "\r\n" + pin_ + "\r\n" : "CANCEL";
  }

 private:
  std::string pin_;
  int shown_ = 0;
};

class NoRemoteLogin : public RemoteAuthenticator {
 public:
  bool RemoteAuthenticate(std::string&, std::string&, const std::string&) override { return false; }
};

}  // namespace velmar::fuzz
