#include <QApplication>

#include "reading/data_folders.h"
#include "windows/program.h"
#include "windows/window_style.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("quorvix");
  // Lets Wayland desktops match the windows to the installed desktop entry and icon.
  QApplication::setDesktopFileName("org.example.quorvix");
  quorvix::InstallFontSubstitutes();
  quorvix::Program program(quorvix::DataFolders::standard());
  program.Start();
  return QApplication::exec();
}
