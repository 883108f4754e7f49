#pragma once

// Which reading of each word of a fable the sentence most likely means, with how sure
// the choice is. make-book asks it for every word with more than one candidate.
#include <cstddef>
#include <string>
#include <vector>

#include "book/readings.h"  // Sureness
#include "inflection/analysis.h"

namespace quorvix {

// One reading a word can have: the index record's headword line, the whole form with a
// "~" before each long vowel (small letters), one analysis and the enclitic if any.
struct ReadingCandidate {
  std::string headword;
  std::string form;
  Analysis analysis;
  std::string enclitic;  // "que", "ne", "ve" or empty
  std::string entry;     // the headword's whole lexicon line, heading and meaning
  long corpusCount = 0;  // collatinus's corpus count of the headword; 0 when unknown
};

// One word of the text as make-book reads it.
struct WordToRead {
  std::string text;    // the blank-separated piece as it stands, punctuation included
  std::string marked;  // the word with the teacher's long marks as "~" ("am~are"); empty when unmarked
  std::vector<ReadingCandidate> candidates;  // in the index's order
};

struct ProposedReading {
  std::size_t candidate = 0;  // index into WordToRead::candidates
  std::vector<std::size_t>
      alsoMeant;  // further candidates of the same form and headword the sentence allows equally (a second analysis)
  Sureness sureness = Sureness::Guess;  // Confirmed only where there is exactly one candidate
};

// The fable's words line by line (line 0 the title), each line's words in order.
// Returns one proposal per word, in the same shape.
std::vector<std::vector<ProposedReading>> ProposeReadings(const std::vector<std::vector<WordToRead>>& lines);

}  // namespace quorvix
