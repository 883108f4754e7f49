#include "windows/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "captions/caption_texts.h"

namespace quorvix {
namespace {

void ShowAndExit(const std::string& message) {
  std::fprintf(stderr, "quorvix: %s\n", message.c_str());
  std::fflush(stderr);
  if (QApplication::instance() != nullptr) {
    QMessageBox::critical(nullptr, QString::fromUtf8(ApplicationTitle), QString::fromStdString(message));
  }
  std::exit(1);
}

FatalErrorReporter& Reporter() {
  static FatalErrorReporter reporter = ShowAndExit;
  return reporter;
}

}  // namespace

void ReportFatalError(const std::string& message) { Reporter()(message); }

FatalErrorReporter SetFatalErrorReporter(FatalErrorReporter reporter) {
  return std::exchange(Reporter(), std::move(reporter));
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportFatalError(e.what());
  } catch (...) {
    ReportFatalError("An unexpected error stopped the program.");
  }
}

}  // namespace quorvix
