// Every performance figure, each beside its peer in the same run: one lookup on
// 1,000,000-record indexes of three shapes beside `grep -F -c '/WORD/'`, in this process
// and as whole processes (`quorvix-tool lookup WORD`, with `wc -l` as the floor); going
// to fable 31 of a 31 x 10,000-line fable file beside `grep -c '^\*'`, and as a whole
// `quorvix-tool fable 31` beside awk printing the same block; start-up to the title
// window painted (offscreen) beside a minimal Qt program that shows one empty window;
// and the peak memory of each, idle once painted.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "book/entry_format.h"
#include "generated_book.h"
#include "lookup/lexicon_search.h"
#include "reading/fable_text.h"

extern char** environ;

namespace quorvix::bench {
namespace {

constexpr IndexShape kShapes[] = {IndexShape::Present, IndexShape::ShortRandom, IndexShape::LongLines};

GeneratedBook& Book(IndexShape shape = IndexShape::Present) {
  static std::map<IndexShape, GeneratedBook> books;
  auto it = books.find(shape);
  if (it == books.end()) it = books.emplace(shape, GeneratedBook::Make(shape)).first;
  return it->second;
}

// Runs grep as a child process and returns what it printed. Its output goes to a pipe:
// GNU grep stops at the first match when its output is /dev/null.
std::string Grep(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string grep = "grep";
  argv.push_back(grep.data());
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid;
  std::string printed;
  if (posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), environ) == 0) {
    ::close(out[1]);
    char buffer[64];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
    waitpid(pid, nullptr, 0);
  } else {
    ::close(out[1]);
  }
  ::close(out[0]);
  posix_spawn_file_actions_destroy(&actions);
  return printed;
}

// The word of the last record, or one found nowhere.
const std::string& Word(IndexShape shape, bool last) {
  return last ? Book(shape).lastRecordForm : Book(shape).absentForm;
}

void Lookup_FindWord(benchmark::State& state, IndexShape shape, bool last) {
  LexiconSearch search(DataFolders({Book(shape).folder}));
  for (auto _ : state) {
    std::string lexText = BoxText(search.FindWord(Word(shape, last)));
    if (lexText.empty() == last) state.SkipWithError("the word was found, or not found, unlike grep");
    benchmark::DoNotOptimize(lexText);
  }
}

void Lookup_GrepFixedCount(benchmark::State& state, IndexShape shape, bool last) {
  std::string index = (Book(shape).folder / kHeadwordIndexFile).string();
  for (auto _ : state)
    if (Grep({"-F", "-c", "/" + Word(shape, last) + "/", index}) != (last ? "1\n" : "0\n"))
      state.SkipWithError("grep failed");
}

// The headings of a first word, over the whole lexicon: one that no heading begins with.
void Lookup_HeadingsWithFirstWord(benchmark::State& state) {
  DataFile lexicon = DataFolders({Book().folder}).Locate(kLexiconFile);
  for (auto _ : state) {
    HeadingsNamed named = HeadingsWithFirstWord(lexicon, Book().absentForm, 5);
    if (!named.firstWords.empty()) state.SkipWithError("a heading begins with the absent form");
    benchmark::DoNotOptimize(named);
  }
}

void Seek_Fable31(benchmark::State& state) {
  FableText fables(DataFolders({Book().folder}));
  for (auto _ : state) {
    fables.SeekFable(30);
    std::string notes = fables.ReadNotesSection(31);
    std::string latin = fables.ReadLatinSection(31);
    if (latin.empty()) state.SkipWithError("fable 31 is empty");
    benchmark::DoNotOptimize(notes);
    benchmark::DoNotOptimize(latin);
  }
}

// What opening the book adds: one pass that counts its fables (a fresh reader each time,
// so that nothing is kept from the run before).
void Seek_CountFables(benchmark::State& state) {
  for (auto _ : state) {
    FableText fables(DataFolders({Book().folder}));
    if (fables.CountFables() != 31) state.SkipWithError("not 31 fables");
  }
}

