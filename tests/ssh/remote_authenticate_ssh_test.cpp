// RemoteAuthenticate with the real libssh component against a server started here.

#include <gtest/gtest.h>

#include "common/scrambler.h"
#include "platform/fake/scripted_dialog_runner.h"
#include "platform/fake/scripted_ui.h"
#include "platform/ssh/ssh_remote_login.h"
#include "ssh/test_ssh_server.h"
#include "velmar/model/message_box.h"
#include "velmar/window/login/remote_authenticate.h"

namespace velmar {
namespace {

using testing::TestSshServer;

// Builds what RemoteLoginAuthenticator needs around the real libssh component: sftp pins the given
// host key, and dialogs and ui answer from scripts queued by Login and Failure. auth is declared
// last, so the members its initializer refers to are already constructed.
struct LoginRig {
  explicit LoginRig(TestSshServer& server, const std::string& pin)
      : sftp(pin), auth(sftp, dialogs, ui, Settings(server)) {}

  static RemoteAuthSettings Settings(TestSshServer& server) {
    RemoteAuthSettings s;
    // The host is stored scrambled, as the authenticator reads it; only the server's port is taken
    // as is.
    s.scrambledHost = Encrypt("E", "127.0.0.1");
    s.port = server.Port();
    return s;
  }
  void Login(const std::string& user, const std::string& pass) {
    // Queues an answer to the next login dialog: the user and the password, each ended by CR LF.
    dialogs.Expect(8, kRemoteLoginRequest, user + "\r\n" + pass + "\r\n");
  }
  void Failure(const std::string& note, int answer) {
    // Queues the failure message: the fixed text, a blank line, then the note handed to
    // RemoteAuthenticate. An answer of kOk asks for another try and kCancel ends the call.
    ui.ExpectMessage(std::string(kRemoteLoginFailed) + "\r\n\r\n" + note,
                     MsgStyle::kOkCancel + MsgStyle::kInformation, kMessageBoxTitle, answer);
  }

  SshRemoteLogin sftp;
  ScriptedDialogRunner dialogs;
  ScriptedUi ui;
  RemoteLoginAuthenticator auth;
};

TEST(RemoteAuthenticateOverSsh, RightPasswordSucceedsAndTheConnectionIsClosed) {
  TestSshServer server;
  LoginRig s(server, server.Fingerprint());
  s.Login("kquill", "s3cret pass");
  std::string user;
  std::string pass;
  EXPECT_TRUE(s.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(user, "kquill");
  EXPECT_EQ(pass, "s3cret pass");
  EXPECT_EQ(server.Logins(), 1);
  // After a success the authenticator disconnects again, so the component is back to not
  // connected.
  EXPECT_EQ(s.sftp.State(), RemoteLogin::kNotConnected);
  EXPECT_FALSE(s.ui.Busy());
}

TEST(RemoteAuthenticateOverSsh, WrongPasswordFailsWithTheNoteThenOkRetries) {
  TestSshServer server;
  LoginRig s(server, server.Fingerprint());
  s.Login("kquill", "wrong");
  s.Failure("Ask the Registrar.", MsgAnswer::kOk);
  s.Login("kquill", "s3cret pass");
  std::string user;
  std::string pass;
  EXPECT_TRUE(s.auth.RemoteAuthenticate(user, pass, "Ask the Registrar."));
  EXPECT_EQ(s.auth.AuthFailures(), 1);
}

// With an unrelated pin the connection is made but stopped before authentication, so no password
// reaches the server.
TEST(RemoteAuthenticateOverSsh, ForeignHostKeyFailsWithoutSendingThePassword) {
  TestSshServer server;
  LoginRig s(server, testing::UnrelatedFingerprint());
  s.Login("kquill", "s3cret pass");
  s.Failure("", MsgAnswer::kCancel);
  std::string user;
  std::string pass;
  EXPECT_FALSE(s.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(server.Connections(), 1);
  EXPECT_EQ(server.AuthRequests(), 0);
  EXPECT_TRUE(server.PasswordsSeen().empty());
}

TEST(RemoteAuthenticateOverSsh, SeventhAttemptAfterSixFailuresNeverConnects) {
  TestSshServer server;
  LoginRig s(server, server.Fingerprint());
  // A cancelled dialog in between counts nothing.
  s.dialogs.Expect(8, kRemoteLoginRequest, "CANCEL");
  std::string user;
  std::string pass;
  EXPECT_FALSE(s.auth.RemoteAuthenticate(user, pass, ""));
  // The first five failures are answered with OK and retry within one call; the sixth is answered
  // with Cancel and ends it, so the server sees six passwords.
  for (int i = 0; i < 6; ++i) {
    s.Login("kquill", "wrong " + std::to_string(i));
    s.Failure("", i < 5 ? MsgAnswer::kOk : MsgAnswer::kCancel);
  }
  EXPECT_FALSE(s.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(server.PasswordsSeen().size(), 6u);

  // The seventh try still shows the dialog and the failure but makes no connection: the server's
  // count stays at 6 while the failure count reaches 7.
  s.Login("kquill", "s3cret pass");
  s.Failure("", MsgAnswer::kCancel);
  EXPECT_FALSE(s.auth.RemoteAuthenticate(user, pass, ""));
  EXPECT_EQ(server.Connections(), 6);
  EXPECT_EQ(server.Logins(), 0);
  EXPECT_EQ(s.auth.AuthFailures(), 7);
}

}  // namespace
}  // namespace velmar
