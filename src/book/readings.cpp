#include "book/readings.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>
#include <tuple>
#include <utility>

#include "reading/data_file_error.h"
#include "reading/fable_text.h"

namespace quorvix {
namespace {

// Each word the box writes in an analysis, and the category value it stands for.
using Setter = std::function<void(Analysis&)>;
const std::vector<std::pair<std::string_view, Setter>>& AnalysisWords() {
  static const std::vector<std::pair<std::string_view, Setter>> words = {
      {"comp.", [](Analysis& a) { a.degree = Degree::Comparative; }},
      {"superl.", [](Analysis& a) { a.degree = Degree::Superlative; }},
      {"adv.", [](Analysis& a) { a.adverb = true; }},
      {"pres.", [](Analysis& a) { a.tense = Tense::Present; }},
      {"impf.", [](Analysis& a) { a.tense = Tense::Imperfect; }},
      {"fut.", [](Analysis& a) { a.tense = Tense::Future; }},
      {"perf.", [](Analysis& a) { a.tense = Tense::Perfect; }},
      {"plpf.", [](Analysis& a) { a.tense = Tense::Pluperfect; }},
      {"futp.", [](Analysis& a) { a.tense = Tense::FuturePerfect; }},
      {"ind.", [](Analysis& a) { a.mood = Mood::Indicative; }},
      {"subj.", [](Analysis& a) { a.mood = Mood::Subjunctive; }},
      {"imp.", [](Analysis& a) { a.mood = Mood::Imperative; }},
      {"inf.", [](Analysis& a) { a.verbalNoun = VerbalNoun::Infinitive; }},
      {"ptcp.", [](Analysis& a) { a.verbalNoun = VerbalNoun::Participle; }},
      {"ger.", [](Analysis& a) { a.verbalNoun = VerbalNoun::Gerund; }},
      {"gerv.", [](Analysis& a) { a.verbalNoun = VerbalNoun::Gerundive; }},
      {"sup.", [](Analysis& a) { a.verbalNoun = VerbalNoun::Supine; }},
      {"act.", [](Analysis& a) { a.voice = Voice::Active; }},
      {"pass.", [](Analysis& a) { a.voice = Voice::Passive; }},
      {"nom.", [](Analysis& a) { a.grammaticalCase = Case::Nominative; }},
      {"gen.", [](Analysis& a) { a.grammaticalCase = Case::Genitive; }},
      {"dat.", [](Analysis& a) { a.grammaticalCase = Case::Dative; }},
      {"acc.", [](Analysis& a) { a.grammaticalCase = Case::Accusative; }},
      {"abl.", [](Analysis& a) { a.grammaticalCase = Case::Ablative; }},
      {"voc.", [](Analysis& a) { a.grammaticalCase = Case::Vocative; }},
      {"loc.", [](Analysis& a) { a.grammaticalCase = Case::Locative; }},
      {"1", [](Analysis& a) { a.person = 1; }},
      {"2", [](Analysis& a) { a.person = 2; }},
      {"3", [](Analysis& a) { a.person = 3; }},
      {"sg.", [](Analysis& a) { a.number = Number::Singular; }},
      {"pl.", [](Analysis& a) { a.number = Number::Plural; }},
      {"m.", [](Analysis& a) { a.gender = Gender::Masculine; }},
      {"f.", [](Analysis& a) { a.gender = Gender::Feminine; }},
      {"n.", [](Analysis& a) { a.gender = Gender::Neuter; }},
  };
  return words;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == text.npos ? text.npos : at - from));
    if (at == text.npos) return parts;
    from = at + 1;
  }
}

// A number of the place "7:1:3": decimal digits, at most six of them.
std::optional<std::size_t> PlaceNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  std::size_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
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

std::optional<Analysis> ParseAnalysis(std::string_view text, std::string* enclitic) {
  std::string found;
  if (text == "-") {
    if (enclitic != nullptr) enclitic->clear();
    return Analysis{};
  }
  Analysis analysis;
  std::vector<std::string_view> words = Split(text, ' ');
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string_view w = words[i];
    if (w == "+" && i + 1 < words.size()) {
      std::string_view next = words[++i];
      if (next == "cum") {
        analysis.withCum = true;
        continue;
      }
      if (next == "-que" || next == "-ne" || next == "-ve") {
        found = next.substr(1);
        continue;
      }
      return std::nullopt;
    }
    const auto& table = AnalysisWords();
    auto named = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == w; });
    if (named == table.end()) return std::nullopt;
    named->second(analysis);
  }
  // One spelling for each analysis: the box's own, its words in its order and each once.
  if (AnalysisText(analysis, found) != text) return std::nullopt;
  if (enclitic != nullptr) *enclitic = found;
  return analysis;
}

std::vector<std::string> Reading::analysisTexts() const {
  std::vector<std::string> texts;
  for (const Analysis& a : analyses)
    texts.push_back(a.Empty() && enclitic.empty() ? std::string("-") : AnalysisText(a, enclitic));
  return texts;
}

bool ReadingsReader::Next(Reading& reading) {
  if (in_.atEnd()) return false;
  std::string_view line = in_.readLine();
  auto fault = [&](const std::string& what) {
    problem_ = what;
    in_.fail("has at line " + std::to_string(in_.lineNumber()) + " " + what);
  };
  std::vector<std::string_view> fields = Split(line, '\t');
  if (fields.size() < 5 || fields.size() > 6)
    fault("no reading: a reading is PLACE, TEXT, FORM, HEADWORD and one or two analyses, separated by tabs");
  std::vector<std::string_view> place = Split(fields[0], ':');
  std::optional<std::size_t> fable, lineNumber, word;
  if (place.size() == 3)
    fable = PlaceNumber(place[0]), lineNumber = PlaceNumber(place[1]), word = PlaceNumber(place[2]);
  if (!fable || !lineNumber || !word || *fable < 1 || *fable > static_cast<std::size_t>(FableCount) || *word < 1)
    fault("no place FABLE:LINE:WORD, fable 1 to " + std::to_string(FableCount) + " and word from 1: \"" +
          std::string(fields[0]) + "\"");
  auto after = [&](int f, std::size_t l, std::size_t w) {
    return std::tie(f, l, w) > std::tie(lastFable_, lastLine_, lastWord_);
  };
  if (!after(static_cast<int>(*fable), *lineNumber, *word))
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
  lastFable_ = static_cast<int>(*fable), lastLine_ = *lineNumber, lastWord_ = *word;
  reading.fable = lastFable_;
  reading.line = *lineNumber;
  reading.word = *word;
  reading.text.assign(fields[1]);
  reading.form.assign(fields[2]);
  reading.headword.assign(fields[3]);
  reading.enclitic = std::move(enclitic);
  reading.analyses = std::move(analyses);
  reading.fileLine = in_.lineNumber();
  return true;
}

BookReadings::BookReadings(const DataFile& file) : file_(file), fables_(FableCount) {
  ReadingsReader in(file);
  for (Reading r; in.Next(r);) fables_[r.fable - 1].push_back(r);
}

std::optional<BookReadings> BookReadings::Beside(const DataFolders& folders) {
  DataFile fables = folders.locate(kFableTextFile);
  DataFile readings{kReadingsFile, fables.folder, fables.folder.string()};
  std::error_code ec;
  if (!std::filesystem::exists(readings.path(), ec)) return std::nullopt;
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
