#pragma once

#include <stdexcept>
#include <string>

namespace quorvix {

// The one fatal fault of the program: a data file that cannot be read as needed.
// It names the file, the folder it was looked for in, and what went wrong.
class DataFileError : public std::runtime_error {
 public:
  DataFileError(std::string file, std::string folder, std::string fault);

  const std::string& File() const { return file_; }
  const std::string& Folder() const { return folder_; }
  const std::string& Fault() const { return fault_; }

 private:
  std::string file_;
  std::string folder_;
  std::string fault_;
};

}  // namespace quorvix
