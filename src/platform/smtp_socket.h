#pragma once

// The TCP client the mail sender talks through: one socket per message. Every event comes
// from the event loop, never from inside one of these calls, and a socket may be destroyed
// inside its own event handler. Time-outs live in the socket: a connection that is not made
// in time, or a server whose reply is not complete within the reply time-out of the greeting or
// of the last Send or StartTls (counted from then, however many bytes trickle in meanwhile),
// raises Error with SocketError::kTimedOut.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmar {

// Error numbers of the socket, as the program knew them.
namespace SocketError {
inline constexpr int kTimedOut = 10060;
inline constexpr int kRefused = 10061;
inline constexpr int kClosedByServer = 10053;
inline constexpr int kHostNotFound = 11001;
inline constexpr int kTlsFailed = 10500;
inline constexpr int kOther = 10000;
}  // namespace SocketError

class SmtpSocketEvents {
 public:
  virtual ~SmtpSocketEvents() = default;
  // Bytes as they arrived: a reply may come in pieces, or several in one arrival.
  virtual void SocketDataArrival(std::string_view bytes) = 0;
  virtual void SocketError(int number, const std::string& description) = 0;
  // StartTls finished: the certificate and the host name were accepted.
  virtual void SocketEncrypted() = 0;
};

struct SmtpSocketOptions {
  double connectTimeoutSeconds = 30;
  double replyTimeoutSeconds = 60;
  std::string caFile;  // extra certificates trusted for STARTTLS ("" = the system's only)
};

class SmtpSocket {
 public:
  virtual ~SmtpSocket() = default;
  virtual void Connect(const std::string& host, int port) = 0;
  virtual void Send(std::string_view bytes) = 0;
  // Starts TLS on the open connection, checking the certificate against the host connected to.
  virtual void StartTls() = 0;
  virtual bool IsClosed() const = 0;
  // Stops the connection and its timers; no event follows.
  virtual void Close() = 0;
  // The local address of the connection ("127.0.0.1"; an IPv4-mapped one written as IPv4).
  virtual std::string LocalAddress() const = 0;
};

using SmtpSocketFactory =
    std::function<std::unique_ptr<SmtpSocket>(SmtpSocketEvents&, const SmtpSocketOptions&)>;

}  // namespace velmar
