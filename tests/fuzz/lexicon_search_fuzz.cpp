// The index and lexicon search over arbitrary files, against the search as its
// algorithm reads: record by record, each match reading the lexicon from its start.
// Input: the word, the index, the lexicon and headwords to look up directly (one a
// line), parted by the separator line; a part that is not there is a missing file.
#include <algorithm>
#include <optional>

#include "../lookup/literal_search.h"
#include "book/entry_format.h"
#include "book/study_book.h"
#include "fuzz_support.h"
#include "lookup/lexicon_search.h"
#include "reading/clean_word.h"

using namespace quorvix;

namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::SplitParts(data, size);
  std::string word(parts[0]);
  CleanWord(word);
  if (word.empty()) word.push_back('a');
  fuzz::PutPart(kHeadwordIndexFile, parts, 1);
  fuzz::PutPart(kLexiconFile, parts, 2);
  DataFolders folders = fuzz::Folder::Get().Folders();
  LexiconSearch search(folders);

  reference::Outcome found;
  try {
    found.lexText = reference::ListedText(search.FindWord(word));
    fuzz::Require(fuzz::IsUtf8(found.lexText), "the box text is not UTF-8");
    fuzz::Require(fuzz::IsBoxText(found.lexText), "the box text is not lines each ending in CR LF");
  } catch (const DataFileError& e) {
    found.faultFile = e.File();
  }
  fuzz::Require(found == reference::LiteralFindWord(folders, word), "the search differs from its algorithm");

  // The unbounded lookup, a batch at a time, prints the box's entries in the same order.
  try {
    std::string each;
    search.EachFound(word, [&](FoundEntry& f) {
      if (f.entry) each += Shown(f.entry->line) + "\r\n";
    });
    fuzz::Require(!found.faultFile && each == found.lexText, "the lookup a batch at a time differs from FindWord");
  } catch (const DataFileError& e) {
    fuzz::Require(found.faultFile == e.File(), "the lookup a batch at a time faults where FindWord does not");
  }

  // The headings whose first word is the word, in blocks, against the lexicon's reader.
  try {
    HeadingsNamed named = HeadingsWithFirstWord(folders.Locate(kLexiconFile), word, 5);
    std::vector<std::string> all;
    LexiconReader lexicon(folders.Locate(kLexiconFile));
    for (LexiconEntry e; lexicon.Next(e);) {
      std::string_view heading = e.Heading();
      std::string first(heading.substr(0, heading.find(", ")));
      if (CleanedWord(first) == word && std::find(all.begin(), all.end(), first) == all.end()) all.push_back(first);
    }
    std::vector<std::string> five(all.begin(),
                                  all.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, all.size())));
    fuzz::Require(named.firstWords == five && named.more == all.size() - five.size(),
                  "the headings named differ from the lexicon's");
  } catch (const DataFileError&) {
  }

  // The whole book in memory, as the study aids and the checks read it: the headwords
  // of each word and the first line that begins with each, against the literal search.
  std::vector<std::string> words = {word};
  if (parts.size() > 3)
    for (std::string w : Lines(parts[3])) {
      CleanWord(w);
      if (!w.empty()) words.push_back(w);
    }
  std::vector<reference::Outcome> each;
  bool anyFault = false;
  for (const std::string& w : words) {
    each.push_back(reference::LiteralFindWord(folders, w));
    anyFault = anyFault || each.back().faultFile.has_value();
  }
  try {
    std::vector<IndexRecord> records = ReadIndex(folders.Locate(kHeadwordIndexFile));
    std::vector<LexiconEntry> lexicon = ReadLexicon(folders.Locate(kLexiconFile));
    HeadwordTable table(records, lexicon);
    fuzz::Require(!anyFault, "the book's readers read what the search faults on");
    for (std::size_t i = 0; i < words.size(); ++i) {
      // The literal search lists a headword once for each record that lists the word;
      // the table names it once: compare the lines each reaches, each once.
      std::vector<std::string> mine, theirs;
      for (int id : table.HeadwordsOf(words[i]))
        if (const LexiconEntry* entry = table.EntryOf(id)) mine.push_back(Shown(entry->line));
      std::string_view text = each[i].lexText;
      for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(end + 2)) {
        std::string line(text.substr(0, end));
        if (std::find(theirs.begin(), theirs.end(), line) == theirs.end()) theirs.push_back(line);
      }
      std::vector<std::string> mineOnce;
      for (const std::string& m : mine)
        if (std::find(mineOnce.begin(), mineOnce.end(), m) == mineOnce.end()) mineOnce.push_back(m);
      fuzz::Require(mineOnce == theirs, "the book in memory finds another entry than the search");
    }
  } catch (const DataFileError&) {
    // The readers read every line of both files, the search only as far as it needs.
  }

  // Headwords of any text: the first line beginning with each, in one pass.
  if (parts.size() > 3) {
    std::vector<std::string> headwords = Lines(parts[3]);
    for (std::string& h : headwords)
      if (!h.empty() && h.back() == '\r') h.pop_back();
    try {
      std::vector<LexiconEntry> lexicon = ReadLexicon(folders.Locate(kLexiconFile));
      FirstLineFinder finder(headwords);
      for (const LexiconEntry& e : lexicon)
        if (!finder.Offer(e.line, e.lineNumber)) break;
      for (std::size_t i = 0; i < headwords.size(); ++i) {
        std::optional<reference::Entry> expected = reference::LiteralFirstEntry(folders, headwords[i]);
        fuzz::Require(finder.Found()[i].has_value() == expected.has_value(), "a headword is found where it is not");
        if (expected) fuzz::Require(*finder.Found()[i] == expected->lineNumber, "a headword finds another line");
      }
    } catch (const DataFileError&) {
    }
  }
  return 0;
}
