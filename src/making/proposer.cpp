#include "making/proposer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "inflection/word_forms.h"
#include "making/proposer_rules.h"
#include "reading/clean_word.h"

namespace quorvix {

namespace {

// What the rules ask of one candidate, worked out once.
struct Option {
  const ReadingCandidate* candidate = nullptr;
  std::vector<std::string> tokens;  // the analysis as the box writes it, word by word
  bool noun = false, preposition = false, adjectival = false, finite = false, transitive = false;
  bool relative = false, ownCase = false, adverb = false, infinitiveTransitive = false;
  std::vector<Gender> genders;  // a noun's genders, from its heading
  std::vector<Case> takes;      // the cases its entry states it takes
  std::string headwordLetters;  // the first principal part's letters
  double fixed = 0;             // the score of what needs no neighbour
  double score = 0;
};

struct Word {
  std::string letters;
  std::size_t clause = 0, sentence = 0;
  bool title = false, speech = false, commaBefore = false, commaAfter = false, exclaims = false;
  bool opensSpeech = false;
  std::vector<Option> options;
  std::vector<bool> live;  // the options still worth a neighbour's regard
  std::size_t best = 0;    // the option that leads
  bool settled = false;    // best names a lead the sentence has weighed
};

std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) tokens.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return tokens;
}

bool Matches(const Option& o, std::string_view pattern) {
  for (const auto& want : Tokens(pattern))
    if (std::find(o.tokens.begin(), o.tokens.end(), want) == o.tokens.end()) return false;
  return true;
}

std::vector<Case> CasesTaken(std::string_view entry) {
  static constexpr std::pair<std::string_view, Case> kMarks[] = {
      {"+ acc", Case::Accusative}, {"+ abl", Case::Ablative}, {"+ dat", Case::Dative}, {"+ gen", Case::Genitive}};
  std::vector<Case> cases;
  for (const auto& [mark, c] : kMarks)
    if (entry.find(mark) != std::string_view::npos) cases.push_back(c);
  return cases;
}

Option MakeOption(const ReadingCandidate& c) {
  Option o;
  o.candidate = &c;
  o.tokens = Tokens(AnalysisText(c.analysis));
  std::string cls = WordClassOfHeading(c.headword);
  o.preposition = cls == "prep.";
  if (!cls.empty() && cls.find_first_not_of("mfnc./") == std::string::npos) {
    o.noun = true;
    if (cls.find('m') != std::string::npos || cls.find('c') != std::string::npos)
      o.genders.push_back(Gender::Masculine);
    if (cls.find('f') != std::string::npos || cls.find('c') != std::string::npos) o.genders.push_back(Gender::Feminine);
    if (cls.find('n') != std::string::npos) o.genders.push_back(Gender::Neuter);
  }
  const Analysis& a = c.analysis;
  o.adjectival = a.gender != Gender::None && a.grammaticalCase != Case::None;
  o.finite = a.mood != Mood::None && a.person != 0;
  o.transitive =
      o.finite && c.headword.find(" v.") != std::string::npos && c.headword.find("intr.") == std::string::npos;
  o.takes = CasesTaken(c.entry);
  o.headwordLetters = CleanedWord(std::string_view(c.headword).substr(0, c.headword.find(',')));
  o.adverb = cls == "adv.";
  o.infinitiveTransitive = a.verbalNoun == VerbalNoun::Infinitive && c.headword.find(" v.") != std::string::npos &&
                           c.headword.find("intr.") == std::string::npos;
  auto without = VerbsWithoutObject();
  if (std::find(without.begin(), without.end(), o.headwordLetters) != without.end())
    o.transitive = o.infinitiveTransitive = false;
  auto relatives = RelativePronouns();
  o.relative = o.adjectival && std::find(relatives.begin(), relatives.end(), o.headwordLetters) != relatives.end();
  auto own = PronounsOfTheirClause();
  o.ownCase = o.adjectival && std::find(own.begin(), own.end(), o.headwordLetters) != own.end();
  return o;
}

bool Agree(const Option& adjective, const Option& other) {
  const Analysis& a = adjective.candidate->analysis;
  const Analysis& b = other.candidate->analysis;
  if (a.grammaticalCase != b.grammaticalCase || a.number != b.number) return false;
  if (other.noun) return std::find(other.genders.begin(), other.genders.end(), a.gender) != other.genders.end();
  return other.adjectival && a.gender == b.gender;
}

// A noun or pronoun that a relative pronoun could refer to: its gender and number.
bool Antecedent(const Option& relative, const Option& noun) {
  const Analysis& a = relative.candidate->analysis;
  const Analysis& b = noun.candidate->analysis;
  if (noun.relative || a.number != b.number) return false;
  if (noun.noun) return std::find(noun.genders.begin(), noun.genders.end(), a.gender) != noun.genders.end();
  return WordClassOfHeading(noun.candidate->headword) == "pron." && a.gender == b.gender;
}

