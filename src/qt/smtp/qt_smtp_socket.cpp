/*
 * Wraps a QSslSocket as the mail sender's SmtpSocket and turns Qt signals into calls on
 * SmtpSocketEvents. The socket and both single-shot timers are children of one QObject, core_, so
 * the destructor can hand them all to deleteLater together. Connect starts the connect timer. The
 * connected signal swaps it for the reply timer, which Send and StartTls restart for each command
 * or handshake. Every time-out and socket error goes through Stop first and is reported only once,
 * because closed_ makes every later handler return at once.
 */
#include "qt/smtp/qt_smtp_socket.h"

#include <QHostAddress>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>
#include <string>

namespace velmar {

namespace {

// What the sender's one-line box shows of a refused certificate: short enough to show whole,
// where the TLS library's own texts run to a hundred letters and more.
std::string TlsProblem(QSslError::SslError error) {
  switch (error) {
    case QSslError::CertificateExpired:
      return "certificate expired";
    case QSslError::CertificateNotYetValid:
      return "certificate not yet valid";
    case QSslError::HostNameMismatch:
      return "wrong host name";
    case QSslError::SelfSignedCertificate:
    // The chain and trust failures share one text: a self-signed server and an unknown issuer both
    // read "certificate not trusted".
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
    case QSslError::InvalidCaCertificate:
      return "certificate not trusted";
    // Any error not listed, such as a revoked certificate, gets the generic text.
    default:
      return "certificate refused";
  }
}

// Clamps a time-out to the 1 ms to 1 hour range before it goes to QTimer. For example, 30 s gives
// 30000, 0.0004 s or a negative value gives 1, 7200 s gives 3600000, and 1.2345 s truncates to
// 1234.
int Milliseconds(double seconds) {
  const double ms = seconds * 1000;
  return ms < 1 ? 1 : ms > 3600000 ? 3600000 : static_cast<int>(ms);
}

// One connection per instance; events_ must outlive it, since every handler reaches the events
// through that reference.
class QtSmtpSocket : public SmtpSocket {
 public:
  QtSmtpSocket(SmtpSocketEvents& events, const SmtpSocketOptions& options)
      : events_(events), options_(options), core_(new QObject) {
    // Parented to core_, so freeing core_ later frees the socket and both timers with it.
    socket_ = new QSslSocket(core_);
    connectTimer_ = new QTimer(core_);
    replyTimer_ = new QTimer(core_);
    connectTimer_->setSingleShot(true);
    replyTimer_->setSingleShot(true);
    connectTimer_->setInterval(Milliseconds(options_.connectTimeoutSeconds));
    replyTimer_->setInterval(Milliseconds(options_.replyTimeoutSeconds));

    // Both timers share one handler, so a connect time-out and a reply time-out report the same
    // kTimedOut error.
    QObject::connect(connectTimer_, &QTimer::timeout, core_, [this] { TimedOut(); });
    QObject::connect(replyTimer_, &QTimer::timeout, core_, [this] { TimedOut(); });
    // From here until Stop, the reply timer is the only bound, so the server must greet within
    // replyTimeoutSeconds.
    QObject::connect(socket_, &QAbstractSocket::connected, core_, [this] {
      connectTimer_->stop();
      replyTimer_->start();  // the greeting
    });
    QObject::connect(socket_, &QIODevice::readyRead, core_, [this] {
      const QByteArray bytes = socket_->readAll();
      // An empty read, or one after Close, delivers nothing to the handler.
      if (bytes.isEmpty() || closed_)
        return;
      // Arrivals do not restart the reply timer: a server that trickles its reply a byte at a
      // time must still finish it within the time-out of the command it answers.
      // The handler may destroy this socket: nothing of it is touched afterwards.
      events_.SocketDataArrival(std::string_view(bytes.constData(), bytes.size()));
    });
    QObject::connect(socket_, &QSslSocket::encrypted, core_, [this] {
      if (closed_)
        return;
      events_.SocketEncrypted();
    });
    QObject::connect(socket_, &QSslSocket::sslErrors, core_,
                     [this](const QList<QSslError>& errors) {
                       // Only the first error of the first sslErrors batch is kept; Failed later
                       // folds it into the handshake message, e.g. "Secure connection failed:
                       // wrong host name".
                       if (!errors.isEmpty() && tlsProblem_.empty())
                         tlsProblem_ = TlsProblem(errors.first().error());
                     });
    QObject::connect(socket_, &QAbstractSocket::errorOccurred, core_,
                     [this](QAbstractSocket::SocketError error) { Failed(error); });
  }

