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
  return ForBook(here);
}

DataFolders DataFolders::ForBook(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path book = folder.is_absolute() ? folder : std::filesystem::absolute(folder, ec);
  if (ec) book = folder;
  std::vector<std::filesystem::path> folders{book.lexically_normal()};
  if (folders.front().has_relative_path() && !folders.front().has_filename())
    folders.front() = folders.front().parent_path();
  // Installed as PREFIX/bin/quorvix, the book is in PREFIX/share/quorvix; a build tree
  // has no such folder, so a program run from it reads the book folder only.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto installed = exe.parent_path().parent_path() / "share" / "quorvix";
    if (std::filesystem::is_directory(installed, ec) && !std::filesystem::equivalent(installed, folders.front(), ec))
      folders.push_back(installed.lexically_normal());
  }
  return DataFolders(std::move(folders));
}

std::string BookFolderProblem(const std::string& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return "";
  return std::filesystem::exists(folder, ec) ? folder + " is not a folder" : folder + ": no such folder";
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
