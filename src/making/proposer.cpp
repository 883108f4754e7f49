#include "making/proposer.h"

namespace quorvix {

// The first rules: a word with one candidate is read so; a long mark of the teacher's
// that fits one candidate alone picks it; else the commonest headword, as the index
// orders them, with its first analysis.
std::vector<std::vector<ProposedReading>> ProposeReadings(const std::vector<std::vector<WordToRead>>& lines) {
  std::vector<std::vector<ProposedReading>> proposals;
  for (const std::vector<WordToRead>& line : lines) {
    std::vector<ProposedReading>& out = proposals.emplace_back();
    for (const WordToRead& word : line) {
      ProposedReading p;
      if (word.candidates.size() <= 1) {
        p.sureness = Sureness::Confirmed;
        out.push_back(p);
        continue;
      }
      std::size_t fitting = 0, fit = 0;
      if (!word.marked.empty())
        for (std::size_t c = 0; c < word.candidates.size(); ++c)
          if (word.candidates[c].form == word.marked) ++fitting, fit = c;
      if (fitting == 1) {
        p.candidate = fit;
        p.sureness = Sureness::Likely;
      } else {
        for (std::size_t c = 1; c < word.candidates.size(); ++c)
          if (word.candidates[c].corpusCount > word.candidates[p.candidate].corpusCount) p.candidate = c;
      }
      out.push_back(p);
    }
  }
  return proposals;
}

}  // namespace quorvix
