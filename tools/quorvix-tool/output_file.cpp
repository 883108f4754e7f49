#include "output_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "book/signal_guard.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string CouldNotWrite(const fs::path& file, int error) {
  return "could not write " + file.string() + ": " + std::strerror(error);
}

// The book's folders and files as the kernel knows them, by device and inode, each with
// the path a message names it by. A book file that is a link counts as the file it
// leads to; the kernel follows it, not we.
struct BookIdentities {
  std::vector<std::pair<struct stat, fs::path>> folders;
  std::vector<std::pair<struct stat, fs::path>> files;

  explicit BookIdentities(const DataFolders& book) {
    for (const fs::path& folder : book.Folders()) {
      struct stat st {};
      if (::stat(folder.c_str(), &st) == 0) folders.emplace_back(st, folder);
      for (const BookFile& file : kBookFileTable)
        if (::stat((folder / file.name).c_str(), &st) == 0) files.emplace_back(st, folder / file.name);
    }
  }
  const fs::path* File(const struct stat& st) const {
    for (const auto& [id, path] : files)
      if (SameFile(id, st)) return &path;
    return nullptr;
  }
  const fs::path* Folder(const struct stat& st) const {
    for (const auto& [id, path] : folders)
      if (SameFile(id, st)) return &path;
    return nullptr;
  }
};

std::string OverBook(const fs::path& bookFile) {
  return "will not write over " + bookFile.lexically_normal().string() + ", a file of the book";
}

