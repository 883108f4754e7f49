#include "check/whitakers.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "book/signal_guard.h"

namespace quorvix {
namespace {

constexpr const char* kSpacer = "qqqqq";

}  // namespace

std::string FoldLatin(std::string word) {
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c == 'j') c = 'i';
    if (c == 'v') c = 'u';
  }
  return word;
}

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

std::vector<ParsedForm> ReadParserOutput(const std::string& output, std::size_t count) {
  // Each answer follows a "=>" prompt; a dictionary line carries a [XXXXX] code.
  static const std::regex dictionaryLine(
      R"(^(\S.*?)\s{2,}(?:(N|V|ADJ|ADV|PREP|CONJ|PRON|INTERJ|NUM|VPAR|SUPINE|PACK)\b)?.*\[[A-Z]{5}\])");
  static const std::regex tackon(R"(^-(\w+) = )");
  static const std::regex reading(R"(^\S+\s+(N|V|ADJ|ADV|PREP|CONJ|PRON|INTERJ|NUM|VPAR|SUPINE|PACK|TACKON)\s)");
  std::vector<ParsedForm> parsed;
  // Only a "=>" at the start of a line is a prompt; meanings may hold one too.
  auto prompt = [&](std::size_t from) {
    for (std::size_t at = output.find("=>", from); at != std::string::npos; at = output.find("=>", at + 2))
      if (at == 0 || output[at - 1] == '\n') return at;
    return std::string::npos;
  };
  std::size_t at = prompt(0);
  for (std::size_t next; at != std::string::npos && parsed.size() < count; at = next) {
    next = prompt(at + 2);
    std::string answer = output.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    if (answer.starts_with(kSpacer)) continue;
    ParsedForm form;
    form.known = answer.find("UNKNOWN") == std::string::npos;
    std::istringstream lines(answer);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
      std::vector<std::string> words;
      std::string partOfSpeech;
      if (std::regex_search(line, m, dictionaryLine)) {
        partOfSpeech = m[2].str();
        std::stringstream parts(m[1].str());
        std::string part;
        // "altus, alta -um, altior -or -us": the first word of each part.
        while (std::getline(parts, part, ',')) {
          std::istringstream tokens(part);
          std::string first;
          if (tokens >> first) words.push_back(FoldLatin(first));
        }
      } else if (std::regex_search(line, m, reading)) {
        form.partsOfSpeech.push_back(m[1].str());
      } else if (std::regex_search(line, m, tackon)) {
        words.push_back(FoldLatin(m[1].str()));
        partOfSpeech = "TACKON";
      }
      if (!words.empty()) {
        form.dictionaryForms.push_back(std::move(words));
        form.dictionaryPartsOfSpeech.push_back(std::move(partOfSpeech));
      }
    }
    parsed.push_back(std::move(form));
  }
  parsed.resize(count);
  return parsed;
}

std::vector<ParsedForm> ParseForms(const std::filesystem::path& program, const std::vector<std::string>& forms) {
  return ReadParserOutput(RunParser(program, forms), forms.size());
}

std::string RunParser(const std::filesystem::path& program, const std::vector<std::string>& forms) {
  // A signal while the parser runs ends it too and removes the scratch folder before
  // the program ends by that signal: nothing outlives the check.
  SignalGuard guard;
  std::string folderTemplate = (std::filesystem::temp_directory_path() / "quorvix-words-XXXXXX").string();
  if (::mkdtemp(folderTemplate.data()) == nullptr)
    throw std::runtime_error("cannot make a folder for whitakers-words in " +
                             std::filesystem::temp_directory_path().string() + ": " + std::strerror(errno));
  std::filesystem::path folder = folderTemplate;
  auto removeFolder = [&] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  };
  {
    std::ofstream input(folder / "input");
    // A long answer pauses for a key, which takes the next input line: spacer lines
    // give it something to take, and their own answers are skipped. All forms go in
    // one run: the parser's start-up costs more than many answers.
    for (const auto& form : forms) input << form << "\n" << kSpacer << "\n" << kSpacer << "\n" << kSpacer << "\n";
    input << "\n\n";
    if (!input.flush()) {
      removeFolder();
      guard.Finish();
      throw std::runtime_error("cannot write the input of whitakers-words in " + folder.parent_path().string());
    }
  }
  pid_t parent = ::getpid();
  pid_t pid = guard.Interrupted() ? -1 : ::fork();
  if (pid == 0) {
    // Killed with us even where we could not kill it ourselves.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    // The parser writes beside itself in its working folder: give it our own.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    int in = ::open("input", O_RDONLY);
    int out = ::open("output", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0) ::_exit(127);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (pid > 0) {
    guard.WatchChild(pid);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    guard.WatchChild(0);
  }
  std::string output;
  if (pid > 0 && !guard.Interrupted()) {
    std::ifstream outputFile(folder / "output");
    output.assign((std::istreambuf_iterator<char>(outputFile)), std::istreambuf_iterator<char>());
  }
  removeFolder();
  guard.Finish();
  if (pid < 0) throw std::runtime_error("cannot start whitakers-words");
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) throw std::runtime_error("cannot run " + program.string());
  return output;
}

}  // namespace quorvix
