// The writer of -o, on real folders: the book's files refused by every name and in every
// folder of the book, a link swapped in while the page is written, the files ">" would
// not write, owners and modes kept, the longest names, and signals.
#include "output_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "small_book.h"
#include "test_folder.h"
#include "tool_run.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using testing::RunTool;
using testing::SmallBook;
using testing::TestFolder;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file of a folder with its bytes (a link by its target), to see what changed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink())
      files[name] = "-> " + fs::read_symlink(entry.path()).string();
    else
      files[name] = entry.is_regular_file() ? ReadAll(entry.path()) : std::string("(not a file)");
  }
  return files;
}

// A book with every file of the table, each holding its own name.
void WriteWholeBook(const TestFolder& folder) {
  SmallBook().WriteTo(folder);
  for (const BookFile& file : kBookFileTable)
    if (!fs::exists(folder.Path() / file.name)) folder.Write(file.name, std::string(file.name) + "\n");
}

// Runs `body` in a child process as the user nobody when the tests run as root (who may
// write anything), as themselves otherwise; the child's exit status, or 100 + a signal.
int AsUser(const std::function<int()>& body, const std::vector<gid_t>& groups = {}) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0) {
      if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
          ::setresuid(65534, 65534, 65534) != 0)
        ::_exit(125);
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Every file of the table is refused, by the tool itself: by its name, through a link, by
// a hard link, where the folder lacks it, and in the installed book beside the program.
TEST(OutputFile, EveryFileOfTheBookIsRefusedByAnyNameHereAndInTheInstalledBook) {
  TestFolder here, prefix;
  WriteWholeBook(here);
  // An installed tool: PREFIX/bin/quorvix-tool reads PREFIX/share/quorvix after the
  // current directory.
  fs::create_directories(prefix.Path() / "bin");
  fs::create_directories(prefix.Path() / "share" / "quorvix");
  fs::copy_file(QUORVIX_TOOL, prefix.Path() / "bin" / "quorvix-tool");
  const fs::path installed = prefix.Path() / "share" / "quorvix";
  for (const BookFile& file : kBookFileTable) {
    std::ofstream(installed / file.name) << "installed " << file.name << "\n";
  }
  const std::string tool = (prefix.Path() / "bin" / "quorvix-tool").string();
  auto run = [&](const std::string& target) {
    std::string command = "cd '" + here.Path().string() + "' && '" + tool + "' handout 1 -o '" + target + "' 2>&1";
    testing::ToolRun result{0, "", ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  };
  for (const BookFile& file : kBookFileTable) {
    const std::string name = file.name;
    struct Way {
      std::string target;
      std::function<void()> setup;
    };
    const Way ways[] = {
        {name, {}},
        {"./" + name, {}},
        {"link.html", [&] { fs::create_symlink(name, here.Path() / "link.html"); }},
        {"hard.html", [&] { fs::create_hard_link(here.Path() / name, here.Path() / "hard.html"); }},
        {"linked-folder/" + name, [&] { fs::create_directory_symlink(here.Path(), here.Path() / "linked-folder"); }},
        {(installed / name).string(), {}},
        {"installed.html", [&] { fs::create_symlink(installed / name, here.Path() / "installed.html"); }},
        {(prefix.Path() / "share" / "." / "quorvix" / name).string(), {}},
    };
    for (const Way& way : ways) {
      if (way.setup) way.setup();
      auto before = Snapshot(here.Path());
      auto beforeInstalled = Snapshot(installed);
      testing::ToolRun result = run(way.target);
      EXPECT_EQ(result.status, 2) << way.target << ": " << result.out;
      EXPECT_NE(result.out.find("will not write over "), std::string::npos) << way.target << ": " << result.out;
      EXPECT_NE(result.out.find(name + ", a file of the book"), std::string::npos) << result.out;
      EXPECT_EQ(Snapshot(here.Path()), before) << way.target;
      EXPECT_EQ(Snapshot(installed), beforeInstalled) << way.target;
      for (const char* made : {"link.html", "hard.html", "linked-folder", "installed.html"})
        fs::remove(here.Path() / made);
    }
    // And where the current folder lacks it, a new file by that name is refused too.
    fs::path saved = prefix.Path() / "saved";
    fs::rename(here.Path() / name, saved);
    testing::ToolRun missing = run(name);
    EXPECT_EQ(missing.status, 2) << missing.out;
    EXPECT_FALSE(fs::exists(here.Path() / name)) << name;
    fs::rename(saved, here.Path() / name);
  }
}

// A thread swaps the name of the page, again and again, between a file of its own and a
// link to a file of the book, while the page is written to that name: the book's file is
// never written, nothing is left beside the page, and each write either stands whole or
// is refused.
TEST(OutputFile, ALinkSwappedInWhileThePageIsWrittenIsReplacedNeverFollowed) {
  TestFolder folder;
  WriteWholeBook(folder);
  const auto book = Snapshot(folder.Path());
  const fs::path page = folder.Path() / "page.html";
  // Both kinds of name are made cheaply, a link or a hard link to a file of the thread's
  // own, so that the name changes often between any two steps of the writer.
  std::ofstream(folder.Path() / "mine") << "a page of my own\n";
  std::atomic<bool> stop = false;
  std::thread swapper([&] {
    const fs::path next = folder.Path() / "next.swap";
    for (int i = 0; !stop; ++i) {
      std::error_code ec;
      if (i % 2 == 0)
        fs::create_symlink(kBookFileTable[i / 2 % std::size(kBookFileTable)].name, next, ec);
      else
        fs::create_hard_link(folder.Path() / "mine", next, ec);
      fs::rename(next, page, ec);
    }
  });
  const std::string bytes = "<!DOCTYPE html>\n" + std::string(4096, 'x') + "\n";
  int written = 0, refused = 0;
  for (int i = 0; i < 2000; ++i) {
    std::optional<std::string> failed = WriteOutputFile(page, bytes, folder.Folders());
    if (!failed)
      ++written;
    else if (failed->find("a file of the book") != std::string::npos)
      ++refused;
    else
      ADD_FAILURE() << *failed;
  }
  stop = true;
  swapper.join();
  EXPECT_EQ(written + refused, 2000);
  auto after = Snapshot(folder.Path());
  for (const auto& [name, bytes] : book) EXPECT_TRUE(after[name] == bytes) << name << " changed";
  for (const auto& [name, _] : after)
    EXPECT_TRUE(book.count(name) || name == "page.html" || name == "next.swap" || name == "mine")
        << name << " was left behind";
}

// The name is judged again after the page is written, just before the rename: a writer
// stopped while it writes finds, when it goes on, what was put in the page's place
// meanwhile, and refuses it as it would have at the start.
TEST(OutputFile, ANameSwappedWhileThePageIsWrittenIsJudgedAgainBeforeTheRename) {
  TestFolder book, out;
  WriteWholeBook(book);
  const fs::path page = out.Path() / "page.html";
  const std::string bytes(64 << 20, 'x');
  struct Case {
    const char* name;
    std::function<void()> swap;
  };
  const Case cases[] = {
      {"a link to the fable text", [&] { fs::create_symlink(book.Path() / kFableTextFile, page); }},
      {"a hard link to the lexicon", [&] { fs::create_hard_link(book.Path() / kLexiconFile, page); }},
      {"a folder", [&] { fs::create_directory(page); }},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    fs::remove(page, ec);
    pid_t child = ::fork();
    if (child == 0) ::_exit(WriteOutputFile(page, bytes, book.Folders()) ? 1 : 0);
    for (bool begun = false; !begun;) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the page was written before it could be stopped";
      begun = !fs::is_empty(out.Path());
    }
    ASSERT_EQ(::kill(child, SIGSTOP), 0);
    c.swap();
    ASSERT_EQ(::kill(child, SIGCONT), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.name << ": " << status;
    EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 1) << c.name;
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(page)) && fs::hard_link_count(page) == 1) << c.name;
  }
  EXPECT_EQ(ReadAll(book.Path() / kFableTextFile), SmallBook().fables);
  EXPECT_EQ(ReadAll(book.Path() / kLexiconFile), SmallBook().lexicon);
}

