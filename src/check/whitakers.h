#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvix {

// What the Latin parser whitakers-words says of one form.
struct ParsedForm {
  bool known = false;
  // The dictionary lines it gives, each as its words ("amo", "amare", ...), folded.
  std::vector<std::vector<std::string>> dictionaryForms;
  // The part of speech each dictionary line names ("N", "ADV", ...; "TACKON" for an
  // enclitic, "" where the line names none), one for each of dictionaryForms.
  std::vector<std::string> dictionaryPartsOfSpeech;
  // The parts of speech of its readings: "N", "V", "PRON", "ADV", ...
  std::vector<std::string> partsOfSpeech;
};

// The parser's executable on PATH, if it is installed.
std::optional<std::filesystem::path> FindWhitakersWords();

// Runs the parser once on all forms (a child process, no shell) and returns what it
// says of each, in order. Throws std::runtime_error when it cannot be run.
std::vector<ParsedForm> ParseForms(const std::filesystem::path& program, const std::vector<std::string>& forms);

// The parser's whole output for `forms`, each answer after a "=>" prompt at the start of
// a line, with answers to spacer lines ("qqqqq") between them.
std::string RunParser(const std::filesystem::path& program, const std::vector<std::string>& forms);

// Reads the parser's output for `count` forms; exposed for tests.
std::vector<ParsedForm> ReadParserOutput(const std::string& output, std::size_t count);

// Lower case with j read as i and v as u, so spellings compare alike.
std::string FoldLatin(std::string word);

}  // namespace quorvix
