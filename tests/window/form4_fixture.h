#pragma once

// Form4 over a scripted SMTP server: a mail folder of queue files, a fixed clock, the request
// in Tag, and Run() to load the dialog and deliver the socket events until none is left.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/clock.h"
#include "exchange/mail_folder_fixture.h"
#include "platform/fake/fake_smtp_server.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/window/mail/form4.h"

namespace velmar::testing {

class Form4Test : public MailFolderTest {
 protected:
  void SetUp() override {
    MailFolderTest::SetUp();
    request.contentType = "text";
    settings.port = 2525;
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
  std::unique_ptr<Form4> form;
};

}  // namespace velmar::testing
