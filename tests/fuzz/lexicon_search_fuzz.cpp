// The index and lexicon search over arbitrary files, against the search as its
// algorithm reads: record by record, each match reading the lexicon from its start.
// Input: the word, the index, the lexicon and headwords to look up directly (one a
// line), parted by the separator line; a part that is not there is a missing file.
#include <optional>

#include "../lookup/literal_search.h"
#include "fuzz_support.h"
#include "lookup/clean_word.h"
#include "lookup/lexicon_search.h"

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
  DataFolders folders = fuzz::Folder::Get().folders();
  LexiconSearch search(folders);

  reference::Outcome found;
  std::string lookupWord = word;
  try {
    found.lexText = search.FindWord(lookupWord);
    fuzz::Require(lookupWord == "/" + word + "/", "the word is not left wrapped in \"/\"");
    fuzz::Require(fuzz::IsUtf8(found.lexText), "the box text is not UTF-8");
    fuzz::Require(fuzz::IsBoxText(found.lexText), "the box text is not lines each ending in CR LF");
  } catch (const DataFileError& e) {
    found.faultFile = e.file();
  }
  fuzz::Require(found == reference::LiteralFindWord(folders, word), "the search differs from its algorithm");

  // Many words at once, each as FindWord finds it: the word and the cleaned lines of the
  // last part. A fault of any of them is a fault of all.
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
    std::vector<std::string> texts = search.FindWords(words);
    fuzz::Require(!anyFault, "many words at once find what one word alone faults on");
    for (std::size_t i = 0; i < words.size(); ++i)
      fuzz::Require(texts[i] == each[i].lexText, "a word among many finds what it does not find alone");
  } catch (const DataFileError&) {
    fuzz::Require(anyFault, "many words at once fault where each alone does not");
  }

  // Headwords of any text, many at once or one by one: the first line beginning with each.
  if (parts.size() > 3) {
    std::vector<std::string> headwords = Lines(parts[3]);
    for (std::string& h : headwords)
      if (!h.empty() && h.back() == '\r') h.pop_back();
    std::vector<std::optional<reference::Entry>> expected;
    std::optional<std::string> expectedFault, fault;
    try {
      for (const std::string& h : headwords) expected.push_back(reference::LiteralFirstEntry(folders, h));
    } catch (const DataFileError& e) {
      expectedFault = e.file();
    }
    std::vector<std::optional<LexiconSearch::Entry>> entries;
    try {
      entries = search.FirstEntries(headwords);
    } catch (const DataFileError& e) {
      fault = e.file();
    }
    fuzz::Require(fault == expectedFault, "the lexicon search faults where its algorithm does not, or not where it does");
    if (!fault) {
      for (std::size_t i = 0; i < headwords.size(); ++i) {
        fuzz::Require(entries[i].has_value() == expected[i].has_value(), "a headword is found where it is not");
        if (entries[i])
          fuzz::Require(entries[i]->line == expected[i]->line && entries[i]->lineNumber == expected[i]->lineNumber,
                        "a headword finds another line");
      }
    }
  }
  return 0;
}
