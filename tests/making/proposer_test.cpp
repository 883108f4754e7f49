#include "making/proposer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "proposal_candidates.h"
#include "reading/clean_word.h"

namespace quorvix {
namespace {

// The candidates of each word as make-book builds them from the bundled lexicon.
const CandidateBuilder& Builder() {
  static const CandidateBuilder kBuilder(std::filesystem::path(QUORVIX_DATA_DIR) / "quorvlex.txt",
                                         std::filesystem::path(QUORVIX_DATA_DIR) / "source" / "lemma-counts.tsv");
  return kBuilder;
}

// A fable of one title and the given lines; a word written "x=agricol~a" is the piece x
// with the teacher's marks.
std::vector<std::vector<WordToRead>> Fable(const std::vector<std::string>& text) {
  std::vector<std::vector<WordToRead>> lines(1);
  for (const auto& line : text) {
    std::istringstream in(line);
    auto& words = lines.emplace_back();
    for (std::string piece; in >> piece;) {
      std::string marked;
      if (auto eq = piece.find('='); eq != std::string::npos) {
        marked = piece.substr(eq + 1);
        piece.resize(eq);
      }
      words.push_back({piece, marked, Builder().Candidates(CleanedWord(piece))});
    }
  }
  return lines;
}

struct Expected {
  std::string line;
  std::size_t word;  // from 1
  std::string headword, analysis;
};

class ProposerReads : public ::testing::TestWithParam<Expected> {};

TEST_P(ProposerReads, TheReadingTheSentenceMeans) {
  const Expected& e = GetParam();
  auto lines = Fable({e.line});
  auto proposals = ProposeReadings(lines);
  ASSERT_EQ(proposals.size(), lines.size());
  ASSERT_EQ(proposals[1].size(), lines[1].size());
  const WordToRead& word = lines[1][e.word - 1];
  ASSERT_GT(word.candidates.size(), 1u) << word.text;
  const ProposedReading& p = proposals[1][e.word - 1];
  const ReadingCandidate& chosen = word.candidates[p.candidate];
  EXPECT_EQ(chosen.headword, e.headword) << word.text;
  EXPECT_EQ(AnalysisText(chosen.analysis, chosen.enclitic), e.analysis) << word.text;
  EXPECT_NE(p.sureness, Sureness::Confirmed);
}

INSTANTIATE_TEST_SUITE_P(Rules, ProposerReads,
                         ::testing::Values(
                             // government: the preposition's case, and the preposition before a conjunction
                             Expected{"Agricola cum asino habitabat.", 2, "cum, prep.", ""},
                             Expected{"Agricola cum asino habitabat.", 3, "asinus, asin~i, m.", "abl. sg."},
                             Expected{"Lupus in prato stabat.", 3, "pr~atum, pr~at~i, n.", "abl. sg."},
                             Expected{"Lupus ad flumen currit.", 3, "fl~umen, fl~uminis, n.", "acc. sg."},
                             // the case a verb's entry states it takes
                             Expected{"Agricola amicis parcit.", 2, "am~icus, am~ic~i, m.", "dat. pl."},
                             // the clause: cum with the subjunctive, an infinitive with a verb that takes one
                             Expected{"Cum aestas venisset, asinus dormiebat.", 1, "cum, conj.", ""},
                             Expected{"Lupus agnum devorare constituit.", 3,
                                      "d~evor~o, d~evor~are, d~evor~av~i, d~evor~atum, v. tr.", "pres. inf. act."},
                             // agreement in case, number and gender
                             Expected{"Asinus onere magno pressus ambulabat.", 3,
                                      "magnus, magna, magnum, adj. (comp. maior, superl. maximus)", "abl. sg. n."},
                             // an ablative absolute set off by commas, not a verb of the second person
                             Expected{"Agricola, his verbis auditis, tacuit.", 4,
                                      "audi~o, aud~ire, aud~iv~i, aud~itum, v. tr.", "perf. ptcp. pass. abl. pl. n."},
                             // the vocative in direct speech between commas, the nominative outside it
                             Expected{"\"Veni, agricola, ad me!\"", 2, "agricola, agricolae, m.", "voc. sg."},
                             Expected{"Agricola, senex miser, ambulabat.", 1, "agricola, agricolae, m.", "nom. sg."},
                             // a participle with a form of sum is the perfect passive, nominative
                             Expected{"Tum omnia narrata sunt.", 3, "narr~o, narr~are, narr~av~i, narr~atum, v. tr.",
                                      "perf. ptcp. pass. nom. pl. n."},
                             // an object where the verb has its subject
                             Expected{"Agricola onus portabat.", 2, "onus, oneris, n.", "acc. sg."},
                             // a word that is a form itself is not read with an enclitic
                             Expected{"Asinus neque ambulabat.", 2, "neque, conj.", ""},
                             Expected{"Lupus atque agnus ambulabant.", 2, "atque, ac, conj.", ""},
                             // the teacher's marks decide against the sentence
                             Expected{"Agricola=agricol~a venit.", 1, "agricola, agricolae, m.", "abl. sg."}));

INSTANTIATE_TEST_SUITE_P(
    OrderAndReference, ProposerReads,
    ::testing::Values(
        // one subject to a verb: the first nominative, a later one the object;
        // a neuter beside a transitive verb with no subject written
        Expected{"Vulpes cibum amabat.", 1, "vulp~es, vulpis, f.", "nom. sg."},
        Expected{"Tum caput movit.", 2, "caput, capitis, n.", "acc. sg."},
        Expected{"Ea quae amamus saepe nocent.", 1, "is, ea, id, pron.", "nom. pl. n."},
        // a relative pronoun refers to the noun before it; quod with none is the conjunction
        Expected{"Lupus aquam, quam agnus bibit, vidit.", 3, "qu~i, quae, quod, pron.", "acc. sg. f."},
        Expected{"Asinus, quod lupum timebat, fugit.", 2, "quod, conj.", ""},
        // -a alone where a transitive verb lacks its object: these things
        Expected{"Qui multa cupit, sua amittit.", 4, "suus, sua, suum, adj.", "acc. pl. n."},
        // an adjective of an adverb's spelling needs its noun beside it; a
        // preposition governs its first noun only
        Expected{"Lupus subito venit.", 2, "subit~o, adv.", ""},
        Expected{"Mus super corpus leonis forte cucurrit.", 5, "forte, adv.", ""},
        // an adjective over a pronoun of its form beside its noun
        Expected{"Lupus aliquam causam invenit.", 2, "aliqu~i, aliqua, aliquod, adj.", "acc. sg. f."},
        // a genitive after its noun, a dative with a verb of giving
        Expected{"Canis frustum carnis rapuit.", 3, "car~o, carnis, f. (gen. pl. carnium)", "gen. sg."},
        Expected{"Agricola amico cibum dedit.", 2, "am~icus, am~ic~i, m.", "dat. sg."},
        // words read by a partner near them: tam ... quam, ne ... quidem
        Expected{"Vox tam dulcis est quam forma.", 5, "quam, adv.", ""},
        Expected{"Ne agnum quidem vidit.", 1, "n~e, adv.", ""},
        Expected{"Vitam tutam meliorem esse quam divitias puto.", 5, "quam, adv.", ""},
        // a clause has its verb
        Expected{"\"Sol lucet; cane et tu!\"", 3, "can~o, canere, cecin~i, cantum, v. tr.", "pres. imp. act. 2 sg."}));

TEST(Proposer, SurenessAndShape) {
  // "eis" ties in its three genders.
  auto lines = Fable({"Agricola asinum in prato vidit.", "", "Asinus eis dormiebat."});
  auto proposals = ProposeReadings(lines);
  ASSERT_EQ(proposals.size(), 4u);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    ASSERT_EQ(proposals[l].size(), lines[l].size());
    for (std::size_t w = 0; w < lines[l].size(); ++w) {
      const auto& word = lines[l][w];
      const auto& p = proposals[l][w];
      ASSERT_LT(p.candidate, word.candidates.size());
      // Confirmed is the word with one candidate, and only that.
      EXPECT_EQ(p.sureness == Sureness::Confirmed, word.candidates.size() == 1) << word.text;
      // A reading holds two analyses at most, and a tie is no likely reading.
      EXPECT_LE(p.alsoMeant.size(), 1u);
      if (!p.alsoMeant.empty()) {
        EXPECT_EQ(p.sureness, Sureness::Guess);
      }
      for (std::size_t also : p.alsoMeant) {
        ASSERT_LT(also, word.candidates.size());
        EXPECT_NE(also, p.candidate);
        EXPECT_EQ(word.candidates[also].headword, word.candidates[p.candidate].headword);
        EXPECT_EQ(word.candidates[also].form, word.candidates[p.candidate].form);
      }
    }
  }
}

TEST(Proposer, LikelyWhereTheSentenceDecides) {
  // The preposition's case decides asino: likely. Nothing in the sentence tells lupo's
  // dative from its ablative: a guess, whichever the preferences lean to.
  auto lines = Fable({"Agricola cum asino habitabat.", "Agricola lupo ambulabat."});
  auto proposals = ProposeReadings(lines);
  ASSERT_GT(lines[1][2].candidates.size(), 1u);
  EXPECT_EQ(proposals[1][2].sureness, Sureness::Likely);
  ASSERT_GT(lines[2][1].candidates.size(), 1u);
  EXPECT_EQ(proposals[2][1].sureness, Sureness::Guess);
}

TEST(Proposer, WordsWithoutCandidatesAndEmptyFables) {
  EXPECT_TRUE(ProposeReadings({}).empty());
  std::vector<std::vector<WordToRead>> lines{{}, {{"Xyzzy", "", {}}, {"", "", {}}}};
  auto proposals = ProposeReadings(lines);
  ASSERT_EQ(proposals.size(), 2u);
  EXPECT_EQ(proposals[1].size(), 2u);
}

TEST(Proposer, UnknownCountsAndStrayPunctuationAreNoFault) {
  // A candidate of no corpus count, quotes and marks alone: the proposal still names one
  // of the word's candidates.
  auto lines = Fable({"\" , Agricola \" ! asino", "\"\"\"  ."});
  for (auto& word : lines[1])
    for (auto& c : word.candidates) c.corpusCount = 0;
  auto proposals = ProposeReadings(lines);
  for (std::size_t w = 0; w < lines[1].size(); ++w)
    if (!lines[1][w].candidates.empty()) {
      EXPECT_LT(proposals[1][w].candidate, lines[1][w].candidates.size());
    }
}

}  // namespace
}  // namespace quorvix
