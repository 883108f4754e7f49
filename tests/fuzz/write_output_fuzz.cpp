// The writer of -o on a scratch folder: any name, in the output folder, a folder below it,
// the book's folder or a link to it, over any kind of file. The book's files are never
// changed, nothing is left beside the name, a page written stands whole as a file of its
// own, and what a refusal leaves is what stood there.
// Input: one byte for what stands at the name, one for the folder it is in, then the name.
#include <map>
#include <optional>
#include <sys/stat.h>

#include "fuzz_support.h"
#include "output_file.h"
#include "reading/book_file_table.h"

namespace {

namespace fs = std::filesystem;
using quorvix::fuzz::Require;

enum class Kind { None, File, ReadOnlyFile, LinkToFile, LinkToBookFile, DanglingLink, Folder, HardLinkToBook, Fifo };
constexpr int kKinds = 9;
constexpr const char* kPrefixes[] = {"", "sub/", "../book/", "book-link/", "./"};

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a folder holds, each entry with its kind and bytes (a link by its target).
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& path = entry.path();
    std::string what = entry.is_symlink()        ? "link " + fs::read_symlink(path, ec).string()
                       : entry.is_directory()    ? "folder"
                       : entry.is_regular_file() ? "file " + Contents(path)
                                                 : "other";
    entries[path.filename().string()] = what;
  }
  return entries;
}

void Put(Kind kind, const fs::path& at, const fs::path& book) {
  std::error_code ec;
  switch (kind) {
    case Kind::None: break;
    case Kind::File: std::ofstream(at) << "old\n"; break;
    case Kind::ReadOnlyFile:
      std::ofstream(at) << "old\n";
      fs::permissions(at, fs::perms::owner_read, ec);
      break;
    case Kind::LinkToFile: fs::create_symlink(book.parent_path() / "elsewhere" / "target", at, ec); break;
    case Kind::LinkToBookFile: fs::create_symlink(book / quorvix::kFableTextFile, at, ec); break;
    case Kind::DanglingLink: fs::create_symlink("nowhere", at, ec); break;
    case Kind::Folder: fs::create_directory(at, ec); break;
    case Kind::HardLinkToBook: fs::create_hard_link(book / quorvix::kLexiconFile, at, ec); break;
    case Kind::Fifo: ::mkfifo(at.c_str(), 0600); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Kind kind = static_cast<Kind>(data[0] % kKinds);
  const std::string prefix = kPrefixes[data[1] % std::size(kPrefixes)];
  std::string name(reinterpret_cast<const char*>(data) + 2, size - 2);
  // The name stays in its folder: no "/" of its own, so that nothing outside the scratch
  // folder is ever named, and no NUL, which no path holds.
  if (name.find_first_of(std::string("/\0", 2)) != std::string::npos) return 0;

  const fs::path root = quorvix::fuzz::Folder::Get().Path();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root, ec)) fs::remove_all(entry.path(), ec);
  const fs::path book = root / "book", out = root / "out";
  fs::create_directories(out / "sub");
  fs::create_directories(book);
  fs::create_directories(root / "elsewhere");
  std::ofstream(root / "elsewhere" / "target") << "target\n";
  fs::create_directory_symlink(book, out / "book-link");
  for (const quorvix::BookFile& file : quorvix::kBookFileTable) std::ofstream(book / file.name) << file.name << "\n";
  const fs::path target = out / (prefix + name);
  const fs::path folder = target.parent_path();
  // What stands at the name, unless the name is one of the book's own files.
  if (!name.empty() && name != "." && name != ".." && !fs::exists(fs::symlink_status(target, ec)))
    Put(kind, target, book);

  auto folderBefore = Listing(folder);
  const std::string page = "<!DOCTYPE html>\n" + name + "\n";
  quorvix::DataFolders folders({book});
  std::optional<std::string> refused = quorvix::RefusedOutputFile(target, folders);
  std::optional<std::string> failed = quorvix::WriteOutputFile(target, page, folders);
  Require(refused.has_value() == failed.has_value(), "the writer and the refusal disagree");

  auto bookAfter = Listing(book), folderAfter = Listing(folder);
  for (const quorvix::BookFile& file : quorvix::kBookFileTable)
    Require(bookAfter[file.name] == "file " + std::string(file.name) + "\n", "a file of the book was changed");
  if (failed) {
    Require(folderAfter == folderBefore, "a refused or failed write changed its folder");
    return 0;
  }
  Require(Contents(target) == page && fs::is_regular_file(fs::symlink_status(target)), "the page is not whole");
  const std::string written = target.filename().string();
  folderBefore[written] = folderAfter[written];
  Require(folderAfter == folderBefore, "something besides the page changed in its folder");
  Require(Contents(root / "elsewhere" / "target") == "target\n", "a link was written through");
  return 0;
}
