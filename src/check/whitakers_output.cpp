#include "check/whitakers_output.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvix {
namespace {

// The blanks of the parser's layout: a line is read by hand, in one pass, never by a
// pattern that backtracks (a long run of blanks made std::regex recurse past the stack).
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t SkipBlanks(std::string_view s, std::size_t at) {
  while (at < s.size() && IsBlank(s[at])) ++at;
  return at;
}
std::size_t SkipWord(std::string_view s, std::size_t at) {
  while (at < s.size() && !IsBlank(s[at])) ++at;
  return at;
}

struct PartName {
  std::string_view name;
  WordsPart part;
};
constexpr std::array<PartName, 13> kPartNames = {{{"N", WordsPart::Noun},
                                                  {"V", WordsPart::Verb},
                                                  {"ADJ", WordsPart::Adjective},
                                                  {"ADV", WordsPart::Adverb},
                                                  {"PREP", WordsPart::Preposition},
                                                  {"CONJ", WordsPart::Conjunction},
                                                  {"PRON", WordsPart::Pronoun},
                                                  {"INTERJ", WordsPart::Interjection},
                                                  {"NUM", WordsPart::Numeral},
                                                  {"VPAR", WordsPart::Participle},
                                                  {"SUPINE", WordsPart::Supine},
                                                  {"PACK", WordsPart::Pack},
                                                  {"TACKON", WordsPart::Tackon}}};

WordsPart PartNamed(std::string_view name) {
  for (const PartName& p : kPartNames)
    if (p.name == name) return p.part;
  return WordsPart::Other;
}

// The parts of speech whose readings name a declined or conjugated form.
bool Inflected(WordsPart p) {
  return p == WordsPart::Noun || p == WordsPart::Verb || p == WordsPart::Adjective || p == WordsPart::Pronoun ||
         p == WordsPart::Numeral || p == WordsPart::Participle || p == WordsPart::Supine || p == WordsPart::Adverb;
}

// Where a code "[XXXAO]" begins at or after `from`, the last one if `last`; npos for none.
std::size_t FindCode(std::string_view s, std::size_t from, bool last) {
  std::size_t found = std::string_view::npos;
  for (std::size_t at = s.find('[', from); at != std::string_view::npos; at = s.find('[', at + 1)) {
    if (at + 6 >= s.size() || s[at + 6] != ']') continue;
    if (!std::all_of(s.begin() + static_cast<std::ptrdiff_t>(at) + 1, s.begin() + static_cast<std::ptrdiff_t>(at) + 6,
                     [](char c) { return c >= 'A' && c <= 'Z'; }))
      continue;
    found = at;
    if (!last) break;
  }
  return found;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  for (std::size_t at = SkipBlanks(s, 0); at < s.size(); at = SkipBlanks(s, at)) {
    std::size_t end = SkipWord(s, at);
    words.push_back(s.substr(at, end - at));
    at = end;
  }
  return words;
}

// A dictionary line: "amo, amare, amavi, amatus  V (1st)   [XXXAO]". Its words stand
// before the first run of two blanks; a code follows later.
bool ReadEntry(std::string_view line, WordsLine& out) {
  if (line.empty() || IsBlank(line[0])) return false;
  std::size_t gap = 1;
  while (gap + 1 < line.size() && !(IsBlank(line[gap]) && IsBlank(line[gap + 1]))) ++gap;
  if (gap + 1 >= line.size()) return false;
  std::size_t after = SkipBlanks(line, gap);
  std::size_t code = FindCode(line, after, true);
  if (code == std::string_view::npos) return false;
  out.kind = WordsLine::Kind::Entry;
  std::size_t run = after;
  while (run < line.size() && IsWordChar(line[run])) ++run;
  WordsPart part = PartNamed(line.substr(after, run - after));
  out.part = part == WordsPart::Other || part == WordsPart::Tackon ? WordsPart::None : part;
  out.dated = line[code + 1] != 'X' && line[code + 1] != 'C';
  std::string_view head = line.substr(0, gap);
  for (std::size_t from = 0; from <= head.size();) {
    std::size_t comma = std::min(head.find(',', from), head.size());
    std::vector<std::string_view> words = Words(head.substr(from, comma - from));
    for (std::size_t w = 0; w < words.size(); ++w) {
      out.words.push_back(FoldLatin(std::string(words[w])));
      out.beginsPart.push_back(w == 0);
    }
    from = comma + 1;
  }
  return true;
}

template <typename Value, std::size_t N>
bool Lookup(const std::array<std::pair<std::string_view, Value>, N>& table, std::string_view key, Value& value) {
  for (const auto& [name, v] : table)
    if (name == key) {
      value = v;
      return true;
    }
  return false;
}

constexpr std::array<std::pair<std::string_view, Case>, 6> kCases = {{{"NOM", Case::Nominative},
                                                                      {"GEN", Case::Genitive},
                                                                      {"DAT", Case::Dative},
                                                                      {"ACC", Case::Accusative},
                                                                      {"ABL", Case::Ablative},
                                                                      {"VOC", Case::Vocative}}};
constexpr std::array<std::pair<std::string_view, Tense>, 6> kTenses = {{{"PRES", Tense::Present},
                                                                        {"IMPF", Tense::Imperfect},
                                                                        {"FUT", Tense::Future},
                                                                        {"PERF", Tense::Perfect},
                                                                        {"PLUP", Tense::Pluperfect},
                                                                        {"FUTP", Tense::FuturePerfect}}};
constexpr std::array<std::pair<std::string_view, Degree>, 3> kDegrees = {
    {{"POS", Degree::Positive}, {"COMP", Degree::Comparative}, {"SUPER", Degree::Superlative}}};

std::vector<Number> Numbers(std::string_view n) {
  if (n == "S") return {Number::Singular};
  if (n == "P") return {Number::Plural};
  return {Number::Singular, Number::Plural};
}

std::vector<Gender> Genders(std::string_view g) {
  if (g == "M") return {Gender::Masculine};
  if (g == "F") return {Gender::Feminine};
  if (g == "N") return {Gender::Neuter};
  if (g == "C") return {Gender::Masculine, Gender::Feminine};
  return {Gender::Masculine, Gender::Feminine, Gender::Neuter};
}

// A declined reading: declension and variant first, "1 1 NOM S F ...".
std::vector<Analysis> DeclinedAnalyses(WordsPart part, const std::vector<std::string_view>& t) {
  auto at = [&](std::size_t i) { return i < t.size() ? t[i] : std::string_view(); };
  std::vector<Analysis> out;
  Analysis base;
  if (!Lookup(kCases, at(2), base.grammaticalCase)) return out;  // locatives and the rest are left out
  if (part == WordsPart::Adjective) {
    Lookup(kDegrees, at(5), base.degree);
  } else if (part == WordsPart::Participle) {
    if (!Lookup(kTenses, at(5), base.tense)) return out;
    if (at(5) == "FUT" && at(6) == "PASSIVE") {
      base.tense = Tense::None;
      base.verbalNoun = VerbalNoun::Gerundive;
    } else {
      base.verbalNoun = VerbalNoun::Participle;
      base.voice = at(6) == "PASSIVE" ? Voice::Passive : Voice::Active;
    }
  } else if (part == WordsPart::Supine) {
    base.verbalNoun = VerbalNoun::Supine;
    return {base};
  }
  for (Number n : Numbers(at(3))) {
    base.number = n;
    base.gender = Gender::None;
    if (part == WordsPart::Noun || part == WordsPart::Pronoun) out.push_back(base);  // ours name no gender here
    if (part == WordsPart::Noun) continue;
    for (Gender g : Genders(at(4))) {
      base.gender = g;
      out.push_back(base);
    }
  }
  return out;
}

// A conjugated reading: "3 1 PLUP ACTIVE  IND 3 S".
std::vector<Analysis> VerbAnalyses(const std::vector<std::string_view>& t) {
  auto at = [&](std::size_t i) { return i < t.size() ? t[i] : std::string_view(); };
  static constexpr std::array<std::pair<std::string_view, Voice>, 2> kVoices = {
      {{"ACTIVE", Voice::Active}, {"PASSIVE", Voice::Passive}}};
  static constexpr std::array<std::pair<std::string_view, Mood>, 3> kMoods = {
      {{"IND", Mood::Indicative}, {"SUB", Mood::Subjunctive}, {"IMP", Mood::Imperative}}};
  Analysis a;
  if (!Lookup(kTenses, at(2), a.tense) || !Lookup(kVoices, at(3), a.voice)) return {};
  if (at(4) == "INF") {
    a.verbalNoun = VerbalNoun::Infinitive;
    return {a};
  }
  if (!Lookup(kMoods, at(4), a.mood)) return {};
  std::string_view person = at(5);
  a.person =
      person.size() == 1 && person[0] >= '1' && person[0] <= '3' ? static_cast<std::uint8_t>(person[0] - '0') : 0;
  std::vector<Analysis> out;
  for (Number n : Numbers(at(6))) {
    a.number = n;
    out.push_back(a);
  }
  return out;
}

std::vector<Analysis> ReadingAnalyses(WordsPart part, const std::vector<std::string_view>& t) {
  if (part == WordsPart::Verb) return VerbAnalyses(t);
  if (part == WordsPart::Adverb) {
    Analysis a;
    a.adverb = true;
    if (t.empty() || !Lookup(kDegrees, t[0], a.degree)) return {};
    return {a};
  }
  return DeclinedAnalyses(part, t);
}

// A reading line: "cep.erat  V  3 1 PLUP ACTIVE  IND 3 S"; its part of speech stands
// second, a blank after it.
bool ReadReading(std::string_view line, WordsLine& out) {
  if (line.empty() || IsBlank(line[0])) return false;
  std::size_t second = SkipBlanks(line, SkipWord(line, 0));
  std::size_t end = SkipWord(line, second);
  if (second == SkipWord(line, 0) || end >= line.size()) return false;
  WordsPart part = PartNamed(line.substr(second, end - second));
  if (part == WordsPart::Other) return false;
  out.kind = WordsLine::Kind::Reading;
  out.part = part;
  if (!Inflected(part)) return true;
  std::string_view rest = line.substr(SkipBlanks(line, end));
  out.dated = rest.find("Early") != std::string_view::npos || rest.find("Late") != std::string_view::npos;
  out.analyses = ReadingAnalyses(part, Words(rest));
  return true;
}

// The meaning of an enclitic: "-ne = is it not that (enclitic); ...".
bool ReadTackon(std::string_view line, WordsLine& out) {
  if (line.empty() || line[0] != '-') return false;
  std::size_t end = 1;
  while (end < line.size() && IsWordChar(line[end])) ++end;
  if (end == 1 || line.substr(end, 3) != " = ") return false;
  out.kind = WordsLine::Kind::Tackon;
  out.part = WordsPart::Tackon;
  out.words.push_back(FoldLatin(std::string(line.substr(1, end - 1))));
  return true;
}

}  // namespace

