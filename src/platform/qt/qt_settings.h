#pragma once

#include <memory>
#include <string>

#include "platform/settings.h"

class QSettings;

namespace velmar {

// The settings of application "VLM" in an INI file: one INI section per
// settings section, keys and value texts as given. Text is stored as UTF-8
// of the code page 1252 bytes. Every save is written through at once.
class QtSettings : public Settings {
 public:
  // The per-user file: $XDG_CONFIG_HOME/velmar/VLM.ini (~/.config/velmar/VLM.ini).
  QtSettings();
  // A given file, for tests and other locations.
  explicit QtSettings(const std::string& iniPath);
  ~QtSettings() override;

  std::string GetSetting(const std::string& section, const std::string& key,
                         const std::string& defaultValue) override;
  void SaveSetting(const std::string& section, const std::string& key,
                   const std::string& value) override;

  // The file the values live in.
  std::string FileName() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace velmar
