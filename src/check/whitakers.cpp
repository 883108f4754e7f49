#include "check/whitakers.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "book/signal_guard.h"

namespace quorvix {
namespace {

using Clock = std::chrono::steady_clock;

// One run of the parser over a slice of the forms, in a scratch folder of its own: it
// writes files beside itself in its working folder.
struct Run {
  std::size_t begin = 0, end = 0;  // the slice of the forms
  std::filesystem::path folder;
  pid_t pid = -1;
  int out = -1;  // the read end of its standard output
  int status = 0;
  bool reaped = false;
  std::string partial;  // a line not yet ended
  WordsOutputReader reader;
};

std::filesystem::path MakeScratchFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "quorvix-words-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr)
    throw ParserFailure("cannot make a folder for it in " + std::filesystem::temp_directory_path().string() + ": " +
                        std::strerror(errno));
  return folder;
}

// Each form on a line of its own, the delimiter after it.
void WriteInput(const Run& run, const std::vector<std::string_view>& forms) {
  std::ofstream input(run.folder / "input");
  for (std::size_t i = run.begin; i < run.end; ++i) input << forms[i] << '\n' << kWordsDelimiter << '\n';
  if (!input.flush()) throw ParserFailure("cannot write its input in " + run.folder.parent_path().string());
}

// Forks the run into process group `group` (0: a new one, led by the run).
void Start(Run& run, const std::filesystem::path& program, pid_t group) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
    throw ParserFailure(std::string("cannot make a pipe: ") + std::strerror(errno));
  pid_t parent = ::getpid();
  run.pid = ::fork();
  if (run.pid == 0) {
    ::setpgid(0, group);
    // Killed with us even where we could not kill it ourselves.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent || ::chdir(run.folder.c_str()) != 0) ::_exit(127);
    int in = ::open("/dev/null", O_RDONLY);
    int errors = ::open("errors", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || errors < 0) ::_exit(127);
    ::dup2(in, 0);
    ::dup2(pipeEnds[1], 1);
    ::dup2(errors, 2);
    ::execl(program.c_str(), program.c_str(), "input", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  if (run.pid < 0) {
    ::close(pipeEnds[0]);
    throw ParserFailure(std::string("cannot start it: ") + std::strerror(errno));
  }
  ::setpgid(run.pid, group == 0 ? run.pid : group);
  run.out = pipeEnds[0];
}

// Hands the complete lines of `data` to the run's reader.
void Feed(Run& run, std::string_view data) {
  for (std::size_t newline; (newline = data.find('\n')) != std::string_view::npos;) {
    if (run.partial.empty()) {
      run.reader.Line(data.substr(0, newline));
    } else {
      run.partial.append(data.substr(0, newline));
      run.reader.Line(run.partial);
      run.partial.clear();
    }
    data.remove_prefix(newline + 1);
  }
  run.partial.append(data);
}

// Why the runs stopped early; empty while they may go on.
struct Stop {
  std::string why;
};

int MillisecondsLeft(std::optional<Clock::time_point> deadline) {
  if (!deadline) return 200;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 200));
}

// Reads every run's output as it comes, until all have closed it or a bound is passed.
Stop ReadOutput(std::vector<Run>& runs, const ParserLimits& limits, std::optional<Clock::time_point> deadline,
                const SignalGuard& guard) {
  std::size_t total = 0;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    std::vector<pollfd> open;
    std::vector<Run*> whose;
    for (Run& r : runs)
      if (r.out >= 0) {
        open.push_back({r.out, POLLIN, 0});
        whose.push_back(&r);
      }
    if (open.empty() || guard.Interrupted()) return {};
    if (deadline && Clock::now() >= *deadline)
      return {"no answer within " + std::to_string(limits.timeoutSeconds) + " s"};
    if (::poll(open.data(), open.size(), MillisecondsLeft(deadline)) < 0 && errno != EINTR)
      return {std::string("cannot read its output: ") + std::strerror(errno)};
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i].revents == 0) continue;
      ssize_t n = ::read(open[i].fd, buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ::close(whose[i]->out);
        whose[i]->out = -1;
        continue;
      }
      total += static_cast<std::size_t>(n);
      if (total > limits.outputBytes)
        return {"its output passed " + std::to_string(limits.outputBytes / (1024 * 1024)) + " MiB"};
      Feed(*whose[i], std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
  }
}

