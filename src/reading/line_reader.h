#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "reading/data_folders.h"

namespace quorvix {

// The reader takes a file in pieces of this size; a line that fits in one piece is
// returned from it without a copy.
inline constexpr std::size_t kReadBufferSize = 1 << 18;

// The longest line any data file may hold, in bytes as read (after UTF-16 is turned into
// UTF-8): far above any real book, and low enough that one line cannot take the memory
// of the machine. A longer line is a fatal fault naming its number.
inline constexpr std::size_t kMaxLineLength = 16 * 1024 * 1024;

// The fault of a line longer than that, line numbers counted from 1; every reader of the
// data files words it so.
std::string LongLineFault(std::size_t lineNumber);

// Opens a data file for reading and returns its descriptor, `opened` its status: only a
// regular file is opened (a link to one is followed), and the open never waits. Faults
// throw DataFileError naming the file, as every reader of the data files words them.
int OpenDataFile(const DataFile& file, struct stat& opened);

// A text file opened for sequential input, read whole lines at a time: a channel.
// Lines end in CR LF, LF or a lone CR; each line is decoded to UTF-8 as it is read
// (code page 1252 or UTF-8 line by line, a UTF-8 byte-order mark at the start dropped;
// a file that begins with a UTF-16 byte-order mark is UTF-16 throughout).
// atEnd() is true once no byte is left after the last line read, so a loop that tests
// it after each read never sees the last line twice; reading when at the end throws.
class LineReader {
 public:
  // Opens the file; throws DataFileError when it is missing, unreadable, or anything but
  // a regular file (a link to one is fine). A pipe or a device is never opened for
  // reading, so it can neither block the open nor feed an endless line.
  explicit LineReader(DataFile file);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool AtEnd();
  // The next line without its line end, valid until the next read or atEnd().
  std::string_view ReadLine();
  // The next line's bytes as stored, undecoded, for a caller that looks at its ASCII
  // bytes alone (a mark at its start), at less cost than ReadLine.
  std::string_view PassLine() { return ReadRawLine(); }
  // Passes over lines up to the next one whose first character is `first` (ASCII) and
  // reads that one as readLine() does; nullopt, every line passed, when there is none.
  // The lines passed over are not decoded, but they are counted by lineNumber().
  std::optional<std::string_view> ReadNextLineStartingWith(char first);
  // The number of the last line read; after lines passed over to a mark, counting them
  // reads the file again up to there, once.
  std::size_t LineNumber() const;
  const DataFile& File() const { return file_; }

  // Whether the file at the reader's path is no longer the one it opened, or has been
  // written since: replaced, removed, shortened, lengthened or rewritten.
  bool ChangedSinceOpened() const;

  [[noreturn]] void Fail(const std::string& fault) const;

  // How the last line read was stored, for the data check.
  enum class LineEnd { CrLf, Lf, Cr, None };
  enum class Encoding { Ascii, Utf8, Cp1252 };
  LineEnd LastLineEnd() const { return lineEnd_; }
  Encoding LastEncoding() const { return encoding_; }
  // The byte-order mark the file begins with, known once anything has been read.
  enum class ByteOrderMark { None, Utf8, Utf16Le, Utf16Be };
  ByteOrderMark MarkFound() const { return bom_; }

 private:
  // The next line's bytes as stored (a byte-order mark at the start of the file
  // dropped; a UTF-16 file gives its lines in UTF-8), and their decoding.
  std::string_view ReadRawLine();
  std::string_view Decode(std::string_view raw);
  bool Fill();
  std::size_t ReadSome(char* into, std::size_t size);
  std::size_t ReadUtf16(char* into, std::size_t size);
  std::string_view ReadLongLine();
  void TooLong() const;
  std::size_t LinesBefore(std::uint64_t at) const;
  bool Utf16() const;

  DataFile file_;
  int fd_ = -1;
  struct stat opened_ {};  // the file as it was opened, to see whether it has changed
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool streamDone_ = false;
  bool started_ = false;  // whether the first bytes, and so the byte-order mark, have been read
  // No LF in [begin_, lfFrom_): a file without LF is then searched for one once per
  // buffer, not once per line.
  std::size_t lfFrom_ = 0;
  bool atLineStart_ = true;  // whether begin_ is at the start of a line
  bool firstLine_ = true;
  std::uint64_t consumed_ = 0;   // bytes of the stream ahead of buffer_[0]
  std::uint64_t lineStart_ = 0;  // where in the stream the line read last began
  // The count of lines; when lines have been passed over uncounted, it is due: the lines
  // begun before numberAt_, and one more when that is where the last line read began.
  mutable std::size_t lineNumber_ = 0;
  mutable bool counted_ = true;
  std::uint64_t numberAt_ = 0;
  bool numberAtLineStart_ = false;
  std::string line_;
  std::string decoded_;
  std::string utf16_;  // UTF-16 bytes read from the file and not yet turned into UTF-8
  LineEnd lineEnd_ = LineEnd::None;
  Encoding encoding_ = Encoding::Ascii;
  ByteOrderMark bom_ = ByteOrderMark::None;
};

}  // namespace quorvix
