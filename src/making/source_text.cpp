#include "making/source_text.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "reading/text_decoding.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

// Decodes one UTF-8 character at `at`, moving past it; a broken byte reads as itself.
char32_t NextCodePoint(std::string_view s, std::size_t& at) {
  unsigned char c = static_cast<unsigned char>(s[at]);
  int extra = c < 0x80 ? 0 : c >> 5 == 6 ? 1 : c >> 4 == 14 ? 2 : c >> 3 == 30 ? 3 : -1;
  if (extra <= 0 || at + extra >= s.size()) {
    ++at;
    return c;
  }
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
  at += extra + 1;
  return cp;
}

struct MarkedVowel {
  char32_t cp;
  char base;
  bool isLong;
};

// The vowels with a mark a teacher may write: macrons and circumflexes mark them long,
// breves, diaereses and acute accents do not.
constexpr MarkedVowel kMarkedVowels[] = {
    {0x0100, 'A', true},  {0x0101, 'a', true},  {0x0112, 'E', true},  {0x0113, 'e', true},  {0x012A, 'I', true},
    {0x012B, 'i', true},  {0x014C, 'O', true},  {0x014D, 'o', true},  {0x016A, 'U', true},  {0x016B, 'u', true},
    {0x0232, 'Y', true},  {0x0233, 'y', true},  {0x00C2, 'A', true},  {0x00E2, 'a', true},  {0x00CA, 'E', true},
    {0x00EA, 'e', true},  {0x00CE, 'I', true},  {0x00EE, 'i', true},  {0x00D4, 'O', true},  {0x00F4, 'o', true},
    {0x00DB, 'U', true},  {0x00FB, 'u', true},  {0x0176, 'Y', true},  {0x0177, 'y', true},  {0x0102, 'A', false},
    {0x0103, 'a', false}, {0x0114, 'E', false}, {0x0115, 'e', false}, {0x012C, 'I', false}, {0x012D, 'i', false},
    {0x014E, 'O', false}, {0x014F, 'o', false}, {0x016C, 'U', false}, {0x016D, 'u', false}, {0x00C4, 'A', false},
    {0x00E4, 'a', false}, {0x00CB, 'E', false}, {0x00EB, 'e', false}, {0x00CF, 'I', false}, {0x00EF, 'i', false},
    {0x00D6, 'O', false}, {0x00F6, 'o', false}, {0x00DC, 'U', false}, {0x00FC, 'u', false}, {0x0178, 'Y', false},
    {0x00FF, 'y', false}, {0x00C1, 'A', false}, {0x00E1, 'a', false}, {0x00C9, 'E', false}, {0x00E9, 'e', false},
    {0x00CD, 'I', false}, {0x00ED, 'i', false}, {0x00D3, 'O', false}, {0x00F3, 'o', false}, {0x00DA, 'U', false},
    {0x00FA, 'u', false}, {0x00DD, 'Y', false}, {0x00FD, 'y', false}, {0x045E, 'y', false},
};

constexpr char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The file's lines in UTF-8: UTF-16 with its byte-order mark, else each line UTF-8 where
// it is valid and code page 1252 where it is not.
std::vector<std::string> DecodedLines(const std::string& bytes) {
  std::string text;
  if (bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)) {
    DecodeUtf16(std::string_view(bytes).substr(2), bytes[0] == '\xFE', true, text);
  } else {
    text = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
  }
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find_first_of("\r\n", from);
    if (end == std::string::npos) end = text.size();
    std::string_view raw = std::string_view(text).substr(from, end - from);
    lines.push_back(IsValidUtf8(raw) ? std::string(raw) : DecodeCp1252(raw));
    from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

bool Blank(std::string_view line) { return Trimmed(line).empty(); }

}  // namespace

std::string TakeOffMarks(std::string_view utf8, bool keepLong) {
  std::string out;
  std::size_t lastVowel = std::string::npos;  // where the last plain vowel was written
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, at);
    if (cp == 0x0304 || cp == 0x0302) {  // combining macron, circumflex
      if (keepLong && lastVowel != std::string::npos)
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(lastVowel), '~');
      lastVowel = std::string::npos;
      continue;
    }
    if (cp == 0x0301 || cp == 0x0306 || cp == 0x0308) continue;  // acute, breve, diaeresis
    bool found = false;
    for (const MarkedVowel& v : kMarkedVowels) {
      if (v.cp != cp) continue;
      if (keepLong && v.isLong) out += '~';
      out += v.base;
      found = true;
      lastVowel = std::string::npos;
      break;
    }
    if (found) continue;
    lastVowel = cp < 0x80 && std::string_view("aeiouyAEIOUY").find(static_cast<char>(cp)) != std::string_view::npos
                    ? out.size()
                    : std::string::npos;
    AppendUtf8(cp, out);
  }
  return out;
}

