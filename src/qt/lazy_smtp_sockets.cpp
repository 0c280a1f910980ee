#include "qt/lazy_smtp_sockets.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <utility>

#include "platform/plugin_library.h"

namespace velmar {

namespace {

// Stands in for a socket of a library that cannot be opened: Connect ends in an error event
// from the event loop, never from inside the call.
class UnavailableSmtpSocket : public SmtpSocket {
 public:
  explicit UnavailableSmtpSocket(SmtpSocketEvents& events) : events_(events), timer_(new QTimer) {
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
      // The handler may destroy this socket: nothing of it is touched afterwards.
      events_.SocketError(SocketError::kOther, kSmtpLibraryMissing);
    });
  }

  ~UnavailableSmtpSocket() override {
    // This may run inside the timer's own event.
    timer_->stop();
    timer_->disconnect();
    timer_->deleteLater();
  }

  void Connect(const std::string&, int) override { timer_->start(0); }
  void Send(std::string_view) override {}
  void StartTls() override {}
  bool IsClosed() const override { return true; }
  void Close() override { timer_->stop(); }
  std::string LocalAddress() const override { return ""; }

 private:
  SmtpSocketEvents& events_;
  QTimer* timer_;
};

}  // namespace

SmtpSocketFactory LazySmtpSockets(std::string libraryName) {
  auto library = std::make_shared<PluginLibrary>(std::move(libraryName));
  return [library](SmtpSocketEvents& events,
                   const SmtpSocketOptions& options) -> std::unique_ptr<SmtpSocket> {
    using Make = SmtpSocket* (*)(SmtpSocketEvents*, const SmtpSocketOptions*);
    auto make = reinterpret_cast<Make>(library->Symbol(kMakeSmtpSocket));
    SmtpSocket* socket = make != nullptr ? make(&events, &options) : nullptr;
    if (socket == nullptr) {
      return std::make_unique<UnavailableSmtpSocket>(events);
    }
    return std::unique_ptr<SmtpSocket>(socket);
  };
}

}  // namespace velmar
