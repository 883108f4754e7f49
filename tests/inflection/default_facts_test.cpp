// The facts a grammar states of single words, one row each in the headings' own
// notation: every row is read, a heading without the note takes it, and the rules alone
// would make other forms, so that no row is dead.
#include <gtest/gtest.h>

#include "inflection/paradigm_parts.h"
#include "paradigm_table.h"

namespace quorvix {
namespace {

using testing::ExpectParadigm;

// The forms by analysis, shown with circumflexes: "gen. pl." -> {"canum"}.
std::map<std::string, std::set<std::string>> ByAnalysis(const std::optional<std::vector<WordForm>>& forms) {
  std::map<std::string, std::set<std::string>> made;
  if (forms)
    for (const WordForm& f : *forms) {
      std::string shown = f.marked;
      MarkLongVowels(shown);
      made[AnalysisText(f.analysis)].insert(shown);
    }
  return made;
}

TEST(DefaultFacts, EachRowIsReadTakenAndNeeded) {
  ASSERT_FALSE(inflection::DefaultFactRows().empty());
  for (std::string_view row : inflection::DefaultFactRows()) {
    std::string heading(row);
    auto stated = FormsOfHeading(heading);
    ASSERT_TRUE(stated.has_value()) << heading << ": not read";
    // The row's heading without its note: "canis, canis, m."
    std::size_t open = heading.rfind(" (");
    ASSERT_NE(open, std::string::npos) << heading << ": states nothing";
    std::string bare = heading.substr(0, open);
    EXPECT_EQ(ByAnalysis(FormsOfHeading(bare)), ByAnalysis(stated)) << bare << ": does not take " << heading;
    EXPECT_NE(ByAnalysis(inflection::FormsByRulesAlone(bare)), ByAnalysis(stated))
        << heading << ": the rules alone make the same forms";
  }
}

// What some rows state, cell by cell.
TEST(DefaultFacts, TheFactsTheRowsState) {
  ExpectParadigm(
      "turris, turris, f.",
      {{"acc. sg.", "turrim"}, {"abl. sg.", "turrî"}, {"gen. pl.", "turrium"}, {"acc. pl.", "turrês, turrîs"}});
  ExpectParadigm("canis, canis, m.", {{"gen. pl.", "canum"}, {"acc. pl.", "canês"}});
  ExpectParadigm("f~ilius, f~ili~i, m.", {{"voc. sg.", "fîlî"}, {"nom. pl.", "fîliî"}});
  ExpectParadigm("meus, mea, meum, adj.", {{"voc. sg. m.", "mî"}, {"comp. nom. sg. m.", ""}, {"adv.", ""}});
  ExpectParadigm(
      "vetus, veteris, adj.",
      {{"abl. sg. m.", "vetere"}, {"nom. pl. n.", "vetera"}, {"gen. pl. f.", "veterum"}, {"comp. adv.", ""}});
  ExpectParadigm("difficilis, difficile, adj.",
                 {{"adv.", "difficulter"}, {"comp. adv.", "difficilius"}, {"superl. adv.", "difficillimê"}});
  ExpectParadigm("aliter, adv.", {{"-", ""}, {"comp. adv.", ""}});
}

// A heading that states a fact of the same kind keeps its own; one of another kind
// takes the row's beside it.
TEST(DefaultFacts, TheHeadingsOwnNoteWins) {
  ExpectParadigm("p~anis, p~anis, m. (gen. pl. p~anium)", {{"gen. pl.", "pânium"}, {"acc. pl.", "pânês, pânîs"}});
  ExpectParadigm("canis, canis, m. (no pl.)", {{"gen. pl.", ""}, {"nom. sg.", "canis"}});
  ExpectParadigm("vetus, veteris, adj. (comp. vetustior)",
                 {{"comp. nom. sg. m./f.", "vetustior"}, {"gen. pl. m.", "veterum"}});
  ExpectParadigm("aud~ax, aud~acis, adj. (adv. aud~aciter)", {{"adv.", "audâciter"}});
  // Unstated and unlisted, a word is read by the rules: the rules' adverb in -iter.
  ExpectParadigm("ferox, fer~ocis, adj.", {{"adv.", "ferôciter"}, {"gen. pl. m.", "ferôcium"}});
}

// The notes the rows brought to the notation, in a lexicon's heading; unsound, they
// leave it unread.
TEST(DefaultFacts, NotesOfSingleCells) {
  ExpectParadigm("n~avis, n~avis, f. (acc. sg. n~avem/n~avim, abl. sg. n~ave/n~av~i)",
                 {{"acc. sg.", "nâvem, nâvim"}, {"abl. sg.", "nâve, nâvî"}, {"dat. sg.", "nâvî"}});
  ExpectParadigm("Iuppiter, Iovis, m. (voc. sg. Iuppiter)", {{"voc. sg.", "Iuppiter"}});
  const std::pair<const char*, bool> cases[] = {
      {"fauc~es, faucium, f. (acc. sg. faucem)", false},
      {"bonus, bona, bonum, adj. (acc. sg. bonum)", false},
      {"omnis, omne, adj. (gen. pl. omnium)", false},
      {"aud~ax, aud~acis, adj. (gen. pl. aud~acum)", true},
      {"aud~ax, aud~acis, adj. (gen. pl. ferum)", false},
      {"bene, adv. (no comp.)", true},
      {"bene, adv. (comp. melius)", false},
  };
  for (auto [heading, read] : cases) EXPECT_EQ(FormsOfHeading(heading).has_value(), read) << heading;
  ExpectParadigm("bene, adv. (no comp.)", {{"comp. adv.", ""}});
}

}  // namespace
}  // namespace quorvix
