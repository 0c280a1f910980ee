#include "qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt/painter_drawing.h"
#include "qt/qt_text.h"

namespace velmar {

namespace {

QClipboard& SystemClipboard() {
  return *QGuiApplication::clipboard();
}

}  // namespace

void QtClipboard::Clear() {
  SystemClipboard().clear();
}

void QtClipboard::SetText(const std::string& text) {
  SystemClipboard().setText(ToQString(text));
}

std::string QtClipboard::GetText() {
  QString text = SystemClipboard().text();
  // CR LF stays; a lone LF or a lone CR becomes CR LF (other programs end lines either way).
  QString lines;
  lines.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      lines += u"\r\n";
      if (i + 1 < text.size() && text[i + 1] == u'\n') {
        ++i;
      }
    } else if (c == u'\n') {
      lines += u"\r\n";
    } else {
      lines += c;
    }
  }
  return FromQString(lines);
}

void QtClipboard::SetPicture(const Picture& picture) {
  SystemClipboard().setImage(ToQImage(picture));
}

}  // namespace velmar
