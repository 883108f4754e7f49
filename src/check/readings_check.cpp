#include "check/readings_check.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "book/book_files.h"
#include "book/readings.h"
#include "book/text_words.h"
#include "check/format_check.h"
#include "inflection/word_forms.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"

namespace quorvix {
namespace {

// The spellings `forms` make of `stem` with the analysis, in small letters as a reading
// writes a proper name too, each followed by the enclitic.
std::vector<std::string> Markings(const std::vector<WordForm>& forms, const Analysis& analysis, std::string_view stem,
                                  const std::string& enclitic) {
  std::vector<std::string> markings;
  for (const WordForm& f : forms) {
    if (f.analysis != analysis || CleanedWord(f.marked) != stem) continue;
    std::string marked = f.marked + enclitic;
    std::transform(marked.begin(), marked.end(), marked.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (std::find(markings.begin(), markings.end(), marked) == markings.end()) markings.push_back(marked);
  }
  return markings;
}

// What is wrong with the reading of word `w`, the text `piece` at `place`; empty if nothing.
std::string ReadingFault(const Reading& r, const TextWord& w, const std::string& piece, const std::string& place,
                         const HeadwordTable& table) {
  if (r.text != piece) return "the reading is of \"" + r.text + "\", but " + place + " is \"" + piece + "\"";
  if (CleanedWord(r.form) != w.word)
    return "the form \"" + r.form + "\" is not the word \"" + w.word + "\" of the text";
  std::optional<int> id = table.IdOf(r.headword);
  if (!id) return "no record of the index has the headword \"" + r.headword + "\"";
  const std::vector<int>& listing = table.HeadwordsOf(w.word);
  if (std::find(listing.begin(), listing.end(), *id) == listing.end())
    return "the record of \"" + r.headword + "\" does not list the form \"" + w.word + "\"";
  const LexiconEntry* entry = table.EntryOf(*id);
  if (entry == nullptr) return "the headword \"" + r.headword + "\" reaches no lexicon entry";
  std::string heading(entry->Heading());
  auto forms = FormsOfHeading(heading);
  if (!forms) return "the engine does not read the heading \"" + heading + "\"";
  // The form without its enclitic is what the heading makes; the enclitic follows it.
  if (!w.word.ends_with(r.enclitic) || w.word.size() == r.enclitic.size())
    return "the word \"" + w.word + "\" does not end in the enclitic -" + r.enclitic;
  std::string_view stem = std::string_view(w.word).substr(0, w.word.size() - r.enclitic.size());
  std::vector<std::string> texts = r.AnalysisTexts();
  for (std::size_t a = 0; a < r.analyses.size(); ++a) {
    std::vector<std::string> markings = Markings(*forms, r.analyses[a], stem, r.enclitic);
    if (markings.empty())
      return "the engine makes no \"" + w.word + "\"" + (texts[a] == "-" ? "" : " that is " + texts[a]) + " from \"" +
             heading + "\"";
    if (std::find(markings.begin(), markings.end(), r.form) == markings.end()) {
      std::string given;
      for (const std::string& m : markings) given += (given.empty() ? "\"" : " or \"") + m + "\"";
      return "the marks differ: the reading has \"" + r.form + "\", the engine makes " + given + " as " + texts[a] +
             " from \"" + heading + "\"";
    }
  }
  return "";
}

// The readings of the file, or none (with the fault) when it cannot be read.
std::optional<std::vector<Reading>> ReadReadings(CheckContext& check) {
  std::vector<CheckLine> lines;
  if (!ReadCheckedFile(check, kReadingsFile, [](CheckLine&&) {})) return std::nullopt;
  std::vector<Reading> readings;
  ReadingsReader in(DataFile{kReadingsFile, check.Folder(), check.Folder().string()});
  try {
    for (Reading r; in.Next(r);) readings.push_back(std::move(r));
  } catch (const DataFileError& e) {
    if (in.Problem().empty())
      check.Fault(kReadingsFile, 0, e.Fault());
    else
      check.Fault(kReadingsFile, in.LineNumber(), in.Problem());
    return std::nullopt;
  }
  return readings;
}

}  // namespace

void CheckReadings(CheckContext& check, const std::vector<CheckLine>& latin, const HeadwordTable& table) {
  std::error_code ec;
  if (!std::filesystem::exists(check.Folder() / kReadingsFile, ec)) return;
  std::optional<std::vector<Reading>> readings = ReadReadings(check);
  if (!readings) return;
  std::map<std::tuple<int, std::size_t, std::size_t>, std::size_t> at;
  for (std::size_t i = 0; i < readings->size(); ++i)
    at[{(*readings)[i].fable, (*readings)[i].line, (*readings)[i].word}] = i;
  std::vector<bool> used(readings->size());
  std::size_t words = 0, proven = 0;
  for (const CheckLine& line : latin) {
    std::vector<TextWord> inLine = WordsOfLine(line.text);
    for (std::size_t k = 0; k < inLine.size(); ++k) {
      const TextWord& w = inLine[k];
      std::string piece = line.text.substr(w.pieceBegin, w.pieceEnd - w.pieceBegin);
      std::string place = "word " + std::to_string(k + 1) + " of fable " + std::to_string(line.fable) + ", " +
                          (line.place == 0 ? std::string("title") : "line " + std::to_string(line.place));
      ++words;
      auto found = at.find({line.fable, line.place, k + 1});
      if (found == at.end()) {
        check.Fault(kFableTextFile, line.number, place + ", \"" + piece + "\", has no reading in " + kReadingsFile);
        continue;
      }
      used[found->second] = true;
      const Reading& r = (*readings)[found->second];
      std::string fault = ReadingFault(r, w, piece, place, table);
      if (fault.empty())
        ++proven;
      else
        check.Fault(kReadingsFile, r.fileLine, fault);
    }
  }
  for (std::size_t i = 0; i < readings->size(); ++i) {
    const Reading& r = (*readings)[i];
    if (!used[i])
      check.Fault(kReadingsFile, r.fileLine,
                  "fable " + std::to_string(r.fable) + " has no word " + std::to_string(r.word) + " on " +
                      (r.line == 0 ? std::string("its title") : "line " + std::to_string(r.line)));
  }
  check.Report().readingsNote = "readings: " + std::to_string(proven) + " of " + std::to_string(words) + " words";
}

}  // namespace quorvix
