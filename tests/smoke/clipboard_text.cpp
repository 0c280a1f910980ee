// The X clipboard for the smoke scripts, as another program uses it. With no argument, prints
// the clipboard's text as UTF-8 and exits with 1 when it holds none. With --put, puts its
// standard input (UTF-8) on the clipboard as it is and serves it until another program takes
// the clipboard, or for 60 seconds. With --image FILE, writes the clipboard's picture to FILE as a
// PNG and exits with 1 when it holds none.
//
//   QT_QPA_PLATFORM=xcb clipboard_text > text
//   printf 'Alpha\nBravo\n' | QT_QPA_PLATFORM=xcb clipboard_text --put &
//   QT_QPA_PLATFORM=xcb clipboard_text --image photo.png

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (argc > 1 && std::strcmp(argv[1], "--put") == 0) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
      return 1;
    }
    clipboard->setText(QString::fromUtf8(in.readAll()));
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard] {
      if (!clipboard->ownsClipboard()) {
        QCoreApplication::quit();
      }
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
  }
  if (argc > 2 && std::strcmp(argv[1], "--image") == 0) {
    const QImage image = clipboard->image();
    return !image.isNull() && image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
  }
  const QByteArray text = clipboard->text().toUtf8();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  return text.isEmpty() ? 1 : 0;
}
