#include "check/collatinus_listed_check.h"

#include <algorithm>
#include <string>

namespace quorvix {

std::vector<std::uint32_t> HeadingsCollatinusLacks(const std::vector<HeadingAt>& headings, const LemmaFinder& lemmas) {
  std::vector<std::uint32_t> lacking;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const std::string& heading = headings[i].heading;
    std::size_t end = std::min(heading.find(','), heading.find(' '));
    if (end == 0 || heading.empty() || heading.front() == '-' || !lemmas.Find(heading).empty()) continue;
    lacking.push_back(static_cast<std::uint32_t>(i));
  }
  return lacking;
}

CheckFault LackedHeadingNote(std::string_view heading) {
  return {"collatinus", 0,
          std::string(heading.substr(0, std::min(heading.find(','), heading.find(' ')))) + ": not in its lemma list"};
}

void NoteHeadingsCollatinusLacks(const std::vector<HeadingAt>& headings, const LemmaFinder& lemmas,
                                 CheckReport& report) {
  std::vector<std::uint32_t> lacking = HeadingsCollatinusLacks(headings, lemmas);
  report.notes.reserve(report.notes.size() + lacking.size());
  for (std::uint32_t i : lacking) report.notes.push_back(LackedHeadingNote(headings[i].heading));
}

}  // namespace quorvix
