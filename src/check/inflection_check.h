#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "book/study_book.h"
#include "check/check_report.h"
#include "inflection/analysis.h"

namespace quorvix {

// A class of differences from whitakers-words that is explained: "ours" (an analysis of
// ours it does not give) or "theirs", for forms ending in `ending` ("-" any); an
// analysis ending in "*" stands for all that begin so.
struct AllowedDifference {
  std::string side, ending, analysis;
  bool Covers(const std::string& s, const std::string& form, const std::string& a) const {
    bool same = analysis.ends_with("*") ? a.starts_with(analysis.substr(0, analysis.size() - 1)) : analysis == a;
    return side == s && same && (ending == "-" || form.ends_with(ending));
  }
};

// What the parser is asked to confirm: each index link the engine reads, with our analyses.
struct AnalysedHeading {
  std::string lemma;     // the heading's first word, folded
  std::string label;     // the heading's last part: "v.", "adj.", "m." ...
  bool degrees = false;  // whether the heading's word is compared
  std::string genitive;  // a noun's second part, which tells its declension apart
  const IndexRecord* record = nullptr;
};
struct AnalysedLink {
  std::string_view form;  // in its record's forms line
  // Our analyses, distinct, in the order of their text: in AnalysedLinks::analyses.
  std::uint32_t oursBegin, oursCount;
  std::uint32_t heading;  // in AnalysedLinks::headings
};
struct AnalysedLinks {
  std::vector<AnalysedHeading> headings;
  std::vector<AnalysedLink> links;
  std::vector<Analysis> analyses;
  std::vector<AllowedDifference> differences;  // of the allow-list

  std::vector<Analysis> Ours(const AnalysedLink& link) const {
    auto begin = analyses.begin() + link.oursBegin;
    return {begin, begin + link.oursCount};
  }
};

// Proves the index by the inflection engine: each form a record lists must be one the
// engine makes from the record's heading, and each word of the book that the engine
// makes from a heading must be listed under it; save the pairs of the allow-list.
// `bookWords` maps each cleaned word of the Latin to the line of its first use.
// Faults go to `report`; the figures to its inflectionNote. With `analyse`, returns the
// links it read, for CompareWithParser (whitakers_analyses.h); views into `records`.
AnalysedLinks CheckInflections(const std::filesystem::path& folder, const std::vector<IndexRecord>& records,
                               const HeadwordTable& table, const std::map<std::string, std::size_t>& bookWords,
                               CheckReport& report, bool analyse);

}  // namespace quorvix
