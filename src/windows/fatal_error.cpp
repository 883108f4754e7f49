#include "windows/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "captions/caption_texts.h"

namespace quorvix {
namespace {

// Set from a fatal error until the event loop has returned: the program is ending,
// and no handler runs in between, whatever events are still queued.
bool& Ending() {
  static bool ending = false;
  return ending;
}

void ShowAndEnd(const std::string& message) {
  std::fprintf(stderr, "quorvix: %s\n", message.c_str());
  std::fflush(stderr);
  Ending() = true;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  QObject::connect(
      app, &QCoreApplication::aboutToQuit, app, [] { Ending() = false; }, Qt::SingleShotConnection);
  QMessageBox::critical(nullptr, QString::fromUtf8(ApplicationTitle), QString::fromStdString(message));
  QCoreApplication::exit(1);
}

FatalErrorReporter& Reporter() {
  static FatalErrorReporter reporter = ShowAndEnd;
  return reporter;
}

}  // namespace

void ReportFatalError(const std::string& message) { Reporter()(message); }

FatalErrorReporter SetFatalErrorReporter(FatalErrorReporter reporter) {
  return std::exchange(Reporter(), std::move(reporter));
}

void RunHandler(const std::function<void()>& handler) {
  if (Ending()) return;
  try {
    handler();
  } catch (const std::exception& e) {
    ReportFatalError(e.what());
  } catch (...) {
    ReportFatalError("An unexpected error stopped the program.");
  }
}

}  // namespace quorvix