// A neuter noun or pronoun; an adjective standing for things only in the plural
// (aliena, omnia), as a neuter singular adjective mostly has its noun.
bool Neuter(const Option& o) {
  if (o.noun) return o.genders.size() == 1 && o.genders.front() == Gender::Neuter;
  const Analysis& a = o.candidate->analysis;
  return o.adjectival && a.gender == Gender::Neuter &&
         (a.number == Number::Plural || WordClassOfHeading(o.candidate->headword) == "pron.");
}

bool MarksAgree(std::string_view marked, std::string_view form) {
  std::string lower(marked);
  for (char& ch : lower)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return lower == form;
}

// The words of the fable in one run, each knowing its clause and sentence, whether it
// stands in direct speech, and the punctuation beside it.
std::vector<Word> Read(const std::vector<std::vector<WordToRead>>& lines) {
  std::vector<Word> words;
  std::size_t clause = 0, sentence = 0;
  bool speech = false, comma = false;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (l == 1) ++clause, ++sentence, comma = false;
    for (const WordToRead& in : lines[l]) {
      Word w;
      std::string_view text = in.text;
      if (!text.empty() && (text.front() == '"' || text.front() == '\'')) speech = true;
      w.letters = CleanedWord(text);
      w.title = l == 0;
      w.clause = clause;
      w.sentence = sentence;
      w.speech = speech;
      w.commaBefore = comma;
      std::size_t last = text.find_last_not_of("\"'");
      char end = last == std::string_view::npos ? ' ' : text[last];
      w.commaAfter = end == ',';
      w.exclaims = end == '!' || end == '?';
      w.opensSpeech = !text.empty() && (text.front() == '"' || text.front() == '\'');
      if (text.size() > 1 && (text.back() == '"' || text.back() == '\'')) speech = false;
      comma = end == ',';
      if (end == ',' || end == ';' || end == ':' || end == '.' || end == '!' || end == '?') ++clause;
      if (end == '.' || end == '!' || end == '?' || end == ';') ++sentence;
      for (const auto& c : in.candidates) w.options.push_back(MakeOption(c));
      w.live.assign(w.options.size(), true);
      words.push_back(std::move(w));
    }
  }
  return words;
}

double FixedScore(const Word& w, const WordToRead& in, const Option& o) {
  const ContextWeights& k = Weights();
  const Analysis& a = o.candidate->analysis;
  double s = k.corpusCount * std::log10(1.0 + static_cast<double>(o.candidate->corpusCount));
  for (const auto& row : AnalysisPreferences())
    if ((row.where == Where::Anywhere || (row.where == Where::Speech) == w.speech) &&
        (row.headword.empty() || row.headword == o.headwordLetters) && Matches(o, row.pattern))
      s += row.weight;
  for (const auto& row : WordReadings())
    if (row.word == w.letters && row.headword == o.candidate->headword) s += row.weight;
  if (w.title && a.grammaticalCase == Case::Nominative) s += k.title;
  bool otherPlain = false, participleTwin = false, adjectiveTwin = false;
  for (const auto& other : w.options) {
    if (other.candidate->enclitic.empty()) otherPlain = true;
    if (other.candidate->headword != o.candidate->headword && WordClassOfHeading(other.candidate->headword) == "adj.")
      adjectiveTwin = true;
    if (other.candidate->analysis.verbalNoun == VerbalNoun::Participle && other.candidate->form == o.candidate->form &&
        other.candidate->headword != o.candidate->headword)
      participleTwin = true;
  }
  if (!o.candidate->enclitic.empty() && otherPlain) s += k.enclitic;
  if (participleTwin && WordClassOfHeading(o.candidate->headword) == "adj.") s += k.adjectiveOverParticiple;
  if (adjectiveTwin && WordClassOfHeading(o.candidate->headword) == "adv.") s += k.adverbOverAdjective;
  if (!in.marked.empty() && MarksAgree(in.marked, o.candidate->form)) s += k.teacherMarks;
  if (a.grammaticalCase == Case::Vocative)
    s += w.speech && (w.commaBefore || w.opensSpeech) && (w.commaAfter || w.exclaims) ? k.vocativeInSpeech
                                                                                      : k.vocativeElsewhere;
  if ((a.person == 1 || a.person == 2) && !w.speech) s += k.firstSecondOutsideSpeech;
  return s;
}

template <typename Test>
bool AnyLive(const Word& w, Test test) {
  for (std::size_t i = 0; i < w.options.size(); ++i)
    if (w.live[i] && test(w.options[i])) return true;
  return false;
}

// The sentence around one reading of a word, shared by the rules that weigh it there.
struct Context {
  const std::vector<Word>& words;
  std::size_t at;  // the word weighed
  const Word& w;
  const Option& o;  // the reading weighed
  const Analysis& a;
  const ContextWeights& k;
  std::size_t from, to;  // the few words either side of it

  bool SameClause(std::size_t j) const { return words[j].clause == w.clause; }
  bool SameSentence(std::size_t j) const { return words[j].sentence == w.sentence; }
  // A verb after a relative pronoun that follows this word is the relative clause's own.
  bool RelativeBetween(std::size_t j) const {
    for (std::size_t m = at + 1; m < j; ++m)
      if (AnyLive(words[m], [](const Option& d) { return d.relative; })) return true;
    return false;
  }
};

