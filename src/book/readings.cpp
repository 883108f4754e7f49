#include "book/readings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include "book/text_words.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"

namespace quorvix {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == text.npos ? text.npos : at - from));
    if (at == text.npos) return parts;
    from = at + 1;
  }
}

// A form as the file writes it: small letters, a "~" only before a small vowel.
bool IsMarkedForm(std::string_view form) {
  bool letter = false;
  for (std::size_t i = 0; i < form.size(); ++i) {
    char c = form[i];
    if (c == '~') {
      if (i + 1 == form.size() || std::string_view("aeiou").find(form[i + 1]) == std::string_view::npos) return false;
    } else if (c >= 'a' && c <= 'z') {
      letter = true;
    } else {
      return false;
    }
  }
  return letter;
}

}  // namespace

std::vector<std::string> Reading::AnalysisTexts() const {
  std::vector<std::string> texts;
  for (const Analysis& a : analyses)
    texts.push_back(a.Empty() && enclitic.empty() ? std::string("-") : AnalysisText(a, enclitic));
  return texts;
}

bool ReadingsReader::Next(Reading& reading) {
  if (in_.AtEnd()) return false;
  std::string_view line = in_.ReadLine();
  auto fault = [&](const std::string& what) {
    problem_ = what;
    in_.Fail("has at line " + std::to_string(in_.LineNumber()) + " " + what);
  };
  std::vector<std::string_view> fields = Split(line, '\t');
  Sureness sureness = Sureness::Confirmed;
  if (fields.size() > 5 && (fields.back() == "?likely" || fields.back() == "?guess")) {
    sureness = fields.back() == "?likely" ? Sureness::Likely : Sureness::Guess;
    fields.pop_back();
  }
  if (fields.size() < 5 || fields.size() > 6)
    fault("no reading: a reading is PLACE, TEXT, FORM, HEADWORD and one or two analyses, separated by tabs");
  std::optional<TextPlace> place = ParseTextPlace(fields[0]);
  if (!place)
    fault("no place FABLE:LINE:WORD, fable 1 to " + std::to_string(kMaxFableCount) + " and word from 1: \"" +
          std::string(fields[0]) + "\"");
  auto after = [&](int f, std::size_t l, std::size_t w) {
    return std::tie(f, l, w) > std::tie(lastFable_, lastLine_, lastWord_);
  };
  if (!after(place->fable, place->line, place->word))
    fault("the place " + std::string(fields[0]) + ", which does not come after the line before it in text order");
  if (fields[1].empty() || fields[1].find(' ') != std::string_view::npos)
    fault("no text: the word as it stands, without blanks");
  if (!IsMarkedForm(fields[2]))
    fault("no form: small letters a-z, a \"~\" before each long vowel: \"" + std::string(fields[2]) + "\"");
  if (fields[3].empty()) fault("no headword");
  std::vector<Analysis> analyses;
  std::string enclitic;
  for (std::size_t i = 4; i < fields.size(); ++i) {
    std::string thisEnclitic;
    std::optional<Analysis> a = ParseAnalysis(fields[i], &thisEnclitic);
    if (!a) fault("an analysis the lexicon box never writes: \"" + std::string(fields[i]) + "\"");
    if (i > 4 && thisEnclitic != enclitic) fault("two analyses with different enclitics");
    enclitic = thisEnclitic;
    analyses.push_back(*a);
  }
  lastFable_ = place->fable, lastLine_ = place->line, lastWord_ = place->word;
  reading.fable = place->fable;
  reading.line = place->line;
  reading.word = place->word;
  reading.text.assign(fields[1]);
  reading.form.assign(fields[2]);
  reading.headword.assign(fields[3]);
  reading.enclitic = std::move(enclitic);
  reading.analyses = std::move(analyses);
  reading.sureness = sureness;
  reading.fileLine = in_.LineNumber();
  return true;
}

BookReadings::BookReadings(const DataFile& file) : file_(file) {
  ReadingsReader in(file);
  for (Reading r; in.Next(r);) {
    if (r.fable > static_cast<int>(fables_.size())) fables_.resize(r.fable);
    fables_[r.fable - 1].push_back(r);
  }
}

std::optional<BookReadings> BookReadings::Beside(const DataFolders& folders) {
  DataFile fables = folders.Locate(kFableTextFile);
  DataFile readings{kReadingsFile, fables.folder, fables.folder.string()};
  std::error_code ec;
  if (!std::filesystem::exists(readings.Path(), ec)) return std::nullopt;
  return BookReadings(readings);
}

const std::vector<Reading>& BookReadings::OfFable(int fable) const {
  static const std::vector<Reading> none;
  return fable >= 1 && fable <= static_cast<int>(fables_.size()) ? fables_[fable - 1] : none;
}

const Reading* BookReadings::At(int fable, std::size_t line, std::size_t word) const {
  const std::vector<Reading>& of = OfFable(fable);
  auto at = std::lower_bound(of.begin(), of.end(), std::make_pair(line, word), [](const Reading& r, const auto& p) {
    return std::tie(r.line, r.word) < std::tie(p.first, p.second);
  });
  return at != of.end() && at->line == line && at->word == word ? &*at : nullptr;
}

}  // namespace quorvix
