#pragma once

// The one formatter of lookups and entries: the lexicon box's text, the companion
// command's lines, and an entry's heading and gloss as vocabulary lists print them.
// Long-vowel marks become circumflexed vowels (or macrons) only here, on the way out.
#include <string>
#include <string_view>
#include <vector>

#include "book/lookup_result.h"

namespace quorvix {

enum class VowelMarks { Circumflex, Macron };

// A stored text with its long-vowel marks written as `marks` asks.
std::string Shown(std::string_view stored, VowelMarks marks = VowelMarks::Circumflex);

// Reads what the word looked up is under the heading of each entry found: the heading as
// stored, marks and all, is the inflection engine's input. An entry whose heading the
// engine does not read, or of which the word is no form, gets no readings.
void ReadForms(LookupResult& result);

// The mark before the entry meant at the place looked up: "» ".
inline constexpr std::string_view kMeantMark = "\u00BB ";
// The mark in its place when the reading meant is only proposed: "? ".
inline constexpr std::string_view kProposedMark = "? ";

// Moves the first entry of `headword` (an index record's headword line, as stored) to
// the front of `result`, marked as meant, with `meant` as its only reading; the other
// entries keep their order. Returns false, changing nothing, when no entry found has
// that headword and a lexicon line. A `proposed` reading leads marked as such.
bool LeadWithMeant(LookupResult& result, std::string_view headword, FormReading meant, bool proposed = false);

// An entry's line as a box shows it, followed by one bracket for each marking of the
// word among its readings: "capiô, capere, cêpî, captum, v. — to take  [cêperat: plpf.
// ind. act. 3 sg.]". An entry without readings is its line alone; the entry meant
// begins with kMeantMark.
std::string EntryLine(const FoundEntry& found);

// The lexicon box text: a line for each entry found, each followed by CR LF, bounded as
// a box is (ListedEntries), with a last line saying what was left out.
std::string BoxText(const LookupResult& result);

// The command's lines: a line for each entry found, none left out.
std::vector<std::string> EntryLines(const LookupResult& result);

// A paradigm as the command prints it: one line per analysis, its forms after it
// ("  plpf. ind. act. 3 sg.  cêperat"), or each form marked as not inflecting.
std::vector<std::string> ParadigmLines(const std::vector<WordForm>& forms);

// A headword's heading and gloss as a vocabulary list prints them, trimmed of blanks: the
// entry's own, or the headword alone when the lexicon has no entry for it.
struct ShownParts {
  std::string heading, gloss;
};
ShownParts PartsOf(const LexiconEntry* entry, std::string_view headword, VowelMarks marks);

}  // namespace quorvix
