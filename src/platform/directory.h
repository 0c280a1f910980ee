#pragma once

// The institution's directory: one entry read by its name, with an anonymous bind.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmar {

class Directory {
 public:
  virtual ~Directory() = default;
  // The first value of each attribute asked for that the entry `dn` on `host` ("name" or
  // "name:port") has; nothing when the directory or the entry cannot be read within
  // `timeoutSeconds`. The search runs off the caller's thread; `whileWaiting` runs on it
  // meanwhile (window events). Any other failure of the search (no memory) is thrown here.
  virtual std::optional<std::map<std::string, std::string>> ReadEntry(
      const std::string& host, const std::string& dn, const std::vector<std::string>& attributes,
      int timeoutSeconds, const std::function<void()>& whileWaiting) = 0;
};

}  // namespace velmar
