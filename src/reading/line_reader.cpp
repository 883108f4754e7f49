#include "reading/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "reading/data_file_error.h"
#include "reading/text_decoding.h"

namespace quorvix {
namespace {

constexpr std::size_t kBufferSize = 1 << 18;

std::string openFault(int err) {
  switch (err) {
    case ENOENT:
      return "was not found";
    case EACCES:
    case EPERM:
      return "cannot be read: permission denied";
    case EISDIR:
      return "is a folder, not a file";
    default:
      return std::string("cannot be opened: ") + std::strerror(err);
  }
}

}  // namespace

LineReader::LineReader(DataFile file) : file_(std::move(file)), buffer_(new char[kBufferSize]) {
  std::error_code ec;
  if (std::filesystem::is_directory(file_.path(), ec)) fail(openFault(EISDIR));
  stream_ = std::fopen(file_.path().c_str(), "rb");
  if (stream_ == nullptr) fail(openFault(errno));
}

LineReader::~LineReader() {
  if (stream_ != nullptr) std::fclose(stream_);
}

void LineReader::fail(const std::string& fault) const {
  throw DataFileError(file_.name, file_.folderText, fault);
}

bool LineReader::fill() {
  if (streamDone_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    lfFrom_ = lfFrom_ > begin_ ? lfFrom_ - begin_ : 0;
    begin_ = 0;
  }
  std::size_t got = std::fread(buffer_.get() + end_, 1, kBufferSize - end_, stream_);
  if (got == 0) {
    if (std::ferror(stream_)) fail(std::string("could not be read: ") + std::strerror(errno));
    streamDone_ = true;
    return false;
  }
  end_ += got;
  return true;
}

bool LineReader::atEnd() {
  if (begin_ < end_) return false;
  return !fill();
}

std::string_view LineReader::readLine() { return decode(readRawLine()); }

std::string_view LineReader::decode(std::string_view bytes) {
  if (isAscii(bytes)) {
    encoding_ = Encoding::Ascii;
    return bytes;
  }
  if (isValidUtf8(bytes)) {
    encoding_ = Encoding::Utf8;
    return bytes;
  }
  encoding_ = Encoding::Cp1252;
  decoded_ = decodeCp1252(bytes);
  return decoded_;
}

std::string_view LineReader::readRawLine() {
  if (atEnd()) fail("ends too soon: a line was wanted after its last line");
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
    bytes = readLongLine();
  }
  atLineStart_ = true;
  ++lineNumber_;
  if (firstLine_) {
    firstLine_ = false;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  }
  return bytes;
}

std::optional<std::string_view> LineReader::readNextLineStartingWith(char first) {
  // The first line may begin with a byte-order mark, so it is read whole.
  if (firstLine_) {
    if (atEnd()) return std::nullopt;
    std::string_view line = readLine();
    if (line.starts_with(first)) return line;
  }
  // A line begins with `first` where that byte follows a CR or an LF: search for the
  // byte alone, at the speed of memchr, and look behind each hit.
  for (;;) {
    if (begin_ == end_ && !fill()) return std::nullopt;
    const char* base = buffer_.get();
    const char* from = base + begin_;
    const char* stop = base + end_;
    for (const char* hit = from; (hit = static_cast<const char*>(std::memchr(hit, first, stop - hit))); ++hit) {
      bool lineStart = hit == from ? atLineStart_ : hit[-1] == '\n' || hit[-1] == '\r';
      if (lineStart) {
        begin_ = hit - base;
        return readLine();
      }
    }
    atLineStart_ = stop[-1] == '\n' || stop[-1] == '\r';
    begin_ = end_;
  }
}

std::string_view LineReader::readLongLine() {
  line_.clear();
  bool pendingCr = false;
  lineEnd_ = LineEnd::None;
  for (;;) {
    if (begin_ == end_ && !fill()) break;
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
      pendingCr = true;
      continue;
    }
    line_.append(start, scan);
    begin_ += scan;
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
