// The mail sender's sockets from the mail library, opened at the first connection: a real
// server's greeting arrives through it, and without the library each Connect fails with an
// error event from the event loop.

#include "qt/lazy_smtp_sockets.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform_qt/qt_test_app.h"
#include "platform_qt/test_smtp_server.h"
#include "support/temp_folder.h"

namespace velmar {
namespace {

// Keeps what arrives; the socket is let go inside its own error event, as the sender does.
class Recorder : public SmtpSocketEvents {
 public:
  void SocketDataArrival(std::string_view bytes) override { data.append(bytes); }
  void SocketError(int number, const std::string& description) override {
    errors.push_back(std::to_string(number) + " " + description);
    socket.reset();
  }
  void SocketEncrypted() override {}

  std::unique_ptr<SmtpSocket> socket;
  std::string data;
  std::vector<std::string> errors;
};

TEST(LazySmtpSockets, TheOpenedLibraryConnectsToARealServer) {
  TestApp();
  testing::TempFolder out("lazy_smtp");
  ASSERT_FALSE(out.Path().empty());
  testing::TestSmtpServer server(out.Path(), {});
  ASSERT_NE(server.Port(), 0);
  const SmtpSocketFactory sockets = LazySmtpSockets(SMTP_LIBRARY);
  Recorder events;
  events.socket = sockets(events, SmtpSocketOptions{});
  events.socket->Connect("127.0.0.1", server.Port());
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.data.find("\r\n") != std::string::npos; }, 60000))
      << server.Log();
  EXPECT_EQ(events.data.substr(0, 4), "220 ");
  EXPECT_EQ(events.socket->LocalAddress(), "127.0.0.1");
  EXPECT_TRUE(events.errors.empty());
  events.socket->Close();
  EXPECT_TRUE(events.socket->IsClosed());
}

TEST(LazySmtpSockets, WithoutTheLibraryEachConnectIsAnErrorFromTheEventLoop) {
  TestApp();
  const SmtpSocketFactory sockets = LazySmtpSockets("/nonexistent/libvelmar_smtp.so");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    Recorder events;
    events.socket = sockets(events, SmtpSocketOptions{});
    ASSERT_NE(events.socket, nullptr);
    EXPECT_TRUE(events.socket->IsClosed());
    events.socket->Send("EHLO velmar\r\n");  // nothing to send on
    events.socket->Connect("127.0.0.1", 25);
    EXPECT_TRUE(events.errors.empty()) << "an event inside Connect";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.errors.empty(); }, 60000))
        << "attempt " << attempt;
    EXPECT_EQ(events.errors,
              (std::vector<std::string>{"10000 The mail component could not be loaded"}));
    EXPECT_EQ(events.socket, nullptr);
    EXPECT_TRUE(events.data.empty());
  }
}

TEST(LazySmtpSockets, AClosedSocketWithoutTheLibraryRaisesNoEvent) {
  TestApp();
  const SmtpSocketFactory sockets = LazySmtpSockets("/nonexistent/libvelmar_smtp.so");
  Recorder events;
  events.socket = sockets(events, SmtpSocketOptions{});
  events.socket->Connect("127.0.0.1", 25);
  events.socket->Close();
  // A second socket's event marks the moment the first one's would have come.
  Recorder later;
  later.socket = sockets(later, SmtpSocketOptions{});
  later.socket->Connect("127.0.0.1", 25);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !later.errors.empty(); }, 60000));
  EXPECT_TRUE(events.errors.empty());
}

}  // namespace
}  // namespace velmar
