#include "study_aids.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "book/book_files.h"
#include "inflection/word_forms.h"
#include "lookup/lexicon_search.h"
#include "reading/clean_word.h"

namespace quorvix {
namespace {

// A tab or line break inside a field would split the record of a tab-separated file.
std::string Field(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return text;
}

// A word as typed, in the notation the book stores: small letters a-z, a "~" before each
// vowel typed long (with a circumflex or a macron, small or capital); the rest dropped.
std::string MarkedWord(std::string_view typed) {
  static constexpr std::string_view kLong[] = {"\u00E2", "\u00EA", "\u00EE", "\u00F4", "\u00FB", "\u00C2", "\u00CA",
                                               "\u00CE", "\u00D4", "\u00DB", "\u0101", "\u0113", "\u012B", "\u014D",
                                               "\u016B", "\u0100", "\u0112", "\u012A", "\u014C", "\u016A"};
  std::string word;
  for (std::size_t i = 0; i < typed.size();) {
    char c = typed[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c >= 'a' && c <= 'z') {
      word += c;
      ++i;
      continue;
    }
    bool marked = false;
    for (std::size_t k = 0; k < std::size(kLong) && !marked; ++k)
      if (typed.substr(i).starts_with(kLong[k])) {
        word += '~';
        word += "aeiou"[k % 5];
        i += kLong[k].size();
        marked = true;
      }
    if (!marked) ++i;
  }
  return word;
}

// The first word of a heading as stored, in the same notation.
std::string MarkedFirstWord(std::string_view heading) {
  std::string word;
  for (char c : HeadingFirstWord(heading)) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if ((c >= 'a' && c <= 'z') || c == '~') word += c;
  }
  return word;
}

}  // namespace

void SayWhenAHeadword(const DataFolders& folders, const std::string& word) {
  const HeadingsNamed headings = HeadingsWithFirstWord(folders.Locate(kLexiconFile), word, 5);
  const std::vector<std::string>& named = headings.firstWords;
  if (named.empty()) return;
  std::string list;
  for (std::size_t i = 0; i < named.size(); ++i)
    list += (i == 0 ? "" : i + 1 == named.size() && headings.more == 0 ? " and " : ", ") + Shown(named[i]);
  if (headings.more > 0) list += " and " + std::to_string(headings.more) + " more";
  std::cerr << "quorvix-tool: " << word << " is no form in the index, but the headword"
            << (named.size() == 1 ? " " + list + " is" : "s " + list + " are") << ": quorvix-tool forms " << word
            << '\n';
}

int VocabCommand(const StudyBook& book, int number, bool newOnly, VocabFormat format, VowelMarks marks,
                 std::ostream& out) {
  const HeadwordTable& headwords = book.Headwords();
  std::string tag;
  if (format == VocabFormat::Anki) {
    // Anki reads these lines as the file's settings: fields split at tabs, plain text,
    // the third field the note's tags.
    out << "#separator:tab\n#html:false\n#tags column:3\n";
    std::size_t digits = std::max<std::size_t>(2, std::to_string(book.Fables().size()).size());
    tag = std::to_string(number);
    tag = "fabula" + std::string(digits - std::min(digits, tag.size()), '0') + tag;
  }
  for (int id : FableVocabulary(book, number, newOnly)) {
    int first = book.FirstFable(id);
    const LexiconEntry* entry = headwords.EntryOf(id);
    if (format != VocabFormat::Plain) {
      ShownParts parts = PartsOf(entry, headwords.Headword(id), marks);
      out << Field(parts.heading) << '\t' << Field(parts.gloss) << '\t';
      if (format == VocabFormat::Anki)
        out << tag << '\n';
      else
        out << first << '\n';
      continue;
    }
    out << Shown(entry != nullptr ? entry->line : headwords.Headword(id), marks) << "  (" << book.Count(id)
        << " in the book; ";
    if (first == number)
      out << "new)\n";
    else
      out << "met in fable " << first << ")\n";
  }
  return 0;
}

int WhereCommand(const StudyBook& book, const DataFolders& folders, const std::string& typed, std::ostream& out) {
  std::string word = CleanedWord(typed);
  std::string marked = MarkedWord(typed);
  bool withMarks = marked.find('~') != std::string::npos;
  const HeadwordTable& headwords = book.Headwords();
  const bool readings = book.Readings() != nullptr;
  // A word of no letters is looked up nowhere, as in the reader. Typed with its marks, the
  // word names the headwords whose first word it is, marks and all; without them, those
  // of which it is a listed form.
  std::vector<int> wanted;
  if (!word.empty() && (!withMarks || !readings)) wanted = headwords.HeadwordsOf(word);
  // A book that knows which headword each word means also takes a headword by its first
  // word written without marks: "subeo" finds the lines that mean subeô, in any form.
  if (!word.empty() && (readings || withMarks))
    for (int id = 0; id < static_cast<int>(headwords.Size()); ++id) {
      std::string_view heading = headwords.Headword(id);
      bool named = withMarks ? MarkedFirstWord(heading) == marked : CleanedWord(HeadingFirstWord(heading)) == word;
      if (named && std::find(wanted.begin(), wanted.end(), id) == wanted.end()) wanted.push_back(id);
    }
  auto isWanted = [&](int id) { return std::find(wanted.begin(), wanted.end(), id) != wanted.end(); };
  bool found = false;
  auto show = [&](const BookFable& fable, const BookLine& line, const std::string& place) {
    std::string shownLine;
    std::vector<int> meant;
    std::size_t from = 0;
    for (const BookLine::Word& use : line.words) {
      // A form typed with its marks is also found where a reading gives the word that form.
      bool formHit = withMarks && use.reading != nullptr && use.reading->form == marked;
      bool hit = formHit || std::any_of(use.meant.begin(), use.meant.end(), isWanted);
      if (!hit) continue;
      for (int id : use.meant)
        if ((formHit || isWanted(id)) && std::find(meant.begin(), meant.end(), id) == meant.end()) meant.push_back(id);
      shownLine.append(line.text, from, use.begin - from).append("[");
      shownLine.append(line.text, use.begin, use.end - use.begin).append("]");
      from = use.end;
    }
    if (shownLine.empty()) return;
    shownLine.append(line.text, from);
    out << "fable " << fable.number << ", " << place;
    // Where the book knows the reading of each word, the line says which headword it means.
    if (readings) {
      out << " [";
      for (std::size_t i = 0; i < meant.size(); ++i) out << (i == 0 ? "" : "; ") << Shown(headwords.Headword(meant[i]));
      out << ']';
    }
    out << ": " << shownLine << '\n';
    found = true;
  };
  if (!word.empty()) {
    for (const BookFable& fable : book.Fables()) {
      show(fable, fable.title, "title");
      for (std::size_t i = 0; i < fable.lines.size(); ++i) show(fable, fable.lines[i], "line " + std::to_string(i + 1));
    }
  }
  if (!found && !word.empty() && headwords.HeadwordsOf(word).empty()) SayWhenAHeadword(folders, word);
  return found ? 0 : 1;
}

int ReadingsCommand(const BookReadings& readings, int number, std::ostream& out) {
  // Printed as read: a fable of any number of readings holds one at a time.
  readings.EachOfFable(number, [&](const Reading& r) {
    out << r.line << ':' << r.word << '\t' << r.text << '\t' << Shown(r.form) << '\t' << Shown(r.headword);
    for (const std::string& analysis : r.AnalysisTexts()) out << '\t' << analysis;
    out << '\n';
  });
  return 0;
}

}  // namespace quorvix
