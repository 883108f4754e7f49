#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "windows/window_style.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef QUORVIX_SCALE_FACTOR
  // Qt reads the factor once, as the application starts.
  qputenv("QT_SCALE_FACTOR", QUORVIX_SCALE_FACTOR);
#endif
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  quorvix::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
