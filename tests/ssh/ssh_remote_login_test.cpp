/*
 * Runs SshRemoteLogin against TestSshServer, a libssh server in the same process on a loopback
 * port. It checks logins with right and wrong credentials, host-key pins, the keyboard-interactive
 * fallback, refused and silent servers, and leaked descriptors. Each attempt sets every option,
 * calls Connect and then polls State through Settle, because Connect returns before the attempt
 * settles. The server counts connections, authentication requests and logins and records every
 * password it receives, which lets the tests tell a refused key from a refused password.
 * HostKeyMatchesPin, the pin check itself, is tested on its own with a table.
 */
#include "platform/ssh/ssh_remote_login.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ssh/settle_login.h"
#include "ssh/test_ssh_server.h"

namespace velmar {
namespace {

using testing::TestSshServer;

using testing::Settle;

// Every option is set again before each Connect, so one component can be reused across attempts
// with different credentials.
int Attempt(SshRemoteLogin& login, int port, const std::string& user, const std::string& password,
            int timeout = 10) {
  login.SetHost("127.0.0.1");
  login.SetPort(port);
  login.SetLogin(user);
  login.SetPassword(password);
  login.SetTimeout(timeout);
  login.Connect();
  return Settle(login);
}

int OpenDescriptors() {
  int n = 0;
  // Counts the entries in /proc/self/fd, which is Linux-specific; any descriptor the listing
  // itself holds is counted alike in both calls being compared.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++n;
  }
  return n;
}

TEST(SshRemoteLogin, RightPasswordLogsInAndDisconnectEndsTheSession) {
  TestSshServer server;
  SshRemoteLogin login(server.Fingerprint());
  EXPECT_EQ(Attempt(login, server.Port(), "kquill", "s3cret pass"), RemoteLogin::kConnected);
  EXPECT_EQ(server.Logins(), 1);
  login.Disconnect();
  EXPECT_EQ(login.State(), RemoteLogin::kNotConnected);
}

TEST(SshRemoteLogin, WrongPasswordOrUserEndsNotConnected) {
  TestSshServer server;
  SshRemoteLogin login(server.Fingerprint());
  // A password one letter short, one with a leading blank, and a user name in the wrong case all
  // fail. The wrong user still sends its password, so the server sees three.
  EXPECT_EQ(Attempt(login, server.Port(), "kquill", "s3cret pas"), RemoteLogin::kNotConnected);
  EXPECT_EQ(Attempt(login, server.Port(), "kquill", " s3cret pass"), RemoteLogin::kNotConnected);
  EXPECT_EQ(Attempt(login, server.Port(), "Kquill", "s3cret pass"), RemoteLogin::kNotConnected);
  EXPECT_EQ(server.Logins(), 0);
  EXPECT_EQ(server.PasswordsSeen(),
            (std::vector<std::string>{"s3cret pas", " s3cret pass", "s3cret pass"}));
  // The component is reusable after failures.
  EXPECT_EQ(Attempt(login, server.Port(), "kquill", "s3cret pass"), RemoteLogin::kConnected);
  login.Disconnect();
}

TEST(SshRemoteLogin, HostKeyThatDiffersFromThePinGetsNoAuthentication) {
  TestSshServer server;
  // Neither an unrelated fingerprint nor an empty pin is accepted: each attempt connects but sends
  // no authentication request.
  for (const std::string& pin : {testing::UnrelatedFingerprint(), std::string()}) {
    SshRemoteLogin login(pin);
    EXPECT_EQ(Attempt(login, server.Port(), "kquill", "s3cret pass"), RemoteLogin::kNotConnected);
  }
  EXPECT_EQ(server.Connections(), 2);
  EXPECT_EQ(server.AuthRequests(), 0);
  EXPECT_TRUE(server.PasswordsSeen().empty());
}

TEST(SshRemoteLogin, PinAsSshKeygenPrintsIt) {
  TestSshServer server;
  // The directory name carries the process id so that concurrent runs do not share it.
  auto dir = std::filesystem::temp_directory_path() / ("velmar-ssh-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  server.ExportPublicKey((dir / "host.pub").string());
  std::string command = "ssh-keygen -l -f " + (dir / "host.pub").string();
  std::string printed;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, p)) {
      printed += buffer;
    }
    pclose(p);
  }
  // Removed before the assertion, so a failing check still leaves nothing behind.
  std::filesystem::remove_all(dir);
  ASSERT_NE(printed.find(server.Fingerprint()), std::string::npos) << printed;

  // The pin is the whole printed line, with the bit count, comment and key type around the
  // fingerprint, and it still matches.
  SshRemoteLogin login(printed);
  EXPECT_EQ(Attempt(login, server.Port(), "kquill", "s3cret pass"), RemoteLogin::kConnected);
  login.Disconnect();
}

