#include <QApplication>
#include <QTimer>

#include "reading/data_folders.h"
#include "windows/platform.h"
#include "windows/program.h"
#include "windows/window_style.h"

int main(int argc, char** argv) {
  quorvix::StartNoSessionBus();
  QApplication app(argc, argv);
  QApplication::setApplicationName("quorvix");
  // Lets Wayland desktops match the windows to the installed desktop entry and icon.
  QApplication::setDesktopFileName("org.example.quorvix");
  quorvix::InstallFontSubstitutes();
  quorvix::Program program(quorvix::DataFolders::Standard());
  // Started inside the event loop, so that a fatal error at start-up ends it as any other does.
  QTimer::singleShot(0, &app, [&program] { program.Start(); });
  return QApplication::exec();
}
