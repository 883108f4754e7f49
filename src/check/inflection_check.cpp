#include "check/inflection_check.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "check/whitakers.h"
#include "inflection/word_forms.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/line_reader.h"

namespace quorvix {
namespace {

std::string Percent(std::size_t part, std::size_t whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%",
                whole == 0 ? 100.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

std::vector<std::string> FormsOf(std::string_view line) {
  std::vector<std::string_view> listed = ListedForms(line);
  return {listed.begin(), listed.end()};
}

// A class of differences from whitakers-words that is explained: "ours" (an analysis of
// ours it does not give) or "theirs", for forms ending in `ending` ("-" any); an
// analysis ending in "*" stands for all that begin so.
struct AllowedDifference {
  std::string side, ending, analysis;
  bool Covers(const std::string& s, const std::string& form, const std::string& a) const {
    bool same = analysis.ends_with("*") ? a.starts_with(analysis.substr(0, analysis.size() - 1)) : analysis == a;
    return side == s && same && (ending == "-" || form.ends_with(ending));
  }
};

struct AllowList {
  std::set<std::pair<std::string, std::string>> links;  // (form, headword's first word)
  std::vector<AllowedDifference> differences;
};

// "form headword reason": a form the check lets pass for the headword whose first word
// (marks left out) is given. "*ours ENDING ANALYSIS | reason" and "*theirs ..." explain
// a class of differences from whitakers-words.
AllowList ReadAllowList(const std::filesystem::path& folder, CheckReport& report) {
  AllowList allowed;
  std::error_code ec;
  if (!std::filesystem::exists(folder / kInflectionAllowFile, ec)) return allowed;
  try {
    LineReader in(DataFile{kInflectionAllowFile, folder, folder.string()});
    while (!in.AtEnd()) {
      std::string text(in.ReadLine());
      if (text.empty() || text.front() == '#') continue;
      std::istringstream words(text);
      std::string form, headword, reason;
      words >> form >> headword;
      if (form == "*ours" || form == "*theirs") {
        std::string rest;
        std::getline(words, rest);
        std::size_t bar = rest.find('|');
        std::string analysis = rest.substr(0, bar);
        analysis.erase(0, analysis.find_first_not_of(' '));
        analysis.erase(analysis.find_last_not_of(' ') + 1);
        reason = bar == std::string::npos ? "" : rest.substr(bar + 1);
        if (bar == std::string::npos || reason.find_first_not_of(" \t") == std::string::npos)
          report.faults.push_back(
              {kInflectionAllowFile, in.LineNumber(), "\"" + text + "\" has no reason after \"|\""});
        allowed.differences.push_back({form.substr(1), headword, analysis});
        continue;
      }
      std::getline(words, reason);
      if (reason.find_first_not_of(" \t") == std::string::npos)
        report.faults.push_back(
            {kInflectionAllowFile, in.LineNumber(), "\"" + form + "\" is allowed without a reason"});
      allowed.links.insert({form, CleanedWord(headword)});
    }
  } catch (const DataFileError& e) {
    report.faults.push_back({kInflectionAllowFile, 0, e.Fault()});
  }
  return allowed;
}

std::string FirstWord(std::string_view heading) { return CleanedWord(heading.substr(0, heading.find(", "))); }

// A reading line of the parser: "cep.erat  V  3 1 PLUP ACTIVE  IND 3 S".
std::vector<std::string> ReadingAnalyses(const std::string& pos, const std::vector<std::string>& t) {
  static const std::map<std::string, std::string> cases = {{"NOM", "nom."}, {"GEN", "gen."}, {"DAT", "dat."},
                                                           {"ACC", "acc."}, {"ABL", "abl."}, {"VOC", "voc."}};
  static const std::map<std::string, std::string> tenses = {{"PRES", "pres."}, {"IMPF", "impf."}, {"FUT", "fut."},
                                                            {"PERF", "perf."}, {"PLUP", "plpf."}, {"FUTP", "futp."}};
  static const std::map<std::string, std::string> moods = {
      {"IND", "ind."}, {"SUB", "subj."}, {"IMP", "imp."}, {"INF", "inf."}};
  static const std::map<std::string, std::string> voices = {{"ACTIVE", "act."}, {"PASSIVE", "pass."}};
  static const std::map<std::string, std::string> degrees = {{"POS", ""}, {"COMP", "comp. "}, {"SUPER", "superl. "}};
  auto numbers = [](const std::string& n) -> std::vector<std::string> {
    if (n == "S") return {"sg."};
    if (n == "P") return {"pl."};
    return {"sg.", "pl."};
  };
  auto genders = [](const std::string& g) -> std::vector<std::string> {
    if (g == "M") return {"m."};
    if (g == "F") return {"f."};
    if (g == "N") return {"n."};
    if (g == "C") return {"m.", "f."};
    return {"m.", "f.", "n."};
  };
  std::vector<std::string> out;
  auto at = [&](std::size_t i) { return i < t.size() ? t[i] : std::string(); };
  if (pos == "N" || pos == "ADJ" || pos == "PRON" || pos == "NUM" || pos == "VPAR" || pos == "SUPINE") {
    // Declension and variant come first: "1 1 NOM S F ...".
    auto c = cases.find(at(2));
    if (c == cases.end()) return out;  // locatives and the rest are left out
    std::string before;
    if (pos == "ADJ") {
      auto d = degrees.find(at(5));
      if (d != degrees.end()) before = d->second;
    } else if (pos == "VPAR") {
      auto tense = tenses.find(at(5));
      if (tense == tenses.end()) return out;
      bool gerundive = at(5) == "FUT" && at(6) == "PASSIVE";
      before =
          gerundive ? "gerv. " : tense->second + " ptcp. " + voices.at(at(6) == "PASSIVE" ? "PASSIVE" : "ACTIVE") + " ";
    } else if (pos == "SUPINE") {
      out.push_back("sup. " + c->second);
      return out;
    }
    for (const std::string& n : numbers(at(3))) {
      if (pos == "N" || pos == "PRON") out.push_back(c->second + " " + n);  // ours name no gender here
      if (pos != "N")
        for (const std::string& g : genders(at(4))) out.push_back(before + c->second + " " + n + " " + g);
    }
    return out;
  }
  if (pos == "V") {
    auto tense = tenses.find(at(2));
    auto voice = voices.find(at(3));
    auto mood = moods.find(at(4));
    if (tense == tenses.end() || voice == voices.end() || mood == moods.end()) return out;
    std::string a = tense->second + " " + mood->second + " " + voice->second;
    if (at(4) == "INF") return {a};
    for (const std::string& n : numbers(at(6))) out.push_back(a + " " + at(5) + " " + n);
    return out;
  }
  if (pos == "ADV") {
    auto d = degrees.find(at(0));
    if (d != degrees.end()) out.push_back(d->second + "adv.");
  }
  return out;
}

// Whether an entry of the parser is of the part of speech a heading's label names.
bool SamePartOfSpeech(const std::string& label, const std::string& pos) {
  if (label == "m." || label == "f." || label == "n.") return pos == "N";
  if (label == "v.") return pos == "V";
  if (label == "adj.") return pos == "ADJ" || pos == "NUM" || pos == "PRON" || pos == "ADV";
  if (label == "pron.") return pos == "PRON" || pos == "ADJ";
  return false;
}

// The index read against the inflection engine: what each record's heading makes, and
// then what it makes that the index does not list; the analyses of the links it reads,
// for the parser to confirm.
struct IndexAgainstEngine {
  IndexAgainstEngine(const AllowList& a, const HeadwordTable& t, const std::map<std::string, std::size_t>& words,
                     CheckReport& r)
      : allowed(a), table(t), bookWords(words), report(r) {}

  const AllowList& allowed;
  const HeadwordTable& table;
  const std::map<std::string, std::size_t>& bookWords;
  CheckReport& report;
  std::size_t links = 0, linksRead = 0, headingsRead = 0;
  struct Analysed {
    std::string form, lemma;
    std::set<std::string> ours;
    std::size_t line;
    std::string headword;
    std::string label;     // the heading's last part: "v.", "adj.", "m." ...
    bool degrees;          // whether the heading's word is compared
    std::string genitive;  // a noun's second part, which tells its declension apart
  };
  std::vector<Analysed> analysed;
  // For the second rule: which headings make each word, and which records list it.
  struct Maker {
    std::string headword;
    bool asAdverb;  // the word is (among others) the adverb formed from this adjective
  };
  std::unordered_map<std::string, std::vector<Maker>> makers;  // word -> the headings that make it
  std::set<std::string> adverbsListed;                         // words listed under a heading of their own as adverbs
  std::map<std::string, std::size_t> recordLine;               // headword -> its forms line
  std::map<std::string, int> headwordId;
  std::set<std::pair<std::string, std::string>> listed;  // (word, headword)
  std::set<std::string> seenHeadwords;
  std::vector<std::string> unread;

  // Each form the record lists must be one its heading makes.
  void ReadRecord(std::size_t i, const IndexRecord& r) {
    // A forms line out of form is the format check's to report.
    if (r.forms.size() < 3 || r.forms.front() != '/' || r.forms.back() != '/' ||
        r.forms.find_first_not_of("abcdefghijklmnopqrstuvwxyz/") != std::string::npos)
      return;
    std::vector<std::string> forms = FormsOf(r.forms);
    links += forms.size();
    recordLine.try_emplace(r.headword, r.lineNumber + 1);
    headwordId.try_emplace(r.headword, table.HeadwordOfRecord(i));
    for (const std::string& f : forms) listed.insert({f, r.headword});
    const LexiconEntry* entry = table.EntryOf(table.HeadwordOfRecord(i));
    if (entry == nullptr) return;
    std::string_view heading = entry->Heading();
    auto made = FormsOfHeading(heading);
    bool fresh = seenHeadwords.insert(r.headword).second;
    if (!made) {
      if (fresh) unread.push_back(std::string(heading));
      return;
    }
    std::unordered_set<std::string> plain;
    for (const WordForm& w : *made) plain.insert(CleanedWord(w.marked));
    if (fresh) {
      ++headingsRead;
      // An enclitic is never a word of its own (ne is another word than -ne).
      for (const std::string& p : plain) {
        if (!bookWords.count(p) || heading.starts_with("-")) continue;
        bool asAdverb = false;
        for (const WordForm& w : *made)
          if (CleanedWord(w.marked) == p && w.analysis.adverb) asAdverb = true;
        makers[p].push_back({r.headword, asAdverb});
      }
    }
    if (heading.ends_with(", adv."))
      for (const std::string& f : forms) adverbsListed.insert(f);
    std::string key = FirstWord(heading);
    bool degrees = std::any_of(made->begin(), made->end(),
                               [](const WordForm& w) { return w.analysis.degree != Degree::Positive; });
    std::string label = WordClassOfHeading(heading);
    std::string genitive;
    if (label == "m." || label == "f." || label == "n.") {
      std::string_view rest = heading.substr(heading.find(", ") + 2);
      genitive = FoldLatin(CleanedWord(rest.substr(0, rest.find(", "))));
    }
    // An enclitic's heading ("-que, enclitic conj.") stands for every word it ends.
    std::string enclitic = heading.starts_with("-") ? key : "";
    auto makes = [&](const std::string& f) {
      if (plain.count(f)) return true;
      if (!enclitic.empty()) return f.size() > enclitic.size() && f.ends_with(enclitic);
      for (std::string_view e : {"que", "ne", "ve"})
        if (f.size() > e.size() && f.ends_with(e) && plain.count(f.substr(0, f.size() - e.size()))) return true;
      return false;
    };
    std::set<std::string> reported;
    for (const std::string& f : forms) {
      if (makes(f)) {
        ++linksRead;
        std::set<std::string> ours;
        for (const FormReading& reading : ReadWord(*made, f))
          for (const Analysis& value : reading.analyses) {
            std::string a = AnalysisText(value, reading.enclitic);
            if (std::size_t plus = a.find(" + "); plus != std::string::npos) a.erase(plus);
            // The parser reads a gerund as the neuter singular of the gerundive.
            if (a.starts_with("ger. ")) a = "gerv. " + a.substr(5) + " sg. n.";
            if (!a.empty() && a.find("cum") == std::string::npos) ours.insert(a);
          }
        if (!ours.empty())
          analysed.push_back(
              {f, FoldLatin(key), std::move(ours), r.lineNumber + 1, r.headword, label, degrees, genitive});
        continue;
      }
      if (allowed.links.count({f, key}) || !reported.insert(f).second) continue;
      report.faults.push_back({kHeadwordIndexFile, r.lineNumber + 1,
                               "\"" + f + "\" is listed under \"" + r.headword + "\", which does not make it"});
    }
  }

  // Each word of the book that a heading makes must be listed under it.
  void CheckUnlisted() {
    for (const auto& [word, headwords] : makers)
      for (const auto& [h, asAdverb] : headwords) {
        if (listed.count({word, h})) continue;
        // An adverb the lexicon gives an entry of its own is looked up there, not under its
        // adjective (of which it is often the vocative too: longe, maxime).
        if (asAdverb && adverbsListed.count(word)) continue;
        const LexiconEntry* entry = table.EntryOf(headwordId.at(h));
        if (entry != nullptr && allowed.links.count({word, FirstWord(entry->Heading())})) continue;
        report.faults.push_back({kHeadwordIndexFile, recordLine[h],
                                 "\"" + word + "\" (" + kFableTextFile + " line " + std::to_string(bookWords.at(word)) +
                                     ") is a form of \"" + h + "\", but is not listed under it"});
      }
  }

  void WriteNote() {
    report.inflectionNote = "inflection: " + std::to_string(headingsRead) + " of " +
                            std::to_string(seenHeadwords.size()) + " headings read; " + std::to_string(linksRead) +
                            " of " + std::to_string(links) + " index links made from their heading (" +
                            Percent(linksRead, links) + ")";
    for (const std::string& h : unread) report.inflectionNote += "\n  heading not read: " + h;
  }

  // Ours against whitakers-words, on the links read: each difference is mended or
  // explained in the allow-list.
  void CompareWithParser() {
    auto program = FindWhitakersWords();
    if (!program) return;
    std::vector<std::string> distinct;
    std::map<std::string, std::size_t> slot;
    for (const Analysed& a : analysed)
      if (slot.try_emplace(a.form, distinct.size()).second) distinct.push_back(a.form);
    std::vector<std::vector<ParserReading>> answers;
    try {
      answers = ReadParserReadings(RunParser(*program, distinct), distinct.size());
    } catch (const std::exception& e) {
      report.faults.push_back({program->string(), 0, e.what()});
      return;
    }
    // Ours confirmed by it, and its readings under the same lemma that we lack; a voice it
    // names where ours names none (deponents) is left aside.
    auto withoutVoice = [](std::string a) {
      for (const char* v : {" act.", " pass."})
        if (std::size_t at = a.find(v); at != std::string::npos) a.erase(at, std::string(v).size());
      return a;
    };
    std::size_t ours = 0, confirmed = 0, theirs = 0, lacking = 0, compared = 0, unknown = 0, explained = 0;
    auto isExplained = [&](const char* side, const std::string& form, const std::string& analysis) {
      return std::any_of(allowed.differences.begin(), allowed.differences.end(),
                         [&](const AllowedDifference& d) { return d.Covers(side, form, analysis); });
    };
    for (const Analysed& a : analysed) {
      // All its readings confirm ours; those it dates are not counted as missing from ours.
      std::set<std::string> given, givenWithoutVoice, undated;
      auto sameLemma = [&](const ParserReading& r) {
        return std::find(r.lemma.begin(), r.lemma.end(), a.lemma) != r.lemma.end() && SamePartOfSpeech(a.label, r.pos);
      };
      // Where it has two nouns of our nominative (vesper, vesperī and vesper, vesperis),
      // ours is the one whose genitive agrees.
      auto genitiveAgrees = [&](const ParserReading& r) {
        if (r.lemma.size() < 2) return false;
        std::string g = r.lemma[1];
        std::erase_if(g, [](char c) { return c == '(' || c == ')'; });  // fili(i)
        return g == a.genitive;
      };
      const auto& answer = answers[slot.at(a.form)];
      bool pickByGenitive =
          !a.genitive.empty() && std::any_of(answer.begin(), answer.end(),
                                             [&](const ParserReading& r) { return sameLemma(r) && genitiveAgrees(r); });
      for (const ParserReading& r : answer)
        if (sameLemma(r) && (!pickByGenitive || genitiveAgrees(r))) {
          std::string analysis = r.analysis;
          // A comparative or superlative that is a headword of its own (prior, summus) is
          // declined as a positive here.
          if (!a.degrees && analysis.starts_with("comp. ")) analysis.erase(0, 6);
          if (!a.degrees && analysis.starts_with("superl. ")) analysis.erase(0, 8);
          given.insert(analysis);
          givenWithoutVoice.insert(withoutVoice(analysis));
          if (!r.dated) undated.insert(analysis);
        }
      if (given.empty()) {
        ++unknown;
        continue;
      }
      ++compared;
      // It files an adverb under an entry of its own, not under the adjective.
      std::set<std::string> adverbs;
      for (const ParserReading& r : answers[slot.at(a.form)])
        if (r.pos == "ADV") adverbs.insert(r.analysis);
      std::vector<std::string> unconfirmed, missing;
      for (const std::string& o : a.ours) {
        ++ours;
        if (given.count(o) || (withoutVoice(o) == o && givenWithoutVoice.count(o)) || adverbs.count(o))
          ++confirmed;
        else
          unconfirmed.push_back(o);
      }
      std::set<std::string> counted;
      // Its pronouns name a gender where ours may not, and the reverse: either serves.
      auto withoutGender = [](const std::string& t) {
        for (const char* g : {" m.", " f.", " n."})
          if (t.ends_with(g)) return t.substr(0, t.size() - 3);
        return t;
      };
      for (const std::string& t : undated) {
        if (!counted.insert(t).second) continue;
        bool genderless = withoutGender(t) == t;
        bool oursHaveIt = a.ours.count(t) || a.ours.count(withoutVoice(t)) || a.ours.count(withoutGender(t)) ||
                          (genderless && std::any_of(a.ours.begin(), a.ours.end(),
                                                     [&](const std::string& o) { return withoutGender(o) == t; }));
        // Its genderless reading of a pronoun beside the gendered ones is one reading, not two.
        if (genderless && std::any_of(undated.begin(), undated.end(),
                                      [&](const std::string& u) { return u != t && withoutGender(u) == t; }))
          continue;
        ++theirs;
        if (!oursHaveIt) missing.push_back(t);
      }
      lacking += missing.size();
      // Each difference is mended or explained in the allow-list.
      for (const std::string& u : unconfirmed) {
        if (isExplained("ours", a.form, u))
          ++explained;
        else
          report.faults.push_back(
              {kHeadwordIndexFile, a.line,
               "\"" + a.form + "\" as " + u + " of \"" + a.headword + "\": whitakers-words does not read it so"});
      }
      for (const std::string& u : missing) {
        if (isExplained("theirs", a.form, u))
          ++explained;
        else
          report.faults.push_back({kHeadwordIndexFile, a.line,
                                   "\"" + a.form + "\" as " + u + " of \"" + a.headword +
                                       "\": whitakers-words reads it so, the declension or conjugation does not"});
      }
    }
    report.inflectionNote += "\nwhitakers-words on the analysed links: " + std::to_string(compared) + " compared (" +
                             std::to_string(unknown) + " it reads under no entry of the same lemma); " +
                             std::to_string(confirmed) + " of our " + std::to_string(ours) + " analyses confirmed (" +
                             Percent(confirmed, ours) + "), " + std::to_string(lacking) + " of its " +
                             std::to_string(theirs) + " missing from ours (" + Percent(lacking, theirs) + "); " +
                             std::to_string(explained) + " of the " + std::to_string(ours - confirmed + lacking) +
                             " differences explained by " + kInflectionAllowFile;
  }
};

}  // namespace

std::vector<std::vector<ParserReading>> ReadParserReadings(const std::string& output, std::size_t count) {
  static const std::regex dictionaryLine(R"(^(\S.*?)\s{2,}(\S+).*\[([A-Z])[A-Z]{4}\])");
  static const std::regex readingLine(R"(^(\S+)\s+(N|V|ADJ|PRON|NUM|VPAR|SUPINE|ADV)\s+(.*)$)");
  std::vector<std::vector<ParserReading>> answers;
  auto prompt = [&](std::size_t from) {
    for (std::size_t at = output.find("=>", from); at != std::string::npos; at = output.find("=>", at + 2))
      if (at == 0 || output[at - 1] == '\n') return at;
    return std::string::npos;
  };
  for (std::size_t at = prompt(0), next; at != std::string::npos && answers.size() < count; at = next) {
    next = prompt(at + 2);
    std::string answer = output.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    if (answer.starts_with("qqqqq")) continue;
    std::vector<ParserReading> readings;
    // Readings come before the entry they belong to; a run of them may follow an entry
    // of another part of speech, and then belongs to the last entry of its own.
    struct Pending {
      std::string pos, analysis;
      bool dated;
    };
    std::vector<Pending> pending;
    std::map<std::string, std::pair<std::vector<std::string>, bool>> lastEntryOf;  // pos -> lemma, dated
    auto entryPos = [](const std::string& readingPos) {
      return readingPos == "VPAR" || readingPos == "SUPINE" ? std::string("V") : readingPos;
    };
    std::istringstream lines(answer);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
      // An entry line may look like a reading too ("maxime  ADV  [XXXAO]"): its code tells them apart.
      bool entry = std::regex_search(line, m, dictionaryLine);
      if (!entry && std::regex_search(line, m, readingLine)) {
        std::string rest = m[3].str();
        bool dated = rest.find("Early") != std::string::npos || rest.find("Late") != std::string::npos;
        std::istringstream words(rest);
        std::vector<std::string> t;
        for (std::string w; words >> w;) t.push_back(w);
        for (std::string& a : ReadingAnalyses(m[2].str(), t))
          pending.push_back({entryPos(m[2].str()), std::move(a), dated});
      } else if (entry) {
        std::string pos = m[2].str();
        bool dated = m[3].str()[0] != 'X' && m[3].str()[0] != 'C';
        std::vector<std::string> lemma;
        std::stringstream parts(m[1].str());
        for (std::string part; std::getline(parts, part, ',');) {
          std::istringstream tokens(part);
          for (std::string w; tokens >> w;) lemma.push_back(FoldLatin(w));
        }
        for (const Pending& p : pending) {
          if (p.pos == pos) {
            readings.push_back({p.analysis, lemma, pos, p.dated || dated});
          } else if (p.pos == "ADV" && pos == "ADJ") {
            // An adverb it makes from the adjective by a suffix (tard.e) is printed before that adjective.
            readings.push_back({p.analysis, lemma, p.pos, p.dated || dated});
          } else if (auto it = lastEntryOf.find(p.pos); it != lastEntryOf.end()) {
            readings.push_back({p.analysis, it->second.first, p.pos, p.dated || it->second.second});
          }
        }
        pending.clear();
        lastEntryOf[pos] = {lemma, dated};
      }
    }
    // Participles are printed after their verb's entry.
    for (const Pending& p : pending)
      if (auto it = lastEntryOf.find(p.pos); it != lastEntryOf.end())
        readings.push_back({p.analysis, it->second.first, p.pos, p.dated || it->second.second});
    answers.push_back(std::move(readings));
  }
  answers.resize(count);
  return answers;
}

void CheckInflections(const std::filesystem::path& folder, const std::vector<IndexRecord>& records,
                      const HeadwordTable& table, const std::map<std::string, std::size_t>& bookWords,
                      CheckReport& report, bool useDictionary) {
  AllowList allowed = ReadAllowList(folder, report);
  IndexAgainstEngine check(allowed, table, bookWords, report);
  for (std::size_t i = 0; i < records.size(); ++i) check.ReadRecord(i, records[i]);
  check.CheckUnlisted();
  check.WriteNote();
  if (useDictionary) check.CompareWithParser();
}

}  // namespace quorvix
