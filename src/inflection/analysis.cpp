#include "inflection/analysis.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace quorvix {
namespace {

constexpr std::array<std::string_view, 3> kDegreeNames = {"", "comp.", "superl."};
constexpr std::array<std::string_view, 7> kTenseNames = {"", "pres.", "impf.", "fut.", "perf.", "plpf.", "futp."};
constexpr std::array<std::string_view, 4> kMoodNames = {"", "ind.", "subj.", "imp."};
constexpr std::array<std::string_view, 6> kVerbalNounNames = {"", "inf.", "ptcp.", "ger.", "gerv.", "sup."};
constexpr std::array<std::string_view, 3> kVoiceNames = {"", "act.", "pass."};
constexpr std::array<std::string_view, 8> kCaseNames = {"", "nom.", "gen.", "dat.", "acc.", "abl.", "voc.", "loc."};
constexpr std::array<std::string_view, 4> kPersonNames = {"", "1", "2", "3"};
constexpr std::array<std::string_view, 3> kNumberNames = {"", "sg.", "pl."};
constexpr std::array<std::string_view, 4> kGenderNames = {"", "m.", "f.", "n."};
// The enclitics a word may be read with, as an analysis joins them with "+".
constexpr std::array<std::string_view, 3> kEncliticNames = {"-que", "-ne", "-ve"};

template <typename Enum, std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, Enum value) {
  return names[static_cast<std::size_t>(value)];
}

void Append(std::string& out, std::string_view word) {
  if (word.empty()) return;
  if (!out.empty()) out += ' ';
  out += word;
}

// The categories a compact analysis may merge, each as the set of values its group has.
// The values are small numbers, so a set is a bit mask.
struct Group {
  Analysis rest;  // the analysis with the merged categories cleared
  unsigned cases = 0, numbers = 0, genders = 0, persons = 0;
  std::size_t first = 0;  // where the group's first analysis stands

  std::string Text(std::string_view enclitic) const {
    auto joined = [](unsigned mask, auto names) {
      std::string s;
      for (std::size_t v = 0; v < names.size(); ++v)
        if (mask & (1u << v)) s += (s.empty() ? "" : "/") + std::string(names[v]);
      return s;
    };
    std::string out;
    Append(out, Name(kDegreeNames, rest.degree));
    if (rest.adverb) Append(out, "adv.");
    Append(out, Name(kTenseNames, rest.tense));
    Append(out, Name(kMoodNames, rest.mood));
    Append(out, Name(kVerbalNounNames, rest.verbalNoun));
    Append(out, Name(kVoiceNames, rest.voice));
    Append(out, joined(cases, kCaseNames));
    Append(out, joined(persons, kPersonNames));
    Append(out, joined(numbers, kNumberNames));
    Append(out, joined(genders, kGenderNames));
    if (rest.withCum) Append(out, "+ cum");
    if (!enclitic.empty()) Append(out, "+ -" + std::string(enclitic));
    return out;
  }
};

Group Single(const Analysis& a, std::size_t at) {
  Group g;
  g.rest = a;
  g.rest.grammaticalCase = Case::None;
  g.rest.number = Number::None;
  g.rest.gender = Gender::None;
  g.rest.person = 0;
  g.cases = 1u << static_cast<unsigned>(a.grammaticalCase);
  g.numbers = 1u << static_cast<unsigned>(a.number);
  g.genders = 1u << static_cast<unsigned>(a.gender);
  g.persons = 1u << a.person;
  g.first = at;
  return g;
}

// Merges groups that differ only in the category `merged` selects: two groups join when
// their other categories are equal, so every merge keeps each group a full product.
template <typename Member>
std::vector<Group> MergeBy(const std::vector<Group>& groups, Member merged) {
  std::vector<Group> out;
  for (const Group& g : groups) {
    auto same = std::find_if(out.begin(), out.end(), [&](const Group& o) {
      Group a = o, b = g;
      a.*merged = b.*merged = 0;
      // A missing value ("none") never merges with a present one.
      bool bothNone = (o.*merged == 1u) == (g.*merged == 1u);
      return bothNone && a.rest == b.rest && a.cases == b.cases && a.numbers == b.numbers && a.genders == b.genders &&
             a.persons == b.persons;
    });
    if (same == out.end()) {
      out.push_back(g);
    } else {
      (*same).*merged |= g.*merged;
      same->first = std::min(same->first, g.first);
    }
  }
  return out;
}

}  // namespace

