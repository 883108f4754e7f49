#include "check/format_check.h"

#include <map>
#include <sstream>
#include <utility>

#include "book/book_files.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/line_reader.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

using LineEnd = LineReader::LineEnd;
using Encoding = LineReader::Encoding;

// "/form/form/": forms of a-z, each enclosed in "/". Checked by hand in one pass: a
// std::regex match recurses once per character and overflows the stack on a long line.
bool IsFormsLine(std::string_view s) {
  if (s.size() < 3 || s.front() != '/' || s.back() != '/') return false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    bool letter = s[i] >= 'a' && s[i] <= 'z';
    if (!letter && (s[i] != '/' || s[i - 1] == '/')) return false;
  }
  return true;
}

// How a file that is not all code page 1252 is named: once for the whole file, whether
// its byte-order mark or its lines tell the encoding; "" for code page 1252 or ASCII.
std::string EncodingNote(LineReader::ByteOrderMark bom, std::size_t utf8Lines, std::size_t cp1252Lines) {
  std::string name;
  switch (bom) {
    case LineReader::ByteOrderMark::None:
      if (utf8Lines == 0) return "";
      name = cp1252Lines == 0 ? "UTF-8"
                              : "UTF-8 in " + std::to_string(utf8Lines) + (utf8Lines == 1 ? " line" : " lines") +
                                    " and code page 1252 in " + std::to_string(cp1252Lines);
      break;
    case LineReader::ByteOrderMark::Utf8: name = "UTF-8 with a byte-order mark"; break;
    case LineReader::ByteOrderMark::Utf16Le: name = "UTF-16 LE with a byte-order mark"; break;
    case LineReader::ByteOrderMark::Utf16Be: name = "UTF-16 BE with a byte-order mark"; break;
  }
  return name + "; the reader reads it, though the format is code page 1252";
}

// What is odd in a file's lines: each kind once, at its first line, with a count.
struct OddLines {
  std::map<std::string, std::pair<std::size_t, std::size_t>> odd;  // message -> first line, count
  std::size_t utf8Lines = 0, cp1252Lines = 0;

  void Note(const std::string& what, std::size_t line) {
    auto [it, fresh] = odd.try_emplace(what, line, 0);
    ++it->second.second;
  }
  void Read(const LineReader& in, const std::string& text, bool last) {
    if (in.LastLineEnd() == LineEnd::Lf) Note("line ends in LF alone, not CR LF", in.LineNumber());
    if (in.LastLineEnd() == LineEnd::Cr) Note("line ends in CR alone, not CR LF", in.LineNumber());
    if (in.LastLineEnd() == LineEnd::None && !last) Note("line has no line end", in.LineNumber());
    // The encoding is named once for the file, after it.
    if (in.LastEncoding() == Encoding::Utf8) ++utf8Lines;
    if (in.LastEncoding() == Encoding::Cp1252) ++cp1252Lines;
    if (text.find("\uFFFD") != std::string::npos) Note("byte that code page 1252 does not define", in.LineNumber());
    if (text.find('\0') != std::string::npos) Note("NUL byte", in.LineNumber());
  }
};

}  // namespace

bool ReadCheckedFile(CheckContext& check, const char* name, const std::function<void(CheckLine&&)>& line,
                     bool dataFile) {
  try {
    LineReader in(DataFile{name, check.Folder(), check.Folder().string()});
    OddLines odd;
    while (!in.AtEnd()) {
      std::string text(in.ReadLine());
      odd.Read(in, text, in.AtEnd());
      line({in.LineNumber(), std::move(text)});
    }
    std::string encoding = EncodingNote(in.MarkFound(), odd.utf8Lines, odd.cp1252Lines);
    if (dataFile && !encoding.empty()) check.Report().notes.push_back({name, 0, encoding});
    if (!dataFile) odd.odd.clear();
    for (const auto& [what, where] : odd.odd) {
      std::string more = where.second > 1 ? " (and " + std::to_string(where.second - 1) + " more lines)" : "";
      check.Fault(name, where.first, what + more);
    }
    return true;
  } catch (const DataFileError& e) {
    check.Fault(name, 0, e.Fault());
    return false;
  }
}

bool ReadCheckedFile(CheckContext& check, const char* name, std::vector<CheckLine>& lines, bool dataFile) {
  return ReadCheckedFile(
      check, name, [&](CheckLine&& l) { lines.push_back(std::move(l)); }, dataFile);
}

