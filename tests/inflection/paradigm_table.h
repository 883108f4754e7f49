#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "inflection/word_forms.h"
#include "reading/long_vowels.h"

namespace quorvix::testing {

// One row of a grammar's table: an analysis and its forms as printed ("laudâris, laudâre").
// A word of the analysis may name alternatives, "nom./voc. sg. m./n.", so that one row
// stands for each of their combinations with the same forms. `knownFaults` lists forms
// the engine makes for the row that Latin lacks: they keep an exact table green until
// the engine knows better, and a search for "knownFaults" finds them all.
struct ParadigmRow {
  const char* analysis;
  const char* forms;
  const char* knownFaults = "";
};

inline std::set<std::string> SplitForms(const char* list) {
  std::set<std::string> out;
  std::stringstream in(list);
  std::string one;
  while (std::getline(in, one, ',')) {
    one.erase(0, one.find_first_not_of(' '));
    one.erase(one.find_last_not_of(' ') + 1);
    if (!one.empty()) out.insert(one);
  }
  return out;
}

// "nom./voc. sg." -> "nom. sg.", "voc. sg.".
inline std::vector<std::string> ExpandAnalysis(const std::string& analysis) {
  std::vector<std::string> out = {""};
  std::stringstream words(analysis);
  std::string word;
  while (words >> word) {
    std::vector<std::string> next;
    std::stringstream alternatives(word);
    std::string one;
    std::vector<std::string> ones;
    while (std::getline(alternatives, one, '/')) ones.push_back(one);
    for (const std::string& before : out)
      for (const std::string& o : ones) next.push_back(before.empty() ? o : before + " " + o);
    out = std::move(next);
  }
  return out;
}

// The engine's forms of `heading`, by the text of their analysis, shown with circumflexes.
inline std::map<std::string, std::set<std::string>> MadeForms(const char* heading) {
  std::map<std::string, std::set<std::string>> made;
  auto forms = FormsOfHeading(heading);
  if (!forms) return made;
  for (const WordForm& f : *forms) {
    std::string shown = f.marked;
    MarkLongVowels(shown);
    made[AnalysisText(f.analysis)].insert(shown);
  }
  return made;
}

inline std::string Joined(const std::set<std::string>& forms) {
  std::string s;
  for (const std::string& f : forms) s += (s.empty() ? "" : ", ") + f;
  return s;
}

// Checks each row against the forms the engine makes from `heading`: every analysis
// must carry exactly the forms of its row, so a wrong ending fails the row that names it.
// Analyses the rows do not name are not checked.
inline void ExpectParadigm(const char* heading, std::initializer_list<ParadigmRow> rows) {
  ASSERT_TRUE(FormsOfHeading(heading).has_value()) << heading << ": heading not read";
  auto made = MadeForms(heading);
  for (const ParadigmRow& row : rows)
    for (const std::string& analysis : ExpandAnalysis(row.analysis)) {
      std::set<std::string> expected = SplitForms(row.forms);
      expected.merge(SplitForms(row.knownFaults));
      EXPECT_EQ(made[analysis], expected) << heading << " | " << analysis << ": made " << Joined(made[analysis]);
    }
}

// The exact mode: the rows are the whole paradigm. Besides each row's forms, every
// analysis the engine makes must be named by a row, so an invented form fails too.
inline void ExpectExactParadigm(const char* heading, std::initializer_list<ParadigmRow> rows) {
  ExpectParadigm(heading, rows);
  std::set<std::string> named;
  for (const ParadigmRow& row : rows)
    for (const std::string& analysis : ExpandAnalysis(row.analysis)) named.insert(analysis);
  for (const auto& [analysis, forms] : MadeForms(heading))
    EXPECT_TRUE(named.count(analysis)) << heading << " | " << analysis << ": made " << Joined(forms)
                                       << ", which the table does not have";
}

}  // namespace quorvix::testing