void Seek_GrepCountMarks(benchmark::State& state) {
  std::string fables = (Book().folder / kFableTextFile).string();
  for (auto _ : state)
    if (Grep({"-c", "^\\*", fables}) != "31\n") state.SkipWithError("grep failed");
}

// The programs, started as a user starts them, offscreen; a preloaded probe marks their
// first window painted (first_paint_probe.cpp), so the programs are the ones installed.
struct Child {
  pid_t pid = -1;
  int err = -1;  // its stderr, when asked for
};

Child Start(const char* program, const char* probe, bool pipeErr, const char* arg = nullptr) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view var = *e;
    if (!var.starts_with("DISPLAY=") && !var.starts_with("WAYLAND_DISPLAY=") && !var.starts_with("QT_QPA_PLATFORM=") &&
        !var.starts_with("LD_PRELOAD="))
      env.emplace_back(var);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back(std::string("LD_PRELOAD=") + probe);
  std::vector<char*> envp;
  for (auto& var : env) envp.push_back(var.data());
  envp.push_back(nullptr);
  std::string name = program, argument = arg != nullptr ? arg : "";
  char* argv[] = {name.data(), arg != nullptr ? argument.data() : nullptr, nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, QUORVIX_DATA_DIR);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  int err[2] = {-1, -1};
  if (pipeErr && ::pipe(err) == 0) {
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  Child child;
  if (posix_spawn(&child.pid, program, &actions, nullptr, argv, envp.data()) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (err[1] >= 0) ::close(err[1]);
  child.err = err[0];
  return child;
}

// From exec to the first window painted: the probe ends the program right after it.
void StartUp(benchmark::State& state, const char* program, const char* arg = nullptr) {
  for (auto _ : state) {
    Child child = Start(program, QUORVIX_PROBE_EXIT, false, arg);
    int status = -1;
    if (child.pid > 0) waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      state.SkipWithError("the program did not end at its first paint");
  }
}

// Peak resident memory (VmHWM) once the first window is painted and the program idles.
void PeakMemory(benchmark::State& state, const char* program, const char* arg = nullptr) {
  double peakKiB = 0;
  for (auto _ : state) {
    Child child = Start(program, QUORVIX_PROBE_REPORT, true, arg);
    std::string err;
    char buffer[256];
    for (ssize_t n; err.find("painted\n") == std::string::npos && (n = ::read(child.err, buffer, sizeof buffer)) > 0;)
      err.append(buffer, n);
    if (err.find("painted\n") == std::string::npos) state.SkipWithError("the program ended before its first paint");
    ::usleep(500'000);
    std::FILE* status = std::fopen(("/proc/" + std::to_string(child.pid) + "/status").c_str(), "r");
    char line[256];
    long kib = 0;
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr)
      if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    if (status != nullptr) std::fclose(status);
    ::kill(child.pid, SIGTERM);
    waitpid(child.pid, nullptr, 0);
    ::close(child.err);
    peakKiB = std::max(peakKiB, static_cast<double>(kib));
  }
  state.counters["peak_KiB"] = peakKiB;
}

void StartUp_Reader(benchmark::State& state) { StartUp(state, QUORVIX_BINARY); }
void StartUp_MinimalWindow(benchmark::State& state) { StartUp(state, QUORVIX_MINIMAL_WINDOW); }
void Memory_Reader(benchmark::State& state) { PeakMemory(state, QUORVIX_BINARY); }
void Memory_MinimalWindow(benchmark::State& state) { PeakMemory(state, QUORVIX_MINIMAL_WINDOW); }
// Not a target's peer: the minimal window with one line of text, to show the cost of fonts.
void StartUp_MinimalWindowWithText(benchmark::State& state) { StartUp(state, QUORVIX_MINIMAL_WINDOW, "text"); }
void Memory_MinimalWindowWithText(benchmark::State& state) { PeakMemory(state, QUORVIX_MINIMAL_WINDOW, "text"); }

std::string LookupName(const char* what, IndexShape shape, bool last) {
  return std::string(what) + "/" + ShapeName(shape) + "/" + (last ? "last record" : "nowhere");
}

void RegisterLookups() {
  for (IndexShape shape : kShapes)
    for (bool last : {true, false}) {
      benchmark::RegisterBenchmark(LookupName("Lookup_FindWord", shape, last).c_str(), Lookup_FindWord, shape, last)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(2.0)
          ->UseRealTime();
      benchmark::RegisterBenchmark(LookupName("Lookup_GrepFixedCount", shape, last).c_str(), Lookup_GrepFixedCount,
                                   shape, last)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(2.0)
          ->UseRealTime();
    }
}

BENCHMARK(Lookup_HeadingsWithFirstWord)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Seek_Fable31)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Seek_CountFables)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Seek_GrepCountMarks)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(StartUp_Reader)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(StartUp_MinimalWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(StartUp_MinimalWindowWithText)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(Memory_Reader)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(Memory_MinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(Memory_MinimalWindowWithText)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Whole processes, as a user runs them: each started in the data folder, its output
// read through a pipe; the time from start to exit, in milliseconds.
struct Finished {
  double ms = 0;
  std::string output;
};

Finished RunProcess(const std::vector<std::string>& args, const std::filesystem::path& folder) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  Finished done;
  if (::pipe(out) != 0) return done;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    ::close(out[1]);
    char buffer[65536];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) done.output.append(buffer, n);
    waitpid(pid, nullptr, 0);
  } else {
    ::close(out[1]);
  }
  done.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ::close(out[0]);
  posix_spawn_file_actions_destroy(&actions);
  return done;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The quorvix-tool measured: the one built beside the benchmark, or QUORVIX_BENCH_TOOL.
