#include "check/inflection_check.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "check/check_context.h"
#include "check/whitakers_output.h"
#include "inflection/word_forms.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/line_reader.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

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
        if (bar == std::string::npos || Trimmed(reason).empty())
          report.faults.push_back(
              {kInflectionAllowFile, in.LineNumber(), "\"" + text + "\" has no reason after \"|\""});
        allowed.differences.push_back({form.substr(1), headword, analysis});
        continue;
      }
      std::getline(words, reason);
      if (Trimmed(reason).empty())
        report.faults.push_back(
            {kInflectionAllowFile, in.LineNumber(), "\"" + form + "\" is allowed without a reason"});
      allowed.links.insert({form, CleanedWord(headword)});
    }
  } catch (const DataFileError& e) {
    report.faults.push_back({kInflectionAllowFile, 0, e.Fault()});
  }
  return allowed;
}

std::string FirstWord(std::string_view heading) { return CleanedWord(HeadingFirstWord(heading)); }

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
  AnalysedLinks analysed;
  // For the second rule: which headings make each word, and which records list it.
  struct Maker {
    std::string_view headword;
    bool asAdverb;          // the word is (among others) the adverb formed from this adjective
    int id;                 // the headword's, in the table
    std::size_t formsLine;  // of the first record of the headword whose forms line is read
  };
  std::unordered_map<std::string, std::vector<Maker>> makers;  // word -> the headings that make it
  std::set<std::string> adverbsListed;                         // words listed under a heading of their own as adverbs
  std::set<std::pair<std::string, std::string_view>> listed;   // (word of the book, headword)
  // By headword id: whether a record of it has been read against its heading.
  std::vector<bool> seenHeadwords = std::vector<bool>(table.Size());
  std::size_t headwordsSeen = 0;
  bool analyse = false;  // whether the links read are kept for the parser
  std::vector<std::string> unread;

  // Each form the record lists must be one its heading makes.
  void ReadRecord(std::size_t i, const IndexRecord& r) {
    // A forms line out of form is the format check's to report.
    if (r.forms.size() < 3 || r.forms.front() != '/' || r.forms.back() != '/' ||
        r.forms.find_first_not_of("abcdefghijklmnopqrstuvwxyz/") != std::string::npos)
      return;
    std::vector<std::string_view> forms = ListedForms(r.forms);
    links += forms.size();
    for (std::string_view f : forms)
      if (bookWords.count(std::string(f))) listed.insert({std::string(f), r.headword});
    const LexiconEntry* entry = table.EntryOf(table.HeadwordOfRecord(i));
    if (entry == nullptr) return;
    std::string_view heading = entry->Heading();
    auto made = FormsOfHeading(heading);
    int id = table.HeadwordOfRecord(i);
    bool fresh = !seenHeadwords[id];
    if (fresh) {
      seenHeadwords[id] = true;
      ++headwordsSeen;
    }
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
        makers[p].push_back({r.headword, asAdverb, id, r.lineNumber + 1});
      }
    }
    if (heading.ends_with(", adv."))
      for (std::string_view f : forms)
        if (bookWords.count(std::string(f))) adverbsListed.insert(std::string(f));
    ReadListedForms(r, heading, *made, plain, forms);
  }

  // The heading's facts that the parser's readings are matched by.
  std::uint32_t Heading(const IndexRecord& r, std::string_view heading, const std::vector<WordForm>& made) {
    AnalysedHeading h;
    h.lemma = FoldLatin(FirstWord(heading));
    h.degrees =
        std::any_of(made.begin(), made.end(), [](const WordForm& w) { return w.analysis.degree != Degree::Positive; });
    h.label = WordClassOfHeading(heading);
    if (h.label == "m." || h.label == "f." || h.label == "n.") {
      std::string_view rest = heading.substr(heading.find(", ") + 2);
      h.genitive = FoldLatin(CleanedWord(rest.substr(0, rest.find(", "))));
    }
    h.record = &r;
    analysed.headings.push_back(std::move(h));
    return static_cast<std::uint32_t>(analysed.headings.size() - 1);
  }

  // Our analyses of `f` under the heading, as the parser names them: without cum, and a
  // gerund as the neuter singular of the gerundive, which is how the parser reads it.
  static std::vector<Analysis> Ours(const std::vector<WordForm>& made, std::string_view f) {
    std::vector<std::pair<std::string, Analysis>> ours;
    for (const FormReading& reading : ReadWord(made, f))
      for (Analysis value : reading.analyses) {
        bool cum = value.withCum;
        value.withCum = false;
        if (value.verbalNoun == VerbalNoun::Gerund) {
          value.verbalNoun = VerbalNoun::Gerundive;
          value.number = Number::Singular;
          value.gender = Gender::Neuter;
        }
        // An indeclinable word read with an enclitic counts as an analysis of its own.
        if (!value.Empty() || (!reading.enclitic.empty() && !cum))
          ours.emplace_back(AnalysisText(value, value.Empty() ? reading.enclitic : ""), value);
      }
    std::sort(ours.begin(), ours.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ours.erase(std::unique(ours.begin(), ours.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
               ours.end());
    std::vector<Analysis> values;
    for (auto& [text, value] : ours) values.push_back(value);
    return values;
  }

  // Each form the record lists must be one its heading makes; those it makes are
  // analysed for the parser.
  void ReadListedForms(const IndexRecord& r, std::string_view heading, const std::vector<WordForm>& made,
                       const std::unordered_set<std::string>& plain, const std::vector<std::string_view>& forms) {
    std::string key = FirstWord(heading);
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
    std::optional<std::uint32_t> headingIndex;
    for (std::string_view view : forms) {
      std::string f(view);
      if (makes(f)) {
        ++linksRead;
        if (!analyse) continue;
        std::vector<Analysis> ours = Ours(made, f);
        if (ours.empty()) continue;
        if (!headingIndex) headingIndex = Heading(r, heading, made);
        analysed.links.push_back({view, static_cast<std::uint32_t>(analysed.analyses.size()),
                                  static_cast<std::uint32_t>(ours.size()), *headingIndex});
        analysed.analyses.insert(analysed.analyses.end(), ours.begin(), ours.end());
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
      for (const auto& [h, asAdverb, id, formsLine] : headwords) {
        if (listed.count({word, h})) continue;
        // An adverb the lexicon gives an entry of its own is looked up there, not under its
        // adjective (of which it is often the vocative too: longe, maxime).
        if (asAdverb && adverbsListed.count(word)) continue;
        const LexiconEntry* entry = table.EntryOf(id);
        if (entry != nullptr && allowed.links.count({word, FirstWord(entry->Heading())})) continue;
        report.faults.push_back({kHeadwordIndexFile, formsLine,
                                 "\"" + word + "\" (" + kFableTextFile + " line " + std::to_string(bookWords.at(word)) +
                                     ") is a form of \"" + std::string(h) + "\", but is not listed under it"});
      }
  }

  void WriteNote() {
    report.inflectionNote = "inflection: " + std::to_string(headingsRead) + " of " + std::to_string(headwordsSeen) +
                            " headings read; " + std::to_string(linksRead) + " of " + std::to_string(links) +
                            " index links made from their heading (" + Percent(linksRead, links) + ")";
    for (const std::string& h : unread) report.inflectionNote += "\n  heading not read: " + h;
  }
};

}  // namespace

AnalysedLinks CheckInflections(const std::filesystem::path& folder, const std::vector<IndexRecord>& records,
                               const HeadwordTable& table, const std::map<std::string, std::size_t>& bookWords,
                               CheckReport& report, bool analyse) {
  AllowList allowed = ReadAllowList(folder, report);
  IndexAgainstEngine check(allowed, table, bookWords, report);
  check.analyse = analyse;
  for (std::size_t i = 0; i < records.size(); ++i) check.ReadRecord(i, records[i]);
  check.CheckUnlisted();
  check.WriteNote();
  check.analysed.differences = allowed.differences;
  return std::move(check.analysed);
}

}  // namespace quorvix
