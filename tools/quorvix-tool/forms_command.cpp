#include "forms_command.h"

#include <iostream>
#include <string_view>

#include "book/book_files.h"
#include "book/entry_format.h"
#include "inflection/word_forms.h"
#include "reading/long_vowels.h"

namespace quorvix {
namespace {

// A headword as it is matched: marks and case dropped, and letters beyond a-z kept as they
// are, so that a heading the engine cannot read is still found (and said to be unread).
std::string MatchKey(std::string_view word) {
  std::string key;
  for (char c : MarksFromCircumflexes(word)) {
    if (c >= 'A' && c <= 'Z')
      key += static_cast<char>(c + 32);
    else if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80)
      key += c;
  }
  return key;
}

}  // namespace

int PrintParadigm(const DataFolders& folders, const std::string& headword) {
  // A headword may be typed with circumflexes, as the reader shows them.
  std::string wanted = MatchKey(headword);
  LexiconReader lexicon(folders.Locate(kLexiconFile));
  bool found = false, read = false;
  for (LexiconEntry entry; lexicon.Next(entry);) {
    std::string_view heading = entry.Heading();
    if (MatchKey(HeadingFirstWord(heading)) != wanted || wanted.empty()) continue;
    if (found) std::cout << '\n';
    found = true;
    std::cout << Shown(entry.line) << '\n';
    auto forms = FormsOfHeading(heading);
    if (!forms) {
      std::cerr << "quorvix-tool: the heading of line " << entry.lineNumber
                << " is not one the forms are known for: " << heading << '\n';
      continue;
    }
    read = true;
    for (const std::string& line : ParadigmLines(*forms)) std::cout << line << '\n';
  }
  if (!found) {
    std::cerr << "quorvix-tool: the lexicon has no headword " << headword << '\n';
    return 1;
  }
  return read ? 0 : 2;
}

}  // namespace quorvix