// Agreement with a neighbour of the clause. A relative or interrogative pronoun takes
// its case from its own clause: it agrees only with the noun right after it (quibus verbis).
void Agreement(const Context& c, double& s) {
  const Option& o = c.o;
  if (!o.adjectival && !o.noun) return;
  bool withNoun = false, withAdjective = false;
  // A nominative agrees with its noun anywhere in the sentence (a participle after
  // commas); other cases within a few words of the clause.
  bool nominative = o.adjectival && c.a.grammaticalCase == Case::Nominative;
  for (std::size_t j = nominative ? 0 : c.from; j < (nominative ? c.words.size() : c.to) && !withNoun; ++j) {
    if (j == c.at || (nominative ? !c.SameSentence(j) : !c.SameClause(j)) || (o.ownCase && j != c.at + 1)) continue;
    withNoun = AnyLive(c.words[j], [&](const Option& d) {
      return (o.adjectival && d.noun && Agree(o, d)) ||
             (o.noun && d.adjectival && (!d.ownCase || j + 1 == c.at) && Agree(d, o));
    });
    withAdjective = withAdjective ||
                    AnyLive(c.words[j], [&](const Option& d) { return o.adjectival && d.adjectival && Agree(o, d); });
  }
  if (withNoun)
    s += c.k.agreement;
  else if (withAdjective)
    s += c.k.agreementWithoutNoun;
}

// The reading its noun beside it leads with, once the sentence has weighed it.
void AgreementWithLead(const Context& c, double& s) {
  if (!c.o.adjectival) return;
  for (std::size_t j = c.at >= 2 ? c.at - 2 : 0; j < std::min(c.words.size(), c.at + 3); ++j) {
    const Word& n = c.words[j];
    if (j == c.at || !c.SameClause(j) || !n.settled || n.options.empty()) continue;
    const Option& lead = n.options[n.best];
    if (lead.noun && Agree(c.o, lead)) {
      s += c.k.agreementWithLead;
      break;
    }
  }
}

// An adjective over a pronoun of the same form where its noun stands beside it
// (aliquam causam).
void AdjectiveOverPronoun(const Context& c, double& s) {
  const Option& o = c.o;
  const Analysis& a = c.a;
  if (o.adjectival && WordClassOfHeading(o.candidate->headword) == "adj." &&
      std::any_of(c.w.options.begin(), c.w.options.end(), [&](const Option& d) {
        return WordClassOfHeading(d.candidate->headword) == "pron." && d.candidate->analysis == a;
      })) {
    bool beside = false;
    for (std::size_t j = c.at > 0 ? c.at - 1 : 0; j < std::min(c.words.size(), c.at + 2) && !beside; ++j)
      beside =
          j != c.at && c.SameClause(j) && AnyLive(c.words[j], [&](const Option& d) { return d.noun && Agree(o, d); });
    if (beside) s += c.k.adjectiveOverPronoun;
  }
}

// A feminine singular pronoun or adjective with no noun of its own, beside a transitive
// verb that has no other object, is the neuter plural: these things (haec dixit).
void FeminineAlone(const Context& c, double& s) {
  const Option& o = c.o;
  const Analysis& a = c.a;
  if (o.adjectival && !o.noun && !o.ownCase && a.grammaticalCase == Case::Nominative && a.number == Number::Singular &&
      a.gender == Gender::Feminine && std::any_of(c.w.options.begin(), c.w.options.end(), [&](const Option& d) {
        const Analysis& b = d.candidate->analysis;
        return d.candidate->form == o.candidate->form && b.grammaticalCase == Case::Accusative &&
               b.number == Number::Plural && b.gender == Gender::Neuter;
      })) {
    bool noun = false, transitive = false, object = false;
    for (std::size_t j = 0; j < c.words.size(); ++j) {
      if (j == c.at || !c.SameSentence(j)) continue;
      noun = noun || AnyLive(c.words[j], [&](const Option& d) { return d.noun && Agree(o, d); });
      if (!c.SameClause(j)) continue;
      transitive = transitive || AnyLive(c.words[j], [](const Option& d) {
                     return (d.transitive || d.infinitiveTransitive) && d.candidate->analysis.voice != Voice::Passive;
                   });
      object = object || (AnyLive(c.words[j], [](const Option& d) {
                 return (d.noun || WordClassOfHeading(d.candidate->headword) == "pron.") &&
                        d.candidate->analysis.grammaticalCase == Case::Accusative;
               }));
    }
    if (!noun && transitive && !object) s += c.k.feminineAlone;
  }
}

