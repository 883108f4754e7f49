#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "reading/data_folders.h"

namespace quorvix {

// The searches read a data file in large blocks and look for their pattern across the
// whole block, counting line ends only where they need to know which line a hit is in.
#ifdef QUORVIX_SEARCH_BLOCK_SIZE
// Fuzz builds read in tiny blocks, so that short inputs cross block boundaries.
inline constexpr std::size_t kSearchBlockSize = QUORVIX_SEARCH_BLOCK_SIZE;
#else
// Small enough that a block read stays in the processor's cache while it is searched:
// 64 KiB measured faster than 256 KiB or 16 KiB.
inline constexpr std::size_t kSearchBlockSize = 64 * 1024;
#endif

namespace scan {

// The first place in [from, to) where `pattern` (not empty) occurs, or `to`.
const char* Find(const char* from, const char* to, std::string_view pattern);

// How many lines end in [from, to): a CR, an LF not after a CR, so that CR LF, LF and a
// lone CR count once each. `from[-1]` is read when `from` is past `bufferStart`.
std::size_t CountLineEnds(const char* bufferStart, const char* from, const char* to);

// Find and CountLineEnds at once: the first match in [from, to), or `to`, adding to
// `lineEnds` the lines that end before it.
const char* FindCounting(const char* bufferStart, const char* from, const char* to, std::string_view pattern,
                         std::size_t& lineEnds);

// The first and last CR or LF in [from, to), or nullptr.
const char* FirstLineEnd(const char* from, const char* to);
const char* LastLineEnd(const char* from, const char* to);

}  // namespace scan

// A data file read a block at a time into one buffer, keeping what the search still
// needs of the bytes before. Opens as a channel does, with the same faults.
class BlockReader {
 public:
  explicit BlockReader(const DataFile& file);
  ~BlockReader();
  BlockReader(const BlockReader&) = delete;
  BlockReader& operator=(const BlockReader&) = delete;

  // Drops the bytes before `keepFrom`, moving the rest to the front, and appends up to
  // one block; returns whether any bytes came. atEnd() is true once the file is read.
  bool Refill(std::size_t keepFrom);

  const char* Data() const { return buffer_.get(); }
  std::size_t Size() const { return size_; }
  // The file offset of data()[0].
  std::size_t Offset() const { return offset_; }
  bool AtEnd() const { return atEnd_; }
  // Whether the file begins with a UTF-16 byte-order mark: such a file is read line by
  // line through the channel, which decodes it.
  bool Utf16() const { return utf16_; }
  // Where the text begins: past a UTF-8 byte-order mark, if the file has one.
  std::size_t TextStart() const { return textStart_; }

  [[noreturn]] void Fail(const std::string& fault) const;
  // Refuses a line longer than the channel reads; `lineNumber` counts from 1.
  [[noreturn]] void FailLongLine(std::size_t lineNumber) const;

 private:
  DataFile file_;
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  std::size_t offset_ = 0;
  bool atEnd_ = false;
  bool utf16_ = false;
  std::size_t textStart_ = 0;
};

}  // namespace quorvix
