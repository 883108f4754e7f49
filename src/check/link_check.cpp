#include "check/link_check.h"

#include <algorithm>
#include <cctype>

#include "book/book_files.h"
#include "book/text_words.h"

namespace quorvix {

void CheckResolution(CheckContext& check, const std::vector<IndexRecord>& records,
                     const std::vector<LexiconEntry>& lexicon, const HeadwordTable& table) {
  std::vector<bool> reached(lexicon.size() + 1);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const IndexRecord& r = records[i];
    const LexiconEntry* entry = table.EntryOf(table.HeadwordOfRecord(i));
    if (entry == nullptr) {
      check.Fault(kHeadwordIndexFile, r.lineNumber, "headword \"" + r.headword + "\" begins no lexicon line");
      continue;
    }
    reached[entry->lineNumber] = true;
    char next = entry->line.size() > r.headword.size() ? entry->line[r.headword.size()] : ' ';
    if (std::isalpha(static_cast<unsigned char>(next)))
      check.Fault(kHeadwordIndexFile, r.lineNumber,
                  "headword \"" + r.headword + "\" reaches the entry of a longer word, line " +
                      std::to_string(entry->lineNumber) + " of " + kLexiconFile);
  }
  for (const LexiconEntry& entry : lexicon)
    if (!reached[entry.lineNumber]) check.Fault(kLexiconFile, entry.lineNumber, "no headword reaches this entry");
}

std::map<std::string, std::size_t> CheckCoverage(CheckContext& check, const std::vector<CheckLine>& latin,
                                                 const HeadwordTable& table) {
  CheckReport& report = check.Report();
  std::map<std::string, std::size_t> firstLine;  // form -> line of first use
  std::map<std::string, std::size_t> uses;
  for (const CheckLine& line : latin) {
    for (TextWord& w : WordsOfLine(line.text)) {
      ++uses[w.word];
      ++report.words;
      firstLine.try_emplace(std::move(w.word), line.number);
    }
  }
  report.forms = firstLine.size();
  for (const auto& [form, line] : firstLine) {
    const std::vector<int>& headwords = table.HeadwordsOf(form);
    if (std::any_of(headwords.begin(), headwords.end(), [&](int id) { return table.EntryOf(id) != nullptr; })) {
      ++report.formsFound;
      report.wordsFound += uses[form];
    } else {
      check.Fault(kFableTextFile, line, "the word \"" + form + "\" finds no lexicon entry");
    }
  }
  return firstLine;
}

}  // namespace quorvix
