#pragma once

#include <filesystem>

#include "check/check_report.h"
#include "check/whitakers.h"
#include "reading/book_file_table.h"

namespace quorvix {

struct CheckOptions {
  bool useDictionary = true;  // whitakers-words and collatinus, where installed
  ParserLimits parser;
};

// Checks the three data files of `folder` with the reader's own reading and search
// code: their format, that every headword reaches its own entry and every entry is
// reached, that every word of the Latin finds an entry, and (when whitakers-words is
// installed and `useDictionary`) that each form is a Latin word listed under a headword
// the parser agrees with, save the forms of the allow-list beside the data; and (when
// collatinus is installed and `useDictionary`) that the long vowels of each heading
// agree with collatinus's lemma list, save the words of collatinus-allow.txt; and when the
// folder holds readings, that each word of the Latin has one the index and the engine prove.
// Throws ParserFailure when whitakers-words fails.
CheckReport CheckData(const std::filesystem::path& folder, const CheckOptions& options);
CheckReport CheckData(const std::filesystem::path& folder, bool useDictionary = true);

}  // namespace quorvix
