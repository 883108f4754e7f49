#include "check/collatinus_listed_check.h"

#include <algorithm>
#include <string>

namespace quorvix {

void NoteHeadingsCollatinusLacks(const std::vector<HeadingAt>& headings, const LemmaFinder& lemmas,
                                 CheckReport& report) {
  for (const HeadingAt& h : headings) {
    std::string word = h.heading.substr(0, std::min(h.heading.find(','), h.heading.find(' ')));
    if (word.empty() || word.front() == '-' || !lemmas.Find(h.heading).empty()) continue;
    report.notes.push_back({"collatinus", 0, word + ": not in its lemma list"});
  }
}

}  // namespace quorvix
