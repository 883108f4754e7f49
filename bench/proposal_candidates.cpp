#include "proposal_candidates.h"

#include <algorithm>
#include <fstream>

#include "reading/clean_word.h"
#include "reading/data_folders.h"
#include "reading/line_reader.h"

namespace quorvix {

CandidateBuilder::CandidateBuilder(const std::filesystem::path& lexicon, const std::filesystem::path& counts) {
  std::unordered_map<std::string, long> countOf;
  std::ifstream in(counts);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    countOf[line.substr(0, tab)] = std::atol(line.c_str() + tab + 1);
  }
  LineReader reader(DataFile{lexicon.filename().string(), lexicon.parent_path(), lexicon.parent_path().string()});
  while (!reader.AtEnd()) {
    std::string entry(reader.ReadLine());
    auto dash = entry.find(" \xE2\x80\x94 ");
    if (dash == std::string::npos) continue;
    Heading h{entry.substr(0, dash), entry, {}, 0};
    auto forms = FormsOfHeading(h.heading);
    if (!forms) continue;
    h.forms = std::move(*forms);
    if (auto found = countOf.find(h.heading); found != countOf.end()) h.count = found->second;
    std::size_t index = headings_.size();
    for (const auto& form : h.forms) {
      auto& list = byLetters_[CleanedWord(form.marked)];
      if (list.empty() || list.back() != index) list.push_back(index);
    }
    headings_.push_back(std::move(h));
  }
}

std::vector<ReadingCandidate> CandidateBuilder::Candidates(std::string_view word) const {
  std::vector<std::size_t> which;
  auto add = [&](std::string_view letters) {
    if (auto found = byLetters_.find(std::string(letters)); found != byLetters_.end())
      which.insert(which.end(), found->second.begin(), found->second.end());
  };
  add(word);
  for (std::string_view enclitic : {"que", "ne", "ve"})
    if (word.size() > enclitic.size() && word.ends_with(enclitic)) add(word.substr(0, word.size() - enclitic.size()));
  std::sort(which.begin(), which.end());
  which.erase(std::unique(which.begin(), which.end()), which.end());
  std::vector<ReadingCandidate> candidates;
  for (std::size_t index : which) {
    const Heading& h = headings_[index];
    // ReadWord names a word that does not inflect only with an enclitic; as it stands it
    // is read with its empty analysis.
    for (const auto& form : h.forms)
      if (form.analysis.Empty() && CleanedWord(form.marked) == word) {
        candidates.push_back({h.heading, form.marked, Analysis{}, "", h.entry, h.count});
        break;
      }
    for (const auto& reading : ReadWord(h.forms, word))
      for (const auto& analysis : reading.analyses)
        candidates.push_back({h.heading, reading.marked, analysis, reading.enclitic, h.entry, h.count});
  }
  return candidates;
}

}  // namespace quorvix
