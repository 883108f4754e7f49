#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

// One form of a word: its spelling with a "~" before each long vowel, as the lexicon
// writes its headings, and what it is ("plpf. ind. act. 3 sg."). Words that do not
// inflect have a single form with an empty analysis.
struct WordForm {
  std::string marked;
  std::string analysis;
};

// Every form of the word a lexicon heading names (the entry's text before its dash,
// "capi~o, capere, c~ep~i, captum, v."), in the order of a grammar's tables. A heading
// the rules do not cover gives nothing: its forms are never guessed.
std::optional<std::vector<WordForm>> FormsOfHeading(std::string_view heading);

// A marked spelling as a selection cleans it: CleanedWord under another name.
std::string PlainSpelling(std::string_view marked);

// Circumflexed vowels (as the reader shows a line) written back as "~" marks.
std::string MarksFromCircumflexes(std::string_view shown);

// The analyses of `word` (letters a-z) among `forms`, one group per distinct marking,
// in the order the forms come. A word that is no form but ends in -que, -ne or -ve is
// read as the form without it, and the enclitic is named after each analysis.
struct FormReading {
  std::string marked;  // the word as read, enclitic included
  std::vector<std::string> analyses;
};
std::vector<FormReading> ReadWord(const std::vector<WordForm>& forms, std::string_view word);

}  // namespace quorvix
