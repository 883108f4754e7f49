#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvix {

struct CheckFault {
  std::string file;
  std::size_t line;  // 0: the file as a whole
  std::string message;
};

struct CheckReport {
  std::vector<CheckFault> faults;
  // What the check names without calling it a fault: a data file's encoding that the
  // reader reads although the format is code page 1252.
  std::vector<CheckFault> notes;
  std::size_t words = 0, wordsFound = 0;  // Latin words as a selection cleans them
  std::size_t forms = 0, formsFound = 0;  // distinct cleaned words
  std::size_t headwords = 0, lexiconLines = 0, fables = 0;
  std::string dictionaryNote;  // what became of the whitakers-words part
  std::string inflectionNote;  // what the inflection engine made of the index
  std::string quantityNote;    // what became of the comparison with collatinus's lemma list
  std::string readingsNote;    // how many words the readings beside the fable text prove; empty without them
};

}  // namespace quorvix
