// A second yardstick of the start-up benchmark: the bare window with what any window of text
// has, a menu bar with one menu and a line of text in a Times-like face, so that the figures
// show what of the program's start-up is Qt's text drawing (fontconfig, the font engines,
// harfbuzz and freetype) and the menu bar, which the bare window never loads.
//   text_window WIDTH HEIGHT

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Text Window");
  auto* layout = new QVBoxLayout(&window);
  auto* bar = new QMenuBar(&window);
  bar->addMenu("&File")->addAction("E&xit");
  layout->setMenuBar(bar);
  auto* label = new QLabel("Bakshi, Anita   1234567   17.5", &window);
  label->setFont(QFont("Times New Roman", 10));
  layout->addWidget(label);
  if (argc > 2) {
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  }
  window.show();
  return app.exec();
}
