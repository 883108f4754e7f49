#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "book/study_book.h"
#include "check/check_context.h"

namespace quorvix {

// Every headword reaches a lexicon entry of its own word, and every entry is reached.
void CheckResolution(CheckContext& check, const std::vector<IndexRecord>& records,
                     const std::vector<LexiconEntry>& lexicon, const HeadwordTable& table);

// Every word of the Latin finds an entry. Returns each cleaned word with the line of its
// first use.
std::map<std::string, std::size_t> CheckCoverage(CheckContext& check, const std::vector<CheckLine>& latin,
                                                 const HeadwordTable& table);

}  // namespace quorvix
