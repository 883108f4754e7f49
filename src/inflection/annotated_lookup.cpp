#include "inflection/annotated_lookup.h"

#include "inflection/word_forms.h"
#include "reading/long_vowels.h"

namespace quorvix {

std::string AnnotateEntry(std::string_view shownLine, std::string_view word) {
  std::string line(shownLine);
  auto forms = FormsOfHeading(HeadingOfEntry(shownLine));
  if (!forms) return line;
  std::vector<FormReading> readings = ReadWord(*forms, word);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    std::string shown = readings[i].marked;
    MarkLongVowels(shown);
    line += i == 0 ? "  [" : " [";
    line += shown + ": ";
    for (std::size_t a = 0; a < readings[i].analyses.size(); ++a) {
      if (a > 0) line += "; ";
      line += AnalysisText(readings[i].analyses[a], readings[i].enclitic);
    }
    line += "]";
  }
  return line;
}

std::string AnnotateBoxText(std::string_view boxText, std::string_view word) {
  std::string out;
  out.reserve(boxText.size() + 64);
  std::size_t from = 0;
  while (from < boxText.size()) {
    std::size_t end = boxText.find("\r\n", from);
    if (end == std::string_view::npos) {
      out += AnnotateEntry(boxText.substr(from), word);
      break;
    }
    out += AnnotateEntry(boxText.substr(from, end - from), word);
    out += "\r\n";
    from = end + 2;
  }
  return out;
}

std::string FindWordWithAnalyses(const LexiconSearch& search, std::string& lookupWord) {
  std::string word = lookupWord;
  return AnnotateBoxText(search.FindWord(lookupWord), word);
}

}  // namespace quorvix
