#pragma once

#include <optional>
#include <string>

namespace velmar {

// Why the stored values could not be read or written: the file and the system's reason, for
// the window to show.
struct SettingsFailure {
  std::string file;
  std::string reason;
};

// The per-user settings store of application "VLM": one text value per
// section and key. Keys are used exactly as given (the recent-file keys begin
// with a blank). Values are code page 1252 bytes.
class Settings {
 public:
  virtual ~Settings() = default;

  // The stored value, or `defaultValue` when the key is missing.
  virtual std::string GetSetting(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) = 0;
  // Stores the value at once; a failure leaves the stored values as they were.
  virtual std::optional<SettingsFailure> SaveSetting(const std::string& section,
                                                     const std::string& key,
                                                     const std::string& value) = 0;
  // Why the stored values could not be read at start, when they could not: every value is
  // then its default.
  virtual std::optional<SettingsFailure> ReadFailure() const { return std::nullopt; }
};

}  // namespace velmar
