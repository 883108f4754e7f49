#pragma once

#include <string>
#include <vector>

namespace quorvix {

// `lookup --parse WORD...`: the lookup's lines with the analyses the reader shows.
int ParsedLookup(const std::vector<std::string>& words);

// `forms HEADWORD`: the paradigm of each lexicon entry whose first word is HEADWORD
// (marks optional). 0 printed; 1 no such headword; 2 no heading the engine reads.
int PrintParadigm(const std::string& headword);

}  // namespace quorvix