// An adjective spelt as an adverb is the adjective only beside a noun it agrees with
// or a form of sum.
void AdjectiveSpeltAsAdverb(const Context& c, double& s) {
  const Option& o = c.o;
  if (o.adjectival && WordClassOfHeading(o.candidate->headword) == "adj." &&
      std::any_of(c.w.options.begin(), c.w.options.end(),
                  [&](const Option& d) { return d.adverb && d.candidate->form == o.candidate->form; })) {
    bool beside = false;
    for (std::size_t j = c.at > 0 ? c.at - 1 : 0; j < std::min(c.words.size(), c.at + 2) && !beside; ++j)
      beside = j != c.at && c.SameClause(j) && AnyLive(c.words[j], [&](const Option& d) {
                 return (d.noun && Agree(o, d)) || (d.finite && d.headwordLetters == "sum");
               });
    if (!beside) s += c.k.adjectiveWithoutNoun;
  }
}

// A relative pronoun refers to the nearest noun before it in the sentence that it
// could agree with, and takes that noun's gender and number.
void RelativeAntecedent(const Context& c, double& s) {
  const Option& o = c.o;
  if (o.relative) {
    bool found = false;
    for (std::size_t j = c.at; j-- > 0 && c.SameSentence(j) && !found;) {
      const Word& n = c.words[j];
      // A pronoun is the antecedent only right before it (id quod, ea quae).
      bool fits = AnyLive(n, [&](const Option& d) {
        return (d.noun || j + 1 == c.at) && std::any_of(c.w.options.begin(), c.w.options.end(), [&](const Option& r) {
                 return r.relative && Antecedent(r, d);
               });
      });
      if (!fits) continue;
      found = true;
      if (AnyLive(n, [&](const Option& d) { return (d.noun || j + 1 == c.at) && Antecedent(o, d); }))
        s += c.w.commaBefore ? c.k.relativeAntecedent + c.k.relativeAfterComma : c.k.relativeAntecedent;
    }
    // quod the conjunction, quam the adverb: a twin that is no pronoun.
    bool twin = std::any_of(c.w.options.begin(), c.w.options.end(), [&](const Option& d) {
      return !d.adjectival && WordClassOfHeading(d.candidate->headword) != "pron.";
    });
    if (!found && twin) s += c.k.relativeWithoutNoun;
  }
}

// The person given or told: a dative beside a verb of giving or telling.
void DativeWithVerb(const Context& c, double& s) {
  const Option& o = c.o;
  const Analysis& a = c.a;
  if (a.grammaticalCase == Case::Dative && (o.noun || o.adjectival)) {
    auto verbs = DativeVerbs();
    for (std::size_t j = 0; j < c.words.size(); ++j)
      if (j != c.at && c.SameClause(j) && AnyLive(c.words[j], [&](const Option& d) {
            return (d.finite || d.candidate->analysis.verbalNoun != VerbalNoun::None) &&
                   std::find(verbs.begin(), verbs.end(), d.headwordLetters) != verbs.end();
          })) {
        s += c.k.dativeWithVerb;
        break;
      }
  }
}

// A clause has its verb: a finite reading where no other word of the clause has one.
void OnlyVerb(const Context& c, double& s) {
  const Option& o = c.o;
  if (o.finite) {
    bool other = false;
    for (std::size_t j = 0; j < c.words.size() && !other; ++j)
      other = j != c.at && c.SameClause(j) && AnyLive(c.words[j], [](const Option& d) { return d.finite; });
    if (!other) s += c.k.onlyVerb;
  }
}

// A word its partner near it reads one way.
void PartnerNear(const Context& c, double& s) {
  const Option& o = c.o;
  for (const auto& row : PairedWords()) {
    if (row.word != c.w.letters || row.headword != o.candidate->headword) continue;
    for (std::size_t j = 0; j < c.words.size(); ++j)
      if (c.SameSentence(j) && c.words[j].letters == row.partner && (row.before ? j < c.at : j > c.at) &&
          (j > c.at ? j - c.at : c.at - j) <= 6) {
        s += row.weight;
        break;
      }
  }
}

// A word read one way after a reading near before it in the clause.
void ReadingBefore(const Context& c, double& s) {
  const Option& o = c.o;
  for (const auto& row : WordsAfterReadings()) {
    if (row.word != c.w.letters || row.headword != o.candidate->headword) continue;
    for (std::size_t j = c.at; j-- > (c.at >= 3 ? c.at - 3 : 0) && c.SameClause(j);)
      if (AnyLive(c.words[j], [&](const Option& d) { return Matches(d, row.pattern); })) {
        s += row.weight;
        break;
      }
  }
}

// A genitive right after its noun.
void GenitiveAfterNoun(const Context& c, double& s) {
  const Analysis& a = c.a;
  if (a.grammaticalCase == Case::Genitive && c.at > 0 && c.SameClause(c.at - 1) && c.words[c.at - 1].settled &&
      !c.words[c.at - 1].options.empty()) {
    const Option& lead = c.words[c.at - 1].options[c.words[c.at - 1].best];
    if (lead.noun && lead.candidate->analysis.grammaticalCase != Case::Genitive) s += c.k.genitiveAfterNoun;
  }
}

