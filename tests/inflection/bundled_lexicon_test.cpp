// Every heading of the bundled lexicon is read, and each of its words (nominative and
// genitive, principal parts) is among the forms made from it, long vowels and all.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "book/book_files.h"
#include "check/data_check.h"
#include "check/whitakers.h"
#include "check/whitakers_output.h"
#include "inflection/word_forms.h"
#include "reading/clean_word.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

TEST(BundledLexicon, EachHeadingMakesItsOwnWords) {
  LexiconReader lexicon(DataFolders({QUORVIX_DATA_DIR}).Locate(kLexiconFile));
  std::size_t headings = 0;
  for (LexiconEntry entry; lexicon.Next(entry);) {
    std::string heading(entry.Heading());
    ++headings;
    auto forms = FormsOfHeading(heading);
    ASSERT_TRUE(forms.has_value()) << "line " << entry.lineNumber << ": " << heading;
    // The words before the label and its notes: "capi~o", "capere", "c~ep~i", "captum";
    // "adeptus sum"; each of two perfects, "i~i/~iv~i".
    const std::string words = heading.substr(0, heading.rfind(", " + WordClassOfHeading(heading)));
    std::string_view rest = words;
    for (bool last = false; !last;) {
      std::size_t comma = rest.find(", ");
      last = comma == std::string_view::npos;
      std::string part(rest.substr(0, comma));
      if (!last) rest.remove_prefix(comma + 2);
      if (std::size_t number = part.find(" ("); number != std::string::npos) part.erase(number);
      if (part.ends_with(" sum")) part.erase(part.size() - 4);
      if (part.starts_with("-")) part.erase(0, 1);
      for (std::string_view word : SplitAlternatives(part)) {
        bool made = std::any_of(forms->begin(), forms->end(), [&](const WordForm& f) { return f.marked == word; });
        EXPECT_TRUE(made) << "line " << entry.lineNumber << ": " << word << " in " << heading;
      }
    }
  }
  EXPECT_GT(headings, 900u);
}

// A verb that states nothing is read with the whole passive, so the bundled book states
// of each whether it is transitive (a user's book may leave it out).
TEST(BundledLexicon, EachVerbStatesItsTransitivity) {
  LexiconReader lexicon(DataFolders({QUORVIX_DATA_DIR}).Locate(kLexiconFile));
  std::size_t verbs = 0;
  for (LexiconEntry entry; lexicon.Next(entry);) {
    std::string heading(entry.Heading());
    if (WordClassOfHeading(heading) != "v.") continue;
    ++verbs;
    std::string label = heading.substr(heading.rfind(", v.") + 2);
    label = label.substr(0, label.find(" ("));
    EXPECT_TRUE(label == "v. tr." || label == "v. intr." || label == "v. impers.")
        << "line " << entry.lineNumber << ": " << heading;
  }
  EXPECT_GT(verbs, 300u);
}

// Whether the parser knows `form` as `analysis` of the adjective whose first word is `word`:
// under that adjective, or under an entry of its own (pessimus). Its readings of a form
// come before the dictionary line they belong to.
bool ParserKnows(const WordsAnswer& answer, const std::string& form, const std::string& analysis,
                 const std::string& word) {
  std::vector<const WordsLine*> pending;
  for (const WordsLine& line : answer.lines) {
    if (line.kind == WordsLine::Kind::Reading) pending.push_back(&line);
    if (line.kind != WordsLine::Kind::Entry) continue;
    const std::string lemma = line.words.empty() ? std::string() : line.words.front();
    for (const WordsLine* r : pending)
      for (const Analysis& a : r->analyses) {
        bool ours = r->part == WordsPart::Adjective && !r->guessed && (lemma == word || lemma == form);
        bool adverb = r->part == WordsPart::Adverb && !r->guessed;  // an adverb with an entry of its own
        bool known = false;
        if (analysis == "comp. nom. sg. m.")
          known = ours && a.degree == Degree::Comparative && a.grammaticalCase == Case::Nominative;
        else if (analysis == "superl. nom. sg. m.")
          known = ours && a.degree == Degree::Superlative && a.grammaticalCase == Case::Nominative;
        // The comparative adverb is the neuter of the comparative, the superlative one the
        // vocative of the superlative, where the adverb has no entry of its own.
        else if (analysis == "comp. adv.")
          known = (adverb && a.degree == Degree::Comparative) ||
                  (ours && a.degree == Degree::Comparative && a.grammaticalCase == Case::Accusative);
        else if (analysis == "superl. adv.")
          known = (adverb && a.degree == Degree::Superlative) ||
                  (ours && a.degree == Degree::Superlative && a.grammaticalCase == Case::Vocative);
        // The parser makes an adverb of every adjective; it is one it knows when the
        // adjective is one it compares.
        else
          known = r->part == WordsPart::Adverb && a.degree == Degree::Positive &&
                  (!r->guessed || (line.compared && lemma == word));
        if (known) return true;
      }
    pending.clear();
  }
  return false;
}