std::string Tool() {
  const char* other = std::getenv("QUORVIX_BENCH_TOOL");
  return other != nullptr && *other != '\0' ? other : QUORVIX_TOOL_BINARY;
}

// An older quorvix-tool to time beside the one measured, in the same rounds
// (QUORVIX_BENCH_BEFORE), or empty.
std::string ToolBefore() {
  const char* before = std::getenv("QUORVIX_BENCH_BEFORE");
  return before != nullptr ? before : "";
}

constexpr int kPairs = 9;

// Each command of `commands` run in turn, kPairs times over; the median of each.
std::vector<double> Alternating(const std::vector<std::vector<std::string>>& commands,
                                const std::filesystem::path& folder, const std::vector<std::string>& expected,
                                bool* ok) {
  std::vector<std::vector<double>> times(commands.size());
  for (int round = 0; round < kPairs; ++round)
    for (std::size_t c = 0; c < commands.size(); ++c) {
      Finished done = RunProcess(commands[c], folder);
      if (!expected[c].empty() && done.output != expected[c] && !(expected[c] == "*" && !done.output.empty()))
        *ok = false;
      times[c].push_back(done.ms);
    }
  std::vector<double> medians;
  for (auto& t : times) medians.push_back(Median(t));
  return medians;
}

void WholeProcesses() {
  std::printf("\nwhole processes, median of %d runs each, run in turn (tool: %s)\n", kPairs, Tool().c_str());
  for (IndexShape shape : kShapes) {
    const GeneratedBook& book = Book(shape);
    std::error_code ec;
    double mb = std::filesystem::file_size(book.folder / kHeadwordIndexFile, ec) / 1e6;
    for (bool last : {true, false}) {
      const std::string& word = Word(shape, last);
      bool ok = true;
      // The tool prints the entry of the last record, or nothing.
      std::vector<std::vector<std::string>> commands = {{Tool(), "lookup", word},
                                                        {"grep", "-F", "-c", "/" + word + "/", kHeadwordIndexFile},
                                                        {"wc", "-l", kHeadwordIndexFile}};
      std::vector<std::string> expected = {last ? "*" : "", last ? "1\n" : "0\n", ""};
      if (!ToolBefore().empty()) {
        commands.push_back({ToolBefore(), "lookup", word});
        expected.push_back(expected[0]);
      }
      std::vector<double> t = Alternating(commands, book.folder, expected, &ok);
      double ratio = t[0] / t[1];
      // A word found nowhere is held to the floor of any pass over the index, wc -l.
      bool met = last ? ratio <= 0.6 : t[0] / t[2] <= 1.1;
      std::printf(
          "whole lookup/%s (%.0f MB)/%s: quorvix-tool lookup %.1f ms, grep -F -c %.1f ms, ratio %.2f%s; "
          "wc -l %.1f ms, tool/wc %.2f%s; %s%s\n",
          ShapeName(shape), mb, last ? "last record" : "nowhere", t[0], t[1], ratio, last ? " (target 0.6)" : "", t[2],
          t[0] / t[2], last ? "" : " (target 1.1)", met ? "met" : "MISSED",
          ok ? "" : " (OUTPUT DIFFERS FROM THE PEER'S)");
      if (t.size() > 3)
        std::printf("  before: %.1f ms, ratio to grep %.2f, to wc -l %.2f\n", t[3], t[3] / t[1], t[3] / t[2]);
    }
  }
  const GeneratedBook& book = Book();
  bool ok = true;
  std::vector<double> t =
      Alternating({{Tool(), "fable", "31"}, {"awk", "/^\\*/ { if (++n == 31) exit; next } n == 30", kFableTextFile}},
                  book.folder, {"*", "*"}, &ok);
  std::printf(
      "whole fable 31: quorvix-tool fable 31 %.1f ms, awk printing the block %.1f ms, ratio %.2f (target 1.5) %s%s\n",
      t[0], t[1], t[0] / t[1], t[0] / t[1] <= 1.5 ? "met" : "MISSED", ok ? "" : " (NO OUTPUT)");
}