// The file asked for: its folder, opened once, and its name there; every step after
// works relative to that folder, so no path is looked up twice.
class Target {
 public:
  explicit Target(const fs::path& file) : shown_(file) {
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    name_ = file.filename().string();
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    error_ = folder_ < 0 ? errno : 0;
  }
  ~Target() {
    if (folder_ >= 0) ::close(folder_);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  int Folder() const { return folder_; }
  const std::string& Name() const { return name_; }

  // Why the name may not be replaced now; `old` is given the file it would replace,
  // `replacing` says whether there is one (a link named is no file replaced).
  std::optional<std::string> Judge(const DataFolders& book, struct stat* old, bool* replacing) const;

 private:
  std::optional<std::string> JudgeLink(const BookIdentities& ids) const;
  std::optional<std::string> JudgeFile(const BookIdentities& ids, const struct stat& st,
                                       const struct stat& folder) const;

  fs::path shown_;
  std::string name_;
  int folder_ = -1;
  int error_ = 0;
};

std::optional<std::string> Target::Judge(const DataFolders& book, struct stat* old, bool* replacing) const {
  *replacing = false;
  if (name_.empty() || name_ == "." || name_ == "..") return shown_.string() + " is a folder, not a file to write";
  if (folder_ < 0) return CouldNotWrite(shown_, error_);
  BookIdentities ids(book);
  struct stat folder {};
  if (::fstat(folder_, &folder) != 0) return CouldNotWrite(shown_, errno);
  // A new file where the reader would read one is refused as the file itself would be.
  if (const fs::path* bookFolder = ids.Folder(folder); bookFolder != nullptr && IsBookFileName(name_))
    return OverBook(*bookFolder / name_);
  if (::fstatat(folder_, name_.c_str(), old, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? std::nullopt : std::optional(CouldNotWrite(shown_, errno));
  if (S_ISLNK(old->st_mode)) return JudgeLink(ids);
  *replacing = true;
  return JudgeFile(ids, *old, folder);
}

std::optional<std::string> Target::JudgeLink(const BookIdentities& ids) const {
  // The link is replaced, not followed; what it leads to only says whether it was meant
  // as a file at all.
  struct stat to {};
  if (::fstatat(folder_, name_.c_str(), &to, 0) != 0) return std::nullopt;
  if (const fs::path* bookFile = ids.File(to)) return OverBook(*bookFile) + " (" + shown_.string() + " leads to it)";
  if (S_ISDIR(to.st_mode)) return shown_.string() + " is a folder, not a file to write";
  if (!S_ISREG(to.st_mode)) return shown_.string() + " is not a regular file (a device, a FIFO or a socket)";
  return std::nullopt;
}

std::optional<std::string> Target::JudgeFile(const BookIdentities& ids, const struct stat& st,
                                             const struct stat& folder) const {
  if (S_ISDIR(st.st_mode)) return shown_.string() + " is a folder, not a file to write";
  if (!S_ISREG(st.st_mode)) return shown_.string() + " is not a regular file (a device, a FIFO or a socket)";
  if (const fs::path* bookFile = ids.File(st)) return OverBook(*bookFile);
  // Only what ">" would write: a file the user may write, and in a sticky folder anyone
  // may write, only the user's own or the folder owner's, as the kernel's protection of
  // regular files in shared folders has it.
  if (::faccessat(folder_, name_.c_str(), W_OK, AT_EACCESS) != 0) return CouldNotWrite(shown_, errno);
  if ((folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && st.st_uid != folder.st_uid &&
      st.st_uid != ::geteuid())
    return CouldNotWrite(shown_, EACCES);
  return std::nullopt;
}

// A name for the new file beside `name`: hidden, and short enough for the folder however
// long `name` is, by cutting `name` (at a whole UTF-8 character), never by lengthening it.
std::string TemporaryName(int folder, const std::string& name, std::mt19937& random) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  long longest = ::fpathconf(folder, _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  std::size_t keep = std::min(name.size(), static_cast<std::size_t>(std::max<long>(longest - 8, 1)));
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  std::string temporary = "." + name.substr(0, keep) + ".";
  for (int i = 0; i < 6; ++i) temporary += kLetters[random() % kLetters.size()];
  return temporary;
}

// Creates the new file in the target's folder; -1 with errno set when none could be made.
int CreateTemporary(const Target& target, mode_t mode, std::string* temporary) {
  std::mt19937 random(std::random_device{}());
  for (int tries = 0; tries < 100; ++tries) {
    *temporary = TemporaryName(target.Folder(), target.Name(), random);
    int fd = ::openat(target.Folder(), temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the new file the old one's owner and group where the user may: root both, a user
// a group of their own. EPERM leaves the new file the user's.
bool KeepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return true;
  if (errno != EPERM) return false;
  return ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0 || errno == EPERM;
}

// Fills the new file and gives it the old one's mode and owner. false with errno set.
bool FillTemporary(int fd, const std::string& bytes, const struct stat* old) {
  if (!WriteAll(fd, bytes.data(), bytes.size())) return false;
  // A change of owner clears the set-id bits, so the mode is set after it.
  if (old != nullptr && (!KeepOwner(fd, *old) || ::fchmod(fd, old->st_mode & 0777) != 0)) return false;
  return ::fsync(fd) == 0;
}

}  // namespace

std::optional<std::string> RefusedOutputFile(const fs::path& file, const DataFolders& folders) {
  Target target(file);
  struct stat old {};
  bool replacing = false;
  return target.Judge(folders, &old, &replacing);
}

std::optional<std::string> WriteOutputFile(const fs::path& file, const std::string& bytes, const DataFolders& folders) {
  Target target(file);
  struct stat old {};
  bool replacing = false;
  if (std::optional<std::string> refused = target.Judge(folders, &old, &replacing)) return refused;
  SignalGuard guard;
  std::string temporary;
  // A new file is made with the mode the umask leaves; one that replaces a file is the
  // user's alone until it has the old file's mode.
  int fd = CreateTemporary(target, replacing ? 0600 : 0666, &temporary);
  if (fd < 0) return CouldNotWrite(file, errno);
  std::optional<std::string> failed;
  if (!FillTemporary(fd, bytes, replacing ? &old : nullptr)) failed = CouldNotWrite(file, errno);
  if (::close(fd) != 0 && !failed) failed = CouldNotWrite(file, errno);
  // Judged again just before the rename: the name may have been swapped meanwhile. The
  // rename replaces the name itself, so no link is followed after this either.
  struct stat now {};
  bool stillReplacing = false;
  bool renamed = false;
  if (!failed && !guard.Interrupted()) failed = target.Judge(folders, &now, &stillReplacing);
  if (!failed && !guard.Interrupted()) {
    renamed = ::renameat(target.Folder(), temporary.c_str(), target.Folder(), target.Name().c_str()) == 0;
    if (!renamed) failed = CouldNotWrite(file, errno);
  }
  if (renamed)
    ::fsync(target.Folder());
  else
    ::unlinkat(target.Folder(), temporary.c_str(), 0);
  guard.Finish();
  return failed;
}

StandardOutput::StandardOutput() : byLine_(::isatty(STDOUT_FILENO) == 1) { setp(buffer_, buffer_ + sizeof buffer_); }

bool StandardOutput::Drain() {
  std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_, buffer_ + sizeof buffer_);
  if (error_ != 0) return false;
  if (!WriteAll(STDOUT_FILENO, buffer_, size)) {
    error_ = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

std::streamsize StandardOutput::xsputn(const char* s, std::streamsize n) {
  const char* from = s;
  for (std::streamsize left = n; left > 0;) {
    std::streamsize room = epptr() - pptr();
    if (room == 0) {
      if (!Drain()) return n - left;
      continue;
    }
    std::streamsize take = std::min(room, left);
    std::memcpy(pptr(), s, static_cast<std::size_t>(take));
    pbump(static_cast<int>(take));
    s += take;
    left -= take;
  }
  if (byLine_ && std::memchr(from, '\n', static_cast<std::size_t>(n))) Drain();
  return n;
}

int StandardOutput::sync() { return Drain() ? 0 : -1; }

int StandardOutput::Finish() {
  Drain();
  return error_;
}

}  // namespace quorvix
