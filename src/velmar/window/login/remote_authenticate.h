#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "common/site_config.h"
#include "platform/dialog_runner.h"
#include "platform/remote_login.h"
#include "platform/ui.h"
#include "velmar/model/remote_authenticator.h"

namespace velmar {

// The login dialog's request: login mode with the lock picture.
inline constexpr const char* kRemoteLoginRequest =
    "Enter your Username and Password for UBM authentication,Lock,,,,";
inline constexpr const char* kRemoteLoginFailed =
    "Failed Authentication or Remote Connection Failed";

// Where the authentication server is, from the site configuration.
struct RemoteAuthSettings {
  std::string scrambledHost;  // AuthServerHost, as the scrambler wrote it
  int port = 22;              // AuthServerPort; 0 when the setting is not a port number
  std::string hostKey;        // AuthServerHostKey: fingerprint(s) as ssh-keygen -l prints them

  static RemoteAuthSettings FromSite(const SiteConfig& site);
};

// RemoteAuthenticate on the connection component Sftp: the login dialog, one
// connection attempt, the failure message with its retry. One object per run:
// it counts the failed attempts of the run (AuthFailures), and after six of
// them it no longer connects.
class RemoteLoginAuthenticator : public RemoteAuthenticator {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Now = std::function<TimePoint()>;

  static constexpr int kComponentTimeout = 10;  // seconds, the component's own
  // Our own bound on the wait, should the component's time-out not end it.
  static constexpr std::chrono::seconds kWaitLimit{30};

  RemoteLoginAuthenticator(RemoteLogin& sftp, DialogRunner& dialogs, Ui& ui,
                           RemoteAuthSettings settings, Now now = std::chrono::steady_clock::now);

  bool RemoteAuthenticate(std::string& username, std::string& password,
                          const std::string& note) override;

  int AuthFailures() const { return authFailures_; }

 private:
  // True when the attempt reached the logged-in state.
  bool Attempt(const std::string& host, const std::string& user, const std::string& pass);

  RemoteLogin& sftp_;
  DialogRunner& dialogs_;
  Ui& ui_;
  RemoteAuthSettings settings_;
  Now now_;
  int authFailures_ = 0;
};

}  // namespace velmar
