#pragma once

#include <filesystem>

#include "check/data_check.h"

namespace quorvix {

// The long vowels the notes mark, against the readings beside the fable text: a word of
// a note whose letters are those of a word of its fable must have the marks of one
// reading of those letters in that fable, all of them and no other (a note may cite a
// homograph the fable also uses). That holds for each word that marks a long vowel, and
// for the first word of each note, the Latin it leads with, marked or not. Nothing is
// checked in a folder without readings.
void CheckNoteMarks(const std::filesystem::path& folder, CheckReport& report);

}  // namespace quorvix
