#include "book/entry_format.h"

#include <algorithm>

#include "inflection/word_forms.h"
#include "reading/long_vowels.h"
#include "reading/shown_text.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

void AppendReadings(std::string& line, const std::vector<FormReading>& readings) {
  for (std::size_t i = 0; i < readings.size(); ++i) {
    line += i == 0 ? "  [" : " [";
    line += Shown(readings[i].marked) + ": ";
    line += CompactAnalyses(readings[i].analyses, readings[i].enclitic);
    line += "]";
  }
}

}  // namespace

std::string Shown(std::string_view stored, VowelMarks marks) {
  std::string text(stored);
  if (marks == VowelMarks::Macron)
    MarkLongVowelsWithMacrons(text);
  else
    MarkLongVowels(text);
  return text;
}

void ReadForms(LookupResult& result) {
  for (FoundEntry& found : result.entries) {
    if (!found.entry) continue;
    if (auto forms = FormsOfHeading(found.entry->Heading())) found.readings = ReadWord(*forms, result.word);
  }
}

bool LeadWithMeant(LookupResult& result, std::string_view headword, FormReading meant, bool proposed) {
  auto it = std::find_if(result.entries.begin(), result.entries.end(),
                         [&](const FoundEntry& f) { return f.entry && f.headword == headword; });
  if (it == result.entries.end()) return false;
  it->meant = true;
  it->proposed = proposed;
  it->readings.clear();
  // A word that does not inflect has no bracket, unless it was read with an enclitic.
  if (!meant.enclitic.empty() ||
      std::any_of(meant.analyses.begin(), meant.analyses.end(), [](const Analysis& a) { return !a.Empty(); }))
    it->readings.push_back(std::move(meant));
  std::rotate(result.entries.begin(), it, it + 1);
  return true;
}

std::string EntryLine(const FoundEntry& found) {
  std::string line = found.meant ? std::string(found.proposed ? kProposedMark : kMeantMark) : std::string();
  line += Shown(found.entry->line);
  AppendReadings(line, found.readings);
  return line;
}

std::string BoxText(const LookupResult& result) {
  // The box's bounds apply to the entries' lines; the readings follow the lines kept.
  std::string plain;
  std::vector<const FoundEntry*> shown;
  for (const FoundEntry& found : result.entries) {
    if (!found.entry) continue;
    if (found.meant) plain += found.proposed ? kProposedMark : kMeantMark;
    plain += Shown(found.entry->line);
    plain += "\r\n";
    shown.push_back(&found);
  }
  std::string listed = ListedEntries(plain, result.more);
  bool cut = listed != plain;
  std::string text;
  std::vector<std::string_view> lines = SplitLines(listed);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    text += lines[line];
    bool statement = cut && line + 1 == lines.size();
    if (!statement && line < shown.size()) AppendReadings(text, shown[line]->readings);
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> EntryLines(const LookupResult& result) {
  std::vector<std::string> lines;
  for (const FoundEntry& found : result.entries)
    if (found.entry) lines.push_back(EntryLine(found));
  return lines;
}

std::vector<std::string> ParadigmLines(const std::vector<WordForm>& forms) {
  std::vector<std::pair<std::string, std::vector<std::string>>> rows;
  for (const WordForm& f : forms) {
    if (f.analysis.Empty()) continue;
    std::string analysis = AnalysisText(f.analysis);
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == analysis; });
    if (row == rows.end()) row = rows.insert(rows.end(), {analysis, {}});
    std::string shown = Shown(f.marked);
    if (std::find(row->second.begin(), row->second.end(), shown) == row->second.end()) row->second.push_back(shown);
  }
  std::vector<std::string> lines;
  if (rows.empty()) {
    for (const WordForm& f : forms) lines.push_back("  " + Shown(f.marked) + "  (does not inflect)");
    return lines;
  }
  std::size_t width = 0;
  for (const auto& r : rows) width = std::max(width, r.first.size());
  for (const auto& [analysis, spellings] : rows) {
    std::string line = "  " + analysis + std::string(width - analysis.size() + 2, ' ');
    for (std::size_t i = 0; i < spellings.size(); ++i) line += (i ? ", " : "") + spellings[i];
    lines.push_back(std::move(line));
  }
  return lines;
}

ShownParts PartsOf(const LexiconEntry* entry, std::string_view headword, VowelMarks marks) {
  if (entry == nullptr) return {std::string(Trimmed(Shown(headword, marks))), ""};
  return {std::string(Trimmed(Shown(entry->Heading(), marks))), std::string(Trimmed(Shown(entry->Gloss(), marks)))};
}

}  // namespace quorvix
