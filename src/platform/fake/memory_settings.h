#pragma once

#include <map>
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
  void SaveSetting(const std::string& section, const std::string& key,
                   const std::string& value) override {
    values[{section, key}] = value;
    ++saves;
  }

  bool Has(const std::string& section, const std::string& key) const {
    return values.count({section, key}) != 0;
  }

  std::map<Key, std::string> values;
  int saves = 0;
};

}  // namespace velmar
