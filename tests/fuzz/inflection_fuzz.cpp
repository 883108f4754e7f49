// A heading and a word: the engine reads any heading or none without fault, the box
// line it makes always begins with the entry as it was, and every reading of the word
// has analyses that write compactly.
#include "fuzz_support.h"
#include "inflection/annotated_lookup.h"
#include "inflection/word_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string s(reinterpret_cast<const char*>(data), size);
  std::size_t newline = s.find('\n');
  std::string line = s.substr(0, newline);
  std::string word = newline == std::string::npos ? std::string() : s.substr(newline + 1);
  if (auto forms = quorvix::FormsOfHeading(quorvix::HeadingOfEntry(line))) {
    quorvix::fuzz::Require(!forms->empty(), "a heading read with no forms");
    for (const auto& f : *forms) quorvix::fuzz::Require(!f.marked.empty(), "an empty form");
    for (const auto& reading : quorvix::ReadWord(*forms, word)) {
      quorvix::fuzz::Require(!reading.analyses.empty(), "a reading with no analysis");
      quorvix::fuzz::Require(!quorvix::CompactAnalyses(reading.analyses, reading.enclitic).empty(),
                             "a reading written as nothing");
    }
  }
  std::string annotated = quorvix::AnnotateEntry(line, word);
  quorvix::fuzz::Require(annotated.compare(0, line.size(), line) == 0, "the entry text was changed");
  return 0;
}
