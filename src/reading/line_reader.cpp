#include "reading/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "reading/data_file_error.h"
#include "reading/text_decoding.h"

namespace quorvix {
namespace {

std::string OpenFault(int err) {
  switch (err) {
    case ENOENT: return "was not found";
    case EACCES:
    case EPERM: return "cannot be read: permission denied";
    default: return std::string("cannot be opened: ") + std::strerror(err);
  }
}

constexpr const char* kNotRegular = "is not a regular file";

// The line ends in `bytes`, `before` being the byte ahead of them (and, on return, their
// last byte): a line ends at each CR and at each LF that does not follow a CR. Counted in
// short blocks of bytes, a form the compiler runs many bytes at a time.
std::size_t CountLineEnds(std::string_view bytes, char& before) {
  if (bytes.empty()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t ends = (p[0] == '\r') | ((p[0] == '\n') & (before != '\r'));
  for (std::size_t from = 1; from < n;) {
    std::size_t to = std::min(n, from + 255);
    unsigned char block = 0;
    for (std::size_t i = from; i < to; ++i) block += (p[i] == '\r') | ((p[i] == '\n') & (p[i - 1] != '\r'));
    ends += block;
    from = to;
  }
  before = static_cast<char>(p[n - 1]);
  return ends;
}

}  // namespace

int OpenDataFile(const DataFile& file, struct stat& opened) {
  auto fail = [&file](const std::string& fault) { throw DataFileError(file.name, file.folderText, fault); };
  // The kind of file is known before it is opened: opening a pipe would wait for a
  // writer, and a device can give bytes without end.
  struct stat st;
  if (::stat(file.Path().c_str(), &st) != 0) fail(OpenFault(errno));
  if (!S_ISREG(st.st_mode)) fail(kNotRegular);
  // Should it be swapped for a pipe in between, the open still returns at once.
  int fd = ::open(file.Path().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fail(OpenFault(errno));
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    fail(kNotRegular);
  }
  return fd;
}

LineReader::LineReader(DataFile file) : file_(std::move(file)), buffer_(new char[kReadBufferSize]) {
  fd_ = OpenDataFile(file_, opened_);
}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

void LineReader::Fail(const std::string& fault) const { throw DataFileError(file_.name, file_.folderText, fault); }

bool LineReader::ChangedSinceOpened() const {
  struct stat now;
  if (::stat(file_.Path().c_str(), &now) != 0) return true;
  return now.st_dev != opened_.st_dev || now.st_ino != opened_.st_ino || now.st_size != opened_.st_size ||
         now.st_mtim.tv_sec != opened_.st_mtim.tv_sec || now.st_mtim.tv_nsec != opened_.st_mtim.tv_nsec;
}

std::size_t LineReader::ReadSome(char* into, std::size_t size) {
  if (Utf16()) return ReadUtf16(into, size);
  for (;;) {
    ssize_t got = ::read(fd_, into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) Fail(std::string("could not be read: ") + std::strerror(errno));
  }
}

// UTF-16 is turned into UTF-8 as it is read, so that lines are split and searched as in
// any other file. Two bytes give at most three, so a third of the room is left for that.
std::size_t LineReader::ReadUtf16(char* into, std::size_t size) {
  std::size_t want = size / 3 * 2;
  bool fileDone = false;
  while (utf16_.size() < want) {
    std::size_t had = utf16_.size();
    utf16_.resize(want);
    ssize_t got;
    do got = ::read(fd_, utf16_.data() + had, want - had);
    while (got < 0 && errno == EINTR);
    if (got < 0) Fail(std::string("could not be read: ") + std::strerror(errno));
    utf16_.resize(had + static_cast<std::size_t>(got));
    if (got == 0) {
      fileDone = true;
      break;
    }
  }
  std::string text;
  std::size_t taken = std::min(want, utf16_.size());
  std::size_t used = DecodeUtf16(std::string_view(utf16_).substr(0, taken), bom_ == ByteOrderMark::Utf16Be,
                                 fileDone && taken == utf16_.size(), text);
  utf16_.erase(0, used);
  std::memcpy(into, text.data(), text.size());
  return text.size();
}

bool LineReader::Fill() {
  if (streamDone_) return false;
  if (begin_ > 0) {
    consumed_ += begin_;
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    lfFrom_ = lfFrom_ > begin_ ? lfFrom_ - begin_ : 0;
    begin_ = 0;
  }
  std::size_t got;
  if (!started_) {
    started_ = true;
    got = ReadSome(buffer_.get() + end_, kReadBufferSize - end_);
    std::string_view first(buffer_.get() + end_, got);
    bool le = first.starts_with("\xFF\xFE"), be = first.starts_with("\xFE\xFF");
    if (le || be) {
      bom_ = le ? ByteOrderMark::Utf16Le : ByteOrderMark::Utf16Be;
      utf16_.assign(first.substr(2));
      got = ReadUtf16(buffer_.get() + end_, kReadBufferSize - end_);
    } else if (first.starts_with("\xEF\xBB\xBF")) {
      bom_ = ByteOrderMark::Utf8;
    }
  } else {
    got = ReadSome(buffer_.get() + end_, kReadBufferSize - end_);
  }
  if (got == 0) {
    streamDone_ = true;
    return false;
  }
  end_ += got;
  return true;
}

bool LineReader::AtEnd() {
  if (begin_ < end_) return false;
  return !Fill();
}

std::string_view LineReader::ReadLine() { return Decode(ReadRawLine()); }

std::string_view LineReader::Decode(std::string_view bytes) {
  if (IsAscii(bytes)) {
    encoding_ = Encoding::Ascii;
    return bytes;
  }
  if (IsValidUtf8(bytes)) {
    encoding_ = Encoding::Utf8;
    return bytes;
  }
  encoding_ = Encoding::Cp1252;
  decoded_ = DecodeCp1252(bytes);
  return decoded_;
}

std::string_view LineReader::ReadRawLine() {
  if (AtEnd()) Fail("ends too soon: a line was wanted after its last line");
  lineStart_ = consumed_ + begin_;
  std::string_view bytes;
  const char* base = buffer_.get();
  const char* start = base + begin_;
  std::size_t from = std::max(begin_, lfFrom_);
  const auto* nl = static_cast<const char*>(std::memchr(base + from, '\n', end_ - from));
  lfFrom_ = nl != nullptr ? nl - base : end_;
  std::size_t scan = nl != nullptr ? nl - start : end_ - begin_;  // the bytes ahead of the LF, or all
  const auto* cr = static_cast<const char*>(std::memchr(start, '\r', scan));
  if (cr != nullptr && cr + 1 < base + end_) {
    // Ends in CR LF or a lone CR, the byte after the CR in the buffer.
    bool crlf = cr[1] == '\n';
    bytes = std::string_view(start, cr - start);
    begin_ += bytes.size() + (crlf ? 2 : 1);
    lineEnd_ = crlf ? LineEnd::CrLf : LineEnd::Cr;
  } else if (cr == nullptr && nl != nullptr) {
    bytes = std::string_view(start, scan);
    begin_ += scan + 1;
    lineEnd_ = LineEnd::Lf;
  } else {
    bytes = ReadLongLine();
  }
  atLineStart_ = true;
  ++lineNumber_;
  if (!counted_) {
    numberAt_ = lineStart_;
    numberAtLineStart_ = true;
  }
  if (firstLine_) {
    firstLine_ = false;
    if (bom_ == ByteOrderMark::Utf8) bytes.remove_prefix(3);
  }
  return bytes;
}

std::optional<std::string_view> LineReader::ReadNextLineStartingWith(char first) {
  // The first line may begin with a byte-order mark, so it is read whole.
  if (firstLine_) {
    if (AtEnd()) return std::nullopt;
    std::string_view line = ReadLine();
    if (line.starts_with(first)) return line;
  }
  // A line begins with `first` where that byte follows a CR or an LF: search for the
  // byte alone, at the speed of memchr, and look behind each hit.
  // UTF-16 reaches the buffer converted, so its offsets are not the file's: its lines are
  // counted as they pass. Those of other files are counted when a number is asked for.
  const bool countNow = Utf16();
  char before = '\n';  // the search starts at the start of a line
  auto passOver = [&](std::string_view lines) {
    if (lines.empty()) return;
    if (countNow) {
      lineNumber_ += CountLineEnds(lines, before);
    } else {
      counted_ = false;
    }
  };
  for (;;) {
    if (begin_ == end_ && !Fill()) {
      if (countNow && before != '\n' && before != '\r') ++lineNumber_;  // a last line without its end
      if (!counted_) {
        numberAt_ = consumed_ + begin_;
        numberAtLineStart_ = false;
      }
      return std::nullopt;
    }
    const char* base = buffer_.get();
    const char* from = base + begin_;
    const char* stop = base + end_;
    for (const char* hit = from; (hit = static_cast<const char*>(std::memchr(hit, first, stop - hit))); ++hit) {
      bool lineStart = hit == from ? atLineStart_ : hit[-1] == '\n' || hit[-1] == '\r';
      if (lineStart) {
        passOver(std::string_view(from, hit - from));
        begin_ = hit - base;
        return ReadLine();
      }
    }
    passOver(std::string_view(from, stop - from));
    atLineStart_ = stop[-1] == '\n' || stop[-1] == '\r';
    begin_ = end_;
  }
}

// Lines passed over uncounted are counted only when a number is asked for: going to a
// fable passes over most of the file, and asks for none. The count reads the file again
// from its start, up to the stream offset `at`: the lines begun before it.
std::size_t LineReader::LinesBefore(std::uint64_t at) const {
  std::unique_ptr<char[]> piece(new char[kReadBufferSize]);
  std::size_t ends = 0;
  char before = '\n';
  for (std::uint64_t offset = 0; offset < at;) {
    std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kReadBufferSize, at - offset));
    ssize_t got = ::pread(fd_, piece.get(), want, static_cast<off_t>(offset));
    if (got <= 0) break;  // the file has shrunk since: count what is there
    ends += CountLineEnds(std::string_view(piece.get(), static_cast<std::size_t>(got)), before);
    offset += static_cast<std::uint64_t>(got);
  }
  return ends + (before != '\n' && before != '\r' ? 1 : 0);
}

