/*
 * Defers loading the login library until Connect. While no real object exists, the setters store
 * their values in fields; once one exists, they forward. Connect makes the object from the factory
 * symbol, replays the stored values, then connects. Until the object exists, State reports
 * kNotConnected and Disconnect does nothing.
 */
#include "platform/lazy_remote_login.h"

#include <utility>

namespace velmar {

LazyRemoteLogin::LazyRemoteLogin(std::string pinnedHostKey, std::string libraryName)
    : library_(std::move(libraryName)), pinnedHostKey_(std::move(pinnedHostKey)) {}

LazyRemoteLogin::~LazyRemoteLogin() = default;

void LazyRemoteLogin::SetHost(const std::string& host) {
  if (real_) {
    real_->SetHost(host);
  } else {
    host_ = host;
  }
}

void LazyRemoteLogin::SetPort(int port) {
  if (real_) {
    real_->SetPort(port);
  } else {
    port_ = port;
    portSet_ = true;
  }
}

void LazyRemoteLogin::SetLogin(const std::string& login) {
  if (real_) {
    real_->SetLogin(login);
  } else {
    login_ = login;
  }
}

void LazyRemoteLogin::SetPassword(const std::string& password) {
  if (real_) {
    real_->SetPassword(password);
  } else {
    password_ = password;
  }
}

void LazyRemoteLogin::SetTimeout(int seconds) {
  if (real_) {
    real_->SetTimeout(seconds);
  } else {
    timeout_ = seconds;
    timeoutSet_ = true;
  }
}

void LazyRemoteLogin::Connect() {
  if (!real_) {
    using Make = RemoteLogin* (*)(const char*);
    auto make = reinterpret_cast<Make>(library_.Symbol(kMakeRemoteLogin));
    if (make == nullptr) {
      return;  // stays not connected
    }
    real_.reset(make(pinnedHostKey_.c_str()));
    if (!real_) {
      return;
    }
    // What was set before, in the order a caller sets it; the password is kept only here.
    real_->SetHost(host_);
    // Port and timeout are passed on only if they were set, otherwise the object keeps its own
    // defaults.
    if (portSet_) {
      real_->SetPort(port_);
    }
    real_->SetLogin(login_);
    real_->SetPassword(password_);
    // Overwrites the stored characters with NULs before clearing, so this copy does not keep the
    // password after it is handed over.
    password_.assign(password_.size(), '\0');
    password_.clear();
    if (timeoutSet_) {
      real_->SetTimeout(timeout_);
    }
  }
  real_->Connect();
}

int LazyRemoteLogin::State() const {
  return real_ ? real_->State() : kNotConnected;
}

void LazyRemoteLogin::Disconnect() {
  if (real_) {
    real_->Disconnect();
  }
}

}  // namespace velmar