// The same race through the tool, as a user would meet it.
TEST(OutputFile, TheToolNeverWritesTheBookThroughALinkSwappedInAfterItsCheck) {
  TestFolder folder;
  WriteWholeBook(folder);
  const auto book = Snapshot(folder.Path());
  std::atomic<bool> stop = false;
  std::thread swapper([&] {
    for (int i = 0; !stop; ++i) {
      std::error_code ec;
      fs::remove(folder.Path() / "page.html", ec);
      if (i % 2 == 0) fs::create_symlink(kFableTextFile, folder.Path() / "page.html", ec);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  for (int i = 0; i < 40; ++i) RunTool(folder, "handout 1 -o page.html");
  stop = true;
  swapper.join();
  auto after = Snapshot(folder.Path());
  for (const auto& [name, bytes] : book) EXPECT_TRUE(after[name] == bytes) << name << " changed";
}

// What the shell's ">" would refuse is refused, and the file is left as it was: a file
// the user may not write, in a folder anyone may write or their own, and another user's
// file in a sticky folder anyone may write, though it is writable.
TEST(OutputFile, AFileTheUserCouldNotWriteIsNotReplaced) {
  TestFolder book, shared;
  WriteWholeBook(book);
  fs::permissions(shared.Path(), fs::perms::all);
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* name;
    fs::perms folder;
    fs::perms file;
    uid_t owner;  // as root; otherwise the user's own
    bool refused;
  };
  const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms sticky = fs::perms::all | fs::perms::sticky_bit;
  const Case cases[] = {
      {"read-only.html", fs::perms::all, fs::perms::owner_read | fs::perms::group_read, 65534, true},
      {"others.html", fs::perms::all, rw | fs::perms::group_read | fs::perms::others_read, 4242, true},
      {"sticky-others.html", sticky, fs::perms::all, 4242, true},
      {"sticky-own.html", sticky, rw, 65534, false},
      {"shared-writable.html", fs::perms::all, fs::perms::all, 4242, false},
  };
  for (const Case& c : cases) {
    if (!root && c.owner == 4242) continue;  // another user's file needs root to make
    fs::permissions(shared.Path(), c.folder);
    const fs::path file = shared.Path() / c.name;
    std::ofstream(file) << "old\n";
    fs::permissions(file, c.file);
    if (root) {
      ASSERT_EQ(::chown(file.c_str(), c.owner, c.owner), 0);
    }
    int status = AsUser([&] {
      std::optional<std::string> failed = WriteOutputFile(file, "new\n", book.Folders());
      return !failed ? 0 : failed->ends_with(std::string(c.name) + ": Permission denied") ? 1 : 2;
    });
    EXPECT_EQ(status, c.refused ? 1 : 0) << c.name;
    EXPECT_EQ(ReadAll(file), c.refused ? "old\n" : "new\n") << c.name;
    for (const auto& entry : fs::directory_iterator(shared.Path()))
      EXPECT_NE(entry.path().filename().string()[0], '.') << "left beside " << c.name;
  }
}

// A file replaced keeps its mode, and its owner and group where the user may give them:
// root keeps both; a user keeps a group of their own, and becomes the owner.
TEST(OutputFile, AFileReplacedKeepsItsModeOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "owners other than the user's own need root to make";
  TestFolder book, shared;
  WriteWholeBook(book);
  fs::permissions(shared.Path(), fs::perms::all);
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool asUser;  // written by nobody, a member of group 100
    uid_t newOwner;
    gid_t newGroup;
  };
  const Case cases[] = {
      {"root-writes.html", 4242, 4343, 0640, false, 4242, 4343},
      {"own-group.html", 65534, 100, 0664, true, 65534, 100},
      {"group-of-a-member.html", 0, 100, 0666, true, 65534, 100},
      {"group-of-another.html", 0, 4343, 0666, true, 65534, 65534},
  };
  for (const Case& c : cases) {
    const fs::path file = shared.Path() / c.name;
    std::ofstream(file) << "old\n";
    ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    auto write = [&] { return WriteOutputFile(file, "new\n", book.Folders()) ? 1 : 0; };
    EXPECT_EQ(c.asUser ? AsUser(write, {100}) : write(), 0) << c.name;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(ReadAll(file), "new\n") << c.name;
    EXPECT_EQ(st.st_uid, c.newOwner) << c.name;
    EXPECT_EQ(st.st_gid, c.newGroup) << c.name;
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
  }
}

// Any name the folder takes is written: up to 255 bytes, in letters of several bytes too,
// with nothing left beside it; one longer than the folder takes is the kernel's refusal.
TEST(OutputFile, NamesOfUpTo255BytesAreWritten) {
  TestFolder book, out;
  WriteWholeBook(book);
  std::vector<std::string> names;
  for (std::size_t length : {1, 200, 247, 248, 250, 254, 255}) names.push_back(std::string(length - 1, 'p') + "q");
  std::string accents;
  while (accents.size() + 2 <= 255) accents += "\u00E2";  // two bytes each: 254 in all
  names.push_back(accents + "x");
  names.push_back("." + std::string(254, 'h'));
  for (const std::string& name : names) {
    std::optional<std::string> failed = WriteOutputFile(out.Path() / name, "page\n", book.Folders());
    EXPECT_FALSE(failed) << name.size() << ": " << *failed;
    EXPECT_EQ(ReadAll(out.Path() / name), "page\n") << name.size();
    // Written again, it replaces itself.
    EXPECT_FALSE(WriteOutputFile(out.Path() / name, "again\n", book.Folders())) << name.size();
    EXPECT_EQ(Snapshot(out.Path()), (std::map<std::string, std::string>{{name, "again\n"}})) << name.size();
    fs::remove(out.Path() / name);
  }
  std::optional<std::string> tooLong = WriteOutputFile(out.Path() / std::string(256, 'p'), "page\n", book.Folders());
  ASSERT_TRUE(tooLong);
  EXPECT_TRUE(tooLong->ends_with(": File name too long")) << *tooLong;
  EXPECT_TRUE(fs::is_empty(out.Path()));
}

// What a name stands for decides: a link is replaced whatever file it led to, a name that
// leads to no file at all is refused as that thing.
TEST(OutputFile, EachKindOfNameIsReplacedOrRefusedAsItIs) {
  TestFolder book, out;
  WriteWholeBook(book);
  fs::create_directory(out.Path() / "sub");
  std::ofstream(out.Path() / "sub" / "kept.html") << "kept\n";
  ASSERT_EQ(::mkfifo((out.Path() / "pipe").c_str(), 0600), 0);
  fs::create_symlink("sub/kept.html", out.Path() / "to-a-file");
  fs::create_symlink("nowhere", out.Path() / "dangling");
  fs::create_symlink("sub", out.Path() / "to-a-folder");
  fs::create_symlink("/dev/null", out.Path() / "to-a-device");
  fs::create_symlink("pipe", out.Path() / "to-a-fifo");
  struct Case {
    const char* name;
    const char* refusal;  // nullptr: written
  };
  const Case cases[] = {
      {"to-a-file", nullptr},
      {"dangling", nullptr},
      {"to-a-folder", " is a folder, not a file to write"},
      {"sub", " is a folder, not a file to write"},
      {"sub/", " is a folder, not a file to write"},
      {"to-a-device", " is not a regular file (a device, a FIFO or a socket)"},
      {"pipe", " is not a regular file (a device, a FIFO or a socket)"},
      {"to-a-fifo", " is not a regular file (a device, a FIFO or a socket)"},
      {"no-folder/page.html", ": No such file or directory"},
  };
  for (const Case& c : cases) {
    const fs::path file = out.Path() / c.name;
    std::optional<std::string> refused = RefusedOutputFile(file, book.Folders());
    std::optional<std::string> failed = WriteOutputFile(file, "page\n", book.Folders());
    EXPECT_EQ(failed, refused) << c.name;
    if (c.refusal == nullptr) {
      EXPECT_FALSE(failed) << c.name << ": " << *failed;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << c.name;
      EXPECT_EQ(ReadAll(file), "page\n") << c.name;
    } else {
      ASSERT_TRUE(failed) << c.name;
      EXPECT_TRUE(failed->ends_with(c.refusal)) << *failed;
    }
  }
  EXPECT_EQ(ReadAll(out.Path() / "sub" / "kept.html"), "kept\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 7);
}

// A signal while the page is written ends the program by that signal once the new file
// is removed: the old page stands as it was and nothing is left beside it.
class OutputSignals : public ::testing::TestWithParam<int> {};

TEST_P(OutputSignals, LeaveTheOldFileAndNoTemporary) {
  TestFolder book, out;
  WriteWholeBook(book);
  const fs::path page = out.Path() / "page.html";
  std::ofstream(page) << "old page\n";
  const std::string bytes(64 << 20, 'x');
  pid_t child = ::fork();
  if (child == 0) {
    struct rlimit noCore {};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(GetParam(), SIG_DFL);
    ::_exit(WriteOutputFile(page, bytes, book.Folders()) ? 1 : 0);
  }
  // The signal is sent once the new file is there.
  bool seen = false;
  while (!seen) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the page was written before a signal could come";
    for (const auto& entry : fs::directory_iterator(out.Path()))
      if (entry.path().filename() != "page.html") seen = true;
  }
  ASSERT_EQ(::kill(child, GetParam()), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << status;
  EXPECT_EQ(Snapshot(out.Path()), (std::map<std::string, std::string>{{"page.html", "old page\n"}}));
}

INSTANTIATE_TEST_SUITE_P(Signals, OutputSignals, ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace quorvix
