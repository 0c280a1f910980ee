#pragma once

#include "platform/directory.h"

namespace velmar {

// The directory on libldap: protocol 3, an anonymous simple bind, a base-scope search of the
// one entry, each in a worker thread bounded by the time-out (network and search alike). A
// worker that outlives the time-out is left to finish alone; its result is dropped.
class LdapDirectory : public Directory {
 public:
  std::optional<std::map<std::string, std::string>> ReadEntry(
      const std::string& host, const std::string& dn, const std::vector<std::string>& attributes,
      int timeoutSeconds, const std::function<void()>& whileWaiting) override;
};

}  // namespace velmar
