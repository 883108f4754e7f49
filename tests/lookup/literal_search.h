#pragma once

// The lookup as its algorithm reads, a line at a time: every record of the index in
// turn, and for each match the lexicon read again from its first line. The tests and
// the fuzz target hold the searches against it.
#include <optional>
#include <string>

#include "book/entry_format.h"
#include "book/lookup_result.h"
#include "reading/data_file_error.h"
#include "reading/data_folders.h"
#include "reading/line_reader.h"
#include "reading/long_vowels.h"

namespace quorvix::reference {

// A lookup's entries as the box lists them, every one: each line followed by CR LF.
inline std::string ListedText(const LookupResult& result) {
  std::string text;
  for (const std::string& line : EntryLines(result)) text += line + "\r\n";
  return text;
}

struct Outcome {
  std::string lexText;
  std::optional<std::string> faultFile;  // set when the search ended in a fault
  bool operator==(const Outcome&) const = default;
};

struct Entry {
  std::size_t lineNumber;
  std::string line;
};

inline std::optional<Entry> LiteralFirstEntry(const DataFolders& folders, const std::string& headword) {
  LineReader lexicon(folders.Locate(kLexiconFile));
  while (!lexicon.AtEnd()) {
    std::string entry(lexicon.ReadLine());
    if (entry.size() >= headword.size() && entry.compare(0, headword.size(), headword) == 0)
      return Entry{lexicon.LineNumber(), entry};
  }
  return std::nullopt;
}

inline Outcome LiteralFindWord(const DataFolders& folders, const std::string& word) {
  Outcome outcome;
  try {
    LineReader index(folders.Locate(kHeadwordIndexFile));
    std::string wrapped = "/" + word + "/";
    while (!index.AtEnd()) {
      std::string headword(index.ReadLine());
      std::string forms(index.ReadLine());
      if (forms.find(wrapped) == std::string::npos) continue;
      if (std::optional<Entry> entry = LiteralFirstEntry(folders, headword)) {
        MarkLongVowels(entry->line);
        outcome.lexText += entry->line + "\r\n";
      }
    }
  } catch (const DataFileError& e) {
    // A fault ends the search: what was found before it is never shown.
    return {"", e.File()};
  }
  return outcome;
}

}  // namespace quorvix::reference