std::string AnalysisText(const Analysis& analysis) { return Single(analysis, 0).Text({}); }

std::string AnalysisText(const Analysis& analysis, std::string_view enclitic) {
  return Single(analysis, 0).Text(enclitic);
}

std::string CompactAnalyses(const std::vector<Analysis>& analyses, std::string_view enclitic) {
  std::vector<Group> groups;
  for (std::size_t i = 0; i < analyses.size(); ++i)
    if (std::find(analyses.begin(), analyses.begin() + static_cast<std::ptrdiff_t>(i), analyses[i]) ==
        analyses.begin() + static_cast<std::ptrdiff_t>(i))
      groups.push_back(Single(analyses[i], i));
  for (unsigned Group::*merged : {&Group::cases, &Group::numbers, &Group::genders, &Group::persons})
    groups = MergeBy(groups, merged);
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.first < b.first; });
  std::string out;
  for (const Group& g : groups) {
    if (!out.empty()) out += "; ";
    out += g.Text(enclitic);
  }
  return out;
}

std::vector<std::string_view> AnalysisAbbreviations() {
  std::vector<std::string_view> all;
  auto add = [&all](const auto& names) {
    for (std::size_t v = 1; v < names.size(); ++v) all.push_back(names[v]);
  };
  add(kDegreeNames);
  all.push_back("adv.");
  add(kTenseNames);
  add(kMoodNames);
  add(kVerbalNounNames);
  add(kVoiceNames);
  add(kCaseNames);
  add(kPersonNames);
  add(kNumberNames);
  add(kGenderNames);
  all.push_back("+ cum");
  // Each "+ X" is one abbreviation; the strings outlive every caller.
  static const std::array<std::string, 3> kJoined = {"+ " + std::string(kEncliticNames[0]),
                                                     "+ " + std::string(kEncliticNames[1]),
                                                     "+ " + std::string(kEncliticNames[2])};
  for (const std::string& enclitic : kJoined) all.push_back(enclitic);
  return all;
}

std::optional<Analysis> ParseAnalysis(std::string_view text, std::string* enclitic) {
  if (enclitic != nullptr) enclitic->clear();
  if (text == "-") return Analysis{};
  Analysis analysis;
  std::string found;
  // A word names the value of the category whose table holds it.
  auto take = [](std::string_view word, const auto& names, auto& field) {
    for (std::size_t v = 1; v < names.size(); ++v)
      if (names[v] == word) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(v);
        return true;
      }
    return false;
  };
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t blank = std::min(text.find(' ', from), text.size());
    std::string_view word = text.substr(from, blank - from);
    from = blank + 1;
    if (word == "+") {
      if (from > text.size()) return std::nullopt;  // nothing joined after it
      std::size_t next = std::min(text.find(' ', from), text.size());
      std::string_view joined = text.substr(from, next - from);
      from = next + 1;
      if (joined == "cum")
        analysis.withCum = true;
      else if (std::find(kEncliticNames.begin(), kEncliticNames.end(), joined) != kEncliticNames.end())
        found = joined.substr(1);
      else
        return std::nullopt;
      continue;
    }
    if (word == "adv.") {
      analysis.adverb = true;
      continue;
    }
    if (!take(word, kDegreeNames, analysis.degree) && !take(word, kTenseNames, analysis.tense) &&
        !take(word, kMoodNames, analysis.mood) && !take(word, kVerbalNounNames, analysis.verbalNoun) &&
        !take(word, kVoiceNames, analysis.voice) && !take(word, kCaseNames, analysis.grammaticalCase) &&
        !take(word, kPersonNames, analysis.person) && !take(word, kNumberNames, analysis.number) &&
        !take(word, kGenderNames, analysis.gender))
      return std::nullopt;
  }
  // One spelling for each analysis: the box's own, its words in its order and each once.
  if (AnalysisText(analysis, found) != text) return std::nullopt;
  if (enclitic != nullptr) *enclitic = found;
  return analysis;
}

}  // namespace quorvix
