#include <gtest/gtest.h>

#include <QLocale>

#include "windows/key_preview.h"
#include "windows/window_style.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale::c());
  quorvix::Application app(argc, argv);
  quorvix::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