// Government by the preposition before it, over words that could stand with it.
void PrepositionBefore(const Context& c, double& s) {
  const Option& o = c.o;
  const Analysis& a = c.a;
  if (a.grammaticalCase != Case::None && !o.preposition) {
    for (std::size_t j = c.at; j-- > c.from && c.SameClause(j);) {
      const Word& p = c.words[j];
      bool onlyPreposition = !p.options.empty() && std::all_of(p.options.begin(), p.options.end(),
                                                               [](const Option& d) { return d.preposition; });
      bool maybePreposition = AnyLive(p, [](const Option& d) { return d.preposition; });
      if (maybePreposition) {
        std::vector<Case> cases;
        for (std::size_t i = 0; i < p.options.size(); ++i)
          if (p.options[i].preposition && p.live[i])
            cases.insert(cases.end(), p.options[i].takes.begin(), p.options[i].takes.end());
        bool governed = std::find(cases.begin(), cases.end(), a.grammaticalCase) != cases.end();
        if (governed)
          s += c.k.governedCase;
        else if (onlyPreposition)
          s += c.k.notGovernedCase;
        break;
      }
      if (!AnyLive(p, [](const Option& d) { return d.candidate->analysis.grammaticalCase != Case::None; })) break;
      // The preposition governs the first noun after it: a word past that noun stands
      // with it only as its adjective right after it or as a genitive.
      bool noun = AnyLive(p, [](const Option& d) { return d.noun; });
      bool genitive =
          AnyLive(p, [](const Option& d) { return d.candidate->analysis.grammaticalCase == Case::Genitive; });
      bool own = j + 1 == c.at &&
                 AnyLive(p, [&](const Option& d) { return d.noun && o.adjectival && !o.noun && Agree(o, d); });
      if (noun && !genitive && !own) break;
    }
  }
}

// A preposition where a word of a case it takes follows it, up to its noun.
void PrepositionFitting(const Context& c, double& s) {
  const Option& o = c.o;
  if (o.preposition && c.at + 1 < c.words.size() && c.SameClause(c.at + 1)) {
    bool fits = false;
    for (std::size_t j = c.at + 1; j < std::min(c.words.size(), c.at + 3) && c.SameClause(j) && !fits; ++j) {
      fits = AnyLive(c.words[j], [&](const Option& d) {
        return !d.preposition &&
               std::find(o.takes.begin(), o.takes.end(), d.candidate->analysis.grammaticalCase) != o.takes.end();
      });
      if (AnyLive(c.words[j], [](const Option& d) { return d.noun; })) break;  // its noun, fitting or not
    }
    if (fits) s += c.k.prepositionFitting;
  }
}

// The case a verb or adjective of the clause states it takes.
void EntryCase(const Context& c, double& s) {
  const Option& o = c.o;
  const Analysis& a = c.a;
  if (a.grammaticalCase != Case::None && !o.preposition) {
    for (std::size_t j = c.from; j < c.to; ++j) {
      if (j == c.at || !c.SameClause(j)) continue;
      if (AnyLive(c.words[j], [&](const Option& d) {
            return !d.preposition && !d.noun &&
                   std::find(d.takes.begin(), d.takes.end(), a.grammaticalCase) != d.takes.end();
          })) {
        s += c.k.entryCase;
        break;
      }
    }
  }
}

// The mood the clause's first word asks for: the nearest such word before it.
void MoodOfClause(const Context& c, double& s) {
  const Option& o = c.o;
  if (o.finite) {
    for (std::size_t j = c.at; j-- > 0 && c.at - j <= 8 && c.SameClause(j);) {
      const auto& rows = ClauseMoods();
      auto row =
          std::find_if(rows.begin(), rows.end(), [&](const ClauseMood& r) { return r.word == c.words[j].letters; });
      if (row == rows.end()) continue;
      bool conjunction = AnyLive(c.words[j], [](const Option& d) { return !d.preposition; });
      if (conjunction && Matches(o, row->pattern)) s += row->weight;
      break;
    }
  }
}

// cum and its kind: a conjunction where a verb of the mood it asks for follows.
void ConjunctionMood(const Context& c, double& s) {
  const Option& o = c.o;
  if (!o.preposition && o.candidate->analysis.Empty()) {
    for (const auto& row : ClauseMoods()) {
      if (row.word != c.w.letters) continue;
      for (std::size_t j = c.at + 1; j < c.words.size() && j - c.at <= 8 && c.SameSentence(j); ++j)
        if (AnyLive(c.words[j], [&](const Option& d) { return d.finite && Matches(d, row.pattern); })) {
          s += row.weight;
          break;
        }
    }
  }
}

// A verb that takes an infinitive: a verb of saying, with its accusative subject, or one
// the infinitive completes.
void NoteInfinitiveVerb(const Option& d, bool& saying, bool& completed) {
  if (!d.finite && d.candidate->analysis.verbalNoun != VerbalNoun::Participle) return;
  for (const auto& verb : InfinitiveVerbs())
    if (verb.headword == d.headwordLetters) (verb.accusativeSubject ? saying : completed) = true;
}

