#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

  DataFile Locate(const std::string& name) const;
  // The folders as one text, for messages ("/home/x" or "/home/x (or /usr/share/quorvix)").
  std::string Describe() const;
  // The folders searched, in order.
  const std::vector<std::filesystem::path>& Folders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
};

inline constexpr const char* kFableTextFile = "quorvix.txt";
inline constexpr const char* kHeadwordIndexFile = "quohdwds.dat";
inline constexpr const char* kLexiconFile = "quorvlex.txt";

// Every file a book folder may hold: the data files, the readings of the fables' words and
// the check's allow-lists. Nothing the tool writes may take the place of one of them.
inline constexpr const char* kBookFiles[] = {kFableTextFile,         kHeadwordIndexFile,     kLexiconFile,
                                             "whitakers-allow.txt",  "inflection-allow.txt", "quorread.txt",
                                             "collatinus-allow.txt", "quormake.txt"};

}  // namespace quorvix
