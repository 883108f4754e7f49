#include "book/signal_guard.h"

#include <csignal>

namespace quorvix {
namespace {

volatile std::sig_atomic_t caught = 0;
volatile pid_t watched = 0;

extern "C" void NoteSignal(int signal) {
  if (caught == 0) caught = signal;
  if (pid_t child = watched; child != 0 && child != -1) ::kill(child, SIGKILL);
}

}  // namespace

SignalGuard::SignalGuard() {
  caught = 0;
  watched = 0;
  active_ = true;
  struct sigaction note {};
  note.sa_handler = NoteSignal;
  sigemptyset(&note.sa_mask);
  for (int s : kSignals) sigaddset(&note.sa_mask, s);
  for (int i = 0; i < kCount; ++i) {
    ::sigaction(kSignals[i], nullptr, &old_[i]);
    if (old_[i].sa_handler == SIG_IGN) continue;
    installed_[i] = ::sigaction(kSignals[i], &note, nullptr) == 0;
  }
}

SignalGuard::~SignalGuard() { Finish(); }

bool SignalGuard::Interrupted() const { return caught != 0; }

void SignalGuard::WatchChild(pid_t child) {
  watched = child;
  if (child != 0 && child != -1 && caught != 0) ::kill(child, SIGKILL);
}

void SignalGuard::Finish() {
  if (!active_) return;
  active_ = false;
  watched = 0;
  for (int i = 0; i < kCount; ++i)
    if (installed_[i]) ::sigaction(kSignals[i], &old_[i], nullptr);
  if (int signal = caught; signal != 0) {
    caught = 0;
    // Ended as the signal ends a program, so that whoever sent it sees it did.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(signal, &plain, nullptr);
    ::raise(signal);
  }
}

}  // namespace quorvix