// Prints as usual, then each of our figures against its grep peer.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        figures_[name] =
            run.counters.count("peak_KiB") ? run.counters.at("peak_KiB").value / 1024 : run.GetAdjustedRealTime();
      }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (IndexShape shape : kShapes)
      for (bool last : {true, false})
        Ratio(LookupName("lookup", shape, last).c_str(), LookupName("Lookup_FindWord", shape, last),
              LookupName("Lookup_GrepFixedCount", shape, last), "grep", "ms", 0.6);
    Ratio("seek", "Seek_Fable31", "Seek_GrepCountMarks", "grep", "ms", 1.5);
    Ratio("count at opening", "Seek_CountFables", "Seek_GrepCountMarks", "grep", "ms", 1.5);
    Ratio("start-up", "StartUp_Reader", "StartUp_MinimalWindow", "minimal window", "ms", 1.2);
    Ratio("peak memory", "Memory_Reader", "Memory_MinimalWindow", "minimal window", "MiB", 1.2);
    Ratio("(context) start-up", "StartUp_Reader", "StartUp_MinimalWindowWithText", "minimal window with text", "ms",
          1.2);
    Ratio("(context) peak memory", "Memory_Reader", "Memory_MinimalWindowWithText", "minimal window with text", "MiB",
          1.2);
  }

 private:
  void Ratio(const char* what, const std::string& ours, const std::string& peer, const char* peerName, const char* unit,
             double target) {
    if (!figures_.count(ours) || !figures_.count(peer)) return;
    double ratio = figures_[ours] / figures_[peer];
    std::printf("%s: %.2f %s, %s %.2f %s, ratio %.2f (target %.1f) %s\n", what, figures_[ours], unit, peerName,
                figures_[peer], unit, ratio, target, ratio <= target ? "met" : "MISSED");
  }
  std::map<std::string, double> figures_;
};

}  // namespace
}  // namespace quorvix::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  using namespace quorvix::bench;
  for (IndexShape shape : kShapes)
    std::printf("index (%s) %s: 1,000,000 records; lexicon: 100,000 lines; fable file: 31 x 10,000 lines\n",
                ShapeName(shape), Book(shape).folder.c_str());
  RegisterLookups();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (!std::getenv("QUORVIX_BENCH_NO_PROCESSES")) WholeProcesses();
  if (!std::getenv("QUORVIX_BENCH_KEEP"))
    for (IndexShape shape : kShapes) Book(shape).Remove();
  benchmark::Shutdown();
  return 0;
}
