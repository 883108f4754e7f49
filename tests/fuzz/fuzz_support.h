#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "../reference_decoding.h"
#include "reading/book_file_table.h"
#include "reading/data_folders.h"

namespace quorvix::fuzz {

// Inputs that stand for several files hold them one after another, parted by this line.
inline constexpr std::string_view kPartSeparator = "\n=====\n";

inline std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  for (std::size_t at; (at = rest.find(kPartSeparator)) != std::string_view::npos;) {
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + kPartSeparator.size());
  }
  parts.push_back(rest);
  return parts;
}

// One folder of data files per process, rewritten for every input and removed at exit.
class Folder {
 public:
  static Folder& Get() {
    static Folder folder;
    return folder;
  }
  // Writes `bytes` as `name`, or removes the file when there are none to give.
  void Put(const char* name, const std::string_view* bytes) const {
    std::error_code ec;
    std::filesystem::remove(path_ / name, ec);
    if (bytes == nullptr) return;
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  }
  const std::filesystem::path& Path() const { return path_; }
  DataFolders Folders() const { return DataFolders({path_}); }

 private:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Get().path_, ec);
    });
  }
  std::filesystem::path path_;
};

// Writes the i-th part as `name`; a part the input does not have means the file is missing.
inline void PutPart(const char* name, const std::vector<std::string_view>& parts, std::size_t i) {
  Folder::Get().Put(name, i < parts.size() ? &parts[i] : nullptr);
}

// Writes the first four parts as the book's fable text, index, lexicon and readings.
inline void PutBook(const std::vector<std::string_view>& parts) {
  PutPart(kFableTextFile, parts, 0);
  PutPart(kHeadwordIndexFile, parts, 1);
  PutPart(kLexiconFile, parts, 2);
  PutPart(kReadingsFile, parts, 3);
}

// Box text: lines each followed by CR LF, with no other CR or LF in it.
inline bool IsBoxText(std::string_view s) {
  while (!s.empty()) {
    const void* cr = std::memchr(s.data(), '\r', s.size());
    if (cr == nullptr) return false;
    std::size_t end = static_cast<const char*>(cr) - s.data();
    if (std::memchr(s.data(), '\n', end) != nullptr || s.substr(end, 2) != "\r\n") return false;
    s.remove_prefix(end + 2);
  }
  return true;
}

// UTF-8, as the reading layer promises everything above it, by the reference check
// rather than the reader's own.
inline bool IsUtf8(std::string_view s) { return reference::IsUtf8(s); }

}  // namespace quorvix::fuzz

namespace quorvix::fuzz {

// A broken promise is a finding: libFuzzer and the replay both stop on the abort.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}
inline void Require(bool holds, const char* what) {
  if (!holds) Broken(what);
}

}  // namespace quorvix::fuzz
