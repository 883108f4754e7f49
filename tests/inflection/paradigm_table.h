#pragma once

#include <gtest/gtest.h>

#include <deque>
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
inline void ExpectParadigm(const char* heading, const std::vector<ParadigmRow>& rows) {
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
inline void ExpectExactParadigm(const char* heading, const std::vector<ParadigmRow>& rows) {
  ExpectParadigm(heading, rows);
  std::set<std::string> named;
  for (const ParadigmRow& row : rows)
    for (const std::string& analysis : ExpandAnalysis(row.analysis)) named.insert(analysis);
  for (const auto& [analysis, forms] : MadeForms(heading))
    EXPECT_TRUE(named.count(analysis)) << heading << " | " << analysis << ": made " << Joined(forms)
                                       << ", which the table does not have";
}

// A whole paradigm put together from rows typed as they stand and from the tables a
// grammar prints once for many words: six persons of a tense, and the declensions of
// bonus, of a participle in -ns and of a comparative, each on a stem typed here.
class Paradigm {
 public:
  Paradigm(std::initializer_list<ParadigmRow> rows) : rows_(rows) {}
  operator const std::vector<ParadigmRow>&() const { return rows_; }

  // "pres. ind. act." and the six persons from 1 sg. to 3 pl., each "a" or "a, b".
  Paradigm& Persons(const char* lead, std::initializer_list<const char*> six) {
    static constexpr const char* kPersons[6] = {"1 sg.", "2 sg.", "3 sg.", "1 pl.", "2 pl.", "3 pl."};
    int p = 0;
    for (const char* forms : six) Row(std::string(lead) + " " + kPersons[p++], forms);
    return *this;
  }
  Paradigm& Bonus(const std::string& lead, const std::string& stem) {
    static constexpr const char* kRows[][2] = {{"nom. sg. m.", "us"},          {"voc. sg. m.", "e"},
                                               {"nom./voc. sg. f.", "a"},      {"nom./acc./voc. sg. n.", "um"},
                                               {"gen. sg. m./n.", "î"},        {"gen./dat. sg. f.", "ae"},
                                               {"dat./abl. sg. m./n.", "ô"},   {"acc. sg. m.", "um"},
                                               {"acc. sg. f.", "am"},          {"abl. sg. f.", "â"},
                                               {"nom./voc. pl. m.", "î"},      {"nom./voc. pl. f.", "ae"},
                                               {"nom./acc./voc. pl. n.", "a"}, {"gen. pl. m./n.", "ôrum"},
                                               {"gen. pl. f.", "ârum"},        {"dat./abl. pl. m./f./n.", "îs"},
                                               {"acc. pl. m.", "ôs"},          {"acc. pl. f.", "âs"}};
    for (const auto& [analysis, ending] : kRows) Row(Led(lead, analysis), stem + ending);
    return *this;
  }
  Paradigm& PresentParticiple(const std::string& lead, const std::string& nom, const std::string& stem) {
    Row(Led(lead, "nom./voc. sg. m./f./n."), nom);
    Row(Led(lead, "acc. sg. n."), nom);
    Row(Led(lead, "gen. sg. m./f./n."), stem + "is");
    Row(Led(lead, "dat. sg. m./f./n."), stem + "î");
    Row(Led(lead, "acc. sg. m./f."), stem + "em");
    Row(Led(lead, "abl. sg. m./f./n."), stem + "e, " + stem + "î");
    Row(Led(lead, "nom./voc. pl. m./f."), stem + "ês");
    Row(Led(lead, "nom./acc./voc. pl. n."), stem + "ia");
    Row(Led(lead, "gen. pl. m./f./n."), stem + "ium");
    Row(Led(lead, "dat./abl. pl. m./f./n."), stem + "ibus");
    Row(Led(lead, "acc. pl. m./f."), stem + "ês, " + stem + "îs");
    return *this;
  }
  // melior on "meli".
  Paradigm& Comparative(const std::string& lead, const std::string& stem) {
    Row(Led(lead, "nom./voc. sg. m./f."), stem + "or");
    Row(Led(lead, "nom./acc./voc. sg. n."), stem + "us");
    Row(Led(lead, "gen. sg. m./f./n."), stem + "ôris");
    Row(Led(lead, "dat. sg. m./f./n."), stem + "ôrî");
    Row(Led(lead, "acc. sg. m./f."), stem + "ôrem");
    Row(Led(lead, "abl. sg. m./f./n."), stem + "ôre");
    Row(Led(lead, "nom./voc. pl. m./f."), stem + "ôrês");
    Row(Led(lead, "nom./acc./voc. pl. n."), stem + "ôra");
    Row(Led(lead, "gen. pl. m./f./n."), stem + "ôrum");
    Row(Led(lead, "dat./abl. pl. m./f./n."), stem + "ôribus");
    Row(Led(lead, "acc. pl. m./f."), stem + "ôrês, " + stem + "ôrîs");
    return *this;
  }
  Paradigm& Row(const std::string& analysis, const std::string& forms) {
    text_.push_back(analysis);
    const char* a = text_.back().c_str();
    text_.push_back(forms);
    rows_.push_back({a, text_.back().c_str()});
    return *this;
  }

 private:
  static std::string Led(const std::string& lead, const char* analysis) {
    return lead.empty() ? std::string(analysis) : lead + " " + analysis;
  }
  std::deque<std::string> text_;  // a deque keeps the rows' strings where they are
  std::vector<ParadigmRow> rows_;
};

}  // namespace quorvix::testing
