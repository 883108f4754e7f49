// The command's habits as a user meets them: where it may write, how it fails, what its
// options mean. One table of cases, each run on the real binary in a book folder, each
// leaving the book's files as they were, byte for byte.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "small_book.h"
#include "tool_run.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using testing::SmallBook;
using testing::TestFolder;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Every file of a folder with its bytes; a folder or a FIFO is listed with no bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] =
        entry.is_regular_file() && !entry.is_symlink() ? ReadAll(entry.path()) : std::string();
  return files;
}

enum class Output { Captured, Full, ClosedPipe };

struct Options {
  using Env = std::vector<std::pair<std::string, std::string>>;
  Options(Output o = Output::Captured, bool ignore = false, mode_t mask = 022, Env e = {})
      : output(o), ignoreSigpipe(ignore), umask(mask), env(std::move(e)) {}
  Output output;
  bool ignoreSigpipe;
  mode_t umask;
  Env env;
};

struct Result {
  int status;  // the exit status, or minus the signal that ended it
  std::string out, err;
};

// Runs the tool in `folder` with no shell between, standard output as `options` ask.
Result RunIn(const fs::path& folder, const std::vector<std::string>& args, const Options& options = {}) {
  fs::path outFile = folder.parent_path() / (folder.filename().string() + ".out");
  fs::path errFile = folder.parent_path() / (folder.filename().string() + ".err");
  int pipeEnds[2] = {-1, -1};
  if (options.output == Output::ClosedPipe) {
    EXPECT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);  // no reader anywhere: a write gets EPIPE
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::umask(options.umask);
    ::signal(SIGPIPE, options.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    for (const auto& [name, value] : options.env) ::setenv(name.c_str(), value.c_str(), 1);
    int out = options.output == Output::Full         ? ::open("/dev/full", O_WRONLY)
              : options.output == Output::ClosedPipe ? pipeEnds[1]
                                                     : ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(QUORVIX_TOOL)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(QUORVIX_TOOL, argv.data());
    ::_exit(127);
  }
  if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), ReadAll(outFile), ReadAll(errFile)};
  fs::remove(outFile);
  fs::remove(errFile);
  return result;
}

// The book of the folder: the three data files and both allow-lists.
void WriteBook(const TestFolder& folder) {
  SmallBook book;
  // A long fable, whose handout fills more than one page of memory.
  std::string long7;
  for (int i = 0; i < 400; ++i) long7 += "Lupus et agnus et lupus.\r\n";
  book.fables =
      Replaced(book.fables, "fable 7.\r\n#\r\nLupus et agnus.\r\n", "fable 7.\r\n#\r\nLupus et agnus.\r\n" + long7);
  book.WriteTo(folder);
  folder.Write("whitakers-allow.txt", "# the forms the parser may read otherwise\r\n");
  folder.Write("inflection-allow.txt", "# the links the grammar may not make\r\n");
}

constexpr const char* kFull = "quorvix-tool: could not write standard output: No space left on device\n";
constexpr const char* kTryHelp = "Try 'quorvix-tool --help'.\n";

using Setup = std::function<void(const TestFolder&)>;
using After = std::function<void(const TestFolder&, const Result&)>;

