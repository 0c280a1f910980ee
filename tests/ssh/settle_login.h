#pragma once

// Polls a login as the window does until its attempt settles (not connected or connected);
// bounded, so that a broken component fails the test instead of hanging it. Gives -1 then.

#include "platform/remote_login.h"
#include "support/wait_until.h"

namespace velmar::testing {

inline int Settle(const RemoteLogin& login) {
  int state = -1;
  const bool settled = WaitUntil([&] {
    state = login.State();
    return state == RemoteLogin::kNotConnected || state == RemoteLogin::kConnected;
  });
  return settled ? state : -1;
}

}  // namespace velmar::testing
