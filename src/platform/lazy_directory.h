#pragma once

// The directory, its library opened at the first look-up; one that cannot be opened reads no
// entry.

#include <memory>
#include <string>

#include "platform/directory.h"
#include "platform/plugin_library.h"

namespace velmar {

inline constexpr const char* kDirectoryLibrary = "libvelmar_directory.so";
// extern "C" Directory* (), the caller owning the object.
inline constexpr const char* kMakeDirectory = "velmar_make_directory";

class LazyDirectory : public Directory {
 public:
  explicit LazyDirectory(std::string libraryName = kDirectoryLibrary);
  ~LazyDirectory() override;

  std::optional<std::map<std::string, std::string>> ReadEntry(
      const std::string& host, const std::string& dn, const std::vector<std::string>& attributes,
      int timeoutSeconds, const std::function<void()>& whileWaiting) override;

 private:
  PluginLibrary library_;
  std::unique_ptr<Directory> real_;
};

}  // namespace velmar
