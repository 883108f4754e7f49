#pragma once

// What the word classes of the inflection engine share. Spellings are marked as the
// lexicon marks them: "~" before a long vowel.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/word_forms.h"
#include "reading/clean_word.h"

namespace quorvix::inflection {

using Forms = std::vector<WordForm>;
using Parts = std::vector<std::string>;  // the heading's words before its label

// What a heading states beyond its parts, as school dictionaries write it: the label's
// qualifier (v. intr.) and the notes in brackets after it ((no comp.), (gen. pl. m~urium)).
// Empty, the engine's rules decide alone.
struct HeadingFacts {
  bool transitive = false;                            // v. tr.
  bool intransitive = false;                          // v. intr.: its passive is impersonal
  bool impersonal = false;                            // v. impers.: the third singular only
  bool noComparison = false;                          // (no comp.)
  std::vector<std::string> comparative, superlative;  // (comp. melior, superl. optimus)
  std::vector<std::string> adverb;                    // (adv. dupliciter)
  std::vector<std::string> genitivePlural;            // (gen. pl. m~urium)
  bool noPlural = false;                              // (no pl.)
  std::vector<std::string> accusativeSingular;        // (acc. sg. turrim)
  std::vector<std::string> ablativeSingular;          // (abl. sg. turr~i)
  std::vector<std::string> vocativeSingular;          // (voc. sg. f~il~i)
  std::vector<std::string> futureParticiple;          // (fut. ptcp. morit~urus)
  bool noSupine = false;                              // (no sup.)
  bool noFutureParticiple = false;                    // (no fut. ptcp.)
};

inline bool EndsWith(std::string_view s, std::string_view tail) { return s.ends_with(tail); }
// `s` without its last `n` characters.
inline std::string Cut(std::string_view s, std::size_t n) { return std::string(s.substr(0, s.size() - n)); }

// Adds stem + each alternative of `endings` ("~aris/~are") with one analysis. An
// alternative "-" is the bare stem, and "*" is `whole`, taken as it stands.
void Add(Forms& out, std::string_view stem, std::string_view endings, const Analysis& analysis,
         std::string_view whole = {});

// The rows of a declension table, in a grammar's order.
enum CaseRowIndex { NomRow, GenRow, DatRow, AccRow, AblRow, VocRow };
inline constexpr Case kRowCases[6] = {Case::Nominative, Case::Genitive, Case::Dative,
                                      Case::Accusative, Case::Ablative, Case::Vocative};
inline constexpr Number kNumbers[2] = {Number::Singular, Number::Plural};
inline constexpr Gender kGenders[3] = {Gender::Masculine, Gender::Feminine, Gender::Neuter};

// A noun's or pronoun's analysis, and the analyses that lead a declined word's.
constexpr Analysis Nominal(Case c, Number n = Number::None, Gender g = Gender::None) {
  return {.grammaticalCase = c, .number = n, .gender = g};
}
inline constexpr Analysis kPositive{};
inline constexpr Analysis kComparative{.degree = Degree::Comparative};
inline constexpr Analysis kSuperlative{.degree = Degree::Superlative};

// Six cases of one number, each "a/b" for alternatives; "" for a missing form.
struct CaseRow {
  const char* endings[6];
};

// Adds the six cases of `row` on `stem`: `base` with each case and `number`.
void AddCases(Forms& out, std::string_view stem, const CaseRow& row, const Analysis& base, Number number,
              std::string_view whole = {});

// A word of three genders: for each number, case and gender in a grammar's order, the
// endings of `rows[number][gender]` (null: none) on `stems[gender]`; "*" is `nominatives[gender]`.
void AddGendered(Forms& out, const std::string (&stems)[3], const CaseRow* const (&rows)[2][3], const Analysis& base,
                 const std::string (&nominatives)[3]);

// An adjective of the first and second declensions on `stem` (bon, pulchr), its
// masculine nominative given (bonus, pulcher). `base` holds what each analysis adds to
// case, number and gender (the comparative, the perfect participle passive);
// `pronominal` gives -~ius and -~i in the genitive and dative.
void DeclineFirstSecond(Forms& out, std::string_view stem, std::string_view mascNom, const Analysis& base,
                        bool pronominal = false, bool pluralOnly = false);
// A participle in -ns: the nominative (am~ans) and the stem of its other cases (amant).
void DeclinePresentParticiple(Forms& out, std::string_view nom, std::string_view stem, const Analysis& base);

inline bool IsVowel(char c) { return c != '\0' && std::strchr("aeiouy", c) != nullptr; }
inline bool PlainEndsWith(std::string_view marked, std::string_view tail) {
  return CleanedWord(marked).ends_with(tail);
}
// Whether the word, marks aside, is one of `words` (written without marks).
template <std::size_t N>
bool PlainIn(std::string_view marked, const std::string_view (&words)[N]) {
  std::string plain = CleanedWord(marked);
  return std::find(std::begin(words), std::end(words), plain) != std::end(words);
}

inline constexpr Analysis kAdverb{.adverb = true};
inline constexpr Analysis kComparativeAdverb{.degree = Degree::Comparative, .adverb = true};
inline constexpr Analysis kSuperlativeAdverb{.degree = Degree::Superlative, .adverb = true};

// A pronoun's table, one row per case: masculine, feminine, neuter forms, each "a/b"
// for alternatives.
struct GenderedTable {
  const char* sg[6][3];
  const char* pl[6][3];
};
void AddTable(Forms& out, const GenderedTable& t, std::string_view prefix = {}, std::string_view suffix = {});
// Forms of the pronouns and the words declined like them (duo, tr~es), by their first
// word without marks; false for any other word.
bool PronounTable(std::string_view plain, Forms& out);

// The facts a grammar states of single words, as a lexicon heading states them: each row
// is a heading with its notes ("canis, canis, m. (gen. pl. canum)"). A heading of the
// same first word (marks aside) and word class takes a row's facts where it states none
// of that kind itself (default_facts.cpp).
std::span<const std::string_view> DefaultFactRows();
// The forms of a heading by the rules and its own notes alone, without the rows above.
std::optional<Forms> FormsByRulesAlone(std::string_view heading);

bool NounForms(const Parts& parts, char gender, const HeadingFacts& facts, Forms& out);
bool AdjectiveForms(const Parts& parts, const HeadingFacts& facts, Forms& out);
bool PronounForms(const Parts& parts, Forms& out);
bool AdverbForms(const Parts& parts, const HeadingFacts& facts, Forms& out);
bool VerbForms(const Parts& parts, const HeadingFacts& facts, Forms& out);

}  // namespace quorvix::inflection
