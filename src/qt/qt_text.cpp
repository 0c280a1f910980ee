/*
 * Converts between code page 1252 bytes and QString one character at a time, with variants that
 * switch line ends between CR LF and LF, and others that pass file paths through Qt's local file
 * name encoding instead.
 */
#include "qt/qt_text.h"

#include <QFile>
#include <QList>

#include "common/code_page.h"

namespace velmar {

QString ToQString(const std::string& cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char byte : cp1252) {
    char32_t cp = Cp1252ToUnicode(byte);
    out.append(QChar(static_cast<char16_t>(cp)));  // every 1252 code point is in the BMP
  }
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (char32_t cp : text.toUcs4()) {
    int byte = UnicodeToCp1252(cp);
    // A character 1252 cannot hold becomes '?', so such text does not survive the round trip.
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

QString ToQStringLf(const std::string& cp1252) {
  QString text = ToQString(cp1252);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // After CR LF pairs are joined, each lone CR also becomes LF: "a\r\rb" gives "a\n\nb".
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

std::string FromQStringCrLf(const QString& text) {
  QString normal = text;
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  normal.replace(QChar('\n'), QStringLiteral("\r\n"));
  return FromQString(normal);
}

QString PathToQString(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQString(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace velmar
