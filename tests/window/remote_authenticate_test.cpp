/*
 * Tests for RemoteLoginAuthenticator, run against a scripted connection, a scripted dialog runner
 * and a UI whose event pump moves a test clock forward. Each test first queues the login answers,
 * the connection outcomes and the failure messages it expects, in the order the authenticator uses
 * them. It then checks the credentials handed back, the fake's call log, the busy toggles and the
 * failure count. RemoteAuthSettings::FromSite is checked separately: it reads the host, port and
 * key from site text.
 */
#include "velmar/window/login/remote_authenticate.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "common/scrambler.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "velmar/model/message_box.h"

namespace velmar {
namespace {

// A connection component whose attempts end as scripted: each Connect takes
// the next outcome, reports "under way" for a few reads, then the outcome.
class FakeRemoteLogin : public RemoteLogin {
 public:
  // One scripted attempt: the state it settles on, how many State reads report "under way" first,
  // and whether Connect throws instead.
  struct Outcome {
    int finalState = kConnected;
    int readsUnderWay = 2;  // -1: never settles
    bool throwOnConnect = false;
  };

  // Queues an outcome; each Connect takes the oldest one.
  void Will(Outcome o) { outcomes_.push_back(o); }
  void SetHost(const std::string& v) override { calls.push_back("host=" + v); }
  void SetPort(int v) override { calls.push_back("port=" + std::to_string(v)); }
  void SetLogin(const std::string& v) override { calls.push_back("login=" + v); }
  void SetPassword(const std::string& v) override { calls.push_back("password=" + v); }
  void SetTimeout(int v) override { calls.push_back("timeout=" + std::to_string(v)); }
  // Logs and counts the call before the throw, so an attempt that throws still shows up in calls
  // and connects.
  void Connect() override {
    calls.push_back("connect");
    ++connects;
    // With nothing queued the test fails, and the attempt settles at once on not connected, so the
    // authenticator still returns.
    if (outcomes_.empty()) {
      ADD_FAILURE() << "unexpected Connect";
      current_ = {kNotConnected, 0, false};
    } else {
      current_ = outcomes_.front();
      outcomes_.pop_front();
    }
    // Throwing here leaves state_ as it was, because state_ is only set after this check.
    if (current_.throwOnConnect) {
      throw std::runtime_error("host not found");
    }
    // 1 marks an attempt under way, and reads_ counts the State calls made since this Connect.
    state_ = 1;
    reads_ = 0;
  }
  // A const reader that still advances the script, so state_ and reads_ are mutable. With
  // readsUnderWay 2, reads 0 and 1 return 1 and the third read settles on finalState.
  int State() const override {
    if (state_ == 1 && (current_.readsUnderWay < 0 || reads_++ < current_.readsUnderWay)) {
      return 1;
    }
    if (state_ == 1) {
      state_ = current_.finalState;
    }
    return state_;
  }
  // Always leaves the fake not connected, which the never-ending test reads back.
  void Disconnect() override {
    calls.push_back("disconnect");
    state_ = kNotConnected;
  }
  // Makes an open connection exist before the test, so the authenticator has to close it first.
  void StartConnected() { state_ = kConnected; }

  std::vector<std::string> calls;
  int connects = 0;

 private:
  std::deque<Outcome> outcomes_;
  Outcome current_;
  mutable int state_ = kNotConnected;
  mutable int reads_ = 0;
};

// The window's event pump moves a test clock on, so that the overall limit
// can be reached without waiting for it.
class PumpingUi : public ScriptedUi {
 public:
  void ProcessPendingEvents() override {
    ScriptedUi::ProcessPendingEvents();
    // One simulated second per pump, so a limit counted on the clock ends after a bounded number
    // of runs.
    now += std::chrono::seconds(1);
  }
  RemoteLoginAuthenticator::TimePoint now{};
};

const std::string kHost = "auth.example.test";

struct Fixture {
  FakeRemoteLogin sftp;
  ScriptedDialogRunner dialogs;
  PumpingUi ui;
  // sftp, dialogs and ui are declared above auth, so they are built before auth takes references
  // to them. The clock reads ui.now, which the pump advances.
  RemoteLoginAuthenticator auth{sftp, dialogs, ui, Settings(), [this] { return ui.now; }};

