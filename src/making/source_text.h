#pragma once

// The teacher's text files as make-book reads them: each in UTF-8, code page 1252 or UTF-16
// with a byte-order mark, in the book's block format or as plain Latin, with the vowels
// marked or not.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

// One line of the Latin text: as the fable file will hold it (marks off, UTF-8), and with
// each vowel the teacher marked long written "~" before it ("am~are").
struct SourceLine {
  std::string text;
  std::string marked;
  std::size_t fileLine = 0;  // its line in the text file, from 1
};

// A fable of the text: its notes (long marks as "~") and its Latin lines, the title first.
struct SourceFable {
  std::string file;  // the text file's name as given, for messages
  std::vector<std::string> notes;
  std::vector<SourceLine> latin;
};

// What is wrong with a text file: its name, the line (0 for the whole file) and why.
struct SourceFault {
  std::string file;
  std::size_t line = 0;
  std::string message;
};

// Reads one text file: the block format when a line holds "#" alone and a later line
// begins with "*", else plain Latin (the first line that is not blank the title, the lines
// after it the text). Marks of length and the other marks are taken off the Latin; a
// character that code page 1252 cannot hold, once they are off, is a fault, as is a file
// that cannot be read or has no fable.
std::vector<SourceFable> ReadSourceText(const std::filesystem::path& path, std::vector<SourceFault>& faults);

// The text with the marks taken off (macron, circumflex, breve, diaeresis, acute), each
// vowel marked long by a macron or circumflex written with a "~" before it when
// `keepLong`; other characters as they stand.
std::string TakeOffMarks(std::string_view utf8, bool keepLong);

// The text in code page 1252, or nullopt when a character has no place there.
std::optional<std::string> EncodeCp1252(std::string_view utf8);

}  // namespace quorvix
