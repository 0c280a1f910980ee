/*
 * Defers loading the directory library until the first ReadEntry. That call asks the PluginLibrary
 * for the factory symbol, keeps the object it makes, and forwards every look-up to it.
 */
#include "platform/lazy_directory.h"

#include <utility>

namespace velmar {

LazyDirectory::LazyDirectory(std::string libraryName) : library_(std::move(libraryName)) {}

LazyDirectory::~LazyDirectory() = default;

std::optional<std::map<std::string, std::string>> LazyDirectory::ReadEntry(
    const std::string& host, const std::string& dn, const std::vector<std::string>& attributes,
    int timeoutSeconds, const std::function<void()>& whileWaiting) {
  if (!real_) {
    using Make = Directory* (*)();
    auto make = reinterpret_cast<Make>(library_.Symbol(kMakeDirectory));
    if (make == nullptr) {
      return std::nullopt;
    }
    real_.reset(make());
    // A null object leaves real_ empty, so the next look-up calls the factory again.
    if (!real_) {
      return std::nullopt;
    }
  }
  return real_->ReadEntry(host, dn, attributes, timeoutSeconds, whileWaiting);
}

}  // namespace velmar
