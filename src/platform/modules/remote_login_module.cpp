// The login library's one entry, opened by LazyRemoteLogin.

#include "platform/lazy_remote_login.h"
#include "platform/ssh/ssh_remote_login.h"

extern "C" __attribute__((visibility("default"))) velmar::RemoteLogin* velmar_make_remote_login(
    const char* pinnedHostKey) {
  return new velmar::SshRemoteLogin(pinnedHostKey);
}
