#include "lookup/lexicon_search.h"

#include <algorithm>
#include <functional>

#include "reading/line_reader.h"
#include "reading/long_vowels.h"
#include "reading/text_decoding.h"

namespace quorvix {
namespace {

// The "/word/" of one search, compiled once for the million lines it is sought in.
class Pattern {
 public:
  explicit Pattern(std::string_view text) : text_(text), searcher_(text_.begin(), text_.end()) {}
  bool FoundIn(std::string_view line) const {
    return std::search(line.begin(), line.end(), searcher_) != line.end();
  }

 private:
  std::string_view text_;
  std::boyer_moore_horspool_searcher<std::string_view::const_iterator> searcher_;
};

}  // namespace

LexiconSearch::LexiconSearch(DataFolders folders) : folders_(std::move(folders)) {}

std::string LexiconSearch::FindWord(std::string& lookupWord) const {
  std::string lexText;
  LineReader index(folders_.locate(kHeadwordIndexFile));
  lookupWord = "/" + lookupWord + "/";
  // A word of plain letters is found in the stored bytes of a line exactly where it is
  // found in the decoded line, so only the headwords of matching records are decoded.
  bool plain = isAscii(lookupWord);
  const Pattern pattern(lookupWord);
  std::string headword;
  while (!index.atEnd()) {
    headword.assign(index.readRawLine());
    if (index.atEnd()) index.fail("ends after line " + std::to_string(index.lineNumber()) +
                                  ", a headword without its line of forms");
    std::string_view forms = plain ? index.readRawLine() : index.readLine();
    if (pattern.FoundIn(forms)) LookUpHeadword(std::string(index.decode(headword)), lexText);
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
  // As in FindWord: a plain headword begins the stored line where it begins the decoded one.
  bool plain = isAscii(headword);
  while (!lexicon.atEnd()) {
    std::string_view line = plain ? lexicon.readRawLine() : lexicon.readLine();
    if (line.starts_with(headword))
      return Entry{lexicon.lineNumber(), std::string(plain ? lexicon.decode(line) : line)};
  }
  return std::nullopt;
}

}  // namespace quorvix
