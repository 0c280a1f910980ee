#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/painter_drawing.h"
#include "platform/qt/qt_text.h"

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
  // CR LF stays, a lone LF gets its CR; a lone CR is left alone.
  QString lines;
  lines.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) {
      lines += u'\r';
    }
    lines += text[i];
  }
  return FromQString(lines);
}

void QtClipboard::SetPicture(const Picture& picture) {
  SystemClipboard().setImage(ToQImage(picture));
}

}  // namespace velmar
