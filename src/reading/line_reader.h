#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "reading/data_folders.h"

namespace quorvix {

// The longest line a data file may hold, far above any real book: a longer one is
// refused, never read whole.
inline constexpr std::size_t kMaxLineLength = 16 * 1024 * 1024;

// A text file opened for sequential input, read whole lines at a time: a channel.
// Lines end in CR LF, LF or a lone CR; each line is decoded to UTF-8 as it is read
// (code page 1252 or UTF-8, a byte-order mark at the start dropped).
// atEnd() is true once no byte is left after the last line read, so a loop that tests
// it after each read never sees the last line twice; reading when at the end throws.
class LineReader {
 public:
  // Opens the file; throws DataFileError when it is missing, a folder or unreadable.
  explicit LineReader(DataFile file);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool atEnd();
  // The next line without its line end, valid until the next read or atEnd().
  std::string_view readLine();
  // The next line's bytes as stored, not decoded (a byte-order mark at the start of
  // the file dropped). A pattern of plain ASCII occurs in them exactly where it occurs
  // in the decoded line, so searches for one need not decode every line.
  std::string_view readRawLine();
  // Passes over lines up to the next one whose first character is `first` (ASCII) and
  // reads that one as readLine() does; nullopt, every line passed, when there is none.
  // The lines passed over are neither decoded nor counted by lineNumber().
  std::optional<std::string_view> readNextLineStartingWith(char first);
  // Decodes a line returned by readRawLine(), as readLine() would have returned it.
  std::string_view decode(std::string_view raw);
  std::size_t lineNumber() const { return lineNumber_; }
  const DataFile& file() const { return file_; }

  [[noreturn]] void fail(const std::string& fault) const;

  // How the last line read was stored, for the data check.
  enum class LineEnd { CrLf, Lf, Cr, None };
  enum class Encoding { Ascii, Utf8, Cp1252 };
  LineEnd lastLineEnd() const { return lineEnd_; }
  Encoding lastEncoding() const { return encoding_; }

 private:
  bool fill();
  std::string_view readLongLine();

  DataFile file_;
  std::FILE* stream_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool streamDone_ = false;
  // No LF in [begin_, lfFrom_): a file without LF is then searched for one once per
  // buffer, not once per line.
  std::size_t lfFrom_ = 0;
  bool atLineStart_ = true;  // whether begin_ is at the start of a line
  bool firstLine_ = true;
  std::size_t lineNumber_ = 0;
  std::string line_;
  std::string decoded_;
  LineEnd lineEnd_ = LineEnd::None;
  Encoding encoding_ = Encoding::Ascii;
};

}  // namespace quorvix