  // Stop cuts the socket's connections and aborts it. deleteLater then frees core_ and its
  // children once control returns to the event loop, so this destructor may run inside one of the
  // object's own handlers.
  ~QtSmtpSocket() override {
    Stop();
    core_->deleteLater();
  }

  void Connect(const std::string& host, int port) override {
    // host_ is kept for StartTls, which checks the server certificate against this name.
    host_ = host;
    closed_ = false;
    // The timer starts before connectToHost, so name lookup and the TCP handshake both fall under
    // the connect time-out.
    connectTimer_->start();
    socket_->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
  }

  void Send(std::string_view bytes) override {
    if (closed_)
      return;
    socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Restarting a running timer gives each command the full reply time-out from its own write.
    // After Close, writes are dropped before they reach the socket.
    replyTimer_->start();
  }

  void StartTls() override {
    if (closed_)
      return;
    QSslConfiguration config = socket_->sslConfiguration();
    // CAs from the PEM file are added to the configuration's own CAs rather than replacing them;
    // with no file, the defaults alone decide.
    if (!options_.caFile.empty()) {
      const QList<QSslCertificate> extra =
          QSslCertificate::fromPath(QString::fromStdString(options_.caFile), QSsl::Pem);
      config.addCaCertificates(extra);
    }
    // With VerifyPeer, a certificate error fails the handshake, which arrives here through
    // sslErrors and then errorOccurred.
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket_->setSslConfiguration(config);
    // The certificate is checked against the host name as passed to Connect, not against the
    // address it resolved to.
    socket_->setPeerVerifyName(QString::fromStdString(host_));
    replyTimer_->start();  // the handshake is bounded too
    socket_->startClientEncryption();
  }

  bool IsClosed() const override {
    // Before any Connect the socket is unconnected, so a fresh instance also reads as closed.
    return closed_ || socket_->state() == QAbstractSocket::UnconnectedState;
  }

  void Close() override { Stop(); }

  std::string LocalAddress() const override {
    QHostAddress address = socket_->localAddress();
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
      address = QHostAddress(v4);
    return address.toString().toStdString();
  }

 private:
  void Stop() {
    // closed_ is set first so that any handler reached during the steps below returns at once.
    closed_ = true;
    connectTimer_->stop();
    replyTimer_->stop();
    // Disconnecting before abort keeps abort's own signals from reaching the handlers.
    QObject::disconnect(socket_, nullptr, core_, nullptr);
    socket_->abort();
  }

  void TimedOut() {
    if (closed_)
      return;
    // Stop runs before the event so the handler may destroy this object; nothing of it is touched
    // after SocketError.
    Stop();
    events_.SocketError(SocketError::kTimedOut, "Connection timed out");
  }

  void Failed(QAbstractSocket::SocketError error) {
    if (closed_)
      return;
    int number = SocketError::kOther;
    // An error not matched below keeps Qt's own text under kOther.
    std::string description = socket_->errorString().toStdString();
    switch (error) {
      case QAbstractSocket::ConnectionRefusedError:
        number = SocketError::kRefused;
        description = "Connection is forcefully rejected";
        break;
      case QAbstractSocket::HostNotFoundError:
        number = SocketError::kHostNotFound;
        description = "Authoritative answer: Host not found";
        break;
      case QAbstractSocket::SocketTimeoutError:
        number = SocketError::kTimedOut;
        description = "Connection timed out";
        break;
      case QAbstractSocket::RemoteHostClosedError:
        number = SocketError::kClosedByServer;
        description = "Connection closed by the mail server";
        break;
      case QAbstractSocket::SslHandshakeFailedError:
      case QAbstractSocket::SslInternalError:
      case QAbstractSocket::SslInvalidUserDataError:
        number = SocketError::kTlsFailed;
        // With no certificate problem recorded from sslErrors, the text reads "Secure connection
        // failed: handshake failed".
        description =
            "Secure connection failed: " + (tlsProblem_.empty() ? "handshake failed" : tlsProblem_);
        break;
      default:
        break;
    }
    Stop();
    events_.SocketError(number, description);
  }

  SmtpSocketEvents& events_;
  SmtpSocketOptions options_;
  QObject* core_;
  QSslSocket* socket_ = nullptr;
  QTimer* connectTimer_ = nullptr;
  QTimer* replyTimer_ = nullptr;
  std::string host_;
  std::string tlsProblem_;
  bool closed_ = false;
};

}  // namespace

// Each call makes a new, unconnected socket that refers to the given events and holds its own copy
// of the options.
std::unique_ptr<SmtpSocket> MakeQtSmtpSocket(SmtpSocketEvents& events,
                                             const SmtpSocketOptions& options) {
  return std::make_unique<QtSmtpSocket>(events, options);
}

}  // namespace velmar
