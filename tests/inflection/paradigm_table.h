#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "inflection/word_forms.h"
#include "reading/long_vowels.h"

namespace quorvix::testing {

// One row of a grammar's table: an analysis and its forms as printed ("laudâris, laudâre").
struct ParadigmRow {
  const char* analysis;
  const char* forms;
};

// Checks each row against the forms the engine makes from `heading`: every analysis
// must carry exactly the forms of its row, so a wrong ending fails the row that names it.
inline void ExpectParadigm(const char* heading, std::initializer_list<ParadigmRow> rows) {
  auto forms = FormsOfHeading(heading);
  ASSERT_TRUE(forms.has_value()) << heading << ": heading not read";
  std::map<std::string, std::set<std::string>> made;
  for (const WordForm& f : *forms) {
    std::string shown = f.marked;
    MarkLongVowels(shown);
    made[f.analysis].insert(shown);
  }
  for (const ParadigmRow& row : rows) {
    std::set<std::string> expected;
    std::stringstream list(row.forms);
    std::string one;
    while (std::getline(list, one, ',')) {
      one.erase(0, one.find_first_not_of(' '));
      if (!one.empty()) expected.insert(one);
    }
    std::string got;
    for (const std::string& s : made[row.analysis]) got += (got.empty() ? "" : ", ") + s;
    EXPECT_EQ(made[row.analysis], expected) << heading << " | " << row.analysis << ": made " << got;
  }
}

}  // namespace quorvix::testing
