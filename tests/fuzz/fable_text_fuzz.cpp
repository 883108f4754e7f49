// The fable file reader over arbitrary bytes, against its algorithms run over the file's
// lines: every line as a plain split of the file gives it, then open, read on as the
// reader does, go to a fable and read on again.
// Input: one byte choosing the fable to go to (its low five bits) and whether a long
// first line pushes the rest across the reader's buffer boundary (bit 5; the
// next byte then says how far before the boundary the rest begins), then the bytes
// of quorvix.txt.
#include <cstring>
#include <optional>
#include <vector>

#include "fuzz_support.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/line_reader.h"
#include "reading/long_vowels.h"

using namespace quorvix;

namespace {

// The first CR or LF at or after `from`, or the end (memchr keeps the long padding line
// quick under the fuzzer's instrumentation).
std::size_t LineEnd(std::string_view bytes, std::size_t from) {
  std::size_t end = bytes.size();
  for (char c : {'\n', '\r'})  // the CR only ahead of the LF, so each byte is searched about once
    if (const void* at = std::memchr(bytes.data() + from, c, end - from))
      end = static_cast<const char*>(at) - bytes.data();
  return end;
}

// The lines of a file split at CR LF, LF or a lone CR, decoded line by line with the
// reference decodings; a file with a UTF-16 byte-order mark is decoded whole first.
std::vector<std::string> PlainLines(std::string_view file) {
  std::string utf16;
  bool le = file.starts_with("\xFF\xFE"), be = file.starts_with("\xFE\xFF");
  if (le || be) utf16 = reference::Utf16(file.substr(2), be);
  std::string_view bytes = le || be ? std::string_view(utf16) : file;
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = LineEnd(bytes, from);
    std::string_view line = bytes.substr(from, end - from);
    // A UTF-8 byte-order mark; in a UTF-16 file, U+FEFF after its mark is text.
    if (lines.empty() && !le && !be && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    lines.push_back(reference::IsUtf8(line) ? std::string(line) : reference::Cp1252(line));
    from = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

void CheckLines(const std::string& bytes) {
  std::vector<std::string> read;
  LineReader in(fuzz::Folder::Get().Folders().Locate(kFableTextFile));
  while (!in.AtEnd()) read.emplace_back(in.ReadLine());
  fuzz::Require(read == PlainLines(bytes), "the lines read differ from the file's lines");
  try {
    in.ReadLine();
    fuzz::Broken("a line was read past the end");
  } catch (const DataFileError&) {
  }
}

void CheckSection(const std::string& text) {
  fuzz::Require(fuzz::IsUtf8(text), "a section is not UTF-8");
  fuzz::Require(fuzz::IsBoxText(text), "a section is not lines each ending in CR LF");
}

// The fable file as its algorithms read it, over the file's lines: a section reads up
// to its mark, the last line of the file never appended; going to a fable counts
// every line that begins with "*", the first line of the file untested.
class Model {
 public:
  explicit Model(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  std::optional<std::string> Section(char mark, bool marks) {
    // A last block whose "#" line ends the file has an empty Latin text.
    if (next_ >= lines_.size() && mark == EndOfFableMark && !buffer_.empty() && buffer_[0] == EndOfNotesMark) return "";
    if (next_ >= lines_.size()) return std::nullopt;
    std::string text;
    buffer_ = lines_[next_++];
    while ((buffer_.empty() || buffer_[0] != mark) && next_ < lines_.size()) {
      if (marks) MarkLongVowels(buffer_);
      text += buffer_ + "\r\n";
      buffer_ = lines_[next_++];
    }
    return text;
  }
  bool Seek(int current) {
    next_ = 0;
    if (current <= 0) return true;
    if (lines_.empty()) return false;
    buffer_ = lines_[next_++];
    for (int count = 0; count < current && next_ < lines_.size();) {
      buffer_ = lines_[next_++];
      if (!buffer_.empty() && buffer_[0] == EndOfFableMark) ++count;
    }
    return true;
  }
  const std::string& Buffer() const { return buffer_; }
  // The fables the file holds: a block is one once its "#" line is found, with or without
  // its "*"; blank lines after the last "*" are none. nullopt for a file with no fable, or
  // one that ends inside a fable's notes.
  std::optional<int> Count() const {
    auto blank = [](const std::string& l) { return l.find_first_not_of(" \t") == std::string::npos; };
    auto begins = [](const std::string& l, char c) { return !l.empty() && l[0] == c; };
    int count = 0;
    for (std::size_t i = 0; i < lines_.size();) {
      while (i < lines_.size() && blank(lines_[i])) ++i;
      if (i == lines_.size()) break;
      while (i < lines_.size() && !begins(lines_[i], EndOfNotesMark)) ++i;
      if (i == lines_.size() || ++count > kMaxFableCount) return std::nullopt;
      for (++i; i < lines_.size() && !begins(lines_[i], EndOfFableMark);) ++i;
      if (i < lines_.size()) ++i;
    }
    if (count == 0) return std::nullopt;
    return count;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string buffer_;
};

std::optional<std::string> Read(FableText& fables, bool notes, int fable) {
  try {
    std::string text = notes ? fables.ReadNotesSection(fable) : fables.ReadLatinSection(fable);
    CheckSection(text);
    return text;
  } catch (const DataFileError& e) {
    fuzz::Require(e.File() == kFableTextFile, "the fault names another file");
    return std::nullopt;
  }
}

// Reads fables from `first` on, both ways, until the file ends early or all are read.
void ReadFrom(FableText& fables, Model& model, int first) {
  for (int fable = first; fable <= FableCount; ++fable) {
    for (bool notes : {true, false}) {
      std::optional<std::string> text = Read(fables, notes, fable);
      fuzz::Require(text == model.Section(notes ? EndOfNotesMark : EndOfFableMark, notes),
                    "a section differs from its algorithm");
      if (!text) return;
      fuzz::Require(fables.LineBuffer() == model.Buffer(), "the line buffer differs from its algorithm");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  int target = data[0] & 31;
  std::string bytes;
  if (data[0] & 32) bytes = std::string(kReadBufferSize - 2 - data[1], 'p') + "\r\n";
  bytes.append(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string_view file = bytes;
  fuzz::Folder::Get().Put(kFableTextFile, &file);

  CheckLines(bytes);
  Model model(PlainLines(bytes));
  std::optional<int> count;
  try {
    count = FableText(fuzz::Folder::Get().Folders()).CountFables();
  } catch (const DataFileError& e) {
    fuzz::Require(e.File() == kFableTextFile, "the count's fault names another file");
  }
  fuzz::Require(count == model.Count(), "the fables counted differ from the blocks of the file");
  FableText fables(fuzz::Folder::Get().Folders());
  fables.OpenFableText();
  ReadFrom(fables, model, 1);
  bool seeks = model.Seek(target);
  try {
    fables.SeekFable(target);
    fuzz::Require(seeks, "going to a fable of an empty file did not fail");
    if (target > 0) fuzz::Require(fables.LineBuffer() == model.Buffer(), "seeking left another line buffer");
  } catch (const DataFileError& e) {
    fuzz::Require(!seeks && e.File() == kFableTextFile, "going to a fable failed where it should not");
    return 0;
  }
  ReadFrom(fables, model, target + 1);
  return 0;
}