struct Case {
  Case(const char* n, std::vector<std::string> a, int st, std::string e, std::string o = "", Setup su = {},
       Options op = {}, std::set<std::string> cr = {}, After af = {})
      : name(n),
        args(std::move(a)),
        status(st),
        err(std::move(e)),
        out(std::move(o)),
        setup(std::move(su)),
        options(std::move(op)),
        created(std::move(cr)),
        after(std::move(af)) {}
  const char* name;
  std::vector<std::string> args;  // "{book}" stands for the folder's full path, "{name}" for its name
  int status;
  std::string err;  // the whole of standard error, "{book}" as in args
  std::string out;  // the start of standard output
  Setup setup;
  Options options;
  std::set<std::string> created;  // files the case makes or replaces, besides those of setup
  After after;                    // more to see of the folder after the run
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::string kEntry = "lupus, lup\u00EE, m. \u2014 wolf\n";

std::vector<Case> Cases() {
  auto link = [](const char* target, const char* name, bool hard) {
    return [=](const TestFolder& f) {
      hard ? fs::create_hard_link(f.Path() / target, f.Path() / name) : fs::create_symlink(target, f.Path() / name);
    };
  };
  auto mode = [](const char* file, fs::perms perms) {
    return [=](const TestFolder& f, const Result&) {
      EXPECT_EQ(fs::status(f.Path() / file).permissions(), perms);
      EXPECT_TRUE(ReadAll(f.Path() / file).starts_with("<!DOCTYPE html>"));
    };
  };
  Options full(Output::Full);
  Options noDictionary(Output::Captured, false, 022, {{"PATH", "/nonexistent"}});
  std::vector<Case> cases = {
      // Never over the book: by its name, through a link, by another path, nor where the
      // reader would read a file the folder lacks.
      {"onto_the_fable_file",
       {"handout", "7", "-o", "quorvix.txt"},
       2,
       "quorvix-tool: handout: will not write over {book}/quorvix.txt, a file of the book\n"},
      {"through_a_link_to_the_lexicon",
       {"handout", "7", "-o", "page.html"},
       2,
       "quorvix-tool: handout: will not write over {book}/quorvlex.txt, a file of the book (page.html leads to it)\n",
       "",
       link("quorvlex.txt", "page.html", false)},
      {"onto_a_hard_link_of_the_index",
       {"handout", "7", "-o", "page.html"},
       2,
       "quorvix-tool: handout: will not write over {book}/quohdwds.dat, a file of the book\n",
       "",
       link("quohdwds.dat", "page.html", true)},
      {"onto_an_allow_list",
       {"handout", "7", "-o", "whitakers-allow.txt"},
       2,
       "quorvix-tool: handout: will not write over {book}/whitakers-allow.txt, a file of the book\n"},
      {"by_another_path",
       {"handout", "7", "-o", "../{name}/./quohdwds.dat"},
       2,
       "quorvix-tool: handout: will not write over {book}/quohdwds.dat, a file of the book\n"},
      {"where_a_book_file_is_missing",
       {"handout", "7", "-o", "inflection-allow.txt"},
       2,
       "quorvix-tool: handout: will not write over {book}/inflection-allow.txt, a file of the book\n",
       "",
       [](const TestFolder& f) { fs::remove(f.Path() / "inflection-allow.txt"); }},
      {"onto_a_folder",
       {"handout", "7", "-o", "sub"},
       2,
       "quorvix-tool: handout: sub is a folder, not a file to write\n",
       "",
       [](const TestFolder& f) { fs::create_directory(f.Path() / "sub"); }},
      {"onto_a_device",
       {"handout", "7", "-o", "/dev/null"},
       2,
       "quorvix-tool: handout: /dev/null is not a regular file (a device, a FIFO or a socket)\n"},
      {"onto_a_fifo_without_a_reader",
       {"handout", "7", "-o", "pipe"},
       2,
       "quorvix-tool: handout: pipe is not a regular file (a device, a FIFO or a socket)\n",
       "",
       [](const TestFolder& f) { ASSERT_EQ(::mkfifo((f.Path() / "pipe").c_str(), 0600), 0); }},
      {"dash_is_standard_output", {"handout", "7", "-o", "-"}, 0, "", "<!DOCTYPE html>"},
      {"o_twice",
       {"handout", "7", "-o", "a.html", "-o", "b.html"},
       2,
       std::string("quorvix-tool: handout: -o given twice; one page goes to one file\n") + kTryHelp},
      {"o_without_a_name",
       {"handout", "7", "-o"},
       2,
       std::string("quorvix-tool: handout: -o needs a file name\n") + kTryHelp},
      // Written whole, with the mode a new file gets, or keeping the mode of the one it replaces.
      {"a_new_file_under_umask_027",
       {"handout", "7", "-o", "page.html"},
       0,
       "",
       "",
       {},
       Options{Output::Captured, false, 027},
       {"page.html"},
       mode("page.html", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)},
      {"a_file_replaced",
       {"handout", "7", "-o", "page.html"},
       0,
       "",
       "",
       [](const TestFolder& f) {
         f.Write("page.html", "old page\n");
         fs::permissions(f.Path() / "page.html", fs::perms::owner_read | fs::perms::owner_write);
       },
       {},
       {"page.html"},
       mode("page.html", fs::perms::owner_read | fs::perms::owner_write)},
      // A link named by -o is replaced by the page, as a rename replaces any name; what it
      // led to is left as it was.
      {"a_link_replaced",
       {"handout", "7", "-o", "link.html"},
       0,
       "",
       "",
       [](const TestFolder& f) {
         fs::create_directory(f.Path() / "pages");
         f.Write("pages/page.html", "old page\n");
         fs::create_symlink("pages/page.html", f.Path() / "link.html");
       },
       {},
       {"link.html"},
       [](const TestFolder& f, const Result&) {
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.Path() / "link.html")));
         EXPECT_TRUE(ReadAll(f.Path() / "link.html").starts_with("<!DOCTYPE html>"));
         EXPECT_EQ(ReadAll(f.Path() / "pages" / "page.html"), "old page\n");
       }},
      // Standard output: a write that fails is a failure, a closed pipe ends the command quietly.
      {"vocab_onto_a_full_disk", {"vocab", "1"}, 2, kFull, "", {}, full},
      {"where_onto_a_full_disk", {"where", "lupus"}, 2, kFull, "", {}, full},
      {"handout_onto_a_full_disk", {"handout", "7"}, 2, kFull, "", {}, full},
      {"forms_onto_a_full_disk", {"forms", "lupus"}, 2, kFull, "", {}, full},
      {"lookup_onto_a_full_disk", {"lookup", "lupus"}, 2, kFull, "", {}, full},
      {"fable_onto_a_full_disk", {"fable", "1"}, 2, kFull, "", {}, full},
      {"check_onto_a_full_disk", {"check"}, 2, kFull, "", {}, Options{Output::Full, false, 022, noDictionary.env}},
      {"help_onto_a_full_disk", {"--help"}, 2, kFull, "", {}, full},
      {"closed_pipe_with_sigpipe_ignored",
       {"vocab", "1"},
       2,
       "quorvix-tool: could not write standard output: Broken pipe\n",
       "",
       {},
       Options{Output::ClosedPipe, true}},
      {"closed_pipe", {"vocab", "1"}, -SIGPIPE, "", "", {}, Options{Output::ClosedPipe}},
      // Options: -- ends them, -h and --help after any command, --version.
      {"lookup_after_double_dash", {"lookup", "--", "lupus"}, 0, "", kEntry},
      {"a_word_like_an_option_after_double_dash", {"lookup", "--", "-h"}, 1, ""},
      {"an_unknown_option",
       {"lookup", "-x", "lupus"},
       2,
       std::string("quorvix-tool: lookup: unknown option -x (a word that begins with - goes after --)\n") + kTryHelp},
      {"vocab_after_double_dash",
       {"vocab", "--", "1"},
       0,
       "",
       "lupus, lup\u00EE, m. \u2014 wolf  (831 in the book; new)"},
      {"handout_after_double_dash", {"handout", "--macrons", "--", "7"}, 0, "", "<!DOCTYPE html>"},
      {"lookup_h", {"lookup", "-h"}, 0, "", "usage: quorvix-tool lookup WORD...   print the lexicon entries"},
      {"forms_help", {"forms", "--help"}, 0, "", "usage: quorvix-tool forms HEADWORD "},
      {"fable_help", {"fable", "-h"}, 0, "", "usage: quorvix-tool fable N "},
      {"check_h", {"check", "-h"}, 0, "", "usage: quorvix-tool check [--parser-timeout SECONDS] [DIR]\n"},
      {"vocab_help_after_its_number",
       {"vocab", "7", "--help"},
       0,
       "",
       "usage: quorvix-tool vocab N [--new] [--macrons] [--tsv | --anki]\n"},
      {"where_h", {"where", "-h"}, 0, "", "usage: quorvix-tool where WORD "},
      {"handout_help",
       {"handout", "--help"},
       0,
       "",
       "usage: quorvix-tool handout N [-o FILE] [--macrons] [--all] [--plain] [--paper a4|letter]\n"},
      {"version", {"--version"}, 0, "", "quorvix-tool " QUORVIX_VERSION "\n"},
      {"an_unknown_command", {"frobnicate"}, 2, std::string("quorvix-tool: unknown command: frobnicate\n") + kTryHelp},
      {"a_fable_out_of_range",
       {"vocab", "99"},
       2,
       std::string("quorvix-tool: no fable 99: the book has 31 fables\n") + kTryHelp},
      {"fable_zero", {"fable", "0"}, 2, std::string("quorvix-tool: no fable 0: the book has 31 fables\n") + kTryHelp},
      {"readings_beyond_the_book",
       {"readings", "32"},
       2,
       std::string("quorvix-tool: no fable 32: the book has 31 fables\n") + kTryHelp,
       "",
       [](const TestFolder& f) { f.Write("quorread.txt", ""); },
       {},
       {"quorread.txt"}},
      {"not_a_fable_number", {"handout", "x"}, 2, std::string("quorvix-tool: not a fable number: x\n") + kTryHelp},
      // How each command takes its words: too few, too many, options it does not know.
      {"no_command", {}, 2, std::string("quorvix-tool: no command given\n") + kTryHelp},
      {"help_as_a_command", {"help"}, 0, "", "usage: quorvix-tool lookup WORD...   print"},
      {"lookup_without_a_word",
       {"lookup"},
       2,
       std::string("quorvix-tool: lookup needs at least one word\n") + kTryHelp},
      {"lookup_at_two_places",
       {"lookup", "--at", "1:1:1", "1:1:2"},
       2,
       std::string("quorvix-tool: lookup --at needs one place N:LINE:WORD\n") + kTryHelp},
      {"forms_of_two", {"forms", "a", "b"}, 2, std::string("quorvix-tool: forms needs one headword\n") + kTryHelp},
      {"fable_without_a_number", {"fable"}, 2, std::string("quorvix-tool: fable needs one number\n") + kTryHelp},
      {"where_an_unknown_option",
       {"where", "--all", "lupus"},
       2,
       std::string("quorvix-tool: where: unknown option --all (a word that begins with - goes after --)\n") + kTryHelp},
      {"check_of_two",
       {"check", "a", "b"},
       2,
       std::string("quorvix-tool: check takes at most one folder\n") + kTryHelp},
      {"vocab_without_a_number", {"vocab"}, 2, std::string("quorvix-tool: vocab needs a fable number\n") + kTryHelp},
      {"vocab_of_two", {"vocab", "1", "2"}, 2, std::string("quorvix-tool: vocab: unexpected 2\n") + kTryHelp},
      {"vocab_an_unknown_option",
       {"vocab", "1", "--old"},
       2,
       std::string("quorvix-tool: vocab: unknown option --old (a word that begins with - goes after --)\n") + kTryHelp},
      {"vocab_in_two_formats",
       {"vocab", "1", "--tsv", "--anki"},
       2,
       std::string("quorvix-tool: vocab: --tsv or --anki, not both\n") + kTryHelp},
      {"vocab_a_flag_twice", {"vocab", "--new", "1", "--new"}, 0, "", "lupus, lup\u00EE, m."},
      {"readings_of_two", {"readings", "1", "2"}, 2, std::string("quorvix-tool: readings: unexpected 2\n") + kTryHelp},
      {"handout_a_paper_it_lacks",
       {"handout", "7", "--paper", "a3"},
       2,
       std::string("quorvix-tool: handout: --paper takes a4 or letter, not a3\n") + kTryHelp},
      {"handout_paper_without_a_size",
       {"handout", "7", "--paper"},
       2,
       std::string("quorvix-tool: handout: --paper takes a4 or letter\n") + kTryHelp},
      {"handout_paper_twice",
       {"handout", "7", "--paper", "a4", "--paper", "letter"},
       2,
       std::string("quorvix-tool: handout: --paper given twice\n") + kTryHelp},
      {"handout_help_where_o_wants_its_name", {"handout", "7", "-o", "-h"}, 0, "", "usage: quorvix-tool handout N "},
      {"an_empty_file_name",
       {"handout", "7", "-o", ""},
       2,
       std::string("quorvix-tool: handout: -o needs a file name\n") + kTryHelp},
      // --book: the book of another folder, for every command.
      {"book_without_a_folder", {"--book"}, 2, std::string("quorvix-tool: --book needs a folder\n") + kTryHelp},
      {"book_twice",
       {"--book", ".", "--book", ".", "fable", "1"},
       2,
       std::string("quorvix-tool: --book given twice\n") + kTryHelp},
      {"book_of_a_missing_folder",
       {"--book", "missing", "fable", "1"},
       2,
       "quorvix-tool: --book: missing: no such folder\n"},
      {"book_of_a_file",
       {"--book", "quorvix.txt", "fable", "1"},
       2,
       "quorvix-tool: --book: quorvix.txt is not a folder\n"},
      {"book_without_a_command", {"--book", "."}, 2, std::string("quorvix-tool: no command given\n") + kTryHelp},
      {"onto_the_fable_file_of_the_book_read",
       {"--book", "other", "handout", "1", "-o", "other/quorvix.txt"},
       2,
       "quorvix-tool: handout: will not write over {book}/other/quorvix.txt, a file of the book\n",
       "",
       [](const TestFolder& f) {
         fs::create_directory(f.Path() / "other");
         f.Write("other/quorvix.txt", "notes\r\n#\r\nLupus.\r\n*\r\n");
       }},
      {"onto_the_current_book_while_another_is_read",
       {"--book", "other", "handout", "1", "-o", "quohdwds.dat"},
       2,
       "quorvix-tool: handout: will not write over {book}/quohdwds.dat, a file of the book\n",
       "",
       [](const TestFolder& f) {
         fs::create_directory(f.Path() / "other");
         f.Write("other/quorvix.txt", "notes\r\n#\r\nLupus.\r\n*\r\n");
       }},
      // Answers that agree with one another.
      {"check_of_a_missing_folder", {"check", "missing"}, 2, "quorvix-tool: check: missing: no such folder\n"},
      {"check_of_a_file", {"check", "quorvix.txt"}, 2, "quorvix-tool: check: quorvix.txt is not a folder\n"},
      {"check_of_a_utf8_lexicon",
       {"check"},
       0,
       "",
       "quorvlex.txt: UTF-8; the reader reads it, though the format is code page 1252\n31 fables, ",
       [](const TestFolder& f) { f.Write("quorvlex.txt", Replaced(SmallBook().lexicon, "\x97", "\u2014")); },
       noDictionary},
      {"check_of_a_utf16_lexicon",
       {"check"},
       0,
       "",
       "quorvlex.txt: UTF-16 LE with a byte-order mark; the reader reads it, though the format is code page 1252\n",
       [](const TestFolder& f) {
         std::string utf16 = "\xFF\xFE";
         for (char c : SmallBook().lexicon) utf16 += c == '\x97' ? std::string("\x14\x20", 2) : std::string{c, '\0'};
         f.Write("quorvlex.txt", utf16);
       },
       noDictionary},
      {"forms_of_a_heading_the_engine_cannot_read",
       {"forms", "\u03BB\u03CD\u03BA\u03BF\u03C2"},
       2,
       "quorvix-tool: the heading of line 4 is not one the forms are known for: "
       "\u03BB\u03CD\u03BA\u03BF\u03C2, -\u03BF\u03C5, \u1F41\n",
       "\u03BB\u03CD\u03BA\u03BF\u03C2, -\u03BF\u03C5, \u1F41 \u2014 wolf\n",
       [](const TestFolder& f) {
         f.Write("quorvlex.txt",
                 SmallBook().lexicon + "\u03BB\u03CD\u03BA\u03BF\u03C2, -\u03BF\u03C5, \u1F41 \u2014 wolf\r\n");
       }},
      {"forms_of_a_headword_the_lexicon_lacks",
       {"forms", "ovis"},
       1,
       "quorvix-tool: the lexicon has no headword ovis\n"},
  };
  return cases;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, GivesItsStatusAndMessageAndLeavesTheBookAsItWas) {
  const Case& c = GetParam();
  TestFolder folder;
  WriteBook(folder);
  if (c.setup) c.setup(folder);
  std::map<std::string, std::string> before = Snapshot(folder.Path());
  const std::string book = fs::canonical(folder.Path()).string();
  auto fill = [&](std::string text) {
    return Replaced(Replaced(text, "{book}", book), "{name}", folder.Path().filename().string());
  };
  std::vector<std::string> args;
  for (const std::string& a : c.args) args.push_back(fill(a));

  Result run = RunIn(folder.Path(), args, c.options);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, fill(c.err));
  EXPECT_TRUE(run.out.starts_with(c.out)) << run.out.substr(0, 300);

  // The book's files, and every other file that was there, unchanged; nothing new but
  // what the case makes, no half-written file among it.
  std::map<std::string, std::string> after = Snapshot(folder.Path());
  for (const auto& [name, bytes] : before) {
    if (c.created.count(name)) continue;
    ASSERT_TRUE(after.count(name)) << name << " is gone";
    EXPECT_TRUE(after[name] == bytes) << name << " changed";
  }
  for (const auto& [name, bytes] : after)
    EXPECT_TRUE(before.count(name) || c.created.count(name)) << name << " was left behind";
  if (c.after) c.after(folder, run);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed write of a page leaves the old page whole and nothing beside it. A full disk
