// The proposer judged against the hand readings of the bundled fables: the book make-book
// makes from their text with the bundled lexicon, its proposals beside the baseline (the
// commonest headword and its first analysis), over the words with more than one candidate.
//   proposer_bench [--tuning] [DATA_DIR [PASSAGE_READINGS [ERROR_KINDS]]]
// --tuning judges fables 1-15 alone, the half the rules are written on, and lists every
// wrong proposal there with its line, so that the held-out half stays unseen.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "book/readings.h"
#include "making/proposer.h"
#include "proposal_candidates.h"
#include "reading/clean_word.h"

using namespace quorvix;

namespace {

struct Tally {
  int words = 0, ambiguous = 0;
  int baseHead = 0, baseWhole = 0, head = 0, whole = 0;
  int likely = 0, likelyHead = 0, likelyWhole = 0;
  int guess = 0, guessHead = 0, guessWhole = 0;
  std::map<std::string, int> errors, likelyErrors;
  std::map<std::string, std::string> examples;  // a few words of each kind
  std::vector<std::string> wrong;               // every wrong proposal, with its line, when listing
  bool listing = false;
};

bool HeadRight(const ReadingCandidate& c, const Reading& r) { return c.headword == r.headword; }
bool WholeRight(const ReadingCandidate& c, const Reading& r) {
  return HeadRight(c, r) && c.enclitic == r.enclitic &&
         std::find(r.analyses.begin(), r.analyses.end(), c.analysis) != r.analyses.end();
}

// What kind of mistake a wrong proposal is: the headword's class taken for another's,
// or the categories of the analysis that differ from the hand reading's first.
std::string ErrorKind(const ReadingCandidate& c, const Reading& r) {
  if (!HeadRight(c, r)) return "headword: " + c.headword + " for " + r.headword;
  if (c.enclitic != r.enclitic) return "enclitic";
  const Analysis& a = c.analysis;
  const Analysis& b = r.analyses.front();
  std::string kind;
  auto differ = [&](bool d, const char* name) {
    if (d) kind += (kind.empty() ? "" : ", ") + std::string(name);
  };
  differ(a.verbalNoun != b.verbalNoun || a.mood != b.mood, "mood");
  differ(a.tense != b.tense, "tense");
  differ(a.voice != b.voice, "voice");
  differ(a.grammaticalCase != b.grammaticalCase, "case");
  differ(a.number != b.number, "number");
  differ(a.gender != b.gender, "gender");
  differ(a.person != b.person, "person");
  differ(a.degree != b.degree || a.adverb != b.adverb, "degree");
  return kind + ": " + AnalysisText(a) + " for " + AnalysisText(b);
}

std::size_t Baseline(const std::vector<ReadingCandidate>& candidates) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < candidates.size(); ++i)
    if (candidates[i].corpusCount > candidates[best].corpusCount) best = i;
  return best;
}

void Judge(const CandidateBuilder& builder, const std::vector<Reading>& readings, Tally& tally) {
  if (readings.empty()) return;
  std::vector<std::vector<WordToRead>> lines(readings.back().line + 1);
  std::vector<std::vector<const Reading*>> byLine(lines.size());
  for (const Reading& r : readings) {
    lines[r.line].push_back({r.text, "", builder.Candidates(CleanedWord(r.text))});
    byLine[r.line].push_back(&r);
  }
  auto proposals = ProposeReadings(lines);
  for (std::size_t l = 0; l < lines.size(); ++l)
    for (std::size_t w = 0; w < lines[l].size(); ++w) {
      const auto& candidates = lines[l][w].candidates;
      const Reading& r = *byLine[l][w];
      ++tally.words;
      if (candidates.size() < 2) continue;
      ++tally.ambiguous;
      const ReadingCandidate& base = candidates[Baseline(candidates)];
      tally.baseHead += HeadRight(base, r);
      tally.baseWhole += WholeRight(base, r);
      const ProposedReading& p = proposals[l][w];
      const ReadingCandidate& c = candidates[p.candidate];
      bool head = HeadRight(c, r), whole = WholeRight(c, r);
      tally.head += head;
      tally.whole += whole;
      if (p.sureness == Sureness::Likely) {
        ++tally.likely;
        tally.likelyHead += head;
        tally.likelyWhole += whole;
      } else {
        ++tally.guess;
        tally.guessHead += head;
        tally.guessWhole += whole;
      }
      if (!whole) {
        std::string kind = ErrorKind(c, r);
        ++tally.errors[kind];
        if (p.sureness == Sureness::Likely) ++tally.likelyErrors[kind];
        std::string& example = tally.examples[kind];
        if (example.size() < 40) example += " " + std::to_string(r.fable) + ":" + std::to_string(r.line) + ":" + r.text;
        if (tally.listing) {
          std::string line;
          for (const WordToRead& in : lines[l]) line += (line.empty() ? "" : " ") + in.text;
          tally.wrong.push_back(std::to_string(r.fable) + ":" + std::to_string(r.line) + " " + r.text +
                                (p.sureness == Sureness::Likely ? " [likely] " : " [guess] ") + kind + "\n      | " +
                                line);
        }
      }
    }
}

