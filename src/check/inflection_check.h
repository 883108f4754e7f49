#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "book/book_files.h"
#include "book/study_book.h"
#include "check/data_check.h"

namespace quorvix {

// Proves the index by the inflection engine: each form a record lists must be one the
// engine makes from the record's heading, and each word of the book that the engine
// makes from a heading must be listed under it; save the pairs of the allow-list.
// `bookWords` maps each cleaned word of the Latin to the line of its first use.
// Faults go to `report`; the figures to its inflectionNote.
void CheckInflections(const std::filesystem::path& folder, const std::vector<IndexRecord>& records,
                      const HeadwordTable& table, const std::map<std::string, std::size_t>& bookWords,
                      CheckReport& report, bool useDictionary = true);

// One reading whitakers-words gives of a form, in our abbreviations ("plpf. ind. act. 3 sg."),
// with the dictionary entry it comes from, folded (j as i, v as u), split into its words.
struct ParserReading {
  std::string analysis;
  std::vector<std::string> lemma;
  std::string pos;     // of the entry: N, ADJ, V, PRON, NUM, ADV
  bool dated = false;  // a form or entry it marks as early or late
};
// The readings of each of `count` answers of the parser's output, leaving out locatives.
std::vector<std::vector<ParserReading>> ReadParserReadings(const std::string& output, std::size_t count);

}  // namespace quorvix
