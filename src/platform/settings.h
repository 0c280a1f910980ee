#pragma once

#include <string>

namespace velmar {

// The per-user settings store of application "VLM": one text value per
// section and key. Keys are used exactly as given (the recent-file keys begin
// with a blank). Values are code page 1252 bytes.
class Settings {
 public:
  virtual ~Settings() = default;

  // The stored value, or `defaultValue` when the key is missing.
  virtual std::string GetSetting(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) = 0;
  virtual void SaveSetting(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
};

}  // namespace velmar
