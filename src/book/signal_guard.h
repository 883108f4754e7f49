#pragma once

#include <signal.h>
#include <sys/types.h>

namespace quorvix {

// While one lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT do not end the program at once:
// the first one is noted, and a child named by watchChild() is killed. The owner cleans up
// what it made, then calls finish(), which ends the program by the noted signal, as it
// would have ended without the guard. A signal ignored when the guard was made stays ignored. One
// guard at a time: the noted signal is kept for the whole program.
class SignalGuard {
 public:
  SignalGuard();
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  bool Interrupted() const;
  // The child to kill on a signal (a negative number: a process group); 0 for none. Kills
  // it at once if a signal came already.
  void WatchChild(pid_t child);
  // Restores the signals as they were and, if one came, raises it again.
  void Finish();

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  static constexpr int kCount = sizeof kSignals / sizeof kSignals[0];
  struct sigaction old_[kCount] {};
  bool installed_[kCount]{};
  bool active_ = false;
};

}  // namespace quorvix
