#pragma once

// The candidate readings of a word as make-book builds them from the bundled lexicon
// alone, for measuring the proposer: every (headword, form, analysis) of every heading
// whose forms hold the word's letters, enclitics split as the readings split them.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "inflection/word_forms.h"
#include "making/proposer.h"

namespace quorvix {

class CandidateBuilder {
 public:
  // Reads the lexicon and the corpus counts (heading TAB count TAB lemma).
  CandidateBuilder(const std::filesystem::path& lexicon, const std::filesystem::path& counts);
  std::vector<ReadingCandidate> Candidates(std::string_view word) const;

 private:
  struct Heading {
    std::string heading, entry;
    std::vector<WordForm> forms;
    long count = 0;
  };
  std::vector<Heading> headings_;
  // A form's letters to the headings that have it, in lexicon order.
  std::unordered_map<std::string, std::vector<std::size_t>> byLetters_;
};

}  // namespace quorvix
