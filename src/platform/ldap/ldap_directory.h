#pragma once

#include "platform/directory.h"

namespace velmar {

// The largest message the directory may send: the one entry with its four attributes is well
// under a kilobyte.
inline constexpr unsigned long kMaxDirectoryReplyBytes = 1UL << 20;  // 1 MiB

// The directory on libldap: protocol 3, an anonymous simple bind, a base-scope search of the
// one entry, each in a worker thread bounded by the time-out (network and search alike). A
// worker that outlives the time-out is left to finish alone; its result is dropped. A reply
// past kMaxDirectoryReplyBytes fails the look-up.
// One look-up on the calling thread, bounded by the time-out (network and search alike): what
// LdapDirectory runs in its worker. Nothing when anything fails.
std::optional<std::map<std::string, std::string>> ReadDirectoryEntry(
    const std::string& host, const std::string& dn, const std::vector<std::string>& attributes,
    int timeoutSeconds);

class LdapDirectory : public Directory {
 public:
  std::optional<std::map<std::string, std::string>> ReadEntry(
      const std::string& host, const std::string& dn, const std::vector<std::string>& attributes,
      int timeoutSeconds, const std::function<void()>& whileWaiting) override;
};

}  // namespace velmar
