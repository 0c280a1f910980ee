#pragma once

// Form4 over a scripted SMTP server: a mail folder of queue files, a fixed clock, the request
// in Tag, and Run() to load the dialog and deliver the socket events until none is left.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/clock.h"
#include "exchange/temp_home.h"
#include "platform/fake/fake_smtp_server.h"
#include "velmar/exchange/mail_send_request.h"
#include "velmar/window/form4.h"

namespace velmar::testing {

class Form4Test : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    request.server = "127.0.0.1";
    request.auth = "No";
    request.mailFolder = Files() + "mailfolder1";
    request.from = "Kim Quill <kq@uni.test>";
    request.subject = "Term marks";
    request.contentType = "text";
    std::filesystem::create_directory(request.mailFolder);
    settings.port = 2525;
    settings.gradeSubmitRecipient = "registrar@uni.test";
  }

  // A queue file in the mail folder.
  void Queue(const std::string& name, const std::string& recipient, const std::string& text) {
    Write("mailfolder1/" + name, recipient + ",,,\r\n" + text);
  }
  bool InFolder(const std::string& name) const {
    return std::filesystem::exists(request.mailFolder + "/" + name);
  }

  Form4& Make() {
    form = std::make_unique<Form4>(
        Form4Services{clock, server.Factory(), settings, "Velmar System - demo.vlm"});
    form->tag = EncodeMailSendRequest(request);
    form->Form_Load();
    return *form;
  }
  Form4& Run() {
    Make();
    form->Form_Activate();
    server.Pump();
    return *form;
  }
  std::string Report() const { return form->Ctl("Label2").caption; }
  std::string Shown() const { return form->Ctl("Label1", 1).caption; }
  std::string Button() const { return form->Ctl("Command1").caption; }

  FixedClock clock{2026, 12, 7, 14, 5, 9};
  FakeSmtpServer server;
  SmtpSettings settings;
  MailSendRequest request;
  std::unique_ptr<Form4> form;
};

}  // namespace velmar::testing
