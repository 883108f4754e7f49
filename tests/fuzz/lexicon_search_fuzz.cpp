// The index and lexicon search over arbitrary files, against the search as its
// algorithm reads: record by record, each match reading the lexicon from its start.
// Input: the word, the index and the lexicon, parted by the separator line; a part
// that is not there is a missing file.
#include <optional>

#include "fuzz_support.h"
#include "lookup/clean_word.h"
#include "lookup/lexicon_search.h"
#include "reading/data_file_error.h"
#include "reading/line_reader.h"
#include "reading/long_vowels.h"

using namespace quorvix;

namespace {

struct Outcome {
  std::string lexText;
  std::optional<std::string> faultFile;  // set when the search ended in a fault
  bool operator==(const Outcome&) const = default;
};

Outcome Literal(const DataFolders& folders, const std::string& word) {
  Outcome outcome;
  try {
    LineReader index(folders.locate(kHeadwordIndexFile));
    std::string wrapped = "/" + word + "/";
    while (!index.atEnd()) {
      std::string headword(index.readLine());
      std::string forms(index.readLine());
      if (forms.find(wrapped) == std::string::npos) continue;
      LineReader lexicon(folders.locate(kLexiconFile));
      while (!lexicon.atEnd()) {
        std::string entry(lexicon.readLine());
        if (entry.compare(0, headword.size(), headword) != 0 || entry.size() < headword.size()) continue;
        MarkLongVowels(entry);
        outcome.lexText += entry + "\r\n";
        break;
      }
    }
  } catch (const DataFileError& e) {
    // A fault ends the search: what was found before it is never shown.
    return {"", e.file()};
  }
  return outcome;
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

  Outcome found;
  std::string lookupWord = word;
  try {
    found.lexText = LexiconSearch(folders).FindWord(lookupWord);
    fuzz::Require(lookupWord == "/" + word + "/", "the word is not left wrapped in \"/\"");
    fuzz::Require(fuzz::IsUtf8(found.lexText), "the box text is not UTF-8");
    fuzz::Require(fuzz::IsBoxText(found.lexText), "the box text is not lines each ending in CR LF");
  } catch (const DataFileError& e) {
    found.faultFile = e.file();
  }
  fuzz::Require(found == Literal(folders, word), "the search differs from its algorithm");
  return 0;
}