std::optional<std::string> EncodeCp1252(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, at);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    bool found = false;
    for (int k = 0; k < 32 && !found; ++k)
      if (kCp1252High[k] == cp && cp != 0) out += static_cast<char>(0x80 + k), found = true;
    if (!found) return std::nullopt;
  }
  return out;
}

namespace {

// The file's bytes, or nullopt with the fault that kept them from being read.
std::optional<std::string> FileBytes(const std::filesystem::path& path, std::vector<SourceFault>& faults) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    faults.push_back({path.string(), 0, std::filesystem::exists(path, ec) ? "not a file" : "no such file"});
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    faults.push_back({path.string(), 0, "could not be read"});
    return std::nullopt;
  }
  return bytes;
}

// The block format: a line holds "#" alone and a later line begins with "*".
bool InBlocks(const std::vector<std::string>& lines) {
  auto hash = std::find(lines.begin(), lines.end(), "#");
  return std::any_of(hash, lines.end(), [](const std::string& line) { return !line.empty() && line.front() == '*'; });
}

// The fables of one file's lines, its faults noted as they are found.
class SourceReader {
 public:
  SourceReader(std::string name, std::vector<SourceFault>& faults) : name_(std::move(name)), faults_(faults) {}

  std::vector<SourceFable> Blocks(const std::vector<std::string>& lines) {
    std::vector<SourceFable> fables;
    bool inLatin = false;
    SourceFable fable{name_, {}, {}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      char first = line.empty() ? '\0' : line.front();
      if (!inLatin && first == '#') {
        inLatin = true;
      } else if (!inLatin) {
        fable.notes.push_back(NoteLine(line, i + 1));
      } else if (first == '*') {
        fables.push_back(std::move(fable));
        fable = SourceFable{name_, {}, {}};
        inLatin = false;
      } else {
        fable.latin.push_back(LatinLine(line, i + 1));
      }
    }
    // A last block without its "*" line is a fable; blank lines after the last "*" are none.
    if (inLatin) {
      fables.push_back(std::move(fable));
    } else if (std::any_of(fable.notes.begin(), fable.notes.end(), [](const std::string& n) { return !Blank(n); })) {
      faults_.push_back({name_, lines.size(), "ends inside a block's notes, before its \"#\" line"});
    }
    for (SourceFable& f : fables)
      if (f.latin.empty()) f.latin.push_back({"", "", 0});
    return fables;
  }

  std::vector<SourceFable> Plain(const std::vector<std::string>& lines) {
    SourceFable fable{name_, {}, {}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (fable.latin.empty() && Blank(lines[i])) continue;
      fable.latin.push_back(LatinLine(lines[i], i + 1));
    }
    while (fable.latin.size() > 1 && Blank(fable.latin.back().text)) fable.latin.pop_back();
    if (fable.latin.empty()) return {};
    return {std::move(fable)};
  }

 private:
  SourceLine LatinLine(const std::string& line, std::size_t number) {
    SourceLine s{TakeOffMarks(line, false), TakeOffMarks(line, true), number};
    if (!EncodeCp1252(s.text)) {
      faults_.push_back({name_, number, "a character that code page 1252 cannot hold, once the marks are off"});
      s.text.clear();
    }
    return s;
  }

  std::string NoteLine(const std::string& line, std::size_t number) {
    std::string note = TakeOffMarks(line, true);
    if (!EncodeCp1252(note)) faults_.push_back({name_, number, "a character that code page 1252 cannot hold"});
    return note;
  }

  std::string name_;
  std::vector<SourceFault>& faults_;
};

}  // namespace

std::vector<SourceFable> ReadSourceText(const std::filesystem::path& path, std::vector<SourceFault>& faults) {
  std::optional<std::string> bytes = FileBytes(path, faults);
  if (!bytes) return {};
  std::vector<std::string> lines = DecodedLines(*bytes);
  SourceReader reader(path.string(), faults);
  std::vector<SourceFable> fables = InBlocks(lines) ? reader.Blocks(lines) : reader.Plain(lines);
  if (fables.empty()) faults.push_back({path.string(), 0, "holds no Latin text"});
  return fables;
}

}  // namespace quorvix
