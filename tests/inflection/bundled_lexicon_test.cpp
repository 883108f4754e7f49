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

// What whitakers-words says of a form of an adjective: each reading of it as an adjective
// or adverb, whether the parser made it with a suffix of its own (its guess, "omni.or",
// "fess.e"), and the dictionary line it comes from.
struct ParserDegree {
  std::string pos;                  // ADJ or ADV
  std::vector<std::string> tokens;  // "NOM", "S", "C", "COMP"
  bool guessed = false;
  std::string lemma;      // the first word of the dictionary line, folded
  bool compared = false;  // the dictionary line gives degrees ("tardior -or -us")
  bool Has(const char* token) const { return std::find(tokens.begin(), tokens.end(), token) != tokens.end(); }
};

std::vector<std::vector<ParserDegree>> ReadDegrees(const std::string& output, std::size_t count) {
  std::vector<std::vector<ParserDegree>> answers;
  // Each answer follows a "=>" prompt at the start of a line; those to the spacer lines
  // between the forms begin with the spacer.
  std::vector<std::string> texts;
  for (std::size_t at = 0; (at = output.find("=>", at)) != std::string::npos; at += 2)
    if (at == 0 || output[at - 1] == '\n') texts.push_back(output.substr(at + 2, output.find("\n=>", at) - at - 2));
  for (const std::string& text : texts) {
    if (text.starts_with("qqqqq")) continue;
    answers.emplace_back();
    std::istringstream lines(text);
    std::vector<ParserDegree> pending;
    bool guessed = false;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::vector<std::string> t;
      for (std::string w; words >> w;) t.push_back(w);
      if (t.size() >= 2 && t[1] == "SUFFIX") {
        guessed = true;
      } else if (line.find("  [") != std::string::npos && line.find(']') != std::string::npos) {
        std::string first = FoldLatin(line.substr(0, line.find_first_of(", ")));
        for (ParserDegree& d : pending) {
          d.lemma = first;
          d.compared = line.find("-or -us") != std::string::npos;
          answers.back().push_back(d);
        }
        pending.clear();
        guessed = false;
      } else if (t.size() >= 2 && (t[1] == "ADJ" || t[1] == "ADV")) {
        pending.push_back({t[1], std::vector<std::string>(t.begin() + 2, t.end()), guessed, "", false});
      }
    }
  }
  answers.resize(count);
  return answers;
}

// Whether the parser knows `form` as `analysis` of the adjective whose first word is `word`:
// under that adjective, or under an entry of its own (pessimus).
bool ParserKnows(const std::vector<ParserDegree>& readings, const std::string& form, const std::string& analysis,
                 const std::string& word) {
  return std::any_of(readings.begin(), readings.end(), [&](const ParserDegree& r) {
    bool ours = r.pos == "ADJ" && !r.guessed && (r.lemma == word || r.lemma == form);
    bool adverb = r.pos == "ADV" && !r.guessed;  // an adverb with an entry of its own
    if (analysis == "comp. nom. sg. m.") return ours && r.Has("COMP") && r.Has("NOM");
    if (analysis == "superl. nom. sg. m.") return ours && r.Has("SUPER") && r.Has("NOM");
    // The comparative adverb is the neuter of the comparative, the superlative one the
    // vocative of the superlative, where the adverb has no entry of its own.
    if (analysis == "comp. adv.") return (adverb && r.Has("COMP")) || (ours && r.Has("COMP") && r.Has("ACC"));
    if (analysis == "superl. adv.") return (adverb && r.Has("SUPER")) || (ours && r.Has("SUPER") && r.Has("VOC"));
    // The parser makes an adverb of every adjective; it is one it knows when the
    // adjective is one it compares.
    return r.pos == "ADV" && r.Has("POS") && (!r.guessed || (r.compared && r.lemma == word));
  });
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
  std::vector<std::string> words;
  for (const Made& m : made) words.push_back(m.word);
  auto answers = ReadDegrees(RunParser(*program, words), words.size());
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
