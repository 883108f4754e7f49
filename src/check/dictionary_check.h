#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "book/study_book.h"
#include "check/check_context.h"
#include "check/whitakers.h"

namespace quorvix {

// Each form of the book against whitakers-words: a Latin word it knows, listed under a
// headword it agrees with; and every headword it reads the form as lists the form. Save
// the forms of whitakers-allow.txt. `answers` is null when the parser is not installed.
void CheckDictionary(CheckContext& check, const std::map<std::string, std::size_t>& forms,
                     const std::vector<IndexRecord>& records, const ParserAnswers* answers);

}  // namespace quorvix
