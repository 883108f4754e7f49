#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reading/book_file_table.h"

namespace quorvix {

// A data file as the program found it: the folder it was looked for in and its full path.
struct DataFile {
  std::string name;
  std::filesystem::path folder;
  // The folder as messages name it: every folder searched when the file was in none.
  std::string folderText;
  std::filesystem::path Path() const { return folder / name; }
};

// Where the data files are looked for: the current directory first, then any
// installed data folder. A file found in none is reported against the first folder.
class DataFolders {
 public:
  explicit DataFolders(std::vector<std::filesystem::path> folders);

  // The current directory, then the book installed beside the running program, if any.
  static DataFolders Standard();
  // The same with `folder` in place of the current directory.
  static DataFolders ForBook(const std::filesystem::path& folder);

  DataFile Locate(const std::string& name) const;
  // The folders as one text, for messages ("/home/x" or "/home/x (or /usr/share/quorvix)").
  std::string Describe() const;
  // The folders searched, in order.
  const std::vector<std::filesystem::path>& Folders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
};

// Why `folder` cannot be a book folder, "missing: no such folder" or "x is not a folder";
// empty when it can.
std::string BookFolderProblem(const std::string& folder);

}  // namespace quorvix
