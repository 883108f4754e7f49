#include "check/collatinus_listed_check.h"

#include <algorithm>
#include <string>

namespace quorvix {

void NoteHeadingsCollatinusLacks(const std::vector<HeadingAt>& headings, const LemmaFinder& lemmas,
                                 CheckReport& report) {
  // Found first, then noted into room made for them: a growing list of notes holds up to
  // twice their room.
  std::vector<std::size_t> lacking;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const std::string& heading = headings[i].heading;
    std::size_t end = std::min(heading.find(','), heading.find(' '));
    if (end == 0 || heading.empty() || heading.front() == '-' || !lemmas.Find(heading).empty()) continue;
    lacking.push_back(i);
  }
  report.notes.reserve(report.notes.size() + lacking.size());
  for (std::size_t i : lacking) {
    const std::string& heading = headings[i].heading;
    report.notes.push_back(
        {"collatinus", 0,
         heading.substr(0, std::min(heading.find(','), heading.find(' '))) + ": not in its lemma list"});
  }
}

}  // namespace quorvix
