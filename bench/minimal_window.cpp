// The smallest Qt Widgets program with a window: the peer of the reader's start-up and
// memory. With the argument "text" the window shows one line of text (a QLabel), which
// tells how much of the reader's figures goes to setting up fonts; with "faces" it shows
// one line in each font face the title window draws with, asked for as the reader asks
// (the layout's names and their substitutes), which prices those faces.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* mode = argc > 1 ? argv[1] : "";
  QWidget window;
  if (std::strcmp(mode, "text") == 0 || std::strcmp(mode, "faces") == 0)
    (new QLabel("Lupus et agnus", &window))->move(10, 10);
  if (std::strcmp(mode, "faces") == 0) {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    struct Face {
      const char* family;
      double points;
      bool bold;
    };
    int y = 30;
    for (const Face& f :
         {Face{"Times New Roman", 18, true}, Face{"MS Sans Serif", 9.75, true}, Face{"MS Sans Serif", 8.25, false}}) {
      auto* label = new QLabel("Lupus et agnus", &window);
      QFont font(f.family);
      font.setPointSizeF(f.points);
      font.setBold(f.bold);
      label->setFont(font);
      label->move(10, y);
      y += 30;
    }
  }
  window.show();
  return QApplication::exec();
}
