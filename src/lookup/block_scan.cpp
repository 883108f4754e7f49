#include "lookup/block_scan.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "reading/data_file_error.h"
#include "reading/line_reader.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define QUORVIX_SCAN_AVX2 1
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvix {
namespace scan {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The filter bytes of a pattern: two of its bytes at their distance, the first and the
// last. In "/word/" the slashes are common and the last letters of a Latin form are a
// common ending, so the first letter and the middle one are taken instead.
void FilterBytes(std::string_view pattern, std::size_t& k1, std::size_t& k2) {
  std::size_t n = pattern.size();
  k1 = 0;
  k2 = n - 1;
  if (n >= 4 && pattern.front() == '/' && pattern.back() == '/') k1 = 1, k2 = n / 2;
}

#if defined(QUORVIX_SCAN_AVX2)
// The same searches 32 bytes at a time, on processors that have AVX2.
bool HaveAvx2() {
  static const bool kHave = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  return kHave;
}

// Returns the match, or nullptr with p where the caller goes on.
__attribute__((target("avx2,popcnt"))) const char* FindAvx2(const char*& p, const char* last, std::string_view pattern,
                                                            std::size_t k1, std::size_t k2) {
  const __m256i first = _mm256_set1_epi8(pattern[k1]);
  const __m256i second = _mm256_set1_epi8(pattern[k2]);
  for (; p + 31 <= last; p += 32) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k1));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k2));
    unsigned mask = static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second))));
    while (mask != 0) {
      const char* at = p + __builtin_ctz(mask);
      if (std::memcmp(at, pattern.data(), pattern.size()) == 0) return at;
      mask &= mask - 1;
    }
  }
  return nullptr;
}

// Counts in [p, to), reading p[-1]; returns the count and leaves p where it stopped.
__attribute__((target("avx2,popcnt"))) std::size_t CountAvx2(const char*& p, const char* to) {
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i lf = _mm256_set1_epi8('\n');
  std::size_t count = 0;
  if (p + 32 > to) return 0;
  unsigned crBefore = p[-1] == '\r';  // whether the byte before the chunk is a CR
  for (; p + 32 <= to; p += 32) {
    __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    unsigned crs = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(here, cr)));
    unsigned lfs = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(here, lf)));
    count += static_cast<std::size_t>(__builtin_popcount(crs | (lfs & ~((crs << 1) | crBefore))));
    crBefore = crs >> 31;
  }
  return count;
}

// Find and CountLineEnds in one pass: the bytes are read once.
__attribute__((target("avx2,popcnt"))) const char* FindCountingAvx2(const char*& p, const char* last,
                                                                    std::string_view pattern, std::size_t k1,
                                                                    std::size_t k2, std::size_t& lineEnds) {
  // A third byte, the last, thins out the candidates of "/word/" further.
  const std::size_t k3 = pattern.size() - 1;
  const __m256i first = _mm256_set1_epi8(pattern[k1]);
  const __m256i second = _mm256_set1_epi8(pattern[k2]);
  const __m256i third = _mm256_set1_epi8(pattern[k3]);
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i lf = _mm256_set1_epi8('\n');
  unsigned crBefore = p[-1] == '\r';  // whether the byte before the chunk is a CR
  for (; p + 31 <= last; p += 32) {
    __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    unsigned crs = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(here, cr)));
    unsigned lfs = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(here, lf)));
    unsigned ends = crs | (lfs & ~((crs << 1) | crBefore));
    crBefore = crs >> 31;
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k1));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k2));
    __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k3));
    unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(
        _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second)), _mm256_cmpeq_epi8(c, third))));
    while (mask != 0) {
      unsigned i = static_cast<unsigned>(__builtin_ctz(mask));
      if (std::memcmp(p + i, pattern.data(), pattern.size()) == 0) {
        lineEnds += static_cast<std::size_t>(__builtin_popcount(ends & ((1u << i) - 1)));
        return p + i;
      }
      mask &= mask - 1;
    }
    lineEnds += static_cast<std::size_t>(__builtin_popcount(ends));
  }
  return nullptr;
}
#endif

}  // namespace

const char* Find(const char* from, const char* to, std::string_view pattern) {
  const std::size_t n = pattern.size();
  if (static_cast<std::size_t>(to - from) < n) return to;
  const char* last = to - n;  // the last place a match can begin
  if (n == 1) {
    const void* hit = std::memchr(from, pattern[0], to - from);
    return hit != nullptr ? static_cast<const char*>(hit) : to;
  }
  // Two bytes of the pattern at their distance filter the candidates, many places at a
  // time; the rest is compared only where both agree.
  std::size_t k1, k2;
  FilterBytes(pattern, k1, k2);
  const char* p = from;
#if defined(QUORVIX_SCAN_AVX2)
  if (HaveAvx2()) {
    if (const char* at = FindAvx2(p, last, pattern, k1, k2)) return at;
  }
#endif
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(pattern[k1]);
  const __m128i second = _mm_set1_epi8(pattern[k2]);
  for (; p + 15 <= last; p += 16) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k1));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k2));
    unsigned mask =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
    while (mask != 0) {
      const char* at = p + __builtin_ctz(mask);
      if (std::memcmp(at, pattern.data(), n) == 0) return at;
      mask &= mask - 1;
    }
  }