// An infinitive with a verb that takes one; the accusative subject of a verb of saying.
void InfinitiveAndSubject(const Context& c, double& s) {
  const Analysis& a = c.a;
  bool infinitive = a.verbalNoun == VerbalNoun::Infinitive;
  if (!infinitive && a.grammaticalCase != Case::Accusative) return;
  bool saying = false, completed = false, infinitiveNear = false;
  for (std::size_t j = 0; j < c.words.size(); ++j) {
    if (j == c.at || !c.SameSentence(j)) continue;
    for (std::size_t i = 0; i < c.words[j].options.size(); ++i) {
      if (!c.words[j].live[i]) continue;
      const Option& d = c.words[j].options[i];
      if (d.candidate->analysis.verbalNoun == VerbalNoun::Infinitive) infinitiveNear = true;
      NoteInfinitiveVerb(d, saying, completed);
    }
  }
  if (infinitive && (saying || completed)) s += c.k.infinitive;
  if (a.grammaticalCase == Case::Accusative && saying && infinitiveNear) s += c.k.accusativeSubject;
}

// An ablative of means or agent beside a passive that it does not agree with.
void AblativeWithPassive(const Context& c, double& s) {
  const Option& o = c.o;
  const Analysis& a = c.a;
  if (a.grammaticalCase == Case::Ablative && (o.noun || o.adjectival)) {
    for (std::size_t j = c.at >= 2 ? c.at - 2 : 0; j < std::min(c.words.size(), c.at + 3); ++j) {
      if (j == c.at || !c.SameClause(j)) continue;
      if (AnyLive(c.words[j], [&](const Option& d) {
            const Analysis& v = d.candidate->analysis;
            return v.voice == Voice::Passive && (d.finite || v.verbalNoun == VerbalNoun::Participle) &&
                   v.grammaticalCase != Case::Ablative;
          })) {
        s += c.k.ablativeWithPassive;
        break;
      }
    }
  }
}

// The perfect passive and its kind: a participle beside a form of sum is nominative.
void PerfectPassive(const Context& c, double& s) {
  const Analysis& a = c.a;
  if (a.verbalNoun == VerbalNoun::Participle && a.grammaticalCase == Case::Nominative) {
    for (std::size_t j = c.at > 0 ? c.at - 1 : 0; j < std::min(c.words.size(), c.at + 2); ++j)
      if (j != c.at && c.SameClause(j) &&
          AnyLive(c.words[j], [](const Option& d) { return d.finite && d.headwordLetters == "sum"; })) {
        s += c.k.perfectPassive;
        break;
      }
  }
}

// An ablative absolute: a short phrase set off by commas holding a noun and a participle
// in the ablative that agree.
void AblativeAbsolute(const Context& c, double& s) {
  const Option& o = c.o;
  const Analysis& a = c.a;
  if (a.grammaticalCase == Case::Ablative && (o.noun || o.adjectival)) {
    std::size_t first = c.at, last = c.at;
    while (first > 0 && c.SameClause(first - 1)) --first;
    while (last + 1 < c.words.size() && c.SameClause(last + 1)) ++last;
    bool setOff = (c.words[first].commaBefore || first == 0 || c.words[first - 1].sentence != c.w.sentence) &&
                  c.words[last].commaAfter;
    if (setOff && last - first <= 4) {
      bool noun = false, participle = false;
      for (std::size_t j = first; j <= last; ++j) {
        if (j == c.at) continue;
        noun = noun || AnyLive(c.words[j], [&](const Option& d) {
                 return d.candidate->analysis.grammaticalCase == Case::Ablative && (d.noun || d.adjectival);
               });
        participle = participle || AnyLive(c.words[j], [&](const Option& d) {
                       return d.candidate->analysis.verbalNoun == VerbalNoun::Participle &&
                              d.candidate->analysis.grammaticalCase == Case::Ablative;
                     });
      }
      if (noun && (participle || a.verbalNoun == VerbalNoun::Participle)) s += c.k.ablativeAbsolute;
    }
  }
}

// Whether a transitive verb of the third person has a subject other than this word: a word
// of the sentence whose lead is a nominative of the verb's number. An adjective or pronoun
// is that subject unless it could be this word's own.
bool HasSubject(const Context& c, std::size_t j, const Option& v) {
  for (std::size_t m = 0; m < c.words.size(); ++m) {
    if (m == c.at || m == j || !c.SameSentence(m) || c.words[m].options.empty()) continue;
    const Option& lead = c.words[m].options[c.words[m].best];
    const Analysis& n = lead.candidate->analysis;
    bool own =
        lead.adjectival && (c.o.noun ? std::find(c.o.genders.begin(), c.o.genders.end(), n.gender) != c.o.genders.end()
                                     : n.gender == c.a.gender);
    if ((lead.noun || (lead.adjectival && !own)) && n.grammaticalCase == Case::Nominative &&
        n.number == v.candidate->analysis.number)
      return true;
  }
  return false;
}