// With only keyboard-interactive offered, the password goes as the answer to the server's one
// prompt, and the server records both answers.
TEST(SshRemoteLogin, KeyboardInteractiveWhenThePasswordMethodIsNotOffered) {
  TestSshServer::Options options;
  options.offerPassword = false;
  options.offerInteractive = true;
  TestSshServer server(options);
  SshRemoteLogin login(server.Fingerprint());
  EXPECT_EQ(Attempt(login, server.Port(), "kquill", "nope"), RemoteLogin::kNotConnected);
  EXPECT_EQ(Attempt(login, server.Port(), "kquill", "s3cret pass"), RemoteLogin::kConnected);
  login.Disconnect();
  EXPECT_EQ(server.PasswordsSeen(), (std::vector<std::string>{"nope", "s3cret pass"}));
}

TEST(SshRemoteLogin, RefusedConnectionEndsNotConnected) {
  SshRemoteLogin login(testing::UnrelatedFingerprint());
  // ClosedPort had a listener a moment ago and now has none, so the connection is refused.
  EXPECT_EQ(Attempt(login, testing::ClosedPort(), "kquill", "x"), RemoteLogin::kNotConnected);
  // Host names under .invalid never resolve; the port and the other options stay from the previous
  // attempt.
  login.SetHost("no-such-host.invalid");
  login.Connect();
  EXPECT_EQ(Settle(login), RemoteLogin::kNotConnected);
}

TEST(SshRemoteLogin, SilentServerIsEndedByTheTimeOutOrByDisconnect) {
  testing::SilentServer silent;
  SshRemoteLogin login(testing::UnrelatedFingerprint());
  login.SetHost("127.0.0.1");
  login.SetPort(silent.Port());
  login.SetLogin("kquill");
  login.SetPassword("x");
  login.SetTimeout(1);
  login.Connect();
  // Right after Connect the attempt is still under way, in neither settled state. The silent
  // server never answers, so the one-second time-out ends it.
  int underWay = login.State();
  EXPECT_NE(underWay, RemoteLogin::kNotConnected);
  EXPECT_NE(underWay, RemoteLogin::kConnected);
  EXPECT_EQ(Settle(login), RemoteLogin::kNotConnected);

  login.SetTimeout(10);
  // With a ten-second time-out, Disconnect rather than the time-out has to end this attempt.
  login.Connect();
  EXPECT_NE(login.State(), RemoteLogin::kNotConnected);
  login.Disconnect();
  EXPECT_EQ(login.State(), RemoteLogin::kNotConnected);
  // Destruction with the stopped attempt still winding down must not hang.
}

TEST(SshRemoteLogin, AttemptsLeaveNoDescriptorsOpen) {
  // Taken before the server exists, so the server's own sockets and thread must also be gone at
  // the second count.
  int before = OpenDescriptors();
  {
    TestSshServer server;
    SshRemoteLogin login(server.Fingerprint());
    EXPECT_EQ(Attempt(login, server.Port(), "kquill", "s3cret pass"), RemoteLogin::kConnected);
    login.Disconnect();
    EXPECT_EQ(Attempt(login, server.Port(), "kquill", "wrong"), RemoteLogin::kNotConnected);
    SshRemoteLogin otherKey(testing::UnrelatedFingerprint());
    EXPECT_EQ(Attempt(otherKey, server.Port(), "kquill", "s3cret pass"),
              RemoteLogin::kNotConnected);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

// A pin matches when the exact, case-sensitive fingerprint appears in it, on any of its lines. A
// shorter or longer text, another hash name or a leading character fails. An empty fingerprint or
// a bare "SHA256:" never matches, even when both sides are equal.
TEST(HostKeyMatchesPin, Table) {
  const std::string fp = "SHA256:AbCdEfGhIjKlMnOpQrStUvWxYz0123456789+/abcde";
  struct Case {
    std::string pin;
    bool match;
  } cases[] = {
      {fp, true},
      {"256 " + fp + " root@host (ED25519)\n", true},
      {"3072 SHA256:other root@host (RSA)\n256 " + fp + " root@host (ED25519)\n", true},
      {"", false},
      {"SHA256:", false},
      {fp.substr(0, fp.size() - 1), false},
      {fp + "x", false},
      {"SHA256:abcdefghijklmnopqrstuvwxyz0123456789+/abcde", false},
      {"MD5:" + fp.substr(7), false},
      {"xSHA256:" + fp.substr(7), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HostKeyMatchesPin(fp, c.pin), c.match) << c.pin;
  }
  EXPECT_FALSE(HostKeyMatchesPin("", ""));
  EXPECT_FALSE(HostKeyMatchesPin("SHA256:", "SHA256:"));
}

}  // namespace
}  // namespace velmar
