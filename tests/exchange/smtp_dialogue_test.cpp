/*
 * Table-driven tests of SmtpDialogue. Each server reply goes to Reply, or to Encrypted once TLS is
 * up, and yields the next action and its text. Cases derives most scenarios from one plain run and
 * one TLS-with-authentication run, cutting each at a step and appending a different reply.
 * Separate tests cover EnvelopeSender, IsSafeRecipient, SmtpReplyReader's buffering and limits,
 * ReplyCode and OffersStartTls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmar/exchange/mail/smtp_dialogue.h"
#include "velmar/exchange/mail/smtp_reply_reader.h"

namespace velmar {
namespace {

// At a step whose reply is this marker, the test calls Encrypted instead of Reply.
constexpr const char* kTls = "<encrypted>";  // not a reply: TLS has come up

// One server reply together with the action and text expected back from the dialogue.
struct Exchange {
  std::string reply;
  SmtpAction action;
  std::string text;  // what is sent, or the error text
};

struct DialogueCase {
  std::string name;
  bool auth = false;
  bool allowPlain = false;
  std::vector<Exchange> steps;
};

// The credentials are given already in base64 form, and the dialogue sends them unchanged as
// lines.
SmtpDialogueSetup MakeSetup(bool auth, bool allowPlain) {
  SmtpDialogueSetup s;
  s.authRequired = auth;
  s.allowPlainAuth = allowPlain;
  s.user64 = "a3F1aWxs";
  s.password64 = "czNjcjN0";
  s.sender = "kq@uni.test";
  s.recipient = "s1@uni.test";
  return s;
}

// Without authentication the dialogue sends HELO. A 354 gives kSendMessage with empty text, and
// the final 250 gives kAccepted.
const std::vector<Exchange> kPlainRun = {
    {"220 mail.uni.test ESMTP", SmtpAction::kSend, "HELO VLM\r\n"},
    {"250 mail.uni.test", SmtpAction::kSend, "MAIL FROM:<kq@uni.test>\r\n"},
    {"250 2.1.0 Ok", SmtpAction::kSend, "RCPT TO:<s1@uni.test>\r\n"},
    {"250 2.1.5 Ok", SmtpAction::kSend, "DATA\r\n"},
    {"354 End data with <CR><LF>.<CR><LF>", SmtpAction::kSendMessage, ""},
    {"250 2.0.0 Ok: queued", SmtpAction::kAccepted, ""},
};

// "starttls" is offered in lowercase and still accepted. After the 220 come kStartTls, then EHLO
// again over TLS, then AUTH LOGIN, with the user and password each answering a 334.
const std::vector<Exchange> kTlsAuthRun = {
    {"220 mail.uni.test ESMTP", SmtpAction::kSend, "EHLO VLM\r\n"},
    {"250-mail.uni.test\r\n250-SIZE 100\r\n250 starttls", SmtpAction::kSend, "STARTTLS\r\n"},
    {"220 2.0.0 Ready to start TLS", SmtpAction::kStartTls, ""},
    {kTls, SmtpAction::kSend, "EHLO VLM\r\n"},
    {"250-mail.uni.test\r\n250 AUTH LOGIN PLAIN", SmtpAction::kSend, "AUTH LOGIN\r\n"},
    {"334 VXNlcm5hbWU6", SmtpAction::kSend, "a3F1aWxs\r\n"},
    {"334 UGFzc3dvcmQ6", SmtpAction::kSend, "czNjcjN0\r\n"},
    {"235 2.7.0 Authentication successful", SmtpAction::kSend, "MAIL FROM:<kq@uni.test>\r\n"},
    {"250 Ok", SmtpAction::kSend, "RCPT TO:<s1@uni.test>\r\n"},
    {"250 Ok", SmtpAction::kSend, "DATA\r\n"},
    {"354 go ahead", SmtpAction::kSendMessage, ""},
    {"250 Ok: queued", SmtpAction::kAccepted, ""},
};

// Keeps the first `keep` steps and puts `last` in place of the rest. keep 7 on the TLS run keeps
// everything up to the password prompt, so the 535 answers the password.
std::vector<Exchange> Then(std::vector<Exchange> run, std::size_t keep, Exchange last) {
  run.resize(keep);
  run.push_back(std::move(last));
  return run;
}

std::vector<DialogueCase> Cases() {
  std::vector<DialogueCase> cases = {
      {"plain run", false, false, kPlainRun},
      {"authentication inside TLS", true, false, kTlsAuthRun},
      {"535 after the password", true, false,
       Then(kTlsAuthRun, 7,
            {"535 5.7.8 Authentication failed", SmtpAction::kFailed,
             "535 5.7.8 AUTHENTICATION FAILED"})},
      {"no STARTTLS offered: no credentials",
       true,
       false,
       {{"220 hi", SmtpAction::kSend, "EHLO VLM\r\n"},
        {"250-hi\r\n250 AUTH LOGIN", SmtpAction::kFailed, kNoStartTls}}},
      {"no STARTTLS but plain authentication allowed",
       true,
       true,
       {{"220 hi", SmtpAction::kSend, "EHLO VLM\r\n"},
        {"250-hi\r\n250 AUTH LOGIN", SmtpAction::kSend, "AUTH LOGIN\r\n"},
        {"334 x", SmtpAction::kSend, "a3F1aWxs\r\n"}}},
      {"STARTTLS refused", true, false,
       Then(kTlsAuthRun, 2,
            {"454 TLS not available", SmtpAction::kFailed, "454 TLS NOT AVAILABLE"})},
      {"a reply while TLS starts", true, false,
       Then(kTlsAuthRun, 3, {"250 early", SmtpAction::kFailed, "250 EARLY"})},
      {"501 to MAIL FROM halts", false, false,
       Then(kPlainRun, 2, {"501 5.1.7 Bad sender", SmtpAction::kHalted, kFatalMailError})},
      {"550 to RCPT TO fails the message", false, false,
       Then(kPlainRun, 3,
            {"550 5.1.1 <s1@uni.test>: no such user", SmtpAction::kFailed,
             "550 5.1.1 <S1@UNI.TEST>: NO SUCH USER"})},
      {"530 to MAIL FROM fails the message", false, false,
       Then(kPlainRun, 2,
            {"530 5.7.0 Authentication required", SmtpAction::kFailed,
             "530 5.7.0 AUTHENTICATION REQUIRED"})},
      {"334 without authentication", false, false,
       Then(kPlainRun, 1, {"334 VXNlcm5hbWU6", SmtpAction::kFailed, "334 VXNLCM5HBWU6"})},
      {"a garbage code", false, false, {{"hello there", SmtpAction::kFailed, "HELLO THERE"}}},
      {"554 at the greeting halts",
       false,
       false,
       {{"554 no service", SmtpAction::kHalted, kFatalMailError}}},
      {"500 after AUTH LOGIN halts", true, false,
       Then(kTlsAuthRun, 5, {"500 not recognised", SmtpAction::kHalted, kFatalMailError})},
  };
  // 421 halts at every step, with and without authentication.
  for (std::size_t at = 0; at < kPlainRun.size(); ++at) {
    cases.push_back(
        {"421 at plain step " + std::to_string(at), false, false,
         Then(kPlainRun, at, {"421 closing", SmtpAction::kHalted, kServiceNotAvailable})});
  }
  for (std::size_t at = 0; at < kTlsAuthRun.size(); ++at) {
    // The marker step is not a reply, so no 421 can take its place.
    if (kTlsAuthRun[at].reply == kTls)
      continue;
    cases.push_back(
        {"421 at TLS step " + std::to_string(at), true, false,
         Then(kTlsAuthRun, at, {"421 closing", SmtpAction::kHalted, kServiceNotAvailable})});
  }
  return cases;
}

TEST(SmtpDialogueTest, EachReplyGivesTheNextCommandOrTheOutcome) {
  for (const DialogueCase& c : Cases()) {
    SmtpDialogue dialogue(MakeSetup(c.auth, c.allowPlain));
    std::string sent;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Exchange& step = c.steps[i];
      const SmtpStepResult result =
          step.reply == kTls ? dialogue.Encrypted() : dialogue.Reply(step.reply);
      EXPECT_EQ(result.action, step.action) << c.name << ", step " << i;
      EXPECT_EQ(result.text, step.text) << c.name << ", step " << i;
      if (result.action == SmtpAction::kSend)
        sent += result.text;
    }
    // Credentials travel only after STARTTLS, unless plain authentication is allowed.
    const bool tls = sent.find("STARTTLS") != std::string::npos;
    if (!tls && !c.allowPlain) {
      EXPECT_EQ(sent.find("AUTH"), std::string::npos) << c.name;
      EXPECT_EQ(sent.find("czNjcjN0"), std::string::npos) << c.name;
    }
  }
}

// SmtpStep counts the replies handled so far, and LastReply keeps the most recent reply in
// uppercase.
TEST(SmtpDialogueTest, StepsAndLastReplyFollowTheDialogue) {
  SmtpDialogue dialogue(MakeSetup(false, false));
  EXPECT_EQ(dialogue.SmtpStep(), 0);
  dialogue.Reply("220 hi");
  dialogue.Reply("250 Hello");
  EXPECT_EQ(dialogue.SmtpStep(), 2);
  EXPECT_EQ(dialogue.LastReply(), "250 HELLO");
}

// The sender is the text between the last '<' and the '>' after it. Without a closing '>' the
// whole input is returned unchanged.
TEST(EnvelopeSenderTest, TakesTheAddressBetweenTheLastAngleBrackets) {
  EXPECT_EQ(EnvelopeSender("Kim Quill <kq@uni.test>"), "kq@uni.test");
  EXPECT_EQ(EnvelopeSender("kq@uni.test"), "kq@uni.test");
  EXPECT_EQ(EnvelopeSender("A <x> B <kq@uni.test> C"), "kq@uni.test");
  EXPECT_EQ(EnvelopeSender("Kim <kq@uni.test"), "Kim <kq@uni.test");
}

// The length argument keeps the NUL inside the string, so the check actually sees it. Blanks,
// angle brackets, DEL, CR, LF and a second or missing '@' all fail.
TEST(IsSafeRecipientTest, OneAtSignAndNothingThatEndsALine) {
  EXPECT_TRUE(IsSafeRecipient("s1@uni.test"));
  EXPECT_TRUE(IsSafeRecipient("o'neil+marks@uni.test"));
  for (const std::string& bad : std::vector<std::string>{
           "", "s1", "s1@uni@test", "s1@uni.test\nRCPT TO:<x@y>", "s1@uni.test\r", "s 1@uni.test",
           "<s1@uni.test>", "s1@uni.test>", std::string("s1@uni.test\0", 12), "s1@uni.test\x7f"}) {
    EXPECT_FALSE(IsSafeRecipient(bad)) << bad;
  }
}

// A partial line waits for its line end. A "250-" line waits for a final line with a blank after
// the code, and the lines are then joined with CR LF. A bare LF also ends a line, and control
// bytes such as \x01 and ESC are removed while "[2J" stays.
TEST(SmtpReplyReaderTest, GathersWholeRepliesFromTheArrivals) {
  SmtpReplyReader reader;
  EXPECT_TRUE(reader.Feed("25").empty());  // split over two reads
  EXPECT_EQ(reader.Feed("0 ok\r\n"), std::vector<std::string>{"250 ok"});
  EXPECT_EQ(reader.Feed("250 one\r\n354 two\r\n"),
            (std::vector<std::string>{"250 one", "354 two"}));
  EXPECT_TRUE(reader.Feed("250-mail.uni.test\r\n250-STARTTLS\r\n").empty());
  EXPECT_EQ(reader.Feed("250 AUTH LOGIN\r\n"),
            std::vector<std::string>{"250-mail.uni.test\r\n250-STARTTLS\r\n250 AUTH LOGIN"});
  EXPECT_EQ(reader.Feed("220 bare line feed\n"), std::vector<std::string>{"220 bare line feed"});
  EXPECT_EQ(reader.Feed("220 a\x01\x1b[2Jb\r\n"), std::vector<std::string>{"220 a[2Jb"});
}

// A 5004-character line is cut to kMaxReplyLine instead of being refused, so TooLong stays false.
TEST(SmtpReplyReaderTest, BoundsWhatAServerCanSend) {
  SmtpReplyReader reader;
  const auto replies = reader.Feed("250 " + std::string(5000, 'x') + "\r\n");
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].size(), kMaxReplyLine);
  EXPECT_FALSE(reader.TooLong());
}

TEST(SmtpReplyReaderTest, AReplyPastItsLineLimitIsNoReply) {
  std::string sixtyFour;
  for (int i = 1; i < 64; ++i)
    sixtyFour += "250-line\r\n";
  sixtyFour += "250 last\r\n";
  SmtpReplyReader reader;
  const auto whole = reader.Feed(sixtyFour);
  ASSERT_EQ(whole.size(), 1u);
  // Each of the 63 "250-line" lines is 8 characters plus a 2-character CR LF join, and then "250
  // last" adds 8.
  EXPECT_EQ(whole[0].size(), 63u * 10 + 8);
  EXPECT_FALSE(reader.TooLong());

  // A 65th line is never waited for, and nothing after the 64th counts as a reply.
  std::string endless = "250 before\r\n";
  for (int i = 0; i < 64; ++i)
    endless += "220-x\r\n";
  endless += "220 after\r\n";
  // The 64 "220-x" lines plus "220 after" make 65 lines, which sets TooLong. Further input then
  // yields nothing until Reset.
  EXPECT_EQ(reader.Feed(endless), std::vector<std::string>{"250 before"});
  EXPECT_TRUE(reader.TooLong());
  EXPECT_TRUE(reader.Feed("250 more\r\n").empty());
  reader.Reset();
  EXPECT_FALSE(reader.TooLong());
  EXPECT_EQ(reader.Feed("250 fresh\r\n"), std::vector<std::string>{"250 fresh"});
}

// Three leading digits give the code, and anything else gives 0. For STARTTLS, the word must stand
// alone after a line's code: "X-STARTTLS" and "A STARTTLS" both fail.
TEST(ReplyCodeTest, FirstThreeDigitsOrZero) {
  EXPECT_EQ(ReplyCode("250 ok"), 250);
  EXPECT_EQ(ReplyCode("421"), 421);
  EXPECT_EQ(ReplyCode("25"), 0);
  EXPECT_EQ(ReplyCode("2x0 ok"), 0);
  EXPECT_EQ(ReplyCode("-50 ok"), 0);
  EXPECT_TRUE(OffersStartTls("250-A\r\n250-STARTTLS\r\n250 OK"));
  EXPECT_TRUE(OffersStartTls("250 STARTTLS"));
  EXPECT_FALSE(OffersStartTls("250-A\r\n250 X-STARTTLS"));
  EXPECT_FALSE(OffersStartTls("250-A STARTTLS\r\n250 OK"));
}

}  // namespace
}  // namespace velmar
