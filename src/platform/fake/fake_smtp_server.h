#pragma once

// A scripted SMTP server behind fake sockets, for tests of the sender. Each socket the
// factory makes is one connection. Events queue up and reach the sender only in Pump(), as
// the event loop would deliver them. By default the server accepts everything; Rule answers
// chosen commands otherwise.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/smtp_socket.h"

namespace velmar {

class FakeSmtpServer {
 public:
  struct Connection {
    std::string host;
    int port = 0;
    std::string received;               // every byte the client sent
    std::vector<std::string> commands;  // the command lines, without CR LF
    std::vector<std::string> messages;  // each DATA text as sent (up to the "." line)
    bool tls = false;
    bool closed = false;
    bool silent = false;  // answers nothing
  };

  // A reply (with its CR LF) for a command line of connection n, or nullopt for the default.
  // The end of a message text comes as the command ".".
  using Rule = std::function<std::optional<std::string>(int n, const std::string& command)>;

  bool offerStartTls = true;
  Rule rule;
  // Connections whose connect times out (error 10060 instead of a greeting).
  std::vector<int> timeOuts;
  // Connections that stay silent: connected, no greeting, no reply.
  std::vector<int> silent;

  SmtpSocketFactory Factory();
  // Delivers the queued events, and those they cause, until none is left.
  void Pump();
  // Queues an event as the socket of connection n would raise it.
  void QueueError(int n, int number, const std::string& description);
  void QueueData(int n, const std::string& bytes);

  int Count() const { return static_cast<int>(connections_.size()); }
  const Connection& At(int n) const { return *connections_.at(n); }
  SmtpSocketOptions lastOptions;

 private:
  class Socket;
  struct Event {
    int connection;
    std::function<void(SmtpSocketEvents&)> deliver;
  };
  void Received(int n, const std::string& bytes);
  void Answer(int n, const std::string& command);

  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<SmtpSocketEvents*> listeners_;
  std::vector<std::string> pending_;  // partial command line per connection
  std::vector<int> dataMode_;         // 0 commands, 1 message text
  std::vector<int> authStage_;
  std::deque<Event> events_;
};

}  // namespace velmar
