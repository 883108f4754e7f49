// A lexicon line and a word: the engine reads any heading or none without fault, the box
// line made of it always begins with the entry as the box shows it, and every reading of
// the word has analyses that write compactly.
#include "book/entry_format.h"
#include "fuzz_support.h"
#include "inflection/word_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string s(reinterpret_cast<const char*>(data), size);
  std::size_t newline = s.find('\n');
  quorvix::LookupResult result;
  result.word = newline == std::string::npos ? std::string() : s.substr(newline + 1);
  quorvix::FoundEntry found;
  found.entry = quorvix::LexiconEntry{s.substr(0, newline), 1};
  if (auto forms = quorvix::FormsOfHeading(found.entry->Heading())) {
    quorvix::fuzz::Require(!forms->empty(), "a heading read with no forms");
    for (const auto& f : *forms) quorvix::fuzz::Require(!f.marked.empty(), "an empty form");
    for (const auto& reading : quorvix::ReadWord(*forms, result.word)) {
      quorvix::fuzz::Require(!reading.analyses.empty(), "a reading with no analysis");
      quorvix::fuzz::Require(!quorvix::CompactAnalyses(reading.analyses, reading.enclitic).empty(),
                             "a reading written as nothing");
    }
  }
  result.entries.push_back(found);
  quorvix::ReadForms(result);
  std::string shown = quorvix::Shown(found.entry->line);
  std::string line = quorvix::EntryLine(result.entries.front());
  quorvix::fuzz::Require(line.compare(0, shown.size(), shown) == 0, "the entry text was changed");
  return 0;
}
