#pragma once

// The login component, its library opened at the first Connect. Until then it keeps what it is
// given; a library that cannot be opened leaves it not connected (a failed attempt).

#include <memory>
#include <string>

#include "platform/plugin_library.h"
#include "platform/remote_login.h"

namespace velmar {

inline constexpr const char* kRemoteLoginLibrary = "libvelmar_remote_login.so";
// extern "C" RemoteLogin* (const char* pinnedHostKey), the caller owning the object.
inline constexpr const char* kMakeRemoteLogin = "velmar_make_remote_login";

class LazyRemoteLogin : public RemoteLogin {
 public:
  explicit LazyRemoteLogin(std::string pinnedHostKey,
                           std::string libraryName = kRemoteLoginLibrary);
  ~LazyRemoteLogin() override;

  void SetHost(const std::string& host) override;
  void SetPort(int port) override;
  void SetLogin(const std::string& login) override;
  void SetPassword(const std::string& password) override;
  void SetTimeout(int seconds) override;
  void Connect() override;
  int State() const override;
  void Disconnect() override;

 private:
  PluginLibrary library_;
  std::string pinnedHostKey_;
  std::unique_ptr<RemoteLogin> real_;
  std::string host_;
  int port_ = 0;
  bool portSet_ = false;
  std::string login_;
  std::string password_;
  int timeout_ = 0;
  bool timeoutSet_ = false;
};

}  // namespace velmar
