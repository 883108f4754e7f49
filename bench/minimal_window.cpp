// The smallest Qt Widgets program with a window: the peer of the reader's start-up and
// memory. With the argument "text" the window shows one line of text, which tells how
// much of the reader's figures goes to setting up fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
  QWidget window;
  if (text) (new QLabel("Lupus et agnus", &window))->move(10, 10);
  window.show();
  return QApplication::exec();
}
