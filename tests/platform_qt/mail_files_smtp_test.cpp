// The mail files of the four-student class, HTML and text, sent by the real sender dialog to a
// real SMTP server (aiosmtpd): each message goes to the address of its file's line 1 with the
// file's other lines as its body, and every sent file is renamed ".sent.".

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "common/text_file.h"
#include "platform_qt/qt_test_app.h"
#include "platform_qt/test_smtp_server.h"
#include "qt/smtp/qt_smtp_socket.h"
#include "reports/html_reports_fixture.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/window/mail/form4.h"

namespace velmar {
namespace {

class MailFilesSmtpTest : public testing::HtmlReportsTest {
 protected:
  // Writes the mail files with `format`, sends them and checks every message against its file.
  void WriteAndSend(const std::string& format, const std::string& message) {
    Choose({1, 2, 3});
    MailSetUp(format, message, kPostNo, kPostNo);
    ASSERT_EQ(reports.HTMLpostit_Click(3).FilesWritten, 4);
    std::map<std::string, std::string> files;  // address -> body
    const std::string extension = format == "Text" ? ".mai.txt" : ".mai.html";
    for (const char* number : {"200100001", "200100002", "200100003", "1234"}) {
      const std::string text = ReadFileBytes(mail.MailFolder + "/" + number + extension);
      const std::size_t end = text.find("\r\n");
      const std::string address = text.substr(0, text.find(','));
      files[address] = text.substr(end + 2);
    }

    testing::TestSmtpServer server(Dir() + "server-" + format, {});
    ASSERT_NE(server.Port(), 0);
    MailSendRequest request;
    request.server = "127.0.0.1";
    request.auth = "No";
    request.mailFolder = mail.MailFolder;
    request.from = "Kim Quill <kq@uni.test>";
    request.subject = "Term marks";
    request.contentType = mail.MailContentType;
    SmtpSettings settings;
    settings.port = server.Port();
    settings.socket.connectTimeoutSeconds = 30;
    settings.socket.replyTimeoutSeconds = 30;
    FixedClock sendClock{2026, 12, 16, 11, 0, 0};
    Form4 form(Form4Services{sendClock, QtSmtpSockets(), settings, "Velmar System"});
    form.tag = EncodeMailSendRequest(request);
    form.Form_Load();
    form.Form_Activate();
    QElapsedTimer timer;
    timer.start();
    while (!form.RunEnded() && timer.elapsed() < 90000)
      QTest::qWait(5);
    ASSERT_TRUE(form.RunEnded());

    const auto messages = server.Messages();
    ASSERT_EQ(messages.size(), 4u);
    for (const QJsonObject& m : messages) {
      const QJsonArray to = m["to"].toArray();
      ASSERT_EQ(to.size(), 1);
      const std::string address = to[0].toString().toStdString();
      ASSERT_EQ(files.count(address), 1u) << address;
      const QJsonArray parts = m["parts"].toArray();
      ASSERT_EQ(parts.size(), 1);
      EXPECT_EQ(parts[0]["type"].toString().toStdString(),
                format == "Text" ? "text/plain" : "text/html");
      // The sender ends the text part with one more line end.
      EXPECT_EQ(QByteArray::fromBase64(parts[0]["data"].toString().toLatin1()).toStdString(),
                files[address] + "\r\n")
          << address;
      files.erase(address);
    }
    EXPECT_TRUE(files.empty());
    const std::string sent = format == "Text" ? ".sent.txt" : ".sent.html";
    for (const char* number : {"200100001", "200100002", "200100003", "1234"}) {
      EXPECT_TRUE(std::filesystem::exists(mail.MailFolder + "/" + number + sent)) << number;
    }
  }
};

TEST_F(MailFilesSmtpTest, HtmlMailFilesReachTheirStudents) {
  TestApp();
  // A line of the table that begins with "." must survive the dot-stuffing.
  book.ColHeaders[HeaderRow::Title][2] = ".Lab";
  WriteAndSend("HTML", "<pre>Marks so far</pre>");
}

TEST_F(MailFilesSmtpTest, TextMailFilesReachTheirStudents) {
  TestApp();
  book.ColHeaders[HeaderRow::Title][2] = ".Lab";
  WriteAndSend("Text", ".Marks so far");
}

}  // namespace
}  // namespace velmar
