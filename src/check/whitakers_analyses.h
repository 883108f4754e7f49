#pragma once

#include <string>
#include <vector>

#include "check/check_report.h"
#include "check/inflection_check.h"
#include "check/whitakers.h"

namespace quorvix {

// One reading whitakers-words gives of a form, with the dictionary entry it comes from,
// folded (j as i, v as u), split into its words.
struct ParserReading {
  Analysis analysis;
  std::vector<std::string> lemma;
  WordsPart pos = WordsPart::None;  // of the entry: Noun, Adjective, Verb, Pronoun, Numeral, Adverb
  bool dated = false;               // a form or entry it marks as early or late
};

// The readings of one answer, each under the entry it belongs to.
std::vector<ParserReading> ParserReadings(const WordsAnswer& answer);

// Ours against whitakers-words, on the links the engine read: each difference is mended
// or explained in the allow-list; the figures go to the report's inflectionNote.
void CompareWithParser(const AnalysedLinks& links, const ParserAnswers& answers, CheckReport& report);

}  // namespace quorvix
