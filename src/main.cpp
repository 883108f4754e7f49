#include <QApplication>
#include <QTimer>
#include <iostream>
#include <string>
#include <vector>

#include "reading/data_folders.h"
#include "windows/platform.h"
#include "windows/program.h"
#include "windows/window_style.h"

int main(int argc, char** argv) {
  quorvix::StartNoSessionBus();
  // Qt takes its own options (-platform, -display and the like) out of the arguments.
  QApplication app(argc, argv);
  // What is left is the book's folder, if any: the current directory by default.
  std::vector<std::string> folders(argv + 1, argv + argc);
  if (folders.size() > 1) {
    std::cerr << "quorvix: one book folder at most, not " << folders.size() << "\n";
    return 2;
  }
  if (!folders.empty()) {
    std::string problem = quorvix::BookFolderProblem(folders.front());
    if (!problem.empty()) {
      std::cerr << "quorvix: " << problem << "\n";
      return 2;
    }
  }
  QApplication::setApplicationName("quorvix");
  // Lets Wayland desktops match the windows to the installed desktop entry and icon.
  QApplication::setDesktopFileName("org.example.quorvix");
  quorvix::InstallFontSubstitutes();
  quorvix::Program program(folders.empty() ? quorvix::DataFolders::Standard()
                                           : quorvix::DataFolders::ForBook(folders.front()));
  // Started inside the event loop, so that a fatal error at start-up ends it as any other does.
  QTimer::singleShot(0, &app, [&program] { program.Start(); });
  return QApplication::exec();
}
