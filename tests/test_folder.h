#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "reading/data_folders.h"

namespace quorvix::testing {

// A fresh folder of data files for one test, removed afterwards.
class TestFolder {
 public:
  TestFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("quorvix-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // Writes the bytes exactly as given.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  const std::filesystem::path& Path() const { return path_; }
  DataFolders Folders() const { return DataFolders({path_}); }

 private:
  std::filesystem::path path_;
};

// A fable file of `count` blocks: notes "notes N" with a long-vowel mark, text "fabula N".
inline std::string FableFile(int count, const std::string& eol = "\r\n") {
  std::string text;
  for (int n = 1; n <= count; ++n) {
    text += "notes " + std::to_string(n) + " f~abula" + eol + "#" + eol;
    text += "Fabula " + std::to_string(n) + eol + "line two of " + std::to_string(n) + eol + "*" + eol;
  }
  return text;
}

}  // namespace quorvix::testing
