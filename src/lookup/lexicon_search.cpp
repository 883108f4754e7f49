#include "lookup/lexicon_search.h"

#include "reading/line_reader.h"
#include "reading/long_vowels.h"

namespace quorvix {

LexiconSearch::LexiconSearch(DataFolders folders) : folders_(std::move(folders)) {}

std::string LexiconSearch::FindWord(std::string& lookupWord) const {
  std::string lexText;
  LineReader index(folders_.locate(kHeadwordIndexFile));
  lookupWord = "/" + lookupWord + "/";
  std::string headword;
  while (!index.atEnd()) {
    headword.assign(index.readLine());
    if (index.atEnd()) index.fail("ends after line " + std::to_string(index.lineNumber()) +
                                  ", a headword without its line of forms");
    std::string_view forms = index.readLine();
    if (forms.find(lookupWord) != std::string_view::npos) LookUpHeadword(headword, lexText);
  }
  return lexText;
}

bool LexiconSearch::LookUpHeadword(std::string headword, std::string& lexText) const {
  std::optional<Entry> entry = FirstEntry(headword);
  if (!entry) return false;
  // Marks are converted after the comparison, on the line as stored.
  MarkLongVowels(entry->line);
  lexText += entry->line;
  lexText += "\r\n";
  return true;
}

std::optional<LexiconSearch::Entry> LexiconSearch::FirstEntry(const std::string& headword) const {
  LineReader lexicon(folders_.locate(kLexiconFile));
  while (!lexicon.atEnd()) {
    std::string_view line = lexicon.readLine();
    if (line.starts_with(headword)) return Entry{lexicon.lineNumber(), std::string(line)};
  }
  return std::nullopt;
}

}  // namespace quorvix
