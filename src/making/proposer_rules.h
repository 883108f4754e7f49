#pragma once

// The proposer's rules as rows of data, each with its weight: what a reading gains (or
// loses) when the sentence shows it. A pattern names an analysis by the words the
// lexicon box writes for it ("imp. pass.", "voc."): it matches an analysis whose written
// form has every one of those words. Words are named by their letters ("cum", "ut"),
// headwords by the letters of their first principal part ("dico").
#include <span>
#include <string_view>

namespace quorvix {

// A reading more or less common in itself, whatever the sentence.
// `where` limits a row to narrative or to direct speech, `headword` to one word.
enum class Where : unsigned char { Anywhere, Narrative, Speech };
struct AnalysisPreference {
  std::string_view pattern;
  double weight;
  Where where = Where::Anywhere;
  std::string_view headword = {};
};

// A spelling shared by two headwords, one of them far the commoner in these texts
// whatever the corpus counts say: `word` read as `headword` gains.
struct WordReading {
  std::string_view word;
  std::string_view headword;  // the heading as the lexicon writes it
  double weight;
};

// A word that opens a clause whose verb is then in the mood it names.
struct ClauseMood {
  std::string_view word;
  std::string_view pattern;
  double weight;
};

// A verb that takes an infinitive: of saying, thinking and perceiving (with an
// accusative subject), or one completed by an infinitive (possum, vol~o).
struct InfinitiveVerb {
  std::string_view headword;
  bool accusativeSubject;
};

// The weights of the rules that look at the sentence.
struct ContextWeights {
  double agreement;                 // an adjective, participle or pronoun beside its noun, agreeing
  double agreementWithoutNoun;      // two such words agreeing with no noun between them
  double agreementWithLead;         // an adjective in the reading its noun beside it leads with
  double title;                     // a nominative in the title, which names the characters
  double governedCase;              // the case the preposition before it takes
  double notGovernedCase;           // a case the preposition before it does not take
  double prepositionFitting;        // a preposition whose case the next word has
  double entryCase;                 // the case a verb or adjective of the clause states it takes
  double infinitive;                // an infinitive in a clause with a verb that takes one
  double accusativeSubject;         // an accusative where a verb of saying takes one
  double ablativeWithPassive;       // an ablative of means or agent beside a passive verb or participle
  double perfectPassive;            // a participle in the nominative beside a form of sum (dicta est)
  double ablativeAbsolute;          // a noun and a participle in the ablative set off by commas
  double vocativeInSpeech;          // a vocative in direct speech set off on both sides ("Veni, amice,")
  double vocativeElsewhere;         // a vocative anywhere else
  double firstSecondOutsideSpeech;  // a verb in the first or second person outside direct speech
  double object;                    // an accusative where a transitive verb has its subject already
  double subjectFirst;              // the first nominative a transitive verb of the clause could have
  double neuterObject;              // a neuter beside a transitive verb: the thing done to, seldom the doer
  double relativeAntecedent;        // a relative pronoun in the gender and number of the noun before it
  double relativeAfterComma;        // more so where it opens its clause after a comma
  double relativeWithoutNoun;       // a relative pronoun with no noun before it that it could refer to
  double adjectiveWithoutNoun;      // an adjective of an adverb's spelling with no noun beside it
  double feminineAlone;             // -a alone as a feminine subject where a transitive verb lacks its object
  double genitiveAfterNoun;         // a genitive right after the noun it belongs to
  double dativeWithVerb;            // a dative in a clause with a verb of giving or telling
  double onlyVerb;                  // the one word of the clause that can be its verb
  double subjectAgrees;             // a nominative where a verb of the clause has its number
  double enclitic;                  // a reading with an enclitic where the word is a form itself
  double corpusCount;               // per tenfold of the headword's corpus count
  double adverbOverAdjective;       // an adverb's heading over an adjective's form of the same spelling
  double adjectiveOverParticiple;   // an adjective's heading over a verb's participle of the same form
  double adjectiveOverPronoun;      // an adjective's heading over a pronoun's of the same form, beside its noun
  double teacherMarks;              // a reading whose long vowels the teacher marked so
  double likelyMargin;              // the lead over the next reading that makes a proposal likely
  double likelySentenceLead;        // of that lead, what the sentence's rules must earn
  double likelyPreferenceLead;      // or what the word's own preferences must give alone
};

// Verbs the lexicon does not call intransitive that take no object: sum and its kind
// have a nominative on either side.
std::span<const std::string_view> VerbsWithoutObject();

// Verbs of giving, telling and showing, whose person given or told is in the dative.
std::span<const std::string_view> DativeVerbs();

// A word read one way when a partner stands near it in the sentence: tam ... quam,
// ne ... quidem. `before` says the partner comes first.
struct PairedWord {
  std::string_view word;
  std::string_view partner;
  bool before;
  std::string_view headword;  // the heading as the lexicon writes it
  double weight;
};
std::span<const PairedWord> PairedWords();

// A word read one way within a few words after a reading that matches `pattern`:
// quam after a comparative is "than".
struct WordAfterReading {
  std::string_view word;
  std::string_view pattern;
  std::string_view headword;  // the heading as the lexicon writes it
  double weight;
};
std::span<const WordAfterReading> WordsAfterReadings();

// Relative pronouns, by their headword's letters: each agrees with its antecedent.
std::span<const std::string_view> RelativePronouns();
// Pronouns that take their case from their own clause, never from a neighbour's.
std::span<const std::string_view> PronounsOfTheirClause();

std::span<const AnalysisPreference> AnalysisPreferences();
std::span<const WordReading> WordReadings();
std::span<const ClauseMood> ClauseMoods();
std::span<const InfinitiveVerb> InfinitiveVerbs();
const ContextWeights& Weights();

}  // namespace quorvix