// A transitive verb of the clause that has its subject already, or of the first or second
// person, which is its own subject.
bool VerbWithSubject(const Context& c) {
  for (std::size_t j = 0; j < c.words.size(); ++j) {
    if (j == c.at || !c.SameClause(j)) continue;
    for (std::size_t i = 0; i < c.words[j].options.size(); ++i) {
      const Option& v = c.words[j].options[i];
      // A relative pronoun is the object of the verb of its own clause, which follows it.
      if (!c.words[j].live[i] || !v.transitive || (c.o.ownCase && j < c.at) || c.RelativeBetween(j)) continue;
      if (v.candidate->analysis.person != 3 || HasSubject(c, j, v)) return true;
    }
  }
  return false;
}

// A nominative that could be the subject of verb v: in its number, and no adjective that
// could be this word's own.
bool SubjectOf(const Context& c, const Option& v, const Option& d) {
  const Analysis& n = d.candidate->analysis;
  bool own = d.adjectival && !d.noun && n.number == c.a.number &&
             (c.o.noun ? std::find(c.o.genders.begin(), c.o.genders.end(), n.gender) != c.o.genders.end()
                       : n.gender == c.a.gender);
  return (d.noun || d.adjectival) && !own && n.grammaticalCase == Case::Nominative &&
         n.number == v.candidate->analysis.number;
}

// One subject to a verb: a nominative before it in the clause is the subject, and
// this word the object.
bool SubjectBefore(const Context& c) {
  for (std::size_t j = 0; j < c.words.size(); ++j) {
    if (j == c.at || !c.SameClause(j)) continue;
    for (std::size_t i = 0; i < c.words[j].options.size(); ++i) {
      const Option& v = c.words[j].options[i];
      if (!c.words[j].live[i] || !v.transitive || v.candidate->analysis.person != 3 || c.RelativeBetween(j)) continue;
      for (std::size_t m = 0; m < c.at; ++m)
        if (m != j && c.SameClause(m) && AnyLive(c.words[m], [&](const Option& d) { return SubjectOf(c, v, d); }))
          return true;
    }
  }
  return false;
}

// An object: an accusative where a transitive verb of the sentence has a subject
// already, a word that can only be nominative in its number or the verb's own person.
void Object(const Context& c, double& s) {
  if (c.a.grammaticalCase != Case::Accusative) return;
  if (VerbWithSubject(c) || SubjectBefore(c)) s += c.k.object;
}

// A neuter accusative beside a transitive verb of its clause and no form of sum.
void NeuterObject(const Context& c, double& s) {
  if (c.a.grammaticalCase != Case::Accusative || !Neuter(c.o)) return;
  bool transitive = false, copula = false;
  for (std::size_t j = 0; j < c.words.size(); ++j) {
    if (j == c.at || !c.SameClause(j) || c.RelativeBetween(j)) continue;
    transitive =
        transitive || AnyLive(c.words[j], [](const Option& d) { return d.transitive || d.infinitiveTransitive; });
    copula = copula || AnyLive(c.words[j], [](const Option& d) { return d.finite && d.headwordLetters == "sum"; });
  }
  if (transitive && !copula) s += c.k.neuterObject;
}

// The first nominative before a transitive verb of the clause is its subject.
// A neuter is the subject only where a later word could be the object.
void SubjectFirst(const Context& c, double& s) {
  const Option& o = c.o;
  const Analysis& a = c.a;
  if (a.grammaticalCase == Case::Nominative && (o.noun || o.adjectival)) {
    bool verb = false;
    for (std::size_t j = 0; j < c.words.size() && !verb; ++j)
      verb = j != c.at && c.SameClause(j) && AnyLive(c.words[j], [&](const Option& d) {
               return d.transitive && d.candidate->analysis.person == 3 && d.candidate->analysis.number == a.number;
             });
    bool earlier = false;
    for (std::size_t m = 0; m < c.at && verb && !earlier; ++m)
      earlier = c.SameClause(m) && AnyLive(c.words[m], [&](const Option& d) {
                  return (d.noun || d.adjectival) && d.candidate->analysis.grammaticalCase == Case::Nominative &&
                         d.candidate->analysis.number == a.number &&
                         !(d.adjectival && !d.noun && !d.ownCase && Agree(d, o));
                });
    bool later = !Neuter(o);
    for (std::size_t m = c.at + 1; m < c.words.size() && verb && !later; ++m)
      later = c.SameClause(m) && AnyLive(c.words[m], [&](const Option& d) {
                return d.noun && d.candidate->analysis.grammaticalCase == Case::Accusative;
              });
    if (verb && !earlier && later) s += c.k.subjectFirst;
  }
}

// A nominative where a verb of the clause has its number.
void SubjectAgrees(const Context& c, double& s) {
  const Analysis& a = c.a;
  if (a.grammaticalCase == Case::Nominative) {
    for (std::size_t j = 0; j < c.words.size(); ++j) {
      if (j == c.at || !c.SameClause(j)) continue;
      if (AnyLive(c.words[j], [&](const Option& d) {
            return d.finite && d.candidate->analysis.person == 3 && d.candidate->analysis.number == a.number;
          })) {
        s += c.k.subjectAgrees;
        break;
      }
    }
  }
}

