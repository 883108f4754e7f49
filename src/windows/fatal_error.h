#pragma once

#include <functional>
#include <string>
#include <utility>

namespace quorvix {

// Fatal run-time errors end at one place: a message box titled with the application
// title, the same text on stderr, and the event loop ended with status 1, no handler
// running before it returns. Tests put their own reporter in.
using FatalErrorReporter = std::function<void(const std::string& message)>;

void ReportFatalError(const std::string& message);
// Returns the reporter it replaces.
FatalErrorReporter SetFatalErrorReporter(FatalErrorReporter reporter);

// Runs one handler at the event boundary: whatever it throws is reported as fatal.
void RunHandler(const std::function<void()>& handler);

// A slot that runs `handler` through RunHandler.
template <typename F>
auto Guarded(F handler) {
  return [handler = std::move(handler)](auto&&...) { RunHandler(handler); };
}

}  // namespace quorvix
