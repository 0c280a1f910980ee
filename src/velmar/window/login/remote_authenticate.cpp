/*
 * Gets a username and password confirmed by the remote authentication server: RemoteAuthenticate
 * shows the login dialog, Attempt connects the RemoteLogin component with those credentials, and a
 * reached connected state counts as success. RemoteAuthSettings::FromSite supplies the scrambled
 * host and the port. The failure count lives in the object across calls, so later calls in the
 * same run keep the earlier failures.
 */
#include "velmar/window/login/remote_authenticate.h"

#include <exception>
#include <optional>
#include <thread>

#include "common/conversions.h"
#include "common/scrambler.h"
#include "common/text.h"
#include "velmar/model/message_box.h"
#include "velmar/model/pin_gate.h"
#include "velmar/window/login/authenticate_request.h"

namespace velmar {

namespace {

// Compared with <=, so connecting is allowed while the count is 0 to 5: six failed attempts, after
// which every try fails without connecting.
constexpr int kMaxFailuresBeforeRefusing = 5;
// Between two looks at the component, so that the wait does not spin.
constexpr std::chrono::milliseconds kPollPause{10};

// Missing or blank gives 22. Anything that is not one to five digits, or outside 1..65535, gives
// 0: "8022" gives 8022, "70000" and "0" give 0, "22a" gives 0.
int PortSetting(const SiteConfig& site) {
  std::optional<std::string> value = site.Get("AuthServerPort");
  if (!value || Trim(*value).empty()) {
    return 22;
  }
  std::string text = Trim(*value);
  if (text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  double port = Val(text);
  return port >= 1 && port <= 65535 ? static_cast<int>(port) : 0;
}

}  // namespace

RemoteAuthSettings RemoteAuthSettings::FromSite(const SiteConfig& site) {
  RemoteAuthSettings s;
  s.scrambledHost = site.Value("AuthServerHost");
  s.port = PortSetting(site);
  s.hostKey = site.Value("AuthServerHostKey");
  return s;
}

RemoteLoginAuthenticator::RemoteLoginAuthenticator(RemoteLogin& sftp, DialogRunner& dialogs, Ui& ui,
                                                   RemoteAuthSettings settings, Now now)
    : sftp_(sftp),
      dialogs_(dialogs),
      ui_(ui),
      settings_(std::move(settings)),
      now_(std::move(now)) {}

// Polls rather than blocks. The state is checked before the events are pumped, so a connection
// that is already up returns at once. The loop ends when the state is connected, when it falls
// back to not connected, or when kWaitLimit has passed on the injected clock.
bool RemoteLoginAuthenticator::Attempt(const std::string& host, const std::string& user,
                                       const std::string& pass) {
  BusyCursor busy(ui_);
  sftp_.SetHost(host);
  sftp_.SetPort(settings_.port);
  sftp_.SetLogin(user);
  sftp_.SetPassword(pass);
  sftp_.SetTimeout(kComponentTimeout);
  sftp_.Connect();
  // The component has taken its copy; it need not keep the password.
  sftp_.SetPassword("");
  TimePoint deadline = now_() + kWaitLimit;
  for (;;) {
    if (sftp_.State() == RemoteLogin::kConnected) {
      return true;
    }
    ui_.ProcessPendingEvents();
    if (sftp_.State() == RemoteLogin::kNotConnected || now_() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(kPollPause);
  }
}

bool RemoteLoginAuthenticator::RemoteAuthenticate(std::string& username, std::string& password,
                                                  const std::string& note) {
  for (;;) {
    try {
      // Drops a connection left over from an earlier pass of the loop before asking again.
      if (sftp_.State() != RemoteLogin::kNotConnected) {
        sftp_.Disconnect();
      }
      // The scrambler's "D" call gives the host string that Attempt connects to.
      std::string host = Encrypt("D", settings_.scrambledHost);
      std::string tag = kRemoteLoginRequest;
      dialogs_.ShowForm(kAuthenticateForm, tag);
      AuthenticateAnswer answer = AuthenticateAnswer::Decode(tag);
      if (answer.cancelled) {
        return false;
      }
      const std::string& user = answer.box0;
      const std::string& pass = answer.box1;
      // An empty username or password is a failure without a connection attempt, and so is any
      // attempt once the failure limit is passed.
      if (!user.empty() && !pass.empty() && authFailures_ <= kMaxFailuresBeforeRefusing &&
          Attempt(host, user, pass)) {
        // Success only proves the credentials. The connection is closed at once and only the
        // accepted pair is handed back.
        sftp_.Disconnect();
        ui_.ProcessPendingEvents();
        username = user;
        password = pass;
        return true;
      }
    } catch (const std::exception&) {
      // Any failure of the attempt is a failed authentication.
    }
    ui_.ProcessPendingEvents();
    // The out parameters are left empty on every failure, so a cancel after a failure returns no
    // credentials.
    username.clear();
    password.clear();
    try {
      sftp_.Disconnect();
    } catch (const std::exception&) {
    }
    ++authFailures_;
    // OK loops back to the dialog. Cancel, here or in the dialog, returns false.
    if (MessageBox(ui_, std::string(kRemoteLoginFailed) + "\r\n\r\n" + note,
                   MsgStyle::kOkCancel + MsgStyle::kInformation) == MsgAnswer::kCancel) {
      return false;
    }
  }
}

}  // namespace velmar
