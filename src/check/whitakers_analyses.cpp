#include "check/whitakers_analyses.h"

#include <algorithm>
#include <map>
#include <set>

#include "book/book_files.h"
#include "check/check_context.h"

namespace quorvix {
namespace {

// Analyses compared as values, in an order of their own.
struct ByValue {
  static std::uint64_t Key(const Analysis& a) {
    std::uint64_t k = 0;
    for (std::uint32_t v : {static_cast<std::uint32_t>(a.degree), static_cast<std::uint32_t>(a.adverb),
                            static_cast<std::uint32_t>(a.tense), static_cast<std::uint32_t>(a.mood),
                            static_cast<std::uint32_t>(a.verbalNoun), static_cast<std::uint32_t>(a.voice),
                            static_cast<std::uint32_t>(a.grammaticalCase), static_cast<std::uint32_t>(a.person),
                            static_cast<std::uint32_t>(a.number), static_cast<std::uint32_t>(a.gender),
                            static_cast<std::uint32_t>(a.withCum)})
      k = k * 8 + v;
    return k;
  }
  bool operator()(const Analysis& a, const Analysis& b) const { return Key(a) < Key(b); }
};
using AnalysisSet = std::set<Analysis, ByValue>;

Analysis WithoutVoice(Analysis a) {
  a.voice = Voice::None;
  return a;
}
Analysis WithoutGender(Analysis a) {
  a.gender = Gender::None;
  return a;
}

// Whether an entry of the parser is of the part of speech a heading's label names.
bool SamePartOfSpeech(const std::string& label, WordsPart pos) {
  if (label == "m." || label == "f." || label == "n.") return pos == WordsPart::Noun;
  if (label == "v.") return pos == WordsPart::Verb;
  if (label == "adj.")
    return pos == WordsPart::Adjective || pos == WordsPart::Numeral || pos == WordsPart::Pronoun ||
           pos == WordsPart::Adverb;
  if (label == "pron.") return pos == WordsPart::Pronoun || pos == WordsPart::Adjective;
  return false;
}

struct Tally {
  std::size_t ours = 0, confirmed = 0, theirs = 0, lacking = 0, compared = 0, unknown = 0, explained = 0;
};

// Its readings of the link under the same lemma and part of speech; where it has two
// nouns of our nominative (vesper, vesperî and vesper, vesperis), ours is the one whose
// genitive agrees.
std::vector<const ParserReading*> SameLemma(const AnalysedHeading& h, const std::vector<ParserReading>& answer) {
  auto sameLemma = [&](const ParserReading& r) {
    return std::find(r.lemma.begin(), r.lemma.end(), h.lemma) != r.lemma.end() && SamePartOfSpeech(h.label, r.pos);
  };
  auto genitiveAgrees = [&](const ParserReading& r) {
    if (r.lemma.size() < 2) return false;
    std::string g = r.lemma[1];
    std::erase_if(g, [](char c) { return c == '(' || c == ')'; });  // fili(i)
    return g == h.genitive;
  };
  bool pickByGenitive = !h.genitive.empty() && std::any_of(answer.begin(), answer.end(), [&](const ParserReading& r) {
    return sameLemma(r) && genitiveAgrees(r);
  });
  std::vector<const ParserReading*> same;
  for (const ParserReading& r : answer)
    if (sameLemma(r) && (!pickByGenitive || genitiveAgrees(r))) same.push_back(&r);
  return same;
}

// Its readings that ours lack, those it dates left out.
std::vector<Analysis> Missing(const std::vector<Analysis>& ours, const AnalysisSet& undated, Tally& tally) {
  auto has = [&](const Analysis& a) { return std::find(ours.begin(), ours.end(), a) != ours.end(); };
  std::vector<Analysis> missing;
  for (const Analysis& t : undated) {
    // Its pronouns name a gender where ours may not, and the reverse: either serves.
    bool genderless = WithoutGender(t) == t;
    bool oursHaveIt =
        has(t) || has(WithoutVoice(t)) || has(WithoutGender(t)) ||
        (genderless && std::any_of(ours.begin(), ours.end(), [&](const Analysis& o) { return WithoutGender(o) == t; }));
    // Its genderless reading of a pronoun beside the gendered ones is one reading, not two.
    if (genderless && std::any_of(undated.begin(), undated.end(),
                                  [&](const Analysis& u) { return !(u == t) && WithoutGender(u) == t; }))
      continue;
    ++tally.theirs;
    if (!oursHaveIt) missing.push_back(t);
  }
  std::sort(missing.begin(), missing.end(),
            [](const Analysis& a, const Analysis& b) { return AnalysisText(a) < AnalysisText(b); });
  return missing;
}

// Each difference is mended or explained in the allow-list.
void Report(const std::string& form, const AnalysedHeading& h, const std::vector<AllowedDifference>& differences,
            const std::vector<Analysis>& unconfirmed, const std::vector<Analysis>& missing, CheckReport& report,
            Tally& tally) {
  auto explained = [&](const char* side, const std::string& analysis) {
    return std::any_of(differences.begin(), differences.end(),
                       [&](const AllowedDifference& d) { return d.Covers(side, form, analysis); });
  };
  std::size_t line = h.record->lineNumber + 1;
  const std::string& headword = h.record->headword;
  for (const Analysis& u : unconfirmed) {
    std::string text = AnalysisText(u);
    if (explained("ours", text))
      ++tally.explained;
    else
      report.faults.push_back(
          {kHeadwordIndexFile, line,
           "\"" + form + "\" as " + text + " of \"" + headword + "\": whitakers-words does not read it so"});
  }
  for (const Analysis& u : missing) {
    std::string text = AnalysisText(u);
    if (explained("theirs", text))
      ++tally.explained;
    else
      report.faults.push_back({kHeadwordIndexFile, line,
                               "\"" + form + "\" as " + text + " of \"" + headword +
                                   "\": whitakers-words reads it so, the declension or conjugation does not"});
  }
}

// Ours confirmed by it, and its readings under the same lemma that we lack; a voice it
// names where ours names none (deponents) is left aside.
void CompareLink(const std::string& form, const std::vector<Analysis>& ours, const AnalysedHeading& h,
                 const std::vector<AllowedDifference>& differences, const std::vector<ParserReading>& answer,
                 CheckReport& report, Tally& tally) {
  AnalysisSet given, givenWithoutVoice, undated;
  for (const ParserReading* r : SameLemma(h, answer)) {
    Analysis analysis = r->analysis;
    // A comparative or superlative that is a headword of its own (prior, summus) is
    // declined as a positive here.
    if (!h.degrees) analysis.degree = Degree::Positive;
    given.insert(analysis);
    givenWithoutVoice.insert(WithoutVoice(analysis));
    if (!r->dated) undated.insert(analysis);
  }
  if (given.empty()) {
    ++tally.unknown;
    return;
  }
  ++tally.compared;
  // It files an adverb under an entry of its own, not under the adjective.
  AnalysisSet adverbs;
  for (const ParserReading& r : answer)
    if (r.pos == WordsPart::Adverb) adverbs.insert(r.analysis);
  std::vector<Analysis> unconfirmed;
  for (const Analysis& o : ours) {
    ++tally.ours;
    if (given.count(o) || (WithoutVoice(o) == o && givenWithoutVoice.count(o)) || adverbs.count(o))
      ++tally.confirmed;
    else
      unconfirmed.push_back(o);
  }
  std::vector<Analysis> missing = Missing(ours, undated, tally);
  tally.lacking += missing.size();
  Report(form, h, differences, unconfirmed, missing, report, tally);
}

struct Pending {
  WordsPart pos;
  Analysis analysis;
  bool dated;
};

}  // namespace

std::vector<ParserReading> ParserReadings(const WordsAnswer& answer) {
  std::vector<ParserReading> readings;
  // Readings come before the entry they belong to; a run of them may follow an entry
  // of another part of speech, and then belongs to the last entry of its own.
  std::vector<Pending> pending;
  std::map<WordsPart, std::pair<std::vector<std::string>, bool>> lastEntryOf;  // lemma, dated
  auto attach = [&](const Pending& p) {
    if (auto it = lastEntryOf.find(p.pos); it != lastEntryOf.end())
      readings.push_back({p.analysis, it->second.first, p.pos, p.dated || it->second.second});
  };
  for (const WordsLine& line : answer.lines) {
    if (line.kind == WordsLine::Kind::Reading) {
      WordsPart pos =
          line.part == WordsPart::Participle || line.part == WordsPart::Supine ? WordsPart::Verb : line.part;
      for (const Analysis& a : line.analyses) pending.push_back({pos, a, line.dated});
    } else if (line.kind == WordsLine::Kind::Entry) {
      for (const Pending& p : pending) {
        if (p.pos == line.part)
          readings.push_back({p.analysis, line.words, line.part, p.dated || line.dated});
        else if (p.pos == WordsPart::Adverb && line.part == WordsPart::Adjective)
          // An adverb it makes from the adjective by a suffix (tard.e) is printed before that adjective.
          readings.push_back({p.analysis, line.words, p.pos, p.dated || line.dated});
        else
          attach(p);
      }
      pending.clear();
      lastEntryOf[line.part] = {line.words, line.dated};
    }
  }
  // Participles are printed after their verb's entry.
  for (const Pending& p : pending) attach(p);
  return readings;
}

void CompareWithParser(const AnalysedLinks& links, const ParserAnswers& answers, CheckReport& report) {
  Tally t;
  for (const AnalysedLink& link : links.links)
    CompareLink(std::string(link.form), links.Ours(link), links.headings[link.heading], links.differences,
                ParserReadings(answers.Of(link.form)), report, t);
  report.inflectionNote += "\nwhitakers-words on the analysed links: " + std::to_string(t.compared) + " compared (" +
                           std::to_string(t.unknown) + " it reads under no entry of the same lemma); " +
                           std::to_string(t.confirmed) + " of our " + std::to_string(t.ours) + " analyses confirmed (" +
                           Percent(t.confirmed, t.ours) + "), " + std::to_string(t.lacking) + " of its " +
                           std::to_string(t.theirs) + " missing from ours (" + Percent(t.lacking, t.theirs) + "); " +
                           std::to_string(t.explained) + " of the " + std::to_string(t.ours - t.confirmed + t.lacking) +
                           " differences explained by " + kInflectionAllowFile;
}

}  // namespace quorvix
