#include "reading/line_reader.h"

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

std::string_view LineReader::readLine() {
  if (atEnd()) fail("ends too soon: a line was wanted after its last line");
  std::string_view bytes;
  const char* start = buffer_.get() + begin_;
  std::size_t avail = end_ - begin_;
  const void* nl = std::memchr(start, '\n', avail);
  std::size_t scan = nl ? static_cast<const char*>(nl) - start : avail;
  const void* cr = nl ? std::memchr(start, '\r', scan) : nullptr;
  if (nl != nullptr && (cr == nullptr || cr == start + scan - 1)) {
    // The common case: the whole line is in the buffer and ends in LF or CR LF.
    bytes = std::string_view(start, cr == nullptr ? scan : scan - 1);
    begin_ += scan + 1;
    lineEnd_ = cr == nullptr ? LineEnd::Lf : LineEnd::CrLf;
  } else {
    bytes = readLongLine();
  }
  ++lineNumber_;
  if (firstLine_) {
    firstLine_ = false;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  }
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
