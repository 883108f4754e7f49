#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/analysis.h"

namespace quorvix {

// One form of a word: its spelling with a "~" before each long vowel, as the lexicon
// writes its headings, and what it is (pluperfect indicative active, third singular).
// Words that do not inflect have their forms with an empty analysis.
struct WordForm {
  std::string marked;
  Analysis analysis;
};

// Headings longer than this are no lexicon's: they get no forms, so that one hostile
// line cannot make a lookup build forms without end.
inline constexpr std::size_t kLongestHeading = 4096;

// Every form of the word a lexicon heading names (the entry's text before its dash, as
// the lexicon writes it: "capi~o, capere, c~ep~i, captum, v."), in the order of a grammar's tables. A heading
// the rules do not cover, or one longer than kLongestHeading, gives nothing: its forms
// are never guessed.
std::optional<std::vector<WordForm>> FormsOfHeading(std::string_view heading);

// The heading's first word as it writes it, without the number that tells homographs
// apart: "i~us" of "i~us (1), i~uris, n.", "capi~o" of "capi~o, capere, ..."; a note in
// brackets is never a part ("nihil" of "nihil, pron.").
std::string HeadingFirstWord(std::string_view heading);

// The word class a heading's label names, without what the label or its notes state
// besides: "v." for "v. intr." and for "v. (fut. ptcp. morit~urus)", "adj." for
// "adj. (no comp.)"; an unknown label as it stands.
std::string WordClassOfHeading(std::string_view heading);

// The analyses of `word` (letters a-z) among `forms`, one group per distinct marking,
// in the order the forms come. A word that is no form but ends in -que, -ne or -ve is
// read as the form without it, and the enclitic is kept with the reading. A reading
// has at least one analysis; an empty one stands for a word that does not inflect,
// read with an enclitic.
struct FormReading {
  std::string marked;    // the word as read, enclitic included
  std::string enclitic;  // "que", "ne", "ve" or empty
  std::vector<Analysis> analyses;
};
std::vector<FormReading> ReadWord(const std::vector<WordForm>& forms, std::string_view word);

}  // namespace quorvix
