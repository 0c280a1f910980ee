#pragma once

#include <string>

namespace velmar {

// The connection component that checks a user name and password by logging in
// to the authentication server. Callers set its members, call Connect and poll
// State(): 0 not connected, 3 logged in, anything else an attempt under way.
class RemoteLogin {
 public:
  virtual ~RemoteLogin() = default;

  static constexpr int kNotConnected = 0;
  static constexpr int kConnected = 3;

  virtual void SetHost(const std::string& host) = 0;
  virtual void SetPort(int port) = 0;
  virtual void SetLogin(const std::string& login) = 0;
  virtual void SetPassword(const std::string& password) = 0;
  virtual void SetTimeout(int seconds) = 0;
  // Starts an attempt; returns at once.
  virtual void Connect() = 0;
  virtual int State() const = 0;
  virtual void Disconnect() = 0;
};

}  // namespace velmar