// is a small tmpfs of its own, mounted in a user namespace where one can be.
TEST(CommandLineFullDisk, AFailedWriteLeavesTheOldFileAsItWas) {
  TestFolder folder;
  WriteBook(folder);
  std::map<std::string, std::string> book = Snapshot(folder.Path());
  std::string script =
      "cd '" + folder.Path().string() +
      "' && unshare -rm sh -c 'mount -t tmpfs -o size=32k tmpfs /mnt 2>/dev/null || exit 77; "
      "echo old page > /mnt/page.html; cat /dev/zero > /mnt/filler 2>/dev/null; "
      "\"$0\" handout 7 -o /mnt/page.html 2>&1; echo \"status $?\"; cat /mnt/page.html; ls -A /mnt' '" QUORVIX_TOOL
      "' 2>/dev/null";
  FILE* pipe = ::popen(script.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  int status = ::pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(out,
            "quorvix-tool: could not write /mnt/page.html: No space left on device\n"
            "status 2\nold page\nfiller\npage.html\n");
  EXPECT_EQ(Snapshot(folder.Path()), book);
}

// check, ended by a signal while the parser runs, ends the parser too and leaves nothing
// in TMPDIR. The parser here is a stand-in that writes a file beside itself and waits.
class CheckSignals : public ::testing::TestWithParam<int> {};

TEST_P(CheckSignals, EndTheParserAndRemoveTheScratchFolder) {
  TestFolder folder;
  WriteBook(folder);
  std::map<std::string, std::string> book = Snapshot(folder.Path());
  TestFolder tmp, bin;
  bin.Write("whitakers-words",
            "#!/bin/sh\necho $$ > \"$PARSER_SEEN.new\"; pwd >> \"$PARSER_SEEN.new\"; echo x > WORD.MOD\n"
            "mv \"$PARSER_SEEN.new\" \"$PARSER_SEEN\"\nexec sleep 600\n");
  fs::permissions(bin.Path() / "whitakers-words", fs::perms::owner_all);
  fs::path seen = bin.Path() / "seen";

  pid_t tool = ::fork();
  if (tool == 0) {
    ::setenv("PATH", (bin.Path().string() + ":/usr/bin:/bin").c_str(), 1);
    ::setenv("TMPDIR", tmp.Path().c_str(), 1);
    ::setenv("PARSER_SEEN", seen.c_str(), 1);
    if (::chdir(folder.Path().c_str()) != 0) ::_exit(126);
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(s, SIG_DFL);
    struct rlimit noCore {};
    ::setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT would leave a core in the book's folder
    ::execl(QUORVIX_TOOL, QUORVIX_TOOL, "check", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Wait for the parser to start; the signal is sent only then.
  while (!fs::exists(seen)) {
    int status;
    ASSERT_EQ(::waitpid(tool, &status, WNOHANG), 0) << "check ended before its parser started";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::istringstream lines(ReadAll(seen));
  pid_t parser = 0;
  std::string scratch;
  lines >> parser >> scratch;
  EXPECT_EQ(fs::path(scratch).parent_path(), fs::canonical(tmp.Path()));

  ASSERT_EQ(::kill(tool, GetParam()), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(tool, &status, 0), tool);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << status;
  EXPECT_NE(::kill(parser, 0), 0) << "the parser outlived the check";
  if (::kill(parser, 0) == 0) ::kill(parser, SIGKILL);
  EXPECT_TRUE(fs::is_empty(tmp.Path())) << "left in TMPDIR: " << fs::directory_iterator(tmp.Path())->path();
  EXPECT_EQ(Snapshot(folder.Path()), book);
}

INSTANTIATE_TEST_SUITE_P(Signals, CheckSignals, ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A parser that fails or does not answer is one message and exit status 2; its time limit
// is check's --parser-timeout.
TEST(CheckParser, AFailingParserIsOneMessageAndStatusTwo) {
  TestFolder folder;
  WriteBook(folder);
  TestFolder bin;
  struct Case {
    std::string script, options, printed;
  };
  for (const Case& c :
       std::vector<Case>{{"exit 1", "", "quorvix-tool: whitakers-words failed: it exited with status 1\nstatus 2\n"},
                         {"exec sleep 30", "--parser-timeout 1",
                          "quorvix-tool: whitakers-words failed: no answer within 1 s; it was ended\nstatus 2\n"},
                         {"exec sleep 30", "--parser-timeout=1",
                          "quorvix-tool: whitakers-words failed: no answer within 1 s; it was ended\nstatus 2\n"},
                         {"exec sleep 30", "--parser-timeout x",
                          "quorvix-tool: check: --parser-timeout takes a whole number of seconds, not x\n"
                          "Try 'quorvix-tool --help'.\nstatus 2\n"}}) {
    bin.Write("whitakers-words", "#!/bin/sh\n" + c.script + "\n");
    fs::permissions(bin.Path() / "whitakers-words", fs::perms::owner_all);
    std::string script = "cd '" + folder.Path().string() + "' && PATH='" + bin.Path().string() +
                         ":/usr/bin:/bin' '" QUORVIX_TOOL "' check " + c.options + " 2>&1; echo \"status $?\"";
    FILE* pipe = ::popen(script.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    EXPECT_EQ(out, c.printed) << c.script << " " << c.options;
  }
}

}  // namespace
}  // namespace quorvix