#endif
  for (; p <= last; ++p)
    if (p[k1] == pattern[k1] && p[k2] == pattern[k2] && std::memcmp(p, pattern.data(), n) == 0) return p;
  return to;
}

std::size_t CountLineEnds(const char* bufferStart, const char* from, const char* to) {
  std::size_t count = 0;
  const char* p = from;
  if (p < to && p == bufferStart) {
    count += IsLineEnd(*p);
    ++p;
  }
#if defined(QUORVIX_SCAN_AVX2)
  if (HaveAvx2()) count += CountAvx2(p, to);
#endif
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (p + 16 <= to) {
    // Each counted byte subtracts one from its lane; the lanes are summed before any
    // of them can wrap.
    __m128i lanes = _mm_setzero_si128();
    for (int round = 0; round < 255 && p + 16 <= to; ++round, p += 16) {
      __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
      __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(here, cr),
                                  _mm_andnot_si128(_mm_cmpeq_epi8(before, cr), _mm_cmpeq_epi8(here, lf)));
      lanes = _mm_sub_epi8(lanes, ends);
    }
    __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
#endif
  for (; p < to; ++p) count += *p == '\r' || (*p == '\n' && p[-1] != '\r');
  return count;
}

const char* FindCounting(const char* bufferStart, const char* from, const char* to, std::string_view pattern,
                         std::size_t& lineEnds) {
  const char* p = from;
#if defined(QUORVIX_SCAN_AVX2)
  const std::size_t n = pattern.size();
  if (p == bufferStart && p < to) {
    // The first byte has no byte before it to read.
    if (to - p >= static_cast<std::ptrdiff_t>(n) && std::memcmp(p, pattern.data(), n) == 0) return p;
    lineEnds += IsLineEnd(*p);
    ++p;
  }
  if (p > bufferStart && n >= 2 && static_cast<std::size_t>(to - from) >= n && HaveAvx2()) {
    std::size_t k1, k2;
    FilterBytes(pattern, k1, k2);
    if (const char* at = FindCountingAvx2(p, to - n, pattern, k1, k2, lineEnds)) return at;
  }
#endif
  const char* at = Find(p, to, pattern);
  lineEnds += CountLineEnds(bufferStart, p, at);
  return at;
}

const char* FirstLineEnd(const char* from, const char* to) {
  for (const char* p = from; p < to; ++p)
    if (IsLineEnd(*p)) return p;
  return nullptr;
}

const char* LastLineEnd(const char* from, const char* to) {
  for (const char* p = to; p > from;)
    if (IsLineEnd(*--p)) return p;
  return nullptr;
}

}  // namespace scan

BlockReader::BlockReader(const DataFile& file) : file_(file) {
  struct stat info;
  fd_ = OpenDataFile(file_, info);
#ifdef POSIX_FADV_SEQUENTIAL
  ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  capacity_ = 2 * kSearchBlockSize;
  buffer_.reset(new char[capacity_]);
  Refill(0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.get());
  utf16_ = size_ >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF));
  if (size_ >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) textStart_ = 3;
}

BlockReader::~BlockReader() {
  if (fd_ >= 0) ::close(fd_);
}

void BlockReader::Fail(const std::string& fault) const { throw DataFileError(file_.name, file_.folderText, fault); }

void BlockReader::FailLongLine(std::size_t lineNumber) const { Fail(LongLineFault(lineNumber)); }

bool BlockReader::Refill(std::size_t keepFrom) {
  if (atEnd_) return false;
  std::size_t kept = size_ - keepFrom;
  if (kept + kSearchBlockSize > capacity_) {
    // Only a line far longer than a block grows the buffer, and lines are bounded.
    std::size_t grown = std::max(2 * capacity_, kept + kSearchBlockSize);
    std::unique_ptr<char[]> bigger(new char[grown]);
    std::memcpy(bigger.get(), buffer_.get() + keepFrom, kept);
    buffer_ = std::move(bigger);
    capacity_ = grown;
  } else if (keepFrom > 0) {
    std::memmove(buffer_.get(), buffer_.get() + keepFrom, kept);
  }
  offset_ += keepFrom;
  size_ = kept;
  std::size_t got = 0;
  while (got < kSearchBlockSize) {
    ssize_t n = ::read(fd_, buffer_.get() + size_ + got, kSearchBlockSize - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(std::string("could not be read: ") + std::strerror(errno));
    }
    if (n == 0) {
      atEnd_ = true;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  size_ += got;
  return got > 0;
}

}  // namespace quorvix
