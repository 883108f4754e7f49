#include "check/look_alike_check.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "book/book_files.h"
#include "book/readings.h"
#include "check/whitakers.h"
#include "inflection/word_forms.h"
#include "reading/data_file_error.h"

namespace quorvix {
namespace {

std::string FirstWord(const std::string& heading) { return HeadingFirstWord(heading); }

std::string Unmarked(const std::string& word) {
  std::string bare;
  for (char c : word)
    if (c != '~') bare += c;
  return bare;
}

std::string Folded(const std::string& word) { return FoldLatin(Unmarked(word)); }

// The words whitakers-allow.txt names with a reason: "word" or the word after "form/".
std::set<std::string> NamedWords(const std::filesystem::path& file) {
  std::set<std::string> named;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::size_t blank = line.find_first_of(" \t");
    if (blank == std::string::npos || line.find_first_not_of(" \t\r", blank) == std::string::npos) continue;
    std::string entry = line.substr(0, blank);
    named.insert(FoldLatin(entry.substr(entry.find('/') + 1)));
  }
  return named;
}

}  // namespace

void CheckLookAlikes(const std::filesystem::path& folder, const std::vector<HeadingAt>& headings,
                     const std::vector<CollatinusLemma>& lemmas, const LemmaFinder& finder, CheckReport& report) {
  std::error_code ec;
  if (!std::filesystem::exists(folder / kReadingsFile, ec)) return;
  // A headword is meant where a reading means it; while a reading is only proposed, every
  // headword its form reaches stays a candidate, which the teacher may yet choose.
  std::set<std::string> meant, proposedForms;
  try {
    ReadingsReader in(DataFile{kReadingsFile, folder, folder.string()});
    for (Reading r; in.Next(r);) {
      meant.insert(r.headword);
      if (r.Proposed()) proposedForms.insert(Unmarked(r.form));
    }
    if (!proposedForms.empty()) {
      IndexReader index(DataFile{kHeadwordIndexFile, folder, folder.string()});
      for (IndexRecord record; index.Next(record);)
        for (std::string_view form : ListedForms(record.forms))
          if (proposedForms.count(std::string(form))) meant.insert(record.headword);
    }
  } catch (const DataFileError&) {
    return;  // the proof of the readings and of the index names what is wrong with the files
  }
  std::set<std::string> named = NamedWords(folder / kAllowListFile);
  for (const HeadingAt& h : headings) {
    if (meant.count(h.heading)) continue;
    std::vector<std::size_t> found = finder.Find(h.heading);
    if (found.empty()) continue;  // a word the list lacks has no count to go by
    long count = 0;
    for (std::size_t i : found) count = std::max(count, lemmas[i].count);
    std::string word = FirstWord(h.heading);
    if (count >= kCommonLemmaCount || named.count(Folded(word))) continue;
    report.faults.push_back({kLexiconFile, h.line,
                             "\"" + word + "\" is meant by no reading and collatinus counts it " +
                                 std::to_string(count) + ", under " + std::to_string(kCommonLemmaCount) +
                                 ": a rare look-alike, which the book leaves out unless " + kAllowListFile +
                                 " names it"});
  }
}

}  // namespace quorvix
