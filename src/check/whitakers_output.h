#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/analysis.h"

namespace quorvix {

// A part of speech as whitakers-words names it ("N", "ADV", "TACKON", ...).
enum class WordsPart : std::uint8_t {
  None,
  Noun,
  Verb,
  Adjective,
  Adverb,
  Preposition,
  Conjunction,
  Pronoun,
  Interjection,
  Numeral,
  Participle,
  Supine,
  Pack,
  Tackon,
  Other
};

// One line of an answer that the check uses, in the order the parser prints them.
struct WordsLine {
  enum class Kind : std::uint8_t { Entry, Reading, Tackon };
  Kind kind = Kind::Entry;
  WordsPart part = WordsPart::None;
  // An entry marked as early or late by its code; a reading marked "Early" or "Late".
  bool dated = false;
  // An entry: every word of its dictionary forms, folded (j as i, v as u), and which of
  // them begin a comma-separated part ("altus, alta -um": altus and alta). A tackon: its word.
  std::vector<std::string> words;
  std::vector<bool> beginsPart;
  // A reading: what it says the form is; empty for a reading of no declined or
  // conjugated form, or one the check leaves out (locatives).
  std::vector<Analysis> analyses;
  // A reading the parser made with a prefix or suffix of its own ("omni.or"), a guess
  // rather than a form of its dictionary.
  bool guessed = false;
  // An entry whose dictionary line gives degrees ("tardus, tarda -um, tardior -or -us, ...").
  bool compared = false;
};

// What the parser says of one form.
struct WordsAnswer {
  bool known = true;  // false when it calls the form UNKNOWN
  std::vector<WordsLine> lines;
};

// Reads the parser's output line by line. Each form's answer is followed by the answer to
// the delimiter line kWordsDelimiter ("MMM", read as a Roman numeral: one entry whose
// first word is the delimiter itself, which no form of small letters prints). Linear in
// the length of each line; keeps only the values.
class WordsOutputReader {
 public:
  // One line of output, without its line end.
  void Line(std::string_view line);
  // The answers so far, one for each delimiter seen.
  std::vector<WordsAnswer>& Answers() { return answers_; }
  const std::vector<WordsAnswer>& Answers() const { return answers_; }
  // Text after the last delimiter's answer: output of no form the check asked about.
  bool Trailing() const { return trailing_; }

 private:
  void EndAnswer();
  std::vector<WordsAnswer> answers_;
  WordsAnswer current_;
  bool inDelimiter_ = false;
  bool trailing_ = false;
  bool guessing_ = false;  // a SUFFIX or PREFIX line came before the readings that follow
};

inline constexpr std::string_view kWordsDelimiter = "MMM";

// The whole output at once; lines end in LF or CR LF.
std::vector<WordsAnswer> ReadWordsOutput(std::string_view output);

// Lower case with j read as i and v as u, so spellings compare alike.
std::string FoldLatin(std::string word);

}  // namespace quorvix
