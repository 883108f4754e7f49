#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data_check.h"

namespace quorvix {

// One record of the headword index: the line of its headword, the headword, its forms line.
struct IndexRecord {
  std::size_t line;
  std::string headword;
  std::string forms;
};

// Proves the index by the inflection engine: each form a record lists must be one the
// engine makes from the record's heading, and each word of the book that the engine
// makes from a heading must be listed under it; save the pairs of the allow-list.
// `bookWords` maps each cleaned word of the Latin to the line of its first use.
// Faults go to `report`; the figures to its inflectionNote.
void CheckInflections(const std::filesystem::path& folder, const std::vector<IndexRecord>& records,
                      const std::map<std::string, std::size_t>& bookWords, CheckReport& report);

inline constexpr const char* kInflectionAllowFile = "inflection-allow.txt";

}  // namespace quorvix
