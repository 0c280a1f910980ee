/*
 * Reads and writes named settings through QSettings in INI format, at the per-user location or at
 * a given path. Section and key become one QSettings key, and text is converted between code page
 * 1252 and UTF-8 on the way in and out. Each save is synced to the file before it returns.
 */
#include "platform/qt/qt_settings.h"

#include <QSettings>
#include <QString>

#include "common/code_page.h"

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
  QString s = ToQString(section);
  QString k = ToQString(key);
  // A slash becomes an underscore, so section "a/b" and key "c" give the key "a_b/c" and stay one
  // group.
  s.replace('/', '_');
  k.replace('/', '_');
  return s + '/' + k;
}

}  // namespace

QtSettings::QtSettings()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "velmar",
                                            "VLM")) {}

QtSettings::QtSettings(const std::string& iniPath)
    : settings_(
          std::make_unique<QSettings>(QString::fromStdString(iniPath), QSettings::IniFormat)) {}

QtSettings::~QtSettings() = default;

std::string QtSettings::GetSetting(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) {
  const QVariant value = settings_->value(SettingKey(section, key));
  // A key that is missing gives the caller's default, not an empty string.
  if (!value.isValid())
    return defaultValue;
  // A hand-edited value with an unquoted comma reads back as a list.
  if (value.typeId() == QMetaType::QStringList)
    return FromQString(value.toStringList().join(", "));
  return FromQString(value.toString());
}

void QtSettings::SaveSetting(const std::string& section, const std::string& key,
                             const std::string& value) {
  settings_->setValue(SettingKey(section, key), ToQString(value));
  // Sync writes the file at once, so another reader sees the value without waiting for this
  // object's destruction.
  settings_->sync();
}

std::string QtSettings::FileName() const {
  // The path comes back as UTF-8, without the code page conversion used for values.
  return settings_->fileName().toStdString();
}

}  // namespace velmar
