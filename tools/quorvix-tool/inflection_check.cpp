#include "inflection_check.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "inflection/word_forms.h"
#include "lookup/lexicon_search.h"
#include "reading/data_file_error.h"
#include "reading/line_reader.h"

namespace quorvix {
namespace {

std::string Percent(std::size_t part, std::size_t whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", whole == 0 ? 100.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

std::vector<std::string> FormsOf(std::string_view line) {
  std::vector<std::string> forms;
  for (std::size_t open = line.find('/'), close; open != line.npos && (close = line.find('/', open + 1)) != line.npos;
       open = close)
    if (close > open + 1) forms.emplace_back(line.substr(open + 1, close - open - 1));
  return forms;
}

// "form headword reason": a form the check lets pass for the headword whose first word
// (marks left out) is given.
std::set<std::pair<std::string, std::string>> ReadAllowList(const std::filesystem::path& folder, CheckReport& report) {
  std::set<std::pair<std::string, std::string>> allowed;
  std::error_code ec;
  if (!std::filesystem::exists(folder / kInflectionAllowFile, ec)) return allowed;
  try {
    LineReader in(DataFile{kInflectionAllowFile, folder, folder.string()});
    while (!in.atEnd()) {
      std::string text(in.readLine());
      if (text.empty() || text.front() == '#') continue;
      std::istringstream words(text);
      std::string form, headword, reason;
      words >> form >> headword;
      std::getline(words, reason);
      if (reason.find_first_not_of(" \t") == std::string::npos)
        report.faults.push_back({kInflectionAllowFile, in.lineNumber(), "\"" + form + "\" is allowed without a reason"});
      allowed.insert({form, PlainSpelling(headword)});
    }
  } catch (const DataFileError& e) {
    report.faults.push_back({kInflectionAllowFile, 0, e.fault()});
  }
  return allowed;
}

std::string FirstWord(std::string_view heading) {
  return PlainSpelling(MarksFromCircumflexes(heading.substr(0, heading.find(", "))));
}

}  // namespace

void CheckInflections(const std::filesystem::path& folder, const std::vector<IndexRecord>& records,
                      const std::map<std::string, std::size_t>& bookWords, CheckReport& report) {
  auto allowed = ReadAllowList(folder, report);
  LexiconSearch search(DataFolders({folder}));
  std::size_t links = 0, linksRead = 0, headingsRead = 0;
  // For the second rule: which headings make each word, and which records list it.
  struct Maker {
    std::string headword;
    bool asAdverb;  // the word is (among others) the adverb formed from this adjective
  };
  std::unordered_map<std::string, std::vector<Maker>> makers;  // word -> the headings that make it
  std::set<std::string> adverbsListed;  // words listed under a heading of their own as adverbs
  std::map<std::string, std::size_t> recordLine;                    // headword -> its forms line
  std::set<std::pair<std::string, std::string>> listed;             // (word, headword)
  std::set<std::string> seenHeadwords;
  std::vector<std::string> unread;
  for (const IndexRecord& r : records) {
    // A forms line out of form is the format check's to report.
    if (r.forms.size() < 3 || r.forms.front() != '/' || r.forms.back() != '/' ||
        r.forms.find_first_not_of("abcdefghijklmnopqrstuvwxyz/") != std::string::npos)
      continue;
    std::vector<std::string> forms = FormsOf(r.forms);
    links += forms.size();
    recordLine.try_emplace(r.headword, r.line + 1);
    for (const std::string& f : forms) listed.insert({f, r.headword});
    auto entry = search.FirstEntry(r.headword);
    if (!entry) continue;
    std::string_view heading = HeadingOfEntry(entry->line);
    auto made = FormsOfHeading(heading);
    bool fresh = seenHeadwords.insert(r.headword).second;
    if (!made) {
      if (fresh) unread.push_back(std::string(heading));
      continue;
    }
    std::unordered_set<std::string> plain;
    for (const WordForm& w : *made) plain.insert(PlainSpelling(w.marked));
    if (fresh) {
      ++headingsRead;
      // An enclitic is never a word of its own (ne is another word than -ne).
      for (const std::string& p : plain) {
        if (!bookWords.count(p) || heading.starts_with("-")) continue;
        bool asAdverb = false;
        for (const WordForm& w : *made)
          if (PlainSpelling(w.marked) == p && w.analysis.find("adv.") != std::string::npos) asAdverb = true;
        makers[p].push_back({r.headword, asAdverb});
      }
    }
    if (heading.ends_with(", adv."))
      for (const std::string& f : forms) adverbsListed.insert(f);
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
    for (const std::string& f : forms) {
      if (makes(f)) {
        ++linksRead;
        continue;
      }
      if (allowed.count({f, key}) || !reported.insert(f).second) continue;
      report.faults.push_back({kHeadwordIndexFile, r.line + 1,
                               "\"" + f + "\" is listed under \"" + r.headword + "\", which does not make it"});
    }
  }
  std::size_t missing = 0;
  (void)missing;
  for (const auto& [word, headwords] : makers)
    for (const auto& [h, asAdverb] : headwords) {
      if (listed.count({word, h})) continue;
      // An adverb the lexicon gives an entry of its own is looked up there, not under its
      // adjective (of which it is often the vocative too: longe, maxime).
      if (asAdverb && adverbsListed.count(word)) continue;
      auto entry = search.FirstEntry(h);
      if (entry && allowed.count({word, FirstWord(HeadingOfEntry(entry->line))})) continue;
      ++missing;
      report.faults.push_back({kHeadwordIndexFile, recordLine[h],
                               "\"" + word + "\" (" + kFableTextFile + " line " + std::to_string(bookWords.at(word)) +
                                   ") is a form of \"" + h + "\", but is not listed under it"});
    }
  report.inflectionNote = "inflection: " + std::to_string(headingsRead) + " of " + std::to_string(seenHeadwords.size()) +
                          " headings read; " + std::to_string(linksRead) + " of " + std::to_string(links) +
                          " index links made from their heading (" + Percent(linksRead, links) + ")";
  for (const std::string& h : unread) report.inflectionNote += "\n  heading not read: " + h;
}

}  // namespace quorvix
