#pragma once

// The mail sender's inputs in a temporary home: the mail folder "mailfolder1", a send request
// for it (Kim Quill's "Term marks" to 127.0.0.1, no login) and the SMTP settings; Queue puts a
// queue file in the folder.

#include <filesystem>
#include <string>

#include "exchange/temp_home.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/exchange/mail/smtp_settings.h"

namespace velmar::testing {

class MailFolderTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    request.server = "127.0.0.1";
    request.auth = "No";
    request.mailFolder = Files() + "mailfolder1";
    request.from = "Kim Quill <kq@uni.test>";
    request.subject = "Term marks";
    std::filesystem::create_directory(request.mailFolder);
    settings.gradeSubmitRecipient = "registrar@uni.test";
  }

  // A queue file in the mail folder.
  void Queue(const std::string& name, const std::string& recipient, const std::string& text) {
    Write("mailfolder1/" + name, recipient + ",,,\r\n" + text);
  }
  bool InFolder(const std::string& name) const {
    return std::filesystem::exists(request.mailFolder + "/" + name);
  }

  SmtpSettings settings;
  MailSendRequest request;
};

}  // namespace velmar::testing
