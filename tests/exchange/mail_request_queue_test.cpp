/*
 * Checks the mail sender's inputs: the send-request text with its eleven CR LF fields, the listing
 * and reading of queue files in a folder, the names sent files take, and the SMTP settings read
 * from the site configuration, with fallbacks for bad values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "exchange/temp_home.h"
#include "velmar/exchange/mail/mail_queue.h"
#include "velmar/exchange/mail/mail_send_request.h"
#include "velmar/exchange/mail/smtp_settings.h"

namespace velmar {
namespace {

TEST(MailSendRequestTest, ElevenFieldsEachEndingInCrLf) {
  MailSendRequest r;
  r.server = "smtp.uni.test";
  r.auth = "Yes";
  r.user64 = "a3F1aWxs";
  r.password64 = "czNjcjN0";
  r.mailFolder = "/home/kq/mailfolder3";
  r.from = "Kim Quill <kq@uni.test>";
  r.subject = "Marks, term 1";
  r.contentType = "text/html";
  r.attachments = {"/home/kq/a.pdf", "", "/home/kq/c.doc"};
  // The fields run server, auth, the two encoded login fields, folder, sender, subject, content
  // type and three attachments; an empty attachment is an empty line, and decoding then encoding
  // gives back the same text.
  const std::string text =
      "smtp.uni.test\r\nYes\r\na3F1aWxs\r\nczNjcjN0\r\n/home/kq/mailfolder3\r\n"
      "Kim Quill <kq@uni.test>\r\nMarks, term 1\r\ntext/html\r\n/home/kq/a.pdf\r\n\r\n"
      "/home/kq/c.doc\r\n";
  EXPECT_EQ(EncodeMailSendRequest(r), text);
  const MailSendRequest back = DecodeMailSendRequest(text);
  EXPECT_EQ(EncodeMailSendRequest(back), text);
  EXPECT_EQ(back.attachments[2], "/home/kq/c.doc");
  // A short request leaves the missing fields empty; a lone LF stays inside its field.
  const MailSendRequest shortOne = DecodeMailSendRequest("host\r\nNo/GradeSubmit\r\nu\nv\r\n");
  EXPECT_EQ(shortOne.auth, "No/GradeSubmit");
  EXPECT_EQ(shortOne.user64, "u\nv");
  EXPECT_EQ(shortOne.mailFolder, "");
  // Parse takes the text before the first CR LF and leaves the rest in arg; with no CR LF left it
  // takes it all and empties arg.
  std::string arg = "one\r\ntwo";
  EXPECT_EQ(Parse(arg), "one");
  EXPECT_EQ(arg, "two");
  EXPECT_EQ(Parse(arg), "two");
  EXPECT_EQ(arg, "");
}

using MailQueueTest = testing::TempHome;

TEST_F(MailQueueTest, ListsMatchingFilesInNameOrder) {
  Write("200.mai.html", "x");
  Write("100.mai.html", "x");
  Write("150.sent.html", "x");
  Write("120.mai.txt", "x");
  Write("mai.html", "x");
  std::filesystem::create_directory(Files() + "300.mai.html");
  // Only regular files whose names end in the pattern after a prefix are listed, sorted by name,
  // so the bare mai.html and the directory are left out; text/html selects the .mai.html names and
  // text the .mai.txt ones, and a missing folder gives an empty list.
  EXPECT_EQ(ListQueueFiles(Files(), QueuePattern("text/html")),
            (std::vector<std::string>{"100.mai.html", "200.mai.html"}));
  EXPECT_EQ(ListQueueFiles(Files(), QueuePattern("text")), std::vector<std::string>{"120.mai.txt"});
  EXPECT_TRUE(ListQueueFiles(Files() + "missing", "*.mai.txt").empty());
}

TEST_F(MailQueueTest, FirstLineNamesTheRecipientTheRestIsTheText) {
  // The recipient is the first line up to its first comma, and only CR LF ends that line, so a
  // bare LF stays inside the recipient. The body is the rest, each bare LF made CR LF, with a CR
  // LF added at the end; SentName changes only the first .mai. to .sent.
  const QueuedMail mail = ReadQueueFile(
      Write("1.mai.txt", "s1@uni.test,/home/kq/a.pdf,,\r\nDear S,\r\n.\r\nbare\nfeed\r\nlast"));
  EXPECT_EQ(mail.recipient, "s1@uni.test");
  EXPECT_EQ(ReadQueueFile(Write("2.mai.txt", "s2@uni.test\nRCPT TO:<x@y>,a\r\n")).recipient,
            "s2@uni.test\nRCPT TO:<x@y>");
  EXPECT_EQ(mail.body, "Dear S,\r\n.\r\nbare\r\nfeed\r\nlast\r\n");
  EXPECT_THROW(ReadQueueFile(Files() + "none.mai.txt"), TextFileError);
  EXPECT_EQ(SentName("000123456.mai.html"), "000123456.sent.html");
  EXPECT_EQ(SentName("a.mai.b.mai.txt"), "a.sent.b.mai.txt");
}

TEST(SmtpSettingsTest, SiteValuesWithTheProgramsBehaviourAsDefault) {
  // Unset keys give port 25, a 60 second reply timeout and no plain login; a port of 99999 and a
  // negative timeout fall back to those values, a fractional timeout is kept, and only Yes turns
  // plain login on.
  const SmtpSettings defaults = SmtpSettingsFrom(SiteConfig());
  EXPECT_EQ(defaults.port, 25);
  EXPECT_EQ(defaults.socket.replyTimeoutSeconds, 60);
  EXPECT_FALSE(defaults.allowPlainAuth);
  const SmtpSettings set = SmtpSettingsFrom(SiteConfig::Parse(
      "[site]\nSmtpPort=2525\nSmtpReplyTimeout=0.5\nSmtpConnectTimeout=3\nSmtpCaFile=/etc/ca.pem\n"
      "SmtpAllowPlainAuth=Yes\nGradeSubmitRecipient=registrar@uni.test\n"));
  EXPECT_EQ(set.port, 2525);
  EXPECT_EQ(set.socket.replyTimeoutSeconds, 0.5);
  EXPECT_EQ(set.socket.connectTimeoutSeconds, 3);
  EXPECT_EQ(set.socket.caFile, "/etc/ca.pem");
  EXPECT_TRUE(set.allowPlainAuth);
  EXPECT_EQ(set.gradeSubmitRecipient, "registrar@uni.test");
  const SmtpSettings bad = SmtpSettingsFrom(
      SiteConfig::Parse("[site]\nSmtpPort=99999\nSmtpReplyTimeout=-1\nSmtpAllowPlainAuth=1\n"));
  EXPECT_EQ(bad.port, 25);
  EXPECT_EQ(bad.socket.replyTimeoutSeconds, 60);
  EXPECT_FALSE(bad.allowPlainAuth);
}

}  // namespace
}  // namespace velmar