// Waits for every run to end, until the deadline; those left are ended then.
Stop Reap(std::vector<Run>& runs, const ParserLimits& limits, std::optional<Clock::time_point> deadline,
          const SignalGuard& guard) {
  for (;;) {
    bool waiting = false;
    for (Run& r : runs) {
      if (r.reaped || r.pid <= 0) continue;
      pid_t done = ::waitpid(r.pid, &r.status, WNOHANG);
      if (done == r.pid || (done < 0 && errno == ECHILD)) r.reaped = true;
      waiting = waiting || !r.reaped;
    }
    if (!waiting || guard.Interrupted()) return {};
    if (deadline && Clock::now() >= *deadline)
      return {"no answer within " + std::to_string(limits.timeoutSeconds) + " s"};
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Ends whatever still runs, waits for it, and removes the scratch folders.
void CleanUp(std::vector<Run>& runs, pid_t group) {
  // Only while one of the group is unreaped is its number surely still ours.
  bool running = std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.pid > 0 && !r.reaped; });
  if (group > 0 && running) ::kill(-group, SIGKILL);
  for (Run& r : runs) {
    if (r.out >= 0) ::close(r.out);
    r.out = -1;
    if (r.pid > 0 && !r.reaped) {
      while (::waitpid(r.pid, &r.status, 0) < 0 && errno == EINTR) {
      }
      r.reaped = true;
    }
    std::error_code ec;
    if (!r.folder.empty()) std::filesystem::remove_all(r.folder, ec);
  }
}

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  if (line.size() > 200) line = line.substr(0, 200) + "...";
  return line;
}

// How a run ended, if not well; read before its folder is removed.
std::string Failure(const Run& r, const std::filesystem::path& program) {
  std::string said = FirstLine(r.folder / "errors");
  std::string why;
  if (WIFSIGNALED(r.status))
    why = "it was ended by signal " + std::to_string(WTERMSIG(r.status)) + " (" + strsignal(WTERMSIG(r.status)) + ")";
  else if (WIFEXITED(r.status) && WEXITSTATUS(r.status) == 127)
    why = "cannot run " + program.string();
  else if (WIFEXITED(r.status) && WEXITSTATUS(r.status) != 0)
    why = "it exited with status " + std::to_string(WEXITSTATUS(r.status));
  else if (r.reader.Answers().size() != r.end - r.begin)
    why = "it answered " + std::to_string(r.reader.Answers().size()) + " of the " + std::to_string(r.end - r.begin) +
          " forms it was given";
  else if (r.reader.Trailing() || !r.partial.empty())
    why = "it printed what is no answer after its last answer";
  if (!why.empty() && !said.empty()) why += ": " + said;
  return why;
}

std::vector<Run> SliceForms(std::size_t count, unsigned processes) {
  unsigned cores = processes != 0 ? processes : std::max(1u, std::thread::hardware_concurrency());
  // Each run costs a start-up of its own: a few hundred forms at least.
  std::size_t n = std::clamp<std::size_t>(count / 200, 1, std::min(cores, 16u));
  std::vector<Run> runs(n);
  for (std::size_t i = 0; i < n; ++i) {
    runs[i].begin = count * i / n;
    runs[i].end = count * (i + 1) / n;
  }
  return runs;
}

}  // namespace

std::optional<std::filesystem::path> FindWhitakersWords() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::filesystem::path candidate = std::filesystem::path(dir) / "whitakers-words";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

std::vector<WordsAnswer> ParseForms(const std::filesystem::path& program, const std::vector<std::string_view>& forms,
                                    const ParserLimits& limits) {
  if (forms.empty()) return {};
  // A signal while the parser runs ends it too and removes the scratch folders before the
  // program ends by that signal: nothing outlives the check.
  SignalGuard guard;
  std::vector<Run> runs = SliceForms(forms.size(), limits.processes);
  pid_t group = 0;
  Stop stop;
  try {
    std::optional<Clock::time_point> deadline;
    if (limits.timeoutSeconds > 0) deadline = Clock::now() + std::chrono::seconds(limits.timeoutSeconds);
    for (Run& r : runs) {
      if (guard.Interrupted()) break;
      r.folder = MakeScratchFolder();
      WriteInput(r, forms);
      Start(r, program, group);
      if (group == 0) group = r.pid;
      guard.WatchChild(-group);
    }
    stop = ReadOutput(runs, limits, deadline, guard);
    if (stop.why.empty()) stop = Reap(runs, limits, deadline, guard);
  } catch (const ParserFailure& e) {
    stop.why = e.what();
  }
  std::string failed;
  for (const Run& r : runs)
    if (failed.empty() && stop.why.empty() && r.reaped) failed = Failure(r, program);
  guard.WatchChild(0);
  CleanUp(runs, group);
  guard.Finish();
  if (!stop.why.empty()) {
    const std::string prefix = "whitakers-words failed: ";
    throw ParserFailure(stop.why.starts_with(prefix) ? stop.why.substr(prefix.size()) : stop.why + "; it was ended");
  }
  if (!failed.empty()) throw ParserFailure(failed);
  std::vector<WordsAnswer> answers;
  answers.reserve(forms.size());
  for (Run& r : runs)
    for (WordsAnswer& a : r.reader.Answers()) answers.push_back(std::move(a));
  return answers;
}

}  // namespace quorvix

namespace quorvix {

const WordsAnswer& ParserAnswers::Of(std::string_view form) const {
  auto at = std::lower_bound(forms.begin(), forms.end(), form);
  return answers.at(static_cast<std::size_t>(at - forms.begin()));
}

ParserAnswers AskParser(const std::filesystem::path& program, std::vector<std::string_view> forms,
                        const ParserLimits& limits) {
  ParserAnswers asked;
  asked.answers = ParseForms(program, forms, limits);
  asked.forms = std::move(forms);
  return asked;
}

}  // namespace quorvix
