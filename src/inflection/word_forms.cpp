#include "inflection/word_forms.h"

#include <algorithm>
#include <array>

#include "inflection/paradigm_parts.h"
#include "lookup/clean_word.h"

namespace quorvix {
namespace inflection {

void Add(Forms& out, std::string_view stem, std::string_view endings, const Analysis& analysis,
         std::string_view whole) {
  if (endings.empty()) return;
  std::size_t from = 0;
  while (true) {
    std::size_t slash = endings.find('/', from);
    std::string_view one =
        endings.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
    // "-" stands for the bare stem, so that a table can hold it.
    if (one == "*")
      out.push_back({std::string(whole), analysis});
    else
      out.push_back({std::string(stem) + std::string(one == "-" ? std::string_view() : one), analysis});
    if (slash == std::string_view::npos) break;
    from = slash + 1;
  }
}

void AddCases(Forms& out, std::string_view stem, const CaseRow& row, const Analysis& base, Number number,
              std::string_view whole) {
  for (int c = 0; c < 6; ++c) {
    Analysis analysis = base;
    analysis.grammaticalCase = kRowCases[c];
    analysis.number = number;
    Add(out, stem, row.endings[c], analysis, whole);
  }
}

void AddGendered(Forms& out, const std::string (&stems)[3], const CaseRow* const (&rows)[2][3], const Analysis& base,
                 const std::string (&nominatives)[3]) {
  for (int n = 0; n < 2; ++n)
    for (int c = 0; c < 6; ++c)
      for (int g = 0; g < 3; ++g) {
        if (!rows[n][g]) continue;
        Analysis analysis = base;
        analysis.grammaticalCase = kRowCases[c];
        analysis.number = kNumbers[n];
        analysis.gender = kGenders[g];
        Add(out, stems[g], rows[n][g]->endings[c], analysis, nominatives[g]);
      }
}

}  // namespace inflection

namespace {

std::vector<std::string> SplitHeading(std::string_view heading) {
  std::vector<std::string> parts;
  while (!heading.empty() && heading.back() == ' ') heading.remove_suffix(1);
  std::size_t from = 0;
  while (true) {
    std::size_t comma = heading.find(", ", from);
    parts.emplace_back(heading.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 2;
  }
  return parts;
}

// Letters, marks before small vowels, blanks inside ("adeptus sum"), and a hyphen that
// begins an enclitic ("-que").
bool IsWord(std::string_view s) {
  bool letters = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool mark = c == '~' && i + 1 < s.size() && std::string_view("aeiou").find(s[i + 1]) != std::string_view::npos;
    bool join = (c == '-' && i == 0) || (c == ' ' && i > 0 && i + 1 < s.size() && s[i + 1] != ' ');
    if (!letter && !mark && !join) return false;
    letters = letters || letter;
  }
  return letters;
}

}  // namespace

std::string PlainSpelling(std::string_view marked) { return CleanedWord(marked); }

std::string MarksFromCircumflexes(std::string_view shown) {
  static constexpr std::array<std::pair<std::string_view, char>, 5> kVowels = {
      {{"\u00E2", 'a'}, {"\u00EA", 'e'}, {"\u00EE", 'i'}, {"\u00F4", 'o'}, {"\u00FB", 'u'}}};
  std::string out;
  out.reserve(shown.size());
  for (std::size_t i = 0; i < shown.size();) {
    bool done = false;
    for (auto [glyph, vowel] : kVowels) {
      if (shown.substr(i).starts_with(glyph)) {
        out += '~';
        out += vowel;
        i += glyph.size();
        done = true;
        break;
      }
    }
    if (!done) out += shown[i++];
  }
  return out;
}

namespace {

// Words that do not inflect: each word of the heading is the word itself.
bool IndeclinableForms(const inflection::Parts& parts, inflection::Forms& out) {
  for (const std::string& part : parts) out.push_back({part.starts_with("-") ? part.substr(1) : part, {}});
  return true;
}

// A numeral declines as an adjective when its heading shows the endings (duo, duae,
// duo), and otherwise does not inflect (quattuor).
bool NumeralForms(const inflection::Parts& parts, inflection::Forms& out) {
  return inflection::AdjectiveForms(parts, out) || IndeclinableForms(parts, out);
}

bool MasculineNoun(const inflection::Parts& p, inflection::Forms& out) { return inflection::NounForms(p, 'm', out); }
bool FeminineNoun(const inflection::Parts& p, inflection::Forms& out) { return inflection::NounForms(p, 'f', out); }
bool NeuterNoun(const inflection::Parts& p, inflection::Forms& out) { return inflection::NounForms(p, 'n', out); }

// The word classes by the label that ends a heading; the parts before it decide the
// declension or conjugation inside each class.
struct HeadingShape {
  std::string_view label;
  bool (*forms)(const inflection::Parts&, inflection::Forms&);
};
constexpr HeadingShape kHeadingShapes[] = {
    {"m.", MasculineNoun},
    {"f.", FeminineNoun},
    {"n.", NeuterNoun},
    {"adj.", inflection::AdjectiveForms},
    {"num.", NumeralForms},
    {"pron.", inflection::PronounForms},
    {"v.", inflection::VerbForms},
    {"adv.", inflection::AdverbForms},
    {"prep.", IndeclinableForms},
    {"conj.", IndeclinableForms},
    {"interj.", IndeclinableForms},
    {"interrog. particle", IndeclinableForms},
    {"enclitic interrog.", IndeclinableForms},
    {"enclitic conj.", IndeclinableForms},
    {"particle", IndeclinableForms},
};

}  // namespace

std::optional<std::vector<WordForm>> FormsOfHeading(std::string_view heading) {
  if (heading.size() > kLongestHeading) return std::nullopt;
  std::vector<std::string> parts = SplitHeading(MarksFromCircumflexes(heading));
  if (parts.size() < 2) return std::nullopt;
  // Homographs are told apart by a number after the first word: "i~us (1)".
  std::string& first = parts.front();
  if (std::size_t open = first.find(" ("); open != std::string::npos && first.back() == ')' &&
                                           first.find_first_not_of("0123456789", open + 2) == first.size() - 1)
    first.erase(open);
  std::string label = parts.back();
  parts.pop_back();
  for (const std::string& part : parts)
    if (!IsWord(part)) return std::nullopt;
  const auto* shape = std::find_if(std::begin(kHeadingShapes), std::end(kHeadingShapes),
                                   [&](const HeadingShape& s) { return s.label == label; });
  if (shape == std::end(kHeadingShapes)) return std::nullopt;
  std::vector<WordForm> forms;
  if (!shape->forms(parts, forms) || forms.empty()) return std::nullopt;
  return forms;
}

std::vector<FormReading> ReadWord(const std::vector<WordForm>& forms, std::string_view word) {
  std::vector<FormReading> readings;
  auto collect = [&](std::string_view stem, std::string_view enclitic) {
    bool any = false;
    for (const WordForm& form : forms) {
      if (PlainSpelling(form.marked) != stem) continue;
      any = true;
      // A word that does not inflect is named only by the enclitic it was read with.
      if (form.analysis.Empty() && enclitic.empty()) continue;
      std::string marked = form.marked + std::string(enclitic);
      auto group =
          std::find_if(readings.begin(), readings.end(), [&](const FormReading& r) { return r.marked == marked; });
      if (group == readings.end())
        group = readings.insert(readings.end(), FormReading{marked, std::string(enclitic), {}});
      if (std::find(group->analyses.begin(), group->analyses.end(), form.analysis) == group->analyses.end())
        group->analyses.push_back(form.analysis);
    }
    return any;
  };
  if (collect(word, "")) return readings;
  for (std::string_view enclitic : {"que", "ne", "ve"})
    if (word.size() > enclitic.size() && word.ends_with(enclitic))
      collect(word.substr(0, word.size() - enclitic.size()), enclitic);
  return readings;
}

}  // namespace quorvix
