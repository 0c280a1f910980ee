// Writes plain-colour JPEG photos for the smoke scripts, one per argument
// NAME=WIDTHxHEIGHT:RRGGBB (a path, a size in pixels and a colour):
//
//   make_photos /tmp/p/P301001733.jpg=200x260:cc3311 /tmp/p/301003466.jpg=640x480:1155ee

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  // No display is needed to write images.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (int k = 1; k < argc; ++k) {
    const QString arg = QString::fromLocal8Bit(argv[k]);
    const int eq = arg.lastIndexOf('=');
    const int x = arg.indexOf('x', eq);
    const int colon = arg.indexOf(':', eq);
    if (eq < 0 || x < 0 || colon < 0) {
      std::fprintf(stderr, "make_photos: bad argument %s\n", argv[k]);
      return 2;
    }
    const int w = arg.mid(eq + 1, x - eq - 1).toInt();
    const int h = arg.mid(x + 1, colon - x - 1).toInt();
    const QColor colour(QStringLiteral("#") + arg.mid(colon + 1));
    if (w <= 0 || h <= 0 || !colour.isValid()) {
      std::fprintf(stderr, "make_photos: bad size or colour in %s\n", argv[k]);
      return 2;
    }
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(arg.left(eq), "JPG", 95)) {
      std::fprintf(stderr, "make_photos: cannot write %s\n", argv[k]);
      return 1;
    }
  }
  return 0;
}