// The rules compare every adjective and make it an adverb; a word that has neither (a
// participle become an adjective, one with an adverb of its own, one grammars do not
// compare) must say so in its heading. So every comparative, superlative and adverb the
// bundled book's adjectives make is one whitakers-words knows, save those its allow-list
// names ("form/word" and a reason).
TEST(BundledLexicon, EachDegreeAndAdverbOfAnAdjectiveIsOneTheParserKnows) {
  auto program = FindWhitakersWords();
  if (!program) GTEST_SKIP() << "whitakers-words is not installed";
  std::set<std::string> allowed;
  std::ifstream allowList(std::string(QUORVIX_DATA_DIR) + "/" + kAllowListFile);
  for (std::string line; std::getline(allowList, line);) {
    std::size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == std::string::npos) continue;
    std::string entry = line.substr(0, tab);
    if (std::size_t slash = entry.find('/'); slash != std::string::npos)
      entry = entry.substr(0, slash + 1) + FoldLatin(entry.substr(slash + 1));
    if (line.find_first_not_of(" \t\r", tab) != std::string::npos) allowed.insert(entry);
  }
  struct Made {
    std::string heading, word, analysis;
  };
  std::vector<Made> made;
  LexiconReader lexicon(DataFolders({QUORVIX_DATA_DIR}).Locate(kLexiconFile));
  for (LexiconEntry entry; lexicon.Next(entry);) {
    std::string heading(entry.Heading());
    if (WordClassOfHeading(heading) != "adj.") continue;
    auto forms = FormsOfHeading(heading);
    if (!forms) continue;
    std::set<std::string> seen;
    for (const WordForm& f : *forms) {
      const Analysis& a = f.analysis;
      bool degree = a.degree != Degree::Positive && a.grammaticalCase == Case::Nominative &&
                    a.number == Number::Singular && a.gender == Gender::Masculine;
      if (!degree && !a.adverb) continue;
      std::string form = CleanedWord(f.marked);
      if (seen.insert(form + AnalysisText(a)).second) made.push_back({heading, form, AnalysisText(a)});
    }
  }
  ASSERT_GT(made.size(), 100u);
  std::vector<std::string_view> words;
  for (const Made& m : made) words.push_back(m.word);
  std::vector<WordsAnswer> answers = ParseForms(*program, words);
  ASSERT_EQ(answers.size(), words.size());
  std::size_t confirmed = 0;
  for (std::size_t i = 0; i < made.size(); ++i) {
    const Made& m = made[i];
    std::string first = FoldLatin(CleanedWord(m.heading.substr(0, m.heading.find(", "))));
    bool known = ParserKnows(answers[i], m.word, m.analysis, first);
    if (known) ++confirmed;
    if (known || allowed.count(m.word + "/" + first) || allowed.count(m.word)) continue;
    ADD_FAILURE() << m.word << " (" << m.analysis << " of " << m.heading << ") is not a word whitakers-words knows";
  }
  std::cout << "whitakers-words knows " << confirmed << " of the " << made.size()
            << " degrees and adverbs of the adjectives\n";
}

}  // namespace
}  // namespace quorvix
