/*
 * Keeps INI settings without letting QSettings touch the real file. The file's bytes are read here
 * and copied into a private temporary file that QSettings parses, and the parsed values are cached
 * in values_. Each save rereads the file, sets one key on a fresh copy and takes the rewritten
 * bytes back for the replacer. A construction failure is kept for ReadFailure; a save failure is
 * returned.
 */
#include "qt/qt_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "common/code_page.h"
#include "common/regular_file.h"
#include "platform/private_temp.h"

namespace velmar {

namespace {

QString ToQString(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

std::string FromQString(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

// QSettings reads "a/b" as a key inside a group; a section or key is one name.
QString SettingKey(const std::string& section, const std::string& key) {
  // Example: section "A/B" with key "c" gives "A_B/c", so a slash never opens a nested group.
  QString s = ToQString(section);
  QString k = ToQString(key);
  s.replace('/', '_');
  k.replace('/', '_');
  return s + '/' + k;
}

std::string UserFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
         "/velmar/VLM.ini";
}

// The INI text as QSettings reads and writes it, on a private copy of its own (QSettings
// works on files only).
class IniCopy {
 public:
  // False (with the reason) when the copy cannot be made.
  bool Open(const std::string& bytes, std::string& why) {
    QString folder;
    try {
      // The copy goes in the private temp folder when one can be had, else in Qt's temp path.
      folder = QString::fromStdString(PrivateTempFolder());
    } catch (const std::exception&) {
      folder = QDir::tempPath() + '/';
    }
    // QTemporaryFile fills in the XXXXXX part to make a unique name, and removes the file when
    // file_ is destroyed.
    file_ = std::make_unique<QTemporaryFile>(folder + "VLM.XXXXXX.ini");
    if (!file_->open() ||
        file_->write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file_->flush()) {
      why = file_->errorString().toStdString();
      return false;
    }
    // Closed before QSettings opens the same name, so every written byte is on disk for it.
    file_->close();
    settings_ = std::make_unique<QSettings>(file_->fileName(), QSettings::IniFormat);
    return true;
  }

  QSettings& Settings() { return *settings_; }

  std::map<std::string, std::string> Values() const {
    std::map<std::string, std::string> values;
    // Keys come back as "section/key", the form SettingKey builds, so GetSetting can look them up
    // directly.
    for (const QString& key : settings_->allKeys()) {
      const QVariant value = settings_->value(key);
      // A hand-edited value with an unquoted comma reads back as a list.
      values[key.toStdString()] =
          FromQString(value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ")
                                                               : value.toString());
    }
    return values;
  }

  // The text after the changes; false when QSettings could not write it.
  bool Bytes(std::string& bytes) {
    // sync writes pending changes into the temporary file; only then do its bytes hold the new
    // value.
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
      return false;
    QFile written(file_->fileName());
    if (!written.open(QIODevice::ReadOnly))
      return false;
    const QByteArray all = written.readAll();
    bytes.assign(all.constData(), static_cast<std::size_t>(all.size()));
    return true;
  }

 private:
  std::unique_ptr<QTemporaryFile> file_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace

QtSettings::QtSettings(FileReplacer replace) : QtSettings(UserFile(), std::move(replace)) {}

QtSettings::QtSettings(const std::string& iniPath, FileReplacer replace)
    : path_(iniPath), replace_(std::move(replace)) {
  std::string bytes;
  // A missing file reads as empty text and is no failure; on any failure values_ stays empty.
  readFailure_ = ReadFile(bytes);
  if (readFailure_)
    return;
  IniCopy copy;
  std::string why;
  if (!copy.Open(bytes, why)) {
    readFailure_ = SettingsFailure{path_, why};
    return;
  }
  values_ = copy.Values();
}

QtSettings::~QtSettings() = default;

std::optional<SettingsFailure> QtSettings::ReadFile(std::string& bytes) const {
  const RegularFileRead file = ReadRegularFile(path_, LinkRule::kRefuse);
  switch (file.status) {
    case RegularFileStatus::kRead:
      bytes = file.bytes;
      return std::nullopt;
    case RegularFileStatus::kMissing:
      bytes.clear();
      return std::nullopt;
    case RegularFileStatus::kUnreadable:
      return SettingsFailure{path_, std::generic_category().message(file.error)};
    case RegularFileStatus::kNotRegular:
    case RegularFileStatus::kTooLarge:
      break;
  }
  return SettingsFailure{path_, "Not a regular file"};
}

std::string QtSettings::GetSetting(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) {
  // Only the cache is consulted: any key absent from the last read or save gives the default.
  const auto found = values_.find(SettingKey(section, key).toStdString());
  return found == values_.end() ? defaultValue : found->second;
}

std::optional<SettingsFailure> QtSettings::SaveSetting(const std::string& section,
                                                       const std::string& key,
                                                       const std::string& value) {
  // The file as it is now, so that what another window saved meanwhile stays.
  std::string bytes;
  if (auto failure = ReadFile(bytes))
    return failure;
  IniCopy copy;
  std::string why;
  if (!copy.Open(bytes, why))
    return SettingsFailure{path_, why};
  // Only this key changes; every other key comes from the file as it was just read.
  copy.Settings().setValue(SettingKey(section, key), ToQString(value));
  std::string written;
  if (!copy.Bytes(written))
    return SettingsFailure{path_, "The settings could not be written out"};
  try {
    // A first save makes the folder, as QSettings did.
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    std::error_code ec;
    // create_directories returns false both when the folder exists and on error, so only a set
    // error code is a failure.
    if (!folder.empty() && !std::filesystem::create_directories(folder, ec) && ec)
      return SettingsFailure{path_, ec.message()};
    // The replacer writes the whole file or throws std::system_error, whose code becomes the
    // failure message.
    replace_(path_, written);
  } catch (const std::system_error& e) {
    return SettingsFailure{path_, e.code().message()};
  }
  // The cache is refreshed only after the replace succeeded, and so also picks up what others
  // saved.
  values_ = copy.Values();
  return std::nullopt;
}

}  // namespace velmar
