#pragma once

#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>

#include "reading/data_folders.h"

namespace quorvix {

// Why `file` may not be written as the output of a command that reads the book from
// `folders`: it is (or is a link to) a folder, a device, a FIFO or a socket; it is one of
// the book's files by any name, a link to one, or a name the book would read in a book
// folder; or it is a file the user could not write with the shell's ">" (one without
// write permission, or another user's in a sticky folder anyone may write). nullopt when
// it may be written.
std::optional<std::string> RefusedOutputFile(const std::filesystem::path& file, const DataFolders& folders);

// Writes `bytes` to `file` whole or not at all: to a new file beside it, renamed into
// place once every byte is written and synced. The folder is opened once and the name
// judged in it again just before the rename, so a file swapped in meanwhile is never
// written through. A link named `file` is replaced by the page; its target is left as it
// was. A file replaced keeps its permissions, and its owner and group where the user may
// give them; a new one gets those the umask leaves of rw-rw-rw-. On failure or a signal
// the old file is as it was, nothing is left behind, and the text says what went wrong.
std::optional<std::string> WriteOutputFile(const std::filesystem::path& file, const std::string& bytes,
                                           const DataFolders& folders);

// Standard output written with write(2), so that every failure is seen and its errno kept:
// after one failure nothing more is written. Line by line to a terminal, as stdio would.
// Install it on std::cout for the whole run.
class StandardOutput : public std::streambuf {
 public:
  StandardOutput();
  // Flushes what is buffered; 0, or the errno of the first write that failed.
  int Finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Drain();
  char buffer_[1 << 16];
  int error_ = 0;
  bool byLine_;
};

}  // namespace quorvix
