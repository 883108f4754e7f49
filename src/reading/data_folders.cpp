#include "reading/data_folders.h"

#include <system_error>

namespace quorvix {

DataFolders::DataFolders(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {
  if (folders_.empty()) folders_.push_back(std::filesystem::current_path());
}

DataFolders DataFolders::Standard() {
  std::error_code ec;
  // A current directory that has been deleted has no path; its files are missing as
  // those of any other folder are.
  std::filesystem::path here = std::filesystem::current_path(ec);
  if (ec) here = ".";
  std::vector<std::filesystem::path> folders{here};
  // Installed as PREFIX/bin/quorvix, the book is in PREFIX/share/quorvix; a build tree
  // has no such folder, so a program run from it reads the current directory only.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto installed = exe.parent_path().parent_path() / "share" / "quorvix";
    if (std::filesystem::is_directory(installed, ec) && !std::filesystem::equivalent(installed, folders.front(), ec))
      folders.push_back(installed.lexically_normal());
  }
  return DataFolders(std::move(folders));
}

DataFile DataFolders::Locate(const std::string& name) const {
  for (const auto& folder : folders_) {
    std::error_code ec;
    if (std::filesystem::exists(folder / name, ec)) return {name, folder, folder.string()};
  }
  return {name, folders_.front(), Describe()};
}

std::string DataFolders::Describe() const {
  std::string text = folders_.front().string();
  for (std::size_t i = 1; i < folders_.size(); ++i) text += " (or " + folders_[i].string() + ")";
  return text;
}

}  // namespace quorvix
