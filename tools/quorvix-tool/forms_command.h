#pragma once

#include <string>
#include <vector>

#include "reading/data_folders.h"

namespace quorvix {

// `forms HEADWORD`: the paradigm of each lexicon entry whose first word is HEADWORD
// (marks optional). 0 printed; 1 no such headword; 2 no heading the engine reads.
int PrintParadigm(const DataFolders& folders, const std::string& headword);

}  // namespace quorvix
