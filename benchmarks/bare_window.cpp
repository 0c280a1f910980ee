// The yardstick of the start-up benchmark: a bare Qt Widgets window of the given size, built
// with the same flags, shown and painted once (first_paint_probe.cpp ends it).
//   bare_window WIDTH HEIGHT

#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare Window");
  if (argc > 2) {
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  }
  window.show();
  return app.exec();
}
