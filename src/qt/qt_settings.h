#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/settings.h"

namespace velmar {

// The settings of application "VLM" in an INI file, in the form QSettings gives it: one INI
// section per settings section, keys and value texts as given. Text is stored as UTF-8 of the
// code page 1252 bytes. Every save is written through at once, as a whole new file.
//
// The file is read and written by us, never by QSettings, which would wait on a FIFO at the
// name, write through a link and cut the file short on a full disk: QSettings works on a
// private copy only. Anything at the name but a regular file (a link, a FIFO, a folder) is
// neither read nor replaced.
class QtSettings : public Settings {
 public:
  // Puts bytes under path whole: the old file stays as it was unless the new one is complete.
  // Throws std::system_error.
  using FileReplacer = std::function<void(const std::string& path, const std::string& bytes)>;

  // The per-user file: $XDG_CONFIG_HOME/velmar/VLM.ini (~/.config/velmar/VLM.ini).
  explicit QtSettings(FileReplacer replace);
  // A given file, for tests and other locations.
  QtSettings(const std::string& iniPath, FileReplacer replace);
  ~QtSettings() override;

  std::string GetSetting(const std::string& section, const std::string& key,
                         const std::string& defaultValue) override;
  std::optional<SettingsFailure> SaveSetting(const std::string& section, const std::string& key,
                                             const std::string& value) override;
  std::optional<SettingsFailure> ReadFailure() const override { return readFailure_; }

  // The file the values live in.
  std::string FileName() const { return path_; }

 private:
  // The file's text now ("" when there is none), or why it cannot be had.
  std::optional<SettingsFailure> ReadFile(std::string& bytes) const;

  std::string path_;
  FileReplacer replace_;
  // Every value as GetSetting gives it, by its QSettings key ("section/key").
  std::map<std::string, std::string> values_;
  std::optional<SettingsFailure> readFailure_;
};

}  // namespace velmar
