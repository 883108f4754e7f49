#pragma once

// What a form is, as a value: the grammatical categories of one analysis. A category
// that does not apply holds its "none" value and is not written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

// The values of each category in the grammar's order, which is also the order a
// compact analysis writes them in.
enum class Degree : std::uint8_t { Positive, Comparative, Superlative };
enum class Tense : std::uint8_t { None, Present, Imperfect, Future, Perfect, Pluperfect, FuturePerfect };
enum class Mood : std::uint8_t { None, Indicative, Subjunctive, Imperative };
enum class VerbalNoun : std::uint8_t { None, Infinitive, Participle, Gerund, Gerundive, Supine };
enum class Voice : std::uint8_t { None, Active, Passive };
enum class Case : std::uint8_t { None, Nominative, Genitive, Dative, Accusative, Ablative, Vocative, Locative };
enum class Number : std::uint8_t { None, Singular, Plural };
enum class Gender : std::uint8_t { None, Masculine, Feminine, Neuter };

struct Analysis {
  Degree degree = Degree::Positive;
  bool adverb = false;  // the adverb formed from an adjective ("comp. adv.")
  Tense tense = Tense::None;
  Mood mood = Mood::None;
  VerbalNoun verbalNoun = VerbalNoun::None;
  Voice voice = Voice::None;
  Case grammaticalCase = Case::None;
  std::uint8_t person = 0;  // 1, 2, 3; 0 for none
  Number number = Number::None;
  Gender gender = Gender::None;
  bool withCum = false;  // cum joined to a pronoun (mêcum)

  bool operator==(const Analysis&) const = default;
  // A word that does not inflect: no category has a value.
  bool Empty() const { return *this == Analysis{}; }
};

// The analysis as the lexicon box writes it: "perf. ptcp. pass. nom. sg. f.", "" when empty.
std::string AnalysisText(const Analysis& analysis);

// The analysis with the enclitic a word was read with ("nom. sg. m. + -que").
std::string AnalysisText(const Analysis& analysis, std::string_view enclitic);

// An analysis as the lexicon box writes it ("impf. subj. act. 3 sg.", "-" for none, each
// with an optional " + -que"), read back as a value; nullopt for anything the box never
// writes, so that each analysis has one spelling. `enclitic` receives the enclitic.
std::optional<Analysis> ParseAnalysis(std::string_view text, std::string* enclitic);

// The analyses of one form, written compactly. Analyses that agree in all but case,
// number, gender and person are merged where their values make a full product, each
// merged category's values joined by "/" in the order of the enums above
// ("dat./abl. pl. m./f./n."). What makes no full product is grouped greedily: the
// cases of each number and gender first, then numbers with the same cases, then
// genders, then persons. Groups keep the order of their first analysis and are joined
// by "; "; the enclitic, if any, follows each group as it follows each analysis.
std::string CompactAnalyses(const std::vector<Analysis>& analyses, std::string_view enclitic = {});

// Every word an analysis can be written with, each once, in the order an analysis writes
// them: "comp.", "superl.", "adv.", the tenses, ..., "+ cum", "+ -que", "+ -ne", "+ -ve".
std::vector<std::string_view> AnalysisAbbreviations();

}  // namespace quorvix
