#pragma once

// The study-aid commands: a fable's vocabulary, where a word occurs and the readings of a
// fable's words, drawn from the book in memory.
#include <ostream>
#include <string>

#include "book/entry_format.h"
#include "book/readings.h"
#include "book/study_book.h"
#include "reading/data_folders.h"

namespace quorvix {

// How `vocab` writes its list: for reading, tab-separated (heading, meaning, first fable),
// or as a file Anki imports as it stands.
enum class VocabFormat { Plain, Tsv, Anki };

// Each prints to `out` and returns the exit status; `fable` is one the book has.
int VocabCommand(const StudyBook& book, int fable, bool newOnly, VocabFormat format, VowelMarks marks,
                 std::ostream& out);
int WhereCommand(const StudyBook& book, const DataFolders& folders, const std::string& word, std::ostream& out);
int ReadingsCommand(const BookReadings& readings, int fable, std::ostream& out);

// A word that no record lists may still be the first word of a heading, marks aside: then
// standard error says so, and which command gives the headword's forms.
void SayWhenAHeadword(const DataFolders& folders, const std::string& cleanWord);

}  // namespace quorvix
