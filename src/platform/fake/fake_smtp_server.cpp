/*
 * Simulates an SMTP server inside the test. Each socket from Factory gets an index n into parallel
 * per-connection vectors. Received splits what the client sends into command lines or message
 * text, and Answer queues the reply as an event. Nothing reaches the client until Pump, and
 * replies queued during delivery go out in the same Pump, so one Pump can run a whole exchange.
 */
#include "platform/fake/fake_smtp_server.h"

#include <algorithm>

namespace velmar {

class FakeSmtpServer::Socket : public SmtpSocket {
 public:
  Socket(FakeSmtpServer& server, int n) : server_(server), n_(n) {}
  // Closing marks the connection, and Pump then drops its queued events; the Connection record
  // itself stays readable through At.
  ~Socket() override { server_.connections_[n_]->closed = true; }
  void Connect(const std::string& host, int port) override {
    Connection& c = *server_.connections_[n_];
    c.host = host;
    c.port = port;
    if (std::count(server_.timeOuts.begin(), server_.timeOuts.end(), n_)) {
      server_.QueueError(n_, SocketError::kTimedOut, "Connection timed out");
    } else if (std::count(server_.silent.begin(), server_.silent.end(), n_)) {
      c.silent = true;
    } else {
      server_.QueueData(n_, "220 fake.test ready\r\n");
    }
  }
  void Send(std::string_view bytes) override { server_.Received(n_, std::string(bytes)); }
  void StartTls() override {
    server_.connections_[n_]->tls = true;
    server_.events_.push_back({n_, [](SmtpSocketEvents& e) { e.SocketEncrypted(); }});
  }
  bool IsClosed() const override { return server_.connections_[n_]->closed; }
  void Close() override { server_.connections_[n_]->closed = true; }
  std::string LocalAddress() const override { return "127.0.0.1"; }

 private:
  FakeSmtpServer& server_;
  int n_;
};

SmtpSocketFactory FakeSmtpServer::Factory() {
  return [this](SmtpSocketEvents& events, const SmtpSocketOptions& options) {
    lastOptions = options;
    // The new connection's index is the count so far, and every per-connection vector gets one
    // entry, keeping them all the same length.
    const int n = static_cast<int>(connections_.size());
    connections_.push_back(std::make_unique<Connection>());
    listeners_.push_back(&events);
    pending_.emplace_back();
    dataMode_.push_back(0);
    authStage_.push_back(0);
    return std::make_unique<Socket>(*this, n);
  };
}

void FakeSmtpServer::QueueError(int n, int number, const std::string& description) {
  events_.push_back({n, [=](SmtpSocketEvents& e) { e.SocketError(number, description); }});
}

void FakeSmtpServer::QueueData(int n, const std::string& bytes) {
  events_.push_back({n, [=](SmtpSocketEvents& e) { e.SocketDataArrival(bytes); }});
}

void FakeSmtpServer::Pump() {
  while (!events_.empty()) {
    Event event = std::move(events_.front());
    events_.pop_front();
    // A closed socket raises nothing more.
    if (connections_[event.connection]->closed)
      continue;
    event.deliver(*listeners_[event.connection]);
  }
}

void FakeSmtpServer::Received(int n, const std::string& bytes) {
  Connection& c = *connections_[n];
  c.received += bytes;
  std::string& pending = pending_[n];
  pending += bytes;
  for (;;) {
    if (dataMode_[n]) {
      const std::size_t end = pending.find("\r\n.\r\n");
      if (end == std::string::npos)
        return;
      // The message keeps its last CR LF but not the "." line: for "Hi\r\n.\r\n", end is 2, the
      // message is "Hi\r\n" and all 7 bytes are erased.
      c.messages.push_back(pending.substr(0, end + 2));
      pending.erase(0, end + 5);
      dataMode_[n] = 0;
      Answer(n, ".");
      continue;
    }
    const std::size_t end = pending.find("\r\n");
    if (end == std::string::npos)
      return;
    const std::string command = pending.substr(0, end);
    pending.erase(0, end + 2);
    c.commands.push_back(command);
    Answer(n, command);
  }
}

void FakeSmtpServer::Answer(int n, const std::string& command) {
  if (connections_[n]->silent)
    return;
  if (rule) {
    if (std::optional<std::string> reply = rule(n, command)) {
      QueueData(n, *reply);
      // A rule's 354 reply to DATA still switches to message text, so the bytes that follow are
      // read as the message.
      if (command == "DATA" && reply->rfind("354", 0) == 0)
        dataMode_[n] = 1;
      return;
    }
  }
  std::string reply = "250 ok\r\n";
  // After AUTH LOGIN, the next two lines are answered 334 and then 235, whatever they hold, and
  // the stage returns to 0.
  if (authStage_[n] == 1) {
    authStage_[n] = 2;
    reply = "334 UGFzc3dvcmQ6\r\n";
  } else if (authStage_[n] == 2) {
    authStage_[n] = 0;
    reply = "235 2.7.0 Authentication successful\r\n";
  } else if (command.rfind("EHLO", 0) == 0) {
    // STARTTLS is offered only until StartTls has marked the connection, so the EHLO after the
    // upgrade leaves it out.
    reply = offerStartTls && !connections_[n]->tls
                ? "250-fake.test\r\n250-STARTTLS\r\n250 AUTH LOGIN\r\n"
                : "250-fake.test\r\n250 AUTH LOGIN\r\n";
  } else if (command == "STARTTLS") {
    reply = "220 go ahead\r\n";
  } else if (command == "AUTH LOGIN") {
    authStage_[n] = 1;
    reply = "334 VXNlcm5hbWU6\r\n";
  } else if (command == "DATA") {
    dataMode_[n] = 1;
    reply = "354 end with .\r\n";
  } else if (command == ".") {
    reply = "250 queued\r\n";
  }
  QueueData(n, reply);
}

}  // namespace velmar