std::string FoldLatin(std::string word) {
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c == 'j') c = 'i';
    if (c == 'v') c = 'u';
  }
  return word;
}

void WordsOutputReader::Line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (inDelimiter_) {
    // The delimiter's own answer runs to the blank line that ends every answer.
    inDelimiter_ = !line.empty();
    return;
  }
  if (line.starts_with(kWordsDelimiter) && line.size() > kWordsDelimiter.size() &&
      IsBlank(line[kWordsDelimiter.size()])) {
    EndAnswer();
    inDelimiter_ = true;
    return;
  }
  if (!line.empty()) trailing_ = true;
  if (line.find("UNKNOWN") != std::string_view::npos) current_.known = false;
  // The parser's own suffix or prefix is named second on its line ("or  SUFFIX ...").
  std::size_t second = SkipBlanks(line, SkipWord(line, SkipBlanks(line, 0)));
  std::string_view secondWord = line.substr(second, SkipWord(line, second) - second);
  if (secondWord == "SUFFIX" || secondWord == "PREFIX") {
    guessing_ = true;
    return;
  }
  WordsLine read;
  if (ReadEntry(line, read)) {
    read.compared = std::find(read.words.begin(), read.words.end(), "-or") != read.words.end();
    guessing_ = false;
  } else if (ReadReading(line, read)) {
    read.guessed = guessing_;
  } else if (!ReadTackon(line, read)) {
    return;
  }
  current_.lines.push_back(std::move(read));
}

void WordsOutputReader::EndAnswer() {
  guessing_ = false;
  answers_.push_back(std::move(current_));
  current_ = WordsAnswer{};
  trailing_ = false;
}

std::vector<WordsAnswer> ReadWordsOutput(std::string_view output) {
  WordsOutputReader reader;
  for (std::size_t from = 0; from < output.size();) {
    std::size_t end = std::min(output.find('\n', from), output.size());
    reader.Line(output.substr(from, end - from));
    from = end + 1;
  }
  return std::move(reader.Answers());
}

}  // namespace quorvix
