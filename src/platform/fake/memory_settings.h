#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/settings.h"

namespace velmar {

// Settings held in memory, for tests. `values` may be preset and read back.
class MemorySettings : public Settings {
 public:
  using Key = std::pair<std::string, std::string>;  // section, key

  std::string GetSetting(const std::string& section, const std::string& key,
                         const std::string& defaultValue) override {
    auto it = values.find({section, key});
    return it == values.end() ? defaultValue : it->second;
  }
  std::optional<SettingsFailure> SaveSetting(const std::string& section, const std::string& key,
                                             const std::string& value) override {
    ++saves;
    if (saveFailure)
      return saveFailure;
    values[{section, key}] = value;
    return std::nullopt;
  }
  std::optional<SettingsFailure> ReadFailure() const override { return readFailure; }

  bool Has(const std::string& section, const std::string& key) const {
    return values.count({section, key}) != 0;
  }

  std::map<Key, std::string> values;
  int saves = 0;
  // Set, every save fails so (and stores nothing); the other, what start-up is told.
  std::optional<SettingsFailure> saveFailure;
  std::optional<SettingsFailure> readFailure;
};

}  // namespace velmar
