#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "book/study_book.h"
#include "check/check_context.h"

namespace quorvix {

// Reads a whole file through the reader's channel, handing on each line, and notes line
// ends and encoding that differ from CR LF and code page 1252 once per file (the
// encoding only for a data file). False, with the fault, when the file cannot be read.
bool ReadCheckedFile(CheckContext& check, const char* name, const std::function<void(CheckLine&&)>& line,
                     bool dataFile = true);
bool ReadCheckedFile(CheckContext& check, const char* name, std::vector<CheckLine>& lines, bool dataFile = true);

// A "~" that is not before a small vowel; empty when the line has none.
std::string MarksFault(const CheckLine& line);

// The fables' sections and marks; the lines of the Latin text are moved to `latin`.
void CheckFables(CheckContext& check, std::vector<CheckLine>& lines, std::vector<CheckLine>& latin);

// The records, through the index's own reader; `lines` and `lastLine` are the index as
// the format check read it.
std::vector<IndexRecord> CheckIndex(CheckContext& check, std::size_t lines, std::size_t lastLine);

// An allow-list of `name`: a word and its reason a line, "#" lines and empty lines aside;
// empty when the folder has no such file.
std::map<std::string, std::string> ReadAllowList(CheckContext& check, const char* name);

}  // namespace quorvix
