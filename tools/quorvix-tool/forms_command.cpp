#include "forms_command.h"

#include <algorithm>
#include <iostream>
#include <string_view>

#include "inflection/annotated_lookup.h"
#include "inflection/word_forms.h"
#include "lookup/lexicon_search.h"
#include "reading/line_reader.h"
#include "reading/long_vowels.h"

namespace quorvix {
namespace {

std::string Shown(std::string marked) {
  MarkLongVowels(marked);
  return marked;
}

// One line per analysis, its forms after it: "plpf. ind. act. 3 sg.  cêperat".
void PrintForms(const std::vector<WordForm>& forms) {
  std::vector<std::pair<std::string, std::vector<std::string>>> rows;
  for (const WordForm& f : forms) {
    if (f.analysis.Empty()) continue;
    std::string analysis = AnalysisText(f.analysis);
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == analysis; });
    if (row == rows.end()) row = rows.insert(rows.end(), {analysis, {}});
    std::string shown = Shown(f.marked);
    if (std::find(row->second.begin(), row->second.end(), shown) == row->second.end()) row->second.push_back(shown);
  }
  if (rows.empty()) {
    for (const WordForm& f : forms) std::cout << "  " << Shown(f.marked) << "  (does not inflect)\n";
    return;
  }
  std::size_t width = 0;
  for (const auto& r : rows) width = std::max(width, r.first.size());
  for (const auto& [analysis, spellings] : rows) {
    std::cout << "  " << analysis << std::string(width - analysis.size() + 2, ' ');
    for (std::size_t i = 0; i < spellings.size(); ++i) std::cout << (i ? ", " : "") << spellings[i];
    std::cout << '\n';
  }
}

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

int PrintParadigm(const std::string& headword) {
  std::string wanted = MatchKey(headword);
  LineReader lexicon(DataFolders::standard().locate(kLexiconFile));
  bool found = false, read = false;
  while (!lexicon.atEnd()) {
    std::string line(lexicon.readLine());
    std::string_view heading = HeadingOfEntry(line);
    std::string firstWord(heading.substr(0, heading.find(", ")));
    if (MatchKey(firstWord) != wanted || wanted.empty()) continue;
    if (found) std::cout << '\n';
    found = true;
    std::cout << Shown(line) << '\n';
    auto forms = FormsOfHeading(heading);
    if (!forms) {
      std::cerr << "quorvix-tool: the heading of line " << lexicon.lineNumber() << " is not one the forms are known for: "
                << heading << '\n';
      continue;
    }
    read = true;
    PrintForms(*forms);
  }
  if (!found) {
    std::cerr << "quorvix-tool: the lexicon has no headword " << headword << '\n';
    return 1;
  }
  return read ? 0 : 2;
}

}  // namespace quorvix
