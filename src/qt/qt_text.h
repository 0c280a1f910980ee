#pragma once

// The one place where gradebook text (code page 1252 bytes) meets QString.

#include <QString>
#include <string>

namespace velmar {

QString ToQString(const std::string& cp1252);
std::string FromQString(const QString& text);

// Multi-line boxes: the model keeps CR LF, Qt text widgets take LF.
QString ToQStringLf(const std::string& cp1252);
std::string FromQStringCrLf(const QString& text);

// Paths are the file system's bytes, not 1252 text.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

}  // namespace velmar
