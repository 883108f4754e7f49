#include "check/dictionary_check.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_map>

#include "book/book_files.h"
#include "check/data_check.h"
#include "check/format_check.h"

namespace quorvix {
namespace {

// What the parser says of one form, as this part compares it.
struct ParsedForm {
  bool known = false;
  // The dictionary lines it gives, each as the first word of each of its parts ("amo",
  // "amare", ...), folded; an enclitic as its word.
  std::vector<std::vector<std::string>> dictionaryForms;
  // The part of speech each dictionary line names (Tackon for an enclitic, None where the
  // line names none), one for each of dictionaryForms.
  std::vector<WordsPart> dictionaryParts;
  // The parts of speech of its readings.
  std::vector<WordsPart> readingParts;
};

ParsedForm DictionaryView(const WordsAnswer& answer) {
  ParsedForm form;
  form.known = answer.known;
  for (const WordsLine& line : answer.lines) {
    if (line.kind == WordsLine::Kind::Reading) {
      form.readingParts.push_back(line.part);
      continue;
    }
    std::vector<std::string> words;
    for (std::size_t w = 0; w < line.words.size(); ++w)
      if (line.kind == WordsLine::Kind::Tackon || line.beginsPart[w]) words.push_back(line.words[w]);
    if (words.empty()) continue;
    form.dictionaryForms.push_back(std::move(words));
    form.dictionaryParts.push_back(line.part);
  }
  return form;
}

using RecordsOf = std::unordered_map<std::string_view, std::vector<const IndexRecord*>>;

std::vector<std::string> HeadingWords(const std::string& headword) {
  std::vector<std::string> words;
  std::stringstream parts(headword);
  std::string part;
  while (std::getline(parts, part, ',')) {
    std::string bare;
    for (char c : part) {
      if (c == ' ' && !bare.empty()) break;
      if (c != '~' && c != '-' && c != ' ') bare += c;
    }
    if (!bare.empty()) words.push_back(FoldLatin(bare));
  }
  return words;
}

std::string LastWord(const std::string& headword) {
  std::size_t space = headword.find_last_of(' ');
  return space == std::string::npos ? headword : headword.substr(space + 1);
}

// The parser names no dictionary form for pronouns, nor for adverbs and particles
// it derives; a reading of the headword's own part of speech serves then: any form
// of a pronoun, or the form that is itself the headword of an indeclinable word.
bool ReadAs(const ParsedForm& parsed, const std::string& headword, const std::string& form) {
  static const std::map<std::string, WordsPart> kPartOfSpeech = {{"pron.", WordsPart::Pronoun},
                                                                 {"adv.", WordsPart::Adverb},
                                                                 {"conj.", WordsPart::Conjunction},
                                                                 {"prep.", WordsPart::Preposition},
                                                                 {"interj.", WordsPart::Interjection}};
  auto it = kPartOfSpeech.find(LastWord(headword));
  if (it == kPartOfSpeech.end()) return false;
  const std::vector<WordsPart>& read = parsed.readingParts;
  if (std::find(read.begin(), read.end(), it->second) == read.end()) return false;
  std::vector<std::string> words = HeadingWords(headword);
  return it->second == WordsPart::Pronoun || (!words.empty() && words.front() == FoldLatin(form));
}

// A lemma of the parser names one of our headwords when their first words agree and,
// where both give a second word, one's second word is among the other's later words:
// that keeps the noun liber, libri apart from the adjective liber, libera, liberum, and
// lets "omnis, omnis, omne" name omnis, omne.
bool NamesHeadword(const std::vector<std::string>& theirs, const std::vector<std::string>& ours) {
  if (theirs.empty() || ours.empty() || theirs.front() != ours.front()) return false;
  auto plain = [](const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  };
  if (theirs.size() < 2 || ours.size() < 2 || !plain(theirs[1]) || !plain(ours[1])) return true;
  return std::find(theirs.begin() + 1, theirs.end(), ours[1]) != theirs.end() ||
         std::find(ours.begin() + 1, ours.end(), theirs[1]) != ours.end();
}

// An indeclinable heading (adverb, conjunction, preposition, interjection) is not the
// parser's declined or conjugated word of the same spelling, nor the other way round:
// the forms of the pronoun hic are no forms of the adverb hîc.
bool OtherPartOfSpeech(const std::string& headword, WordsPart theirs) {
  static const std::set<std::string> kOursIndeclinable = {"adv.", "conj.", "prep.", "interj."};
  if (theirs == WordsPart::None || theirs == WordsPart::Tackon) return false;
  bool indeclinable = theirs == WordsPart::Adverb || theirs == WordsPart::Conjunction ||
                      theirs == WordsPart::Preposition || theirs == WordsPart::Interjection;
  return kOursIndeclinable.count(LastWord(headword)) != static_cast<std::size_t>(indeclinable);
}

// The records that list each form, from one pass over the forms lines: a search of
// every forms line for every form takes hours when one line is 50 MB long.
RecordsOf ListingRecords(const std::map<std::string, std::size_t>& forms, const std::vector<IndexRecord>& records) {
  RecordsOf recordsOf;
  for (const auto& [form, line] : forms) recordsOf[form];
  for (const IndexRecord& r : records) {
    for (std::string_view f : ListedForms(r.forms)) {
      auto it = recordsOf.find(f);
      if (it != recordsOf.end() && (it->second.empty() || it->second.back() != &r)) it->second.push_back(&r);
    }
  }
  return recordsOf;
}

// Whether the parser agrees that `form` is listed where it is; the fault if not.
bool Agrees(CheckContext& check, const std::string& form, std::size_t line, const ParsedForm& parsed,
            const std::vector<const IndexRecord*>& listing) {
  if (!parsed.known) {
    check.Fault(kFableTextFile, line, "\"" + form + "\" is not a word whitakers-words knows");
    return false;
  }
  std::vector<std::string> listedUnder;
  bool match = false;
  for (const IndexRecord* r : listing) {
    listedUnder.push_back(r->headword);
    std::vector<std::string> ours = HeadingWords(r->headword);
    if (ReadAs(parsed, r->headword, form)) match = true;
    for (const auto& theirs : parsed.dictionaryForms) {
      if (ours.empty() || theirs.empty()) continue;
      if (std::find(theirs.begin(), theirs.end(), ours.front()) != theirs.end() ||
          std::find(ours.begin(), ours.end(), theirs.front()) != ours.end())
        match = true;
    }
  }
  if (match) return true;
  std::string given;
  for (const auto& theirs : parsed.dictionaryForms) given += (given.empty() ? "" : "; ") + theirs.front();
  std::string under;
  for (const auto& h : listedUnder) under += (under.empty() ? "" : "; ") + h;
  check.Fault(kFableTextFile, line,
              "\"" + form + "\" is listed under " + (under.empty() ? "no headword" : under) +
                  ", but whitakers-words reads it as " + given);
  return false;
}

using ByFirstWord =
    std::unordered_map<std::string, std::vector<std::pair<const IndexRecord*, std::vector<std::string>>>>;

// The headwords of ours that the parser reads `form` as and that do not list it: each a
// fault. Returns whether there was one.
bool LacksHeadword(CheckContext& check, const std::string& form, const ParsedForm& parsed,
                   const std::vector<const IndexRecord*>& listing, const ByFirstWord& byFirstWord,
                   const std::set<std::string>& leftOut) {
  std::vector<const IndexRecord*> reported;
  for (std::size_t d = 0; d < parsed.dictionaryForms.size(); ++d) {
    const auto& theirs = parsed.dictionaryForms[d];
    if (theirs.empty()) continue;
    auto candidates = byFirstWord.find(theirs.front());
    if (candidates == byFirstWord.end() || leftOut.count(form + "/" + theirs.front())) continue;
    // An enclitic is read only at the end of a longer form, and such an ending names
    // nothing but the enclitic: "etiamne" is no form of the adverb ne.
    const std::string& word = theirs.front();
    bool ending = theirs.size() == 1 && form.size() > word.size() && form.ends_with(word);
    for (const auto& [record, ours] : candidates->second) {
      if (ending != record->headword.starts_with('-') || !NamesHeadword(theirs, ours)) continue;
      if (OtherPartOfSpeech(record->headword, parsed.dictionaryParts[d])) continue;
      if (std::find(listing.begin(), listing.end(), record) != listing.end()) continue;
      if (std::find(reported.begin(), reported.end(), record) != reported.end()) continue;
      reported.push_back(record);
      check.Fault(kHeadwordIndexFile, record->lineNumber,
                  "\"" + form + "\" is also a form of " + record->headword + ", which the index does not list");
    }
  }
  return !reported.empty();
}

// Every headword of ours that the parser reads a form as must list that form, so that
// a lookup shows each word it can be. An allow-list line "form/word" leaves out the
// headwords whose first word is `word` for that form alone; a plain "form" all of them.
std::size_t CheckOtherHeadwords(CheckContext& check, const std::vector<std::string>& list,
                                const std::vector<ParsedForm>& parsed, const std::vector<IndexRecord>& records,
                                const RecordsOf& recordsOf, const std::map<std::string, std::string>& allowed) {
  ByFirstWord byFirstWord;
  for (const IndexRecord& r : records) {
    std::vector<std::string> words = HeadingWords(r.headword);
    if (!words.empty()) byFirstWord[words.front()].emplace_back(&r, std::move(words));
  }
  std::set<std::string> leftOut;  // "form/word", the word folded as the parser's are
  for (const auto& [entry, reason] : allowed)
    if (std::size_t slash = entry.find('/'); slash != std::string::npos)
      leftOut.insert(entry.substr(0, slash + 1) + FoldLatin(entry.substr(slash + 1)));
  std::size_t missing = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (allowed.count(list[i]) || !parsed[i].known) continue;
    if (LacksHeadword(check, list[i], parsed[i], recordsOf.at(list[i]), byFirstWord, leftOut)) ++missing;
  }
  return missing;
}

}  // namespace

