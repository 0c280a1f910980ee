/*
 * Tests Form4, which sends every queue file in the mail folder through a scripted SMTP server, one
 * connection per message, and writes a closing word with counts of sent, remaining and failed
 * files to Label2. Each Run loads the form with the encoded request in tag, activates it, then
 * pumps socket events until none are left. A sent queue file is renamed from .mai to .sent. The
 * tests cover the cases that fail only one message and those that halt the whole run: a 421 reply,
 * two timeouts in a row, an endless reply, and an unreadable request. Cancel, late events,
 * STARTTLS authentication and grade submission are checked too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "velmar/exchange/mail/base64_file.h"
#include "window/form4_fixture.h"

namespace velmar {
namespace {

using testing::Form4Test;

// Builds the Label2 report as the closing word followed by three lines, each ending in CRLF; for
// example, Expected("Finished..", 2, 1, 1) gives "Finished..\r\nMail files sent: 2\r\nMail files
// remaining: 1\r\nMail send errors: 1\r\n".
std::string Expected(const std::string& closing, int sent, int remaining, int errors) {
  return closing + "\r\nMail files sent: " + std::to_string(sent) +
         "\r\nMail files remaining: " + std::to_string(remaining) +
         "\r\nMail send errors: " + std::to_string(errors) + "\r\n";
}

TEST_F(Form4Test, SendsEveryQueueFileAndRenamesEachSentOne) {
  Queue("1.mai.txt", "s1@uni.test", "Dear S1,\r\n.\r\n.x\r\n");
  Queue("2.mai.txt", "s2@uni.test", "Dear S2,\r\n");
  Queue("3.mai.txt", "s3@uni.test", "Dear S3,\r\n");
  // Only .mai.txt files are queued for this request's text content type, so the html file gets no
  // connection and keeps its name.
  Queue("4.mai.html", "s4@uni.test", "<p>other kind</p>\r\n");
  // n counts connections from 0, and returning a reply overrides the server's normal answer. Here
  // the second message's RCPT is rejected, which fails that message alone while the third is still
  // sent.
  server.rule = [](int n, const std::string& command) -> std::optional<std::string> {
    if (n == 1 && command.rfind("RCPT", 0) == 0)
      return "550 5.1.1 <s2@uni.test>: Recipient address rejected\r\n";
    return std::nullopt;
  };
  Form4& f = Run();
  EXPECT_EQ(f.caption, "Velmar System - demo.vlm");
  EXPECT_EQ(Report(), Expected("Finished..", 2, 1, 1));
  EXPECT_EQ(Button(), "OK");
  // Label1 keeps the last recipient attempted.
  EXPECT_EQ(Shown(), "s3@uni.test");
  EXPECT_TRUE(InFolder("1.sent.txt"));
  EXPECT_TRUE(InFolder("2.mai.txt"));
  EXPECT_TRUE(InFolder("3.sent.txt"));
  EXPECT_TRUE(InFolder("4.mai.html"));
  EXPECT_EQ(f.Ctl("Label3").caption, "Mail copies folder: " + request.mailFolder);
  EXPECT_EQ(f.Ctl("ProgressBar1").max, 2);
  ASSERT_EQ(server.Count(), 3);
  EXPECT_EQ(server.At(0).port, 2525);
  EXPECT_EQ(server.At(0).commands, (std::vector<std::string>{"HELO VLM", "MAIL FROM:<kq@uni.test>",
                                                             "RCPT TO:<s1@uni.test>", "DATA"}));
  ASSERT_EQ(server.At(0).messages.size(), 1u);
  const std::string& message = server.At(0).messages[0];
  // The headers come from the fixed clock. The Message-id's last two digits follow the message's
  // index, 00 here and 02 for the third message below.
  EXPECT_EQ(message.substr(0, 90),
            "DATE: Mon, 7 Dec 2026 14:05:09 -0500 (EST)\r\n"
            "Message-id: <VLM.2026120714050000@127.0.0.1>\r\n");
  EXPECT_NE(message.find("\r\nFROM: Kim Quill <kq@uni.test>\r\nTO: s1@uni.test\r\n"
                         "SUBJECT: Term marks\r\n"),
            std::string::npos);
  // Body lines starting with a dot get a second dot, so "." becomes ".." and ".x" becomes "..x",
  // and the body ends with a blank line.
  EXPECT_NE(message.find("\r\n\r\nDear S1,\r\n..\r\n..x\r\n\r\n"), std::string::npos);
  EXPECT_NE(server.At(2).messages.at(0).find("<VLM.2026120714050002@127.0.0.1>"),
            std::string::npos);
  // Every connection is closed, the rejected one included.
  for (int n = 0; n < 3; ++n)
    EXPECT_TRUE(server.At(n).closed) << n;
}

// A 421 on the second message halts the run, so one file is sent, two remain, one error is
// counted, and no third connection is opened.
TEST_F(Form4Test, HaltAt421LeavesTheRestUnsent) {
  for (const char* n : {"1", "2", "3"})
    Queue(std::string(n) + ".mai.txt", std::string("s") + n + "@uni.test", "Hi\r\n");
  server.rule = [](int n, const std::string& command) -> std::optional<std::string> {
    if (n == 1 && command.rfind("MAIL", 0) == 0)
      return "421 4.3.2 Service shutting down\r\n";
    return std::nullopt;
  };
  Run();
  EXPECT_EQ(Report(), Expected("Fatal Error..", 1, 2, 1));
  EXPECT_EQ(Shown(), "Mail Service Not Available..send halted");
  EXPECT_TRUE(InFolder("1.sent.txt"));
  EXPECT_TRUE(InFolder("2.mai.txt"));
  EXPECT_TRUE(InFolder("3.mai.txt"));
  EXPECT_EQ(server.Count(), 2);
}

TEST_F(Form4Test, OneTimeOutIsRetriedAndCountedAsAnError) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  Queue("2.mai.txt", "s2@uni.test", "Hi\r\n");
  // Connections 0 and 2 time out. Each is retried once on a new connection that succeeds, giving
  // four connections and two errors, with the retry count back at 0.
  server.timeOuts = {0, 2};  // the allowance comes back after a successful send
  Form4& f = Run();
  EXPECT_EQ(Report(), Expected("Finished..", 2, 0, 2));
  EXPECT_EQ(server.Count(), 4);
  EXPECT_EQ(f.RetryCount(), 0);
}

TEST_F(Form4Test, TwoTimeOutsInARowHalt) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  // The message and its retry both time out, so the run halts with two errors and the file left
  // unsent.
  server.timeOuts = {0, 1};
  Run();
  EXPECT_EQ(Report(), Expected("Fatal Error..", 0, 1, 2));
  EXPECT_EQ(Shown(), "Connection timed out");
  EXPECT_TRUE(InFolder("1.mai.txt"));
}

TEST_F(Form4Test, EmptyFolderEndsAtOnce) {
  Form4& f = Run();
  EXPECT_EQ(Report(), Expected("Finished..", 0, 0, 0));
  EXPECT_EQ(Button(), "OK");
  EXPECT_EQ(server.Count(), 0);
  EXPECT_EQ(f.Ctl("ProgressBar1").max, 1);
}

TEST_F(Form4Test, CancelEndsTheRunAtOnceAndClosesTheConnection) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  Queue("2.mai.txt", "s2@uni.test", "Hi\r\n");
  Queue("3.mai.txt", "s3@uni.test", "Hi\r\n");
  server.silent = {1};  // the second message's server never answers
  Form4& f = Make();
  f.Form_Activate();
  server.Pump();
  ASSERT_EQ(server.Count(), 2);
  f.Command1_Click();  // "Cancel" while the second message waits for its greeting
  EXPECT_TRUE(f.RunEnded());
  EXPECT_EQ(Report(), Expected("Send Terminated..", 1, 2, 0));
  EXPECT_EQ(Button(), "OK");
  EXPECT_TRUE(server.At(1).closed);
  server.QueueData(1, "220 late\r\n");
  server.Pump();
  EXPECT_EQ(server.Count(), 2);
  EXPECT_EQ(Report(), Expected("Send Terminated..", 1, 2, 0));
  EXPECT_TRUE(InFolder("1.sent.txt"));
  EXPECT_TRUE(InFolder("2.mai.txt"));
  EXPECT_TRUE(InFolder("3.mai.txt"));
}

TEST_F(Form4Test, AReplyThatNeverEndsHaltsTheRun) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  Queue("2.mai.txt", "s2@uni.test", "Hi\r\n");
  server.silent = {0};
  Form4& f = Make();
  f.Form_Activate();
  std::string lines;
  // 65 continuation lines with no final line make a reply the form refuses to wait out, so it
  // halts before sending even HELO and never tries the second message.
  for (int i = 0; i < 65; ++i)
    lines += "220-x\r\n";
  server.QueueData(0, lines);
  server.Pump();
  EXPECT_TRUE(f.RunEnded());
  EXPECT_EQ(Report(), Expected("Fatal Error..", 0, 2, 1));
  EXPECT_EQ(Shown(), "Mail Server Reply Too Long..send halted");
  EXPECT_TRUE(server.At(0).received.empty());  // not even HELO
  EXPECT_TRUE(server.At(0).closed);
  EXPECT_EQ(server.Count(), 1);
}

TEST_F(Form4Test, EventsAfterTheEndDoNotCount) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  Form4& f = Run();
  ASSERT_TRUE(f.RunEnded());
  // A socket error and a 421 reply that arrive after the run has ended change neither the report
  // nor the connection count.
  f.Winsock1_Error(10060, "Connection timed out");
  f.Winsock1_DataArrival("421 bye\r\n");
  EXPECT_EQ(Report(), Expected("Finished..", 1, 0, 0));
  EXPECT_EQ(server.Count(), 1);
}

TEST_F(Form4Test, UnfitRecipientsFailTheirMessageOnly) {
  // A recipient holding a line break followed by a command, and one with two @ signs, each fail
  // before any connection is opened. Only the third file connects, so its RCPT is the third
  // command on connection 0.
  Queue("1.mai.txt", "s1@uni.test\nRCPT TO:<all@uni.test>", "Hi\r\n");
  Queue("2.mai.txt", "s2@uni@test", "Hi\r\n");
  Queue("3.mai.txt", "s3@uni.test", "Hi\r\n");
  Run();
  EXPECT_EQ(Report(), Expected("Finished..", 1, 2, 2));
  EXPECT_TRUE(InFolder("1.mai.txt"));
  EXPECT_TRUE(InFolder("2.mai.txt"));
  EXPECT_TRUE(InFolder("3.sent.txt"));
  ASSERT_EQ(server.Count(), 1);  // no connection for a recipient that cannot be sent to
  EXPECT_EQ(server.At(0).commands.at(2), "RCPT TO:<s3@uni.test>");
}

TEST_F(Form4Test, UnreadableQueueFileFailsThatMessage) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  Queue("2.mai.txt", "s2@uni.test", "Hi\r\n");
  Queue("3.mai.txt", "s3@uni.test", "Hi\r\n");
  Form4& f = Make();
  f.Form_Activate();
  // The file is removed after Form_Activate has listed the folder but before any event is pumped,
  // so only that message fails.
  std::filesystem::remove(request.mailFolder + "/2.mai.txt");  // gone after the listing
  server.Pump();
  EXPECT_EQ(Report(), Expected("Finished..", 2, 1, 1));
  EXPECT_TRUE(InFolder("3.sent.txt"));
}

TEST_F(Form4Test, MissingAttachmentTempFileFailsEachMessageBeforeItsText) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  Queue("2.mai.txt", "s2@uni.test", "Hi\r\n");
  // The attachment is named but its base64 temp file was never written. Each message connects but
  // fails before any message text or Content-Type is sent, and AttachPaths still holds the
  // expected temp path.
  request.attachments[0] = Write("notes.pdf", "%PDF");  // never encoded
  Form4& f = Run();
  EXPECT_EQ(Report(), Expected("Finished..", 0, 2, 2));
  EXPECT_EQ(Shown(), kUnreadableAttachment);
  EXPECT_EQ(server.Count(), 2);
  EXPECT_TRUE(server.At(0).messages.empty());
  EXPECT_EQ(server.At(0).received.find("Content-Type"), std::string::npos);
  EXPECT_EQ(f.AttachPaths()[0], Base64TempFile(request.attachments[0]));
}

TEST_F(Form4Test, SentFileThatCannotBeRenamedCountsAsSent) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  // A directory with contents at the target name makes the rename fail. The file still counts as
  // sent, the report adds "(1 not renamed)", and the queue file keeps its name.
  std::filesystem::create_directories(request.mailFolder + "/1.sent.txt/full");
  Run();
  EXPECT_EQ(Report(),
            "Finished..\r\nMail files sent: 1 (1 not renamed)\r\nMail files remaining: 0\r\n"
            "Mail send errors: 0\r\n");
  EXPECT_TRUE(InFolder("1.mai.txt"));
}

TEST_F(Form4Test, AuthenticationRunsInsideTlsAndA535FailsOnlyThatMessage) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  Queue("2.mai.txt", "s2@uni.test", "Hi\r\n");
  request.auth = "Yes";
  request.user64 = "a3F1aWxs";
  request.password64 = "czNjcjN0";
  // Only connection 0 has its password answered with 535, so the first message fails and the
  // second is sent in full.
  server.rule = [](int n, const std::string& command) -> std::optional<std::string> {
    if (n == 0 && command == "czNjcjN0")
      return "535 5.7.8 Error: authentication failed\r\n";
    return std::nullopt;
  };
  Run();
  EXPECT_EQ(Report(), Expected("Finished..", 1, 1, 1));
  EXPECT_TRUE(InFolder("1.mai.txt"));
  EXPECT_TRUE(InFolder("2.sent.txt"));
  const std::vector<std::string> expected = {"EHLO VLM",
                                             "STARTTLS",
                                             "EHLO VLM",
                                             "AUTH LOGIN",
                                             "a3F1aWxs",
                                             "czNjcjN0",
                                             "MAIL FROM:<kq@uni.test>",
                                             "RCPT TO:<s2@uni.test>",
                                             "DATA"};
  // The second EHLO comes after STARTTLS, so AUTH LOGIN and both encoded credentials, as given in
  // the request, travel only inside TLS.
  EXPECT_EQ(server.At(1).commands, expected);
  EXPECT_TRUE(server.At(1).tls);
}

TEST_F(Form4Test, NoStartTlsMeansNoCredentials) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  request.auth = "Yes";
  request.user64 = "a3F1aWxs";
  request.password64 = "czNjcjN0";
  // Without STARTTLS on offer, the form stops after EHLO and never sends the credentials.
  server.offerStartTls = false;
  Run();
  EXPECT_EQ(Report(), Expected("Finished..", 0, 1, 1));
  EXPECT_EQ(Shown(), kNoStartTls);
  EXPECT_EQ(server.At(0).commands, std::vector<std::string>{"EHLO VLM"});
  EXPECT_EQ(server.At(0).received.find("czNjcjN0"), std::string::npos);
}

TEST_F(Form4Test, GradeSubmissionSendsOneMessageWithTheEncodedFile) {
  Queue("1.mai.txt", "s1@uni.test", "Hi\r\n");
  request.auth = "No/GradeSubmit";
  request.contentType = "text/html";
  request.attachments[0] = Write("A0123_sub_txt", "foobar");
  Form4& f = Make();
  f.Form_Activate();
  // Before any event is pumped, Label1 already shows the grade file, and the report stays empty
  // until the run ends.
  EXPECT_EQ(Shown(), "Encrypted Grade File");
  EXPECT_EQ(Report(), "");  // the report comes at the end only
  server.Pump();
  EXPECT_EQ(Report(), Expected("Finished..", 1, 0, 0));
  EXPECT_TRUE(InFolder("1.mai.txt"));
  ASSERT_EQ(server.Count(), 1);
  // A grade submission goes to the registrar address rather than the queue file's recipient, and
  // the queue file keeps its .mai name.
  EXPECT_EQ(server.At(0).commands.at(2), "RCPT TO:<registrar@uni.test>");
  const std::string& message = server.At(0).messages.at(0);
  EXPECT_NE(message.find("Content-Type: text/html; charset=\"us-ascii\"\r\n\r\n\r\n\r\n"
                         "--brisk_mint_parcel_lo_00023\r\n"
                         "Content-Type: application/unknown;\r\n    name=\"A0123_sub_txt\"\r\n"),
            std::string::npos);
  // The encoded file body sits between blank lines and is followed by the closing boundary.
  EXPECT_NE(message.find("\r\n\r\nZm9vYmFy\r\n\r\n--brisk_mint_parcel_lo_00023--\r\n"),
            std::string::npos);
  const std::string temp = f.AttachPaths()[0];
  ASSERT_TRUE(std::filesystem::exists(temp));
  // OK deletes the grade file's temp copy and asks the host to unload.
  f.Command1_Click();  // OK
  EXPECT_FALSE(std::filesystem::exists(temp));
  EXPECT_TRUE(f.TakeRequests().unloadRequested);
}

// What a crafted book's authentication record made of the request before: a grade
// submission with a file of the book's choosing. The sender takes none of it.
TEST_F(Form4Test, ARequestWithMovedFieldsSendsAndEncodesNothing) {
  // The fields are out of place, so the request is refused as a whole: no connection is made, the
  // named file is never encoded, AttachPaths stays empty, and the run reports one error with
  // nothing remaining.
  const std::string secret = Write("secret_key", "private");
  const std::string shifted = "evil.test\r\nNo/GradeSubmit\r\n\r\n\r\n" + Files() +
                              "\r\nProf <p@evil.test>\r\nGrades\r\ntext/html\r\n" + secret +
                              "\r\n\r\n\r\n" + Files() +
                              "\r\nkq <kq@uni.test>\r\nMath 101\r\n"
                              "text/html\r\n\r\n\r\n\r\n";
  form = std::make_unique<Form4>(
      Form4Services{clock, server.Factory(), settings, "Velmar System - demo.vlm"});
  form->tag = shifted;
  form->Form_Load();
  form->Form_Activate();
  server.Pump();
  EXPECT_EQ(server.Count(), 0);
  EXPECT_EQ(Shown(), "Mail Request Unreadable..send halted");
  EXPECT_EQ(Report(), Expected("Fatal Error..", 0, 0, 1));
  EXPECT_EQ(Button(), "OK");
  EXPECT_FALSE(std::filesystem::exists(Base64TempFile(secret)));
  EXPECT_TRUE(form->AttachPaths()[0].empty());
}

TEST_F(Form4Test, NoCloseBox) {
  Form4& f = Make();
  int cancel = 0;
  // A close from the control menu is cancelled, since the form has no close box.
  f.Form_QueryUnload(cancel, UnloadMode::kControlMenu);
  EXPECT_NE(cancel, 0);
  EXPECT_FALSE(f.closeBox);
}

}  // namespace
}  // namespace velmar