double Share(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

void Print(const char* name, const Tally& t) {
  std::printf("%s: %d words, %d ambiguous\n", name, t.words, t.ambiguous);
  std::printf("  headword right      %5.1f %%   (baseline %5.1f %%)\n", Share(t.head, t.ambiguous),
              Share(t.baseHead, t.ambiguous));
  std::printf("  whole analysis right %5.1f %%  (baseline %5.1f %%)\n", Share(t.whole, t.ambiguous),
              Share(t.baseWhole, t.ambiguous));
  std::printf("  marked likely %5.1f %%: headword %5.1f %%, whole %5.1f %% right\n", Share(t.likely, t.ambiguous),
              Share(t.likelyHead, t.likely), Share(t.likelyWhole, t.likely));
  std::printf("  guesses       %5.1f %%: headword %5.1f %%, whole %5.1f %% right\n", Share(t.guess, t.ambiguous),
              Share(t.guessHead, t.guess), Share(t.guessWhole, t.guess));
}

void PrintErrors(const char* name, const Tally& t, std::size_t how, bool likely = false) {
  std::vector<std::pair<int, std::string>> kinds;
  for (const auto& [kind, n] : likely ? t.likelyErrors : t.errors) kinds.emplace_back(-n, kind);
  std::sort(kinds.begin(), kinds.end());
  std::printf("  commonest errors%s (%s):\n", likely ? " marked likely" : "", name);
  for (std::size_t i = 0; i < kinds.size() && i < how; ++i)
    std::printf("    %3d  %s  (%s )\n", -kinds[i].first, kinds[i].second.c_str(),
                t.examples.at(kinds[i].second).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool tuning = std::erase(args, "--tuning") > 0;
  std::filesystem::path data = args.size() > 0 ? args[0] : QUORVIX_DATA_DIR;
  std::filesystem::path passage = args.size() > 1 ? args[1] : QUORVIX_PASSAGE;
  std::size_t how = args.size() > 2 ? std::stoul(args[2]) : 10;
  CandidateBuilder builder(data / "quorvlex.txt", data / "source" / "lemma-counts.tsv");
  BookReadings book(DataFile{"quorread.txt", data, data.string()});
  Tally first, second, all;
  if (tuning) {
    first.listing = true;
    for (int fable = 1; fable <= 15; ++fable) Judge(builder, book.OfFable(fable), first);
    Print("fables 1-15 (tuning)", first);
    PrintErrors("fables 1-15", first, how);
    PrintErrors("fables 1-15", first, how, true);
    std::printf("  wrong proposals (fables 1-15):\n");
    for (const auto& wrong : first.wrong) std::printf("    %s\n", wrong.c_str());
    return 0;
  }
  for (int fable = 1; fable <= 31; ++fable) {
    Judge(builder, book.OfFable(fable), fable <= 15 ? first : second);
    Judge(builder, book.OfFable(fable), all);
  }
  std::printf("Rules written on fables 1-15; fables 16-31 held out.\n");
  Print("fables 1-15 (tuning)", first);
  Print("fables 16-31 (held out)", second);
  Print("all 31 fables", all);
  Tally own;
  BookReadings ownBook(DataFile{passage.filename().string(), passage.parent_path(), passage.parent_path().string()});
  for (int fable = 1; fable <= 31; ++fable) Judge(builder, ownBook.OfFable(fable), own);
  Print("own passage", own);
  PrintErrors("fables 1-15", first, how);
  PrintErrors("fables 16-31", second, how);
  PrintErrors("own passage", own, how);
  PrintErrors("fables 1-15", first, how, true);
  PrintErrors("fables 16-31", second, how, true);
}
