#pragma once

// What the word classes of the inflection engine share. Spellings are marked as the
// lexicon marks them: "~" before a long vowel.
#include <string>
#include <string_view>
#include <vector>

#include "inflection/word_forms.h"

namespace quorvix::inflection {

using Forms = std::vector<WordForm>;
using Parts = std::vector<std::string>;  // the heading's words before its label

inline bool EndsWith(std::string_view s, std::string_view tail) { return s.ends_with(tail); }
// `s` without its last `n` characters.
inline std::string Cut(std::string_view s, std::size_t n) { return std::string(s.substr(0, s.size() - n)); }

// Adds stem + each alternative of `endings` ("~aris/~are") with one analysis. An
// alternative "-" is the bare stem, and "*" is `whole`, taken as it stands.
void Add(Forms& out, std::string_view stem, std::string_view endings, const std::string& analysis,
         std::string_view whole = {});

enum Case { kNom, kGen, kDat, kAcc, kAbl, kVoc };
inline constexpr const char* kCaseNames[] = {"nom.", "gen.", "dat.", "acc.", "abl.", "voc."};
inline constexpr const char* kGenderNames[] = {"m.", "f.", "n."};

// Six cases of one number, each "a/b" for alternatives; "" for a missing form.
struct CaseRow {
  const char* endings[6];
};

// Adds the six cases of `row` on `stem`; the analysis is `before` + case + number (+ " " + after).
void AddCases(Forms& out, std::string_view stem, const CaseRow& row, const std::string& before,
              const char* number, const std::string& after, std::string_view whole = {});

// A word of three genders: for each number, case and gender in a grammar's order, the
// endings of `rows[number][gender]` (null: none) on `stems[gender]`; "*" is `nominatives[gender]`.
void AddGendered(Forms& out, const std::string (&stems)[3], const CaseRow* const (&rows)[2][3],
                 const std::string& before, const std::string (&nominatives)[3]);

// An adjective of the first and second declensions on `stem` (bon, pulchr), its
// masculine nominative given (bonus, pulcher). `before` leads each analysis ("comp. ",
// "perf. ptcp. pass. "); `pronominal` gives -~ius and -~i in the genitive and dative.
void DeclineFirstSecond(Forms& out, std::string_view stem, std::string_view mascNom, const std::string& before,
                        bool pronominal = false, bool pluralOnly = false);
// A participle in -ns: the nominative (am~ans) and the stem of its other cases (amant).
void DeclinePresentParticiple(Forms& out, std::string_view nom, std::string_view stem, const std::string& before);

bool NounForms(const Parts& parts, char gender, Forms& out);
bool AdjectiveForms(const Parts& parts, Forms& out);
bool PronounForms(const Parts& parts, Forms& out);
bool AdverbForms(const Parts& parts, Forms& out);
bool VerbForms(const Parts& parts, Forms& out);

}  // namespace quorvix::inflection