std::string MarksFault(const CheckLine& line) {
  const std::string& s = line.text;
  for (std::size_t i = s.find('~'); i != std::string::npos; i = s.find('~', i + 1))
    if (i + 1 >= s.size() || std::string_view("aeiou").find(s[i + 1]) == std::string_view::npos)
      return "\"~\" not before a small vowel a, e, i, o or u";
  return "";
}

void CheckFables(CheckContext& check, std::vector<CheckLine>& lines, std::vector<CheckLine>& latin) {
  enum { Notes, Latin } section = Notes;
  int blocks = 0;
  std::size_t place = 0;
  for (CheckLine& line : lines) {
    char first = line.text.empty() ? '\0' : line.text.front();
    if (section == Notes) {
      if (first == EndOfFableMark) {
        check.Fault(kFableTextFile, line.number,
                    "a line beginning with \"*\" in the notes: going to a fable counts it as the end of one");
      } else if (first == EndOfNotesMark) {
        section = Latin;
        place = 0;
      } else if (std::string fault = MarksFault(line); !fault.empty()) {
        check.Fault(kFableTextFile, line.number, fault);
      }
    } else if (first == EndOfFableMark) {
      ++blocks;
      section = Notes;
    } else {
      if (line.text.find('~') != std::string::npos)
        check.Fault(kFableTextFile, line.number, "\"~\" in the Latin text, where it is shown as it stands");
      // Moved, not copied: a Latin line never begins with "*", so the test of the last line
      // below reads a moved one the same.
      latin.push_back(std::move(line));
      latin.back().fable = blocks + 1;
      latin.back().place = place++;
    }
  }
  // A last block with its "#" line and no "*" line is a fable all the same.
  if (section == Latin) ++blocks;
  check.Report().fables = blocks;
  std::size_t last = lines.empty() ? 0 : lines.back().number;
  if (!lines.empty() && (lines.back().text.empty() || lines.back().text.front() != EndOfFableMark))
    check.Fault(kFableTextFile, last, "the file does not end with a \"*\" line: its last line would never be shown");
  if (blocks == 0) check.Fault(kFableTextFile, last, "holds no fable: no block ends its notes with a \"#\" line");
  if (blocks > kMaxFableCount)
    check.Fault(kFableTextFile, last,
                "holds " + std::to_string(blocks) + " fables, more than the " + std::to_string(kMaxFableCount) +
                    " a book can number");
}

std::vector<IndexRecord> CheckIndex(CheckContext& check, std::size_t lines, std::size_t lastLine) {
  std::vector<IndexRecord> records;
  records.reserve(lines / 2);
  try {
    IndexReader in(DataFile{kHeadwordIndexFile, check.Folder(), check.Folder().string()});
    for (IndexRecord r; in.Next(r);) records.push_back(std::move(r));
  } catch (const DataFileError&) {
    // A headword without its line of forms ends the file: told below.
  }
  for (const IndexRecord& r : records) {
    if (r.headword.empty())
      check.Fault(kHeadwordIndexFile, r.lineNumber, "empty headword: it takes the first lexicon line");
    if (!IsFormsLine(r.forms))
      check.Fault(kHeadwordIndexFile, r.lineNumber + 1,
                  "not a line of forms: small letters a-z, each form enclosed in \"/\"");
  }
  if (lines % 2 == 1) check.Fault(kHeadwordIndexFile, lastLine, "a headword without its line of forms ends the file");
  check.Report().headwords = records.size();
  return records;
}

std::map<std::string, std::string> ReadAllowList(CheckContext& check, const char* name) {
  std::map<std::string, std::string> allowed;
  std::vector<CheckLine> lines;
  std::error_code ec;
  if (!std::filesystem::exists(check.Folder() / name, ec) || !ReadCheckedFile(check, name, lines, false))
    return allowed;
  for (const CheckLine& line : lines) {
    if (line.text.empty() || line.text.front() == '#') continue;
    std::istringstream in(line.text);
    std::string word, reason;
    in >> word;
    std::getline(in, reason);
    if (Trimmed(reason).empty()) check.Fault(name, line.number, "\"" + word + "\" is allowed without a reason");
    allowed[word] = reason;
  }
  return allowed;
}

}  // namespace quorvix