void CheckDictionary(CheckContext& check, const std::map<std::string, std::size_t>& forms,
                     const std::vector<IndexRecord>& records, const ParserAnswers* answers) {
  if (answers == nullptr) {
    check.Report().dictionaryNote = "whitakers-words is not installed: the dictionary part of the check was skipped";
    return;
  }
  std::map<std::string, std::string> allowed = ReadAllowList(check, kAllowListFile);
  std::vector<std::string> list;
  std::vector<ParsedForm> parsed;
  for (const auto& [form, line] : forms) {
    list.push_back(form);
    parsed.push_back(DictionaryView(answers->Of(form)));
  }
  RecordsOf recordsOf = ListingRecords(forms, records);
  std::size_t agreed = 0;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!allowed.count(list[i]) && Agrees(check, list[i], forms.at(list[i]), parsed[i], recordsOf.at(list[i])))
      ++agreed;
  std::size_t missing = CheckOtherHeadwords(check, list, parsed, records, recordsOf, allowed);
  auto readings = std::count_if(allowed.begin(), allowed.end(),
                                [](const auto& entry) { return entry.first.find('/') != std::string::npos; });
  check.Report().dictionaryNote = "whitakers-words agrees on " + std::to_string(agreed) + " of " +
                                  std::to_string(list.size()) + " forms; " +
                                  std::to_string(allowed.size() - static_cast<std::size_t>(readings)) + " forms and " +
                                  std::to_string(readings) + " readings allowed by " + kAllowListFile + "; " +
                                  std::to_string(missing) + " forms lack a headword the parser reads them as";
}

}  // namespace quorvix
