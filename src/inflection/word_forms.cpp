#include "inflection/word_forms.h"

#include <algorithm>

#include "inflection/paradigm_parts.h"
#include "reading/clean_word.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace inflection {

void Add(Forms& out, std::string_view stem, std::string_view endings, const Analysis& analysis,
         std::string_view whole) {
  if (endings.empty()) return;
  for (std::string_view one : SplitAlternatives(endings)) {
    // "-" stands for the bare stem, so that a table can hold it.
    if (one == "*")
      out.push_back({std::string(whole), analysis});
    else
      out.push_back({std::string(stem) + std::string(one == "-" ? std::string_view() : one), analysis});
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

// The heading's parts at each ", " outside brackets, so that a note such as
// "(comp. melior, superl. optimus)" stays with the label it follows.
std::vector<std::string> SplitHeading(std::string_view heading) {
  std::vector<std::string> parts;
  heading = Trimmed(heading);
  std::size_t from = 0;
  int depth = 0;
  for (std::size_t i = 0; i < heading.size(); ++i) {
    if (heading[i] == '(') ++depth;
    if (heading[i] == ')') --depth;
    if (depth == 0 && heading.compare(i, 2, ", ") == 0) {
      parts.emplace_back(heading.substr(from, i - from));
      from = i + 2;
      ++i;
    }
  }
  parts.emplace_back(heading.substr(from));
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

namespace {

// Words that do not inflect: each word of the heading is the word itself.
bool IndeclinableForms(const inflection::Parts& parts, inflection::Forms& out) {
  for (const std::string& part : parts) out.push_back({part.starts_with("-") ? part.substr(1) : part, {}});
  return true;
}

// A numeral declines as an adjective when its heading shows the endings (duo, duae,
// duo), and otherwise does not inflect (quattuor).
bool NumeralForms(const inflection::Parts& parts, inflection::Forms& out) {
  return inflection::AdjectiveForms(parts, {}, out) || IndeclinableForms(parts, out);
}

bool MasculineNoun(const inflection::Parts& p, const inflection::HeadingFacts& f, inflection::Forms& out) {
  return inflection::NounForms(p, 'm', f, out);
}
bool FeminineNoun(const inflection::Parts& p, const inflection::HeadingFacts& f, inflection::Forms& out) {
  return inflection::NounForms(p, 'f', f, out);
}
bool NeuterNoun(const inflection::Parts& p, const inflection::HeadingFacts& f, inflection::Forms& out) {
  return inflection::NounForms(p, 'n', f, out);
}
template <bool (*F)(const inflection::Parts&, inflection::Forms&)>
bool WithoutFacts(const inflection::Parts& p, const inflection::HeadingFacts&, inflection::Forms& out) {
  return F(p, out);
}

// Which notes a word class reads; a note of another class leaves the heading unread.
enum class Notes { None, Noun, Adjective, Adverb, Verb };

// The word classes by the label that ends a heading, with what the label itself states
// (v. intr.); the parts before it decide the declension or conjugation inside each class.
struct HeadingShape {
  std::string_view label;
  bool (*forms)(const inflection::Parts&, const inflection::HeadingFacts&, inflection::Forms&);
  Notes notes = Notes::None;
  std::string_view wordClass = {};  // the label's class when it is qualified: "v." for "v. intr."
  bool inflection::HeadingFacts::*stated = nullptr;
};
constexpr HeadingShape kHeadingShapes[] = {
    {"m.", MasculineNoun, Notes::Noun},
    {"f.", FeminineNoun, Notes::Noun},
    {"n.", NeuterNoun, Notes::Noun},
    {"adj.", inflection::AdjectiveForms, Notes::Adjective},
    {"num.", WithoutFacts<NumeralForms>},
    {"pron.", WithoutFacts<inflection::PronounForms>},
    {"v.", inflection::VerbForms, Notes::Verb},
    {"v. tr.", inflection::VerbForms, Notes::Verb, "v.", &inflection::HeadingFacts::transitive},
    {"v. intr.", inflection::VerbForms, Notes::Verb, "v.", &inflection::HeadingFacts::intransitive},
    {"v. impers.", inflection::VerbForms, Notes::Verb, "v.", &inflection::HeadingFacts::impersonal},
    {"adv.", inflection::AdverbForms, Notes::Adverb},
    {"prep.", WithoutFacts<IndeclinableForms>},
    {"conj.", WithoutFacts<IndeclinableForms>},
    {"interj.", WithoutFacts<IndeclinableForms>},
    {"interrog. particle", WithoutFacts<IndeclinableForms>},
    {"enclitic interrog.", WithoutFacts<IndeclinableForms>},
    {"enclitic conj.", WithoutFacts<IndeclinableForms>},
    {"particle", WithoutFacts<IndeclinableForms>},
};

// A note's forms, "a" or "a/b", each a word.
bool NoteForms(std::string_view text, std::vector<std::string>& out) {
  for (std::string_view one : SplitAlternatives(text)) {
    if (!IsWord(one) || one.find_first_of(" -") != std::string_view::npos) return false;
    out.emplace_back(one);
  }
  return true;
}

// The notes in the brackets after a label, each "no comp.", "comp. FORM", "superl. FORM",
// "adv. FORM", "gen. pl. FORM", "no pl.", "acc. sg. FORM", "abl. sg. FORM", "voc. sg. FORM",
// "fut. ptcp. FORM", "no sup." or "no fut. ptcp.", parted by ", " or "; ".
bool ReadNotes(std::string_view text, Notes notes, inflection::HeadingFacts& facts) {
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = std::min(text.find(", ", from), text.find("; ", from));
    std::string_view note = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    auto form = [&](std::string_view key, Notes cls, std::vector<std::string>& into) {
      return notes == cls && note.starts_with(key) && NoteForms(note.substr(key.size()), into);
    };
    auto flag = [&](std::string_view key, Notes cls, bool& into) {
      return notes == cls && note == key && (into = true);
    };
    bool read =
        flag("no comp.", Notes::Adjective, facts.noComparison) || flag("no comp.", Notes::Adverb, facts.noComparison) ||
        form("comp. ", Notes::Adjective, facts.comparative) || form("superl. ", Notes::Adjective, facts.superlative) ||
        form("adv. ", Notes::Adjective, facts.adverb) || form("gen. pl. ", Notes::Noun, facts.genitivePlural) ||
        form("gen. pl. ", Notes::Adjective, facts.genitivePlural) || flag("no pl.", Notes::Noun, facts.noPlural) ||
        form("acc. sg. ", Notes::Noun, facts.accusativeSingular) ||
        form("abl. sg. ", Notes::Noun, facts.ablativeSingular) ||
        form("voc. sg. ", Notes::Noun, facts.vocativeSingular) ||
        form("fut. ptcp. ", Notes::Verb, facts.futureParticiple) || flag("no sup.", Notes::Verb, facts.noSupine) ||
        flag("no fut. ptcp.", Notes::Verb, facts.noFutureParticiple);
    if (!read) return false;
    if (end == std::string_view::npos) return true;
    from = end + 2;
  }
  return false;
}

// The label and the text of its brackets: "adj. (no comp.)" -> "adj.", "no comp.".
std::pair<std::string, std::string> LabelAndNotes(const std::string& last) {
  std::size_t open = last.find(" (");
  if (open == std::string::npos || last.back() != ')') return {last, ""};
  return {last.substr(0, open), last.substr(open + 2, last.size() - open - 3)};
}

const HeadingShape* ShapeOf(std::string_view label) {
  const auto* shape = std::find_if(std::begin(kHeadingShapes), std::end(kHeadingShapes),
                                   [&](const HeadingShape& s) { return s.label == label; });
  return shape == std::end(kHeadingShapes) ? nullptr : shape;
}

// The first part without the number that tells homographs apart: "i~us (1)" -> "i~us".
std::string FirstWordOfParts(const std::vector<std::string>& parts) {
  const std::string& first = parts.front();
  if (std::size_t open = first.find(" ("); open != std::string::npos && first.back() == ')' &&
                                           first.find_first_not_of("0123456789", open + 2) == first.size() - 1)
    return first.substr(0, open);
  return first;
}

}  // namespace

std::string HeadingFirstWord(std::string_view heading) { return FirstWordOfParts(SplitHeading(heading)); }

std::string WordClassOfHeading(std::string_view heading) {
  std::vector<std::string> parts = SplitHeading(heading);
  auto [label, notes] = LabelAndNotes(parts.back());
  const HeadingShape* shape = ShapeOf(label);
  if (!shape) return label;
  return std::string(shape->wordClass.empty() ? shape->label : shape->wordClass);
}

namespace {

// What a default row states, where the heading states nothing of its kind.
void FillIn(inflection::HeadingFacts& f, const inflection::HeadingFacts& row) {
  if (!f.noComparison && f.comparative.empty() && f.superlative.empty()) {
    f.noComparison = row.noComparison;
    f.comparative = row.comparative;
    f.superlative = row.superlative;
  }
  if (f.adverb.empty()) f.adverb = row.adverb;
  if (f.genitivePlural.empty() && !f.noPlural) f.genitivePlural = row.genitivePlural;
  for (auto cell : {&inflection::HeadingFacts::accusativeSingular, &inflection::HeadingFacts::ablativeSingular,
                    &inflection::HeadingFacts::vocativeSingular})
    if ((f.*cell).empty()) f.*cell = row.*cell;
}

// The default rows read once: each row's first word without marks, its class of notes
// and its facts.
struct DefaultRow {
  std::string plainFirst;
  Notes notes;
  inflection::HeadingFacts facts;
};
const std::vector<DefaultRow>& DefaultRows() {
  static const std::vector<DefaultRow> kRows = [] {
    std::vector<DefaultRow> read;
    for (std::string_view row : inflection::DefaultFactRows()) {
      std::vector<std::string> parts = SplitHeading(row);
      auto [label, notes] = LabelAndNotes(parts.back());
      const HeadingShape* shape = ShapeOf(label);
      DefaultRow r{CleanedWord(FirstWordOfParts(parts)), shape ? shape->notes : Notes::None, {}};
      // A row that does not read stays without facts; the table's test names it.
      if (shape && ReadNotes(notes, shape->notes, r.facts)) read.push_back(std::move(r));
    }
    return read;
  }();
  return kRows;
}

// The default rows of the heading's first word and class lend what it does not state.
void FillInDefaults(inflection::HeadingFacts& facts, Notes notes, std::string_view firstWord) {
  if (notes == Notes::None) return;
  std::string plainFirst = CleanedWord(firstWord);
  for (const DefaultRow& row : DefaultRows())
    if (row.notes == notes && row.plainFirst == plainFirst) FillIn(facts, row.facts);
}

std::optional<std::vector<WordForm>> ReadHeading(std::string_view heading, bool defaults) {
  if (heading.size() > kLongestHeading) return std::nullopt;
  std::vector<std::string> parts = SplitHeading(heading);
  if (parts.size() < 2) return std::nullopt;
  parts.front() = FirstWordOfParts(parts);
  auto [label, notes] = LabelAndNotes(parts.back());
  parts.pop_back();
  const HeadingShape* shape = ShapeOf(label);
  if (!shape) return std::nullopt;
  inflection::HeadingFacts facts;
  if (shape->stated) facts.*(shape->stated) = true;
  if (!notes.empty() && !ReadNotes(notes, shape->notes, facts)) return std::nullopt;
  if (defaults) FillInDefaults(facts, shape->notes, parts.front());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // A verb may give two perfects in its third part: "i~i/~iv~i".
    std::vector<std::string> alternatives;
    if (shape->notes == Notes::Verb && i == 2 ? !NoteForms(parts[i], alternatives) && !IsWord(parts[i])
                                              : !IsWord(parts[i]))
      return std::nullopt;
  }
  std::vector<WordForm> forms;
  if (!shape->forms(parts, facts, forms) || forms.empty()) return std::nullopt;
  return forms;
}

}  // namespace

std::optional<std::vector<WordForm>> FormsOfHeading(std::string_view heading) { return ReadHeading(heading, true); }

namespace inflection {
std::optional<Forms> FormsByRulesAlone(std::string_view heading) { return ReadHeading(heading, false); }
}  // namespace inflection

std::vector<FormReading> ReadWord(const std::vector<WordForm>& forms, std::string_view word) {
  std::vector<FormReading> readings;
  auto collect = [&](std::string_view stem, std::string_view enclitic) {
    bool any = false;
    for (const WordForm& form : forms) {
      // A form of two words (n~on v~is) is never one word read.
      if (form.marked.find(' ') != std::string::npos || CleanedWord(form.marked) != stem) continue;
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
