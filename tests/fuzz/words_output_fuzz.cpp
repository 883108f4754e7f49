// The reader of whitakers-words' output: any bytes give answers, one for each delimiter,
// read the same whether they come in one piece or line by line, and every reading the
// check takes from them names an analysis it can write.
#include "check/whitakers_analyses.h"
#include "check/whitakers_output.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view output(reinterpret_cast<const char*>(data), size);
  std::vector<quorvix::WordsAnswer> answers = quorvix::ReadWordsOutput(output);
  std::size_t delimiters = 0;
  quorvix::WordsOutputReader reader;
  bool inDelimiter = false;
  for (std::size_t from = 0; from < output.size();) {
    std::size_t end = std::min(output.find('\n', from), output.size());
    std::string_view line = output.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (inDelimiter) {
      inDelimiter = !line.empty();
    } else if (line.size() > 3 && line.starts_with("MMM") &&
               (line[3] == ' ' || line[3] == '\t' || line[3] == '\r' || line[3] == '\v' || line[3] == '\f')) {
      ++delimiters;
      inDelimiter = true;
    }
    reader.Line(output.substr(from, end - from));
    from = end + 1;
  }
  quorvix::fuzz::Require(answers.size() == delimiters, "an answer for each delimiter");
  quorvix::fuzz::Require(reader.Answers().size() == answers.size(), "the same answers line by line");
  for (const quorvix::WordsAnswer& answer : answers) {
    for (const quorvix::WordsLine& line : answer.lines)
      quorvix::fuzz::Require(
          line.words.size() == line.beginsPart.size() || line.kind != quorvix::WordsLine::Kind::Entry,
          "a part mark for each word");
    for (const quorvix::ParserReading& r : quorvix::ParserReadings(answer))
      quorvix::fuzz::Require(!quorvix::AnalysisText(r.analysis).empty(), "a reading without an analysis");
  }
  return 0;
}
