// The mail library's one entry, opened by LazySmtpSockets.

#include "qt/smtp/qt_smtp_socket.h"

extern "C" __attribute__((visibility("default"))) velmar::SmtpSocket* velmar_make_smtp_socket(
    velmar::SmtpSocketEvents* events, const velmar::SmtpSocketOptions* options) {
  return velmar::MakeQtSmtpSocket(*events, *options).release();
}