  static RemoteAuthSettings Settings() {
    RemoteAuthSettings s;
    s.scrambledHost = Encrypt("E", kHost);
    s.port = 2222;
    return s;
  }
  // Queues a login dialog answer: user, CRLF, password, CRLF. The literal "CANCEL" stands for
  // closing the dialog.
  void Login(const std::string& answer) { dialogs.Expect(8, kRemoteLoginRequest, answer); }
  // Queues the failure box: the failure text, a blank line, then the caller's note. Answering Ok
  // leads to another login, Cancel ends the call.
  void Failure(const std::string& note, int answer) {
    ui.ExpectMessage(std::string(kRemoteLoginFailed) + "\r\n\r\n" + note,
                     MsgStyle::kOkCancel + MsgStyle::kInformation, kMessageBoxTitle, answer);
  }
};

TEST(RemoteAuthenticate, RightCredentialsConnectOnceAndDisconnect) {
  Fixture f;
  f.Login("kquill\r\nmy pass \r\n");
  f.sftp.Will({RemoteLogin::kConnected, 3});
  std::string user = "old";
  std::string pass = "old";
  // Three reads under way need at least three pumps. The password is set back to empty right after
  // Connect, and its trailing space is kept.
  EXPECT_TRUE(f.auth.RemoteAuthenticate(user, pass, "campus note"));
  EXPECT_EQ(user, "kquill");
  EXPECT_EQ(pass, "my pass ");
  EXPECT_EQ(f.sftp.calls, (std::vector<std::string>{"host=" + kHost, "port=2222", "login=kquill",
                                                    "password=my pass ", "timeout=10", "connect",
                                                    "password=", "disconnect"}));
  EXPECT_EQ(f.ui.BusyCalls(), (std::vector<bool>{true, false}));
  EXPECT_GE(f.ui.PendingEventRuns(), 3);
  EXPECT_EQ(f.auth.AuthFailures(), 0);
}

TEST(RemoteAuthenticate, WrongPasswordShowsTheNoteAndRetriesOnOk) {
  Fixture f;
  f.Login("kquill\r\nwrong\r\n");
  // Settling on not connected counts as one failure, and the queued Ok brings the second dialog.
  f.sftp.Will({RemoteLogin::kNotConnected, 2});
  f.Failure("Call the help desk.", MsgAnswer::kOk);
  f.Login("kquill\r\nright\r\n");
  f.sftp.Will({RemoteLogin::kConnected, 0});
  std::string user;
  std::string pass;
  EXPECT_TRUE(f.auth.RemoteAuthenticate(user, pass, "Call the help desk."));
  EXPECT_EQ(pass, "right");
  EXPECT_EQ(f.auth.AuthFailures(), 1);
  EXPECT_FALSE(f.ui.Busy());
}

TEST(RemoteAuthenticate, CancelAtTheFailureEmptiesTheCredentials) {
  Fixture f;
  f.Login("kquill\r\nwrong\r\n");
  f.sftp.Will({RemoteLogin::kNotConnected, 1});
  f.Failure("", MsgAnswer::kCancel);
  std::string user = "before";
  std::string pass = "before";
  // Cancelling after a failure returns false and empties both out-arguments.
  EXPECT_FALSE(f.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(user, "");
  EXPECT_EQ(pass, "");
}

TEST(RemoteAuthenticate, CancelledDialogCountsNothingAndKeepsTheArguments) {
  Fixture f;
  // Closing the dialog returns false before anything is counted or connected.
  f.Login("CANCEL");
  std::string user = "before";
  std::string pass = "before";
  EXPECT_FALSE(f.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(user, "before");
  EXPECT_EQ(pass, "before");
  EXPECT_EQ(f.auth.AuthFailures(), 0);
  EXPECT_EQ(f.sftp.connects, 0);
}

TEST(RemoteAuthenticate, EmptyFieldFailsWithoutConnectingAndCounts) {
  // An empty user, an empty password or an empty answer each fail without Connect, and each still
  // counts one failure.
  for (const std::string answer : {"kquill\r\n\r\n", "\r\npass\r\n", ""}) {
    Fixture f;
    f.Login(answer);
    f.Failure("", MsgAnswer::kCancel);
    std::string user;
    std::string pass;
    EXPECT_FALSE(f.auth.RemoteAuthenticate(user, pass, ""));
    EXPECT_EQ(f.sftp.connects, 0);
    EXPECT_EQ(f.auth.AuthFailures(), 1);
  }
}

// Six connected failures, then a seventh login that is refused without connecting but is counted,
// giving 7.
TEST(RemoteAuthenticate, AfterSixFailuresNoFurtherLoginIsTried) {
  Fixture f;
  for (int i = 0; i < 6; ++i) {
    f.Login("kquill\r\nwrong\r\n");
    f.sftp.Will({RemoteLogin::kNotConnected, 0});
    f.Failure("", MsgAnswer::kOk);
  }
  f.Login("kquill\r\nright\r\n");
  f.Failure("", MsgAnswer::kCancel);
  std::string user;
  std::string pass;
  EXPECT_FALSE(f.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(f.sftp.connects, 6);
  EXPECT_EQ(f.auth.AuthFailures(), 7);

  // The count lives for the run: a later call does not connect either.
  f.Login("kquill\r\nright\r\n");
  f.Failure("", MsgAnswer::kCancel);
  EXPECT_FALSE(f.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(f.sftp.connects, 6);
}

TEST(RemoteAuthenticate, AnAttemptThatNeverEndsIsGivenUpAfterTheOverallLimit) {
  Fixture f;
  f.Login("kquill\r\nright\r\n");
  // readsUnderWay -1 never settles. Only the clock limit ends the attempt, which then disconnects.
  f.sftp.Will({RemoteLogin::kConnected, -1});
  f.Failure("", MsgAnswer::kCancel);
  std::string user;
  std::string pass;
  EXPECT_FALSE(f.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(f.sftp.calls.back(), "disconnect");
  EXPECT_EQ(f.sftp.State(), RemoteLogin::kNotConnected);
  // One event run per simulated second, and no more than the limit allows.
  EXPECT_LE(f.ui.PendingEventRuns(), 32);
  EXPECT_GE(f.ui.PendingEventRuns(), 30);
}

TEST(RemoteAuthenticate, OpenConnectionIsClosedFirstAndAFailingComponentIsAFailure) {
  Fixture f;
  f.sftp.StartConnected();
  f.Login("kquill\r\nright\r\n");
  // Connect throws here. The connection opened beforehand is closed before anything else, and the
  // exception counts as one failure with busy turned off.
  f.sftp.Will({RemoteLogin::kConnected, 0, true});
  f.Failure("", MsgAnswer::kCancel);
  std::string user;
  std::string pass;
  EXPECT_FALSE(f.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(f.sftp.calls.front(), "disconnect");
  EXPECT_EQ(f.auth.AuthFailures(), 1);
  EXPECT_FALSE(f.ui.Busy());
}

// A missing or empty AuthServerPort gives 22, and spaces around the number are accepted. Zero,
// 65536, trailing text, a sign or a decimal all give 0. Host and key are kept as read.
TEST(RemoteAuthSettings, FromSiteReadsHostPortAndKey) {
  struct Case {
    std::string text;
    int port;
  } cases[] = {
      {"", 22},
      {"AuthServerPort=2222\n", 2222},
      {"AuthServerPort= 22 \n", 22},
      {"AuthServerPort=\n", 22},
      {"AuthServerPort=0\n", 0},
      {"AuthServerPort=65536\n", 0},
      {"AuthServerPort=22x\n", 0},
      {"AuthServerPort=-22\n", 0},
      {"AuthServerPort=2.5\n", 0},
  };
  for (const Case& c : cases) {
    SiteConfig site =
        SiteConfig::Parse("[site]\nAuthServerHost=01234\nAuthServerHostKey=SHA256:k\n" + c.text);
    RemoteAuthSettings s = RemoteAuthSettings::FromSite(site);
    EXPECT_EQ(s.port, c.port) << c.text;
    EXPECT_EQ(s.scrambledHost, "01234");
    EXPECT_EQ(s.hostKey, "SHA256:k");
  }
}

}  // namespace
}  // namespace velmar
