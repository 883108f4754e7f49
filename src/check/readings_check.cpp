#include "check/readings_check.h"

#include <algorithm>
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
    std::string marked = LowerCased(f.marked + enclitic);
    if (std::find(markings.begin(), markings.end(), marked) == markings.end()) markings.push_back(marked);
  }
  return markings;
}

// What is wrong with the reading of word `w`, the text `piece` at `place`; empty if nothing.
std::string ReadingFault(const Reading& r, const TextWord& w, const std::string& piece, const std::string& place,
                         const HeadwordTable& table) {
  const std::vector<int>& listing = table.HeadwordsOf(w.word);
  // Found by the word's place, so only the rest of the one tie of a reading to its word is
  // in question.
  ReadingFit fit = FitOf(r, TextPlace{r.fable, r.line, r.word}, piece, w.word, [&](std::string_view headword) {
    std::optional<int> named = table.IdOf(headword);
    return named && std::find(listing.begin(), listing.end(), *named) != listing.end();
  });
  if (fit == ReadingFit::OtherText)
    return "the reading is of \"" + r.text + "\", but " + place + " is \"" + piece + "\"";
  if (fit == ReadingFit::OtherForm) return "the form \"" + r.form + "\" is not the word \"" + w.word + "\" of the text";
  std::optional<int> id = table.IdOf(r.headword);
  if (!id) return "no record of the index has the headword \"" + r.headword + "\"";
  if (fit == ReadingFit::NotListed)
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

// Whether the readings file reads to its end; the fault if not.
bool ReadingsReadable(CheckContext& check) {
  if (!ReadCheckedFile(check, kReadingsFile, [](CheckLine&&) {})) return false;
  ReadingsReader in(DataFile{kReadingsFile, check.Folder(), check.Folder().string()});
  try {
    for (Reading r; in.Next(r);) {
    }
  } catch (const DataFileError& e) {
    if (in.Problem().empty())
      check.Fault(kReadingsFile, 0, e.Fault());
    else
      check.Fault(kReadingsFile, in.LineNumber(), in.Problem());
    return false;
  }
  return true;
}

using Place = std::tuple<int, std::size_t, std::size_t>;  // fable, line, word

// The readings in text order, as the file holds them (its reader refuses any other
// order), walked beside the words of the text: one reading at a time in memory.
class ReadingsWalk {
 public:
  // The faults of readings no word has go to `unused`.
  ReadingsWalk(const std::filesystem::path& folder, CheckContext& unused)
      : check_(unused), in_(DataFile{kReadingsFile, folder, folder.string()}) {
    Advance();
  }
  // The reading of the word at `place`, or null; those passed by belong to no word.
  const Reading* At(const Place& place) {
    while (more_ && Key() < place) Unused();
    return more_ && Key() == place ? &current_ : nullptr;
  }
  // The readings left, and those passed by, told in the file's order.
  void Finish() {
    while (more_) Unused();
  }
  void Used() { used_ = true; }

 private:
  Place Key() const { return {current_.fable, current_.line, current_.word}; }
  void Advance() {
    used_ = false;
    more_ = in_.Next(current_);
  }
  void Unused() {
    if (!used_) {
      const Reading& r = current_;
      check_.Fault(kReadingsFile, r.fileLine,
                   "fable " + std::to_string(r.fable) + " has no word " + std::to_string(r.word) + " on " +
                       (r.line == 0 ? std::string("its title") : "line " + std::to_string(r.line)));
    }
    Advance();
  }

  CheckContext& check_;
  ReadingsReader in_;
  Reading current_;
  bool more_ = false, used_ = false;
};

}  // namespace

void CheckReadings(CheckContext& check, const std::vector<CheckLine>& latin, const HeadwordTable& table) {
  std::error_code ec;
  if (!std::filesystem::exists(check.Folder() / kReadingsFile, ec) || !ReadingsReadable(check)) return;
  // The faults of the words come first, then those of the readings no word has.
  CheckReport words, unused;
  CheckContext wordsCheck(check.Folder(), words), unusedCheck(check.Folder(), unused);
  ReadingsWalk walk(check.Folder(), unusedCheck);
  std::size_t count = 0, proven = 0, proposed = 0;
  for (const CheckLine& line : latin) {
    std::vector<TextWord> inLine = WordsOfLine(line.text);
    for (std::size_t k = 0; k < inLine.size(); ++k) {
      const TextWord& w = inLine[k];
      std::string piece = line.text.substr(w.pieceBegin, w.pieceEnd - w.pieceBegin);
      std::string place = "word " + std::to_string(k + 1) + " of fable " + std::to_string(line.fable) + ", " +
                          (line.place == 0 ? std::string("title") : "line " + std::to_string(line.place));
      ++count;
      const Reading* r = walk.At({line.fable, line.place, k + 1});
      if (r == nullptr) {
        wordsCheck.Fault(kFableTextFile, line.number,
                         place + ", \"" + piece + "\", has no reading in " + kReadingsFile);
        continue;
      }
      walk.Used();
      if (r->Proposed()) ++proposed;
      std::string fault = ReadingFault(*r, w, piece, place, table);
      if (fault.empty())
        ++proven;
      else
        wordsCheck.Fault(kReadingsFile, r->fileLine, fault);
    }
  }
  walk.Finish();
  for (CheckFault& f : words.faults) check.Report().faults.push_back(std::move(f));
  for (CheckFault& f : unused.faults) check.Report().faults.push_back(std::move(f));
  check.Report().readingsNote = "readings: " + std::to_string(proven) + " of " + std::to_string(count) + " words";
  if (proposed > 0) check.Report().readingsNote += ", " + std::to_string(proposed) + " of them proposed";
}

}  // namespace quorvix
