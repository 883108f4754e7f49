#include "study_aids.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "book/entry_format.h"
#include "book/study_book.h"
#include "reading/clean_word.h"

namespace quorvix {
namespace {

// A tab or line break inside a field would split the record of a tab-separated file.
std::string Field(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return text;
}

}  // namespace

int VocabCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage) {
  std::optional<int> number;
  bool newOnly = false, tsv = false, operandsOnly = false;
  for (const std::string& arg : args) {
    if (!operandsOnly && arg == "--")
      operandsOnly = true;
    else if (!operandsOnly && arg == "--new")
      newOnly = true;
    else if (!operandsOnly && arg == "--tsv")
      tsv = true;
    else if ((operandsOnly || !arg.starts_with("-")) && !number) {
      number = ParseFableNumber(arg);
      if (!number) return usage("there are fables 1 to 31, not " + arg);
    } else
      return usage("vocab: unexpected " + arg);
  }
  if (!number) return usage("vocab needs a fable number");
  StudyBook book(DataFolders::Standard());
  const HeadwordTable& headwords = book.Headwords();
  for (int id : FableVocabulary(book, *number, newOnly)) {
    int first = book.FirstFable(id);
    const LexiconEntry* entry = headwords.EntryOf(id);
    if (tsv) {
      ShownParts parts = PartsOf(entry, headwords.Headword(id), VowelMarks::Circumflex);
      out << Field(parts.heading) << '\t' << Field(parts.gloss) << '\t' << first << '\n';
      continue;
    }
    out << Shown(entry != nullptr ? entry->line : headwords.Headword(id)) << "  (" << book.Count(id)
        << " in the book; ";
    if (first == *number)
      out << "new)\n";
    else
      out << "met in fable " << first << ")\n";
  }
  return 0;
}

int WhereCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage) {
  if (args.size() != 1) return usage("where needs one word");
  std::string word = CleanedWord(args[0]);
  StudyBook book(DataFolders::Standard());
  const HeadwordTable& headwords = book.Headwords();
  // A word of no letters is looked up nowhere, as in the reader.
  std::vector<int> wanted;
  if (!word.empty()) wanted = headwords.HeadwordsOf(word);
  // A book that knows which headword each word means also takes a headword by its first
  // word written without marks: "subeo" finds the lines that mean subeô, in any form.
  if (!word.empty() && book.Readings() != nullptr)
    for (int id = 0; id < static_cast<int>(headwords.Size()); ++id) {
      std::string_view heading = headwords.Headword(id);
      if (CleanedWord(heading.substr(0, heading.find(", "))) == word &&
          std::find(wanted.begin(), wanted.end(), id) == wanted.end())
        wanted.push_back(id);
    }
  bool found = false;
  auto show = [&](const BookFable& fable, const BookLine& line, const std::string& place) {
    std::string marked;
    std::size_t from = 0;
    for (const BookLine::Word& use : line.words) {
      bool hit = std::any_of(use.meant.begin(), use.meant.end(),
                             [&](int id) { return std::find(wanted.begin(), wanted.end(), id) != wanted.end(); });
      if (!hit) continue;
      marked.append(line.text, from, use.begin - from).append("[");
      marked.append(line.text, use.begin, use.end - use.begin).append("]");
      from = use.end;
    }
    if (marked.empty()) return;
    marked.append(line.text, from);
    out << "fable " << fable.number << ", " << place << ": " << marked << '\n';
    found = true;
  };
  if (!wanted.empty()) {
    for (const BookFable& fable : book.Fables()) {
      show(fable, fable.title, "title");
      for (std::size_t i = 0; i < fable.lines.size(); ++i) show(fable, fable.lines[i], "line " + std::to_string(i + 1));
    }
  }
  return found ? 0 : 1;
}

int ReadingsCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage) {
  std::optional<int> number;
  bool operandsOnly = false;
  for (const std::string& arg : args) {
    if (!operandsOnly && arg == "--")
      operandsOnly = true;
    else if ((operandsOnly || !arg.starts_with("-")) && !number) {
      bool notANumber = false;
      number = ParseFableNumber(arg, &notANumber);
      if (notANumber) return usage("not a fable number: " + arg);
      if (!number) return usage("there are fables 1 to 31, not " + arg);
    } else
      return usage("readings: unexpected " + arg);
  }
  if (!number) return usage("readings needs a fable number");
  DataFolders folders = DataFolders::Standard();
  std::optional<BookReadings> readings = BookReadings::Beside(folders);
  if (!readings) {
    std::cerr << "quorvix-tool: readings: the book of " << folders.Locate(kFableTextFile).folder.string()
              << " has no readings: there is no " << kReadingsFile << " beside its " << kFableTextFile << '\n';
    return 2;
  }
  // Printed as read: a fable of any number of readings holds one at a time.
  readings->EachOfFable(*number, [&](const Reading& r) {
    out << r.line << ':' << r.word << '\t' << r.text << '\t' << Shown(r.form) << '\t' << Shown(r.headword);
    for (const std::string& analysis : r.AnalysisTexts()) out << '\t' << analysis;
    out << '\n';
  });
  return 0;
}

}  // namespace quorvix
