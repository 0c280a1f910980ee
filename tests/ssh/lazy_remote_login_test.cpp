// The login component whose library is opened at the first Connect: what was set before
// reaches the real component, and a library that cannot be opened is a failed attempt.

#include "platform/lazy_remote_login.h"

#include <gtest/gtest.h>

#include "ssh/settle_login.h"
#include "ssh/test_ssh_server.h"

namespace velmar {
namespace {

using testing::TestSshServer;

using testing::Settle;

int Attempt(RemoteLogin& login, int port, const std::string& password) {
  login.SetHost("127.0.0.1");
  login.SetPort(port);
  login.SetLogin("kquill");
  login.SetPassword(password);
  login.SetTimeout(10);
  login.Connect();
  return Settle(login);
}

TEST(LazyRemoteLogin, TheOpenedLibraryLogsInWithWhatWasSetBeforeAndAfter) {
  TestSshServer server;
  LazyRemoteLogin login(server.Fingerprint(), REMOTE_LOGIN_LIBRARY);
  EXPECT_EQ(login.State(), RemoteLogin::kNotConnected);
  login.Disconnect();  // nothing opened yet: nothing to do
  EXPECT_EQ(Attempt(login, server.Port(), "s3cret pas"), RemoteLogin::kNotConnected);
  EXPECT_EQ(Attempt(login, server.Port(), "s3cret pass"), RemoteLogin::kConnected);
  EXPECT_EQ(server.PasswordsSeen(), (std::vector<std::string>{"s3cret pas", "s3cret pass"}));
  EXPECT_EQ(server.Logins(), 1);
  login.Disconnect();
  EXPECT_EQ(login.State(), RemoteLogin::kNotConnected);
}

TEST(LazyRemoteLogin, ALibraryThatCannotBeOpenedIsAFailedAttemptEachTime) {
  TestSshServer server;
  LazyRemoteLogin login(server.Fingerprint(), "/nonexistent/libvelmar_remote_login.so");
  EXPECT_EQ(Attempt(login, server.Port(), "s3cret pass"), RemoteLogin::kNotConnected);
  EXPECT_EQ(Attempt(login, server.Port(), "s3cret pass"), RemoteLogin::kNotConnected);
  EXPECT_EQ(server.Logins(), 0);
  EXPECT_TRUE(server.PasswordsSeen().empty());
}

}  // namespace
}  // namespace velmar
