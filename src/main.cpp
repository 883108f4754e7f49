#include "reading/data_folders.h"
#include "windows/key_preview.h"
#include "windows/program.h"
#include "windows/window_style.h"

int main(int argc, char** argv) {
  quorvix::Application app(argc, argv);
  // Lets Wayland desktops match the windows to the installed desktop entry and icon.
  quorvix::Application::setDesktopFileName("org.example.quorvix");
  quorvix::InstallFontSubstitutes();
  quorvix::Program program(quorvix::DataFolders::standard());
  program.Start();
  return quorvix::Application::exec();
}