std::size_t LineReader::LineNumber() const {
  if (!counted_) {
    lineNumber_ = LinesBefore(numberAt_) + (numberAtLineStart_ ? 1 : 0);
    counted_ = true;
  }
  return lineNumber_;
}

bool LineReader::Utf16() const { return bom_ == ByteOrderMark::Utf16Le || bom_ == ByteOrderMark::Utf16Be; }

// Refuses the line being gathered once it is longer than any line may be.
void LineReader::TooLong() const {
  if (line_.size() <= kMaxLineLength) return;
  Fail(LongLineFault(counted_ ? lineNumber_ + 1 : LinesBefore(lineStart_) + 1));
}

std::string LongLineFault(std::size_t lineNumber) {
  return "has a line longer than " + std::to_string(kMaxLineLength / (1024 * 1024)) + " MiB (" +
         std::to_string(kMaxLineLength) + " bytes): line " + std::to_string(lineNumber);
}

std::string_view LineReader::ReadLongLine() {
  line_.clear();
  bool pendingCr = false;
  lineEnd_ = LineEnd::None;
  for (;;) {
    if (begin_ == end_ && !Fill()) break;
    const char* start = buffer_.get() + begin_;
    std::size_t avail = end_ - begin_;
    if (pendingCr) {
      // A CR ended the line; swallow the LF of a CR LF pair split across reads.
      if (*start == '\n') ++begin_;
      lineEnd_ = *start == '\n' ? LineEnd::CrLf : LineEnd::Cr;
      break;
    }
    const void* nl = std::memchr(start, '\n', avail);
    std::size_t scan = nl ? static_cast<const char*>(nl) - start : avail;
    if (const void* cr = std::memchr(start, '\r', scan)) {
      std::size_t len = static_cast<const char*>(cr) - start;
      line_.append(start, len);
      begin_ += len + 1;
      TooLong();
      pendingCr = true;
      continue;
    }
    line_.append(start, scan);
    begin_ += scan;
    TooLong();
    if (nl != nullptr) {
      ++begin_;
      lineEnd_ = LineEnd::Lf;
      break;
    }
  }
  if (pendingCr && lineEnd_ == LineEnd::None) lineEnd_ = LineEnd::Cr;
  return line_;
}

}  // namespace quorvix
