#pragma once

// The mail sender's TCP client on QSslSocket, event-driven on the GUI thread. Each instance is
// one connection. Its Qt objects are released with deleteLater, so an instance may be
// destroyed inside one of its own events. The connect and reply time-outs are timers of its
// own and arrive as error 10060.

#include <memory>

#include "platform/smtp_socket.h"

namespace velmar {

std::unique_ptr<SmtpSocket> MakeQtSmtpSocket(SmtpSocketEvents& events,
                                             const SmtpSocketOptions& options);

inline SmtpSocketFactory QtSmtpSockets() {
  return &MakeQtSmtpSocket;
}

}  // namespace velmar
