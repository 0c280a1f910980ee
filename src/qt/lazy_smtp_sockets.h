#pragma once

// The mail sender's sockets from the mail library, opened at the first connection: Qt Network
// and its chain (TLS, Kerberos, proxies) cost start-up time and memory in every run, though
// most runs send no mail. When the library cannot be opened, each socket fails its Connect
// with an error event, as a refused connection does.

#include <string>

#include "platform/smtp_socket.h"

namespace velmar {

inline constexpr const char* kSmtpLibrary = "libvelmar_smtp.so";
// extern "C" SmtpSocket* (SmtpSocketEvents*, const SmtpSocketOptions*), the caller owning it.
inline constexpr const char* kMakeSmtpSocket = "velmar_make_smtp_socket";
// The description of the error event of a socket without its library.
inline constexpr const char* kSmtpLibraryMissing = "The mail component could not be loaded";

SmtpSocketFactory LazySmtpSockets(std::string libraryName = kSmtpLibrary);

}  // namespace velmar
