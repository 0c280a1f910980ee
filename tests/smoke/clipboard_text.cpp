// Prints the text on the clipboard of the display it runs on, as UTF-8, for the smoke scripts.
// Exits with 1 when the clipboard holds no text.
//
//   QT_QPA_PLATFORM=xcb clipboard_text > text

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  return text.isEmpty() ? 1 : 0;
}