// What the sentence around a reading adds to its score. The rules add to one sum in this
// order, so the figures do not hang on the order of floating-point additions.
double ContextScore(const std::vector<Word>& words, std::size_t at, const Option& o) {
  const Context c{
      words, at, words[at], o, o.candidate->analysis, Weights(), at >= 3 ? at - 3 : 0, std::min(words.size(), at + 4)};
  double s = 0;
  Agreement(c, s);
  AgreementWithLead(c, s);
  AdjectiveOverPronoun(c, s);
  FeminineAlone(c, s);
  AdjectiveSpeltAsAdverb(c, s);
  RelativeAntecedent(c, s);
  DativeWithVerb(c, s);
  OnlyVerb(c, s);
  PartnerNear(c, s);
  ReadingBefore(c, s);
  GenitiveAfterNoun(c, s);
  PrepositionBefore(c, s);
  PrepositionFitting(c, s);
  EntryCase(c, s);
  MoodOfClause(c, s);
  ConjunctionMood(c, s);
  InfinitiveAndSubject(c, s);
  AblativeWithPassive(c, s);
  PerfectPassive(c, s);
  AblativeAbsolute(c, s);
  Object(c, s);
  NeuterObject(c, s);
  SubjectFirst(c, s);
  SubjectAgrees(c, s);
  return s;
}

// Three rounds: first each neighbour with all its readings, then with those still in the running.
void Weigh(std::vector<Word>& words) {
  for (int round = 0; round < 3; ++round) {
    std::vector<std::vector<double>> scores(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
      for (const auto& o : words[i].options) scores[i].push_back(o.fixed + ContextScore(words, i, o));
    for (std::size_t i = 0; i < words.size(); ++i) {
      double best = -1e9;
      for (std::size_t c = 0; c < scores[i].size(); ++c) {
        words[i].options[c].score = scores[i][c];
        if (scores[i][c] > best) best = scores[i][c], words[i].best = c;
      }
      for (std::size_t c = 0; c < scores[i].size(); ++c) words[i].live[c] = scores[i][c] >= best - 1.0;
    }
    for (auto& w : words) w.settled = true;
  }
}

// The reading of a word the sentence leads with, how sure it is, and its twin if tied.
ProposedReading Propose(const Word& w) {
  ProposedReading p;
  if (w.options.size() == 1) p.sureness = Sureness::Confirmed;
  if (w.options.size() <= 1) return p;
  for (std::size_t c = 1; c < w.options.size(); ++c)
    if (w.options[c].score > w.options[p.candidate].score) p.candidate = c;
  const ReadingCandidate& chosen = *w.options[p.candidate].candidate;
  double best = w.options[p.candidate].score, next = -1e9;
  std::size_t runner = p.candidate;
  for (std::size_t c = 0; c < w.options.size(); ++c) {
    if (c == p.candidate) continue;
    const ReadingCandidate& other = *w.options[c].candidate;
    bool twin = other.headword == chosen.headword && other.form == chosen.form && other.enclitic == chosen.enclitic;
    // A reading holds two analyses at most: a third tie is left unnamed.
    if (twin && w.options[c].score >= best - 1e-9) {
      if (p.alsoMeant.empty()) p.alsoMeant.push_back(c);
    } else {
      if (w.options[c].score > next) next = w.options[c].score, runner = c;
    }
  }
  // A tie the sentence does not break is a guess, though both readings are named.
  // Likely where the sentence's rules of agreement and government earn the lead, or
  // a preference far stronger than the usual ones; a small preference alone is a guess.
  const Option& lead = w.options[p.candidate];
  const Option& second = w.options[runner];
  double fromSentence = (lead.score - lead.fixed) - (second.score - second.fixed);
  double fromPreference = lead.fixed - second.fixed;
  bool sure = p.alsoMeant.empty() && best - next >= Weights().likelyMargin &&
              (fromSentence >= Weights().likelySentenceLead || fromPreference >= Weights().likelyPreferenceLead);
  p.sureness = sure ? Sureness::Likely : Sureness::Guess;
  return p;
}

}  // namespace

std::vector<std::vector<ProposedReading>> ProposeReadings(const std::vector<std::vector<WordToRead>>& lines) {
  std::vector<Word> words = Read(lines);
  std::vector<const WordToRead*> inputs;
  for (const auto& line : lines)
    for (const auto& in : line) inputs.push_back(&in);
  for (std::size_t i = 0; i < words.size(); ++i)
    for (auto& o : words[i].options) o.fixed = o.score = FixedScore(words[i], *inputs[i], o);
  Weigh(words);

  std::vector<std::vector<ProposedReading>> proposals(lines.size());
  std::size_t at = 0;
  for (std::size_t l = 0; l < lines.size(); ++l)
    for (std::size_t n = 0; n < lines[l].size(); ++n, ++at) proposals[l].push_back(Propose(words[at]));
  return proposals;
}

}  // namespace quorvix
