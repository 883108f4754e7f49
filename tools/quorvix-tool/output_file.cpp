#include "output_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "book/readings.h"
#include "book/signal_guard.h"
#include "check/data_check.h"
#include "check/inflection_check.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;

static_assert(std::string_view(kBookFiles[3]) == kAllowListFile);
static_assert(std::string_view(kBookFiles[4]) == kInflectionAllowFile);
static_assert(std::string_view(kBookFiles[5]) == kReadingsFile);

// The path the links of `file` lead to, followed one by one; the last need not exist.
fs::path FollowLinks(fs::path file) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) break;
    fs::path target = fs::read_symlink(file, ec);
    if (ec) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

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

}  // namespace

std::optional<std::string> RefusedOutputFile(const fs::path& file, const DataFolders& folders) {
  const std::string name = file.string();
  fs::path target = FollowLinks(file);
  std::error_code ec;
  fs::file_status status = fs::status(target, ec);
  if (fs::exists(status)) {
    if (fs::is_directory(status)) return name + " is a folder, not a file to write";
    if (!fs::is_regular_file(status)) return name + " is not a regular file (a device, a FIFO or a socket)";
  }
  for (const fs::path& folder : folders.Folders()) {
    for (const char* bookFile : kBookFiles) {
      // The same file by any name, or a new file where the reader would read one.
      if (fs::equivalent(target, folder / bookFile, ec) ||
          (target.filename() == bookFile && fs::equivalent(FolderOf(target), folder, ec)))
        return "will not write over " + (folder / bookFile).lexically_normal().string() + ", a file of the book" +
               (target == file ? "" : " (" + name + " leads to it)");
    }
  }
  return std::nullopt;
}

std::optional<std::string> WriteOutputFile(const fs::path& file, const std::string& bytes) {
  fs::path target = FollowLinks(file);
  auto failed = [&](int error) { return "could not write " + file.string() + ": " + std::strerror(error); };
  mode_t mode;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 0777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // The new file is made where it is to stand, so that the rename cannot cross a mount.
  std::string temporary = (FolderOf(target) / ("." + target.filename().string() + ".XXXXXX")).string();
  SignalGuard guard;
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failed(errno);
  bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && written) written = false, error = errno;
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) written = false, error = errno;
  if (!written) ::unlink(temporary.c_str());
  guard.Finish();
  if (!written) return failed(error);
  return std::nullopt;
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
