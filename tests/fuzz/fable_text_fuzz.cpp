// The fable file reader over arbitrary bytes: every line as a plain split of the file
// gives it, then open, read on as the reader does, and go to a fable.
// Input: one byte choosing the fable to go to (its low five bits) and whether a long
// first line pushes the rest across the reader's 256 KiB buffer boundary (bit 5; the
// next byte then says how far before the boundary the rest begins), then the bytes
// of quorvix.txt.
#include <vector>

#include "fuzz_support.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/line_reader.h"

using namespace quorvix;

namespace {

constexpr std::size_t kReaderBuffer = 1 << 18;

// The lines of a file split at CR LF, LF or a lone CR, decoded line by line.
std::vector<std::string> PlainLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", from);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(from, end - from);
    if (lines.empty() && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    lines.push_back(isValidUtf8(line) ? std::string(line) : decodeCp1252(line));
    from = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

void CheckLines(const std::string& bytes) {
  std::vector<std::string> read;
  LineReader in(fuzz::Folder::Get().folders().locate(kFableTextFile));
  while (!in.atEnd()) read.emplace_back(in.readLine());
  fuzz::Require(read == PlainLines(bytes), "the lines read differ from the file's lines");
  try {
    in.readLine();
    fuzz::Broken("a line was read past the end");
  } catch (const DataFileError&) {
  }
}

void CheckSection(const std::string& text) {
  fuzz::Require(isValidUtf8(text), "a section is not UTF-8");
  fuzz::Require(fuzz::IsBoxText(text), "a section is not lines each ending in CR LF");
}

// Reads fables from `first` on until the file ends early or all have been read.
void ReadFrom(FableText& fables, int first) {
  try {
    for (int fable = first; fable <= FableCount; ++fable) {
      CheckSection(fables.ReadNotesSection(fable));
      CheckSection(fables.ReadLatinSection(fable));
    }
  } catch (const DataFileError& e) {
    fuzz::Require(e.file() == kFableTextFile, "the fault names another file");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  int target = data[0] & 31;
  std::string bytes;
  if (data[0] & 32) bytes = std::string(kReaderBuffer - 2 - data[1], 'p') + "\r\n";
  bytes.append(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string_view file = bytes;
  fuzz::Folder::Get().Put(kFableTextFile, &file);

  CheckLines(bytes);
  FableText fables(fuzz::Folder::Get().folders());
  fables.OpenFableText();
  ReadFrom(fables, 1);
  try {
    fables.SeekFable(target);
  } catch (const DataFileError& e) {
    fuzz::Require(e.file() == kFableTextFile, "the fault names another file");
    return 0;
  }
  ReadFrom(fables, target + 1);
  return 0;
}
