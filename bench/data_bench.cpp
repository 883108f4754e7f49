// The two searches of the data files, each beside grep on the same file in the same run:
// one lookup on a 1,000,000-record index beside `grep -F -c '/WORD/'`, and going to
// fable 31 of a 31 x 10,000-line fable file beside `grep -c '^\*'`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "generated_book.h"
#include "lookup/lexicon_search.h"
#include "reading/fable_text.h"

extern char** environ;

namespace quorvix::bench {
namespace {

GeneratedBook& Book() {
  static GeneratedBook book = GeneratedBook::Make();
  return book;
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

void Lookup_FindWord(benchmark::State& state) {
  LexiconSearch search(DataFolders({Book().folder}));
  for (auto _ : state) {
    std::string word = Book().lastRecordForm;
    std::string lexText = search.FindWord(word);
    if (lexText.empty()) state.SkipWithError("the word was not found");
    benchmark::DoNotOptimize(lexText);
  }
}

void Lookup_GrepFixedCount(benchmark::State& state) {
  std::string index = (Book().folder / kHeadwordIndexFile).string();
  for (auto _ : state)
    if (Grep({"-F", "-c", "/" + Book().lastRecordForm + "/", index}) != "1\n") state.SkipWithError("grep failed");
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

void Seek_GrepCountMarks(benchmark::State& state) {
  std::string fables = (Book().folder / kFableTextFile).string();
  for (auto _ : state)
    if (Grep({"-c", "^\\*", fables}) != "31\n") state.SkipWithError("grep failed");
}

BENCHMARK(Lookup_FindWord)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Lookup_GrepFixedCount)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Seek_Fable31)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Seek_GrepCountMarks)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Prints as usual, then each of our figures against its grep peer.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration)
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    Ratio("lookup", "Lookup_FindWord", "Lookup_GrepFixedCount", 1.5);
    Ratio("seek", "Seek_Fable31", "Seek_GrepCountMarks", 1.5);
  }

 private:
  void Ratio(const char* what, const std::string& ours, const std::string& grep, double target) {
    if (!times_.count(ours) || !times_.count(grep)) return;
    double ratio = times_[ours] / times_[grep];
    std::printf("%s: %.2f ms, grep %.2f ms, ratio %.2f (target %.1f) %s\n", what, times_[ours], times_[grep], ratio,
                target, ratio <= target ? "met" : "MISSED");
  }
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace quorvix::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("index %s: 1,000,000 records; lexicon: 100,000 lines; fable file: 31 x 10,000 lines\n",
              quorvix::bench::Book().folder.c_str());
  quorvix::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  quorvix::bench::Book().Remove();
  benchmark::Shutdown();
  return 0;
}
