#pragma once

#include <string>

namespace velmar {

// Checks an institutional user name and password (the login dialog, then a
// login to the authentication server). The PIN gate on opening a book and the
// grade e-file call it; the main window provides the real one.
class RemoteAuthenticator {
 public:
  virtual ~RemoteAuthenticator() = default;

  // True when a login succeeded; then `username` and `password` hold what the
  // user entered. False when the user gave up.
  virtual bool RemoteAuthenticate(std::string& username, std::string& password,
                                  const std::string& note) = 0;
};

}  // namespace velmar
