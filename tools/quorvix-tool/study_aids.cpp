#include "study_aids.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "lookup/clean_word.h"
#include "reading/fable_text.h"
#include "reading/line_reader.h"
#include "reading/long_vowels.h"

namespace quorvix {
namespace {

// A section's text as FableText returns it: each line followed by CR LF.
std::vector<std::string> SectionLines(const std::string& section) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < section.size()) {
    std::size_t end = section.find("\r\n", from);
    if (end == std::string::npos) end = section.size();
    lines.emplace_back(section, from, end - from);
    from = end + 2;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void Mark(std::string& s, VowelMarks marks) {
  if (marks == VowelMarks::Macron)
    MarkLongVowelsWithMacrons(s);
  else
    MarkLongVowels(s);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

const std::vector<int> kNoHeadwords;

}  // namespace

StudyBook::StudyBook(const DataFolders& folders) {
  readIndex(folders);
  readLexicon(folders);
  readFables(folders);
}

void StudyBook::readIndex(const DataFolders& folders) {
  LineReader index(folders.locate(kHeadwordIndexFile));
  std::string headword;
  while (!index.atEnd()) {
    headword.assign(index.readLine());
    if (index.atEnd()) index.fail("ends after line " + std::to_string(index.lineNumber()) +
                                  ", a headword without its line of forms");
    auto [named, added] = headwordIds_.try_emplace(headword, static_cast<int>(headwords_.size()));
    if (added) headwords_.push_back(headword);
    int id = named->second;
    // "/w/" occurs in a forms line exactly where w stands between two neighbouring
    // slashes, since w holds none: the pieces between slashes are the forms found.
    // A plain-letters form is found in the stored bytes as in the decoded line.
    std::string_view forms = index.readRawLine();
    std::size_t slash = forms.find('/');
    while (slash != std::string_view::npos) {
      std::size_t next = forms.find('/', slash + 1);
      if (next == std::string_view::npos) break;
      std::vector<int>& ids = formHeadwords_[std::string(forms.substr(slash + 1, next - slash - 1))];
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      slash = next;
    }
  }
  entryLine_.resize(headwords_.size());
  counts_.assign(headwords_.size(), 0);
  firstFable_.assign(headwords_.size(), 0);
}

void StudyBook::readLexicon(const DataFolders& folders) {
  LineReader lexicon(folders.locate(kLexiconFile));
  while (!lexicon.atEnd()) lexicon_.emplace_back(lexicon.readLine());
}

void StudyBook::readFables(const DataFolders& folders) {
  FableText text(folders);
  text.SeekFable(0);
  for (int n = 1; n <= FableCount; ++n) {
    BookFable fable;
    fable.number = n;
    fable.notes = SectionLines(text.ReadNotesSectionAsStored(n));
    std::vector<std::string> lines = SectionLines(text.ReadLatinSection(n));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      BookLine line = scanLine(std::move(lines[i]), n);
      if (i == 0)
        fable.title = std::move(line);
      else
        fable.lines.push_back(std::move(line));
    }
    fables_.push_back(std::move(fable));
  }
}

// The words of a line are its runs of non-blank characters, each cleaned as a selection
// of it would be; one that cleans to nothing is no word.
BookLine StudyBook::scanLine(std::string text, int fable) {
  BookLine line{std::move(text), {}};
  const std::string& s = line.text;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    std::string word = s.substr(start, i - start);
    CleanWord(word);
    if (word.empty()) continue;
    WordUse use{start, i, HeadwordsOf(word)};
    while (!IsLetter(s[use.begin])) ++use.begin;
    while (!IsLetter(s[use.end - 1])) --use.end;
    for (int id : use.headwords) {
      if (counts_[id]++ == 0) firstFable_[id] = fable;
    }
    line.words.push_back(std::move(use));
  }
  return line;
}

const std::vector<int>& StudyBook::HeadwordsOf(const std::string& cleanWord) const {
  auto found = formHeadwords_.find(cleanWord);
  return found == formHeadwords_.end() ? kNoHeadwords : found->second;
}

std::optional<std::string> StudyBook::Entry(int id, VowelMarks marks) const {
  std::optional<std::optional<std::size_t>>& known = entryLine_[id];
  if (!known) {
    // The comparison is made on the line as stored, before its marks are converted.
    const std::string& headword = headwords_[id];
    auto line = std::find_if(lexicon_.begin(), lexicon_.end(),
                             [&](const std::string& l) { return l.starts_with(headword); });
    known = line == lexicon_.end() ? std::nullopt : std::optional<std::size_t>(line - lexicon_.begin());
  }
  if (!*known) return std::nullopt;
  std::string entry = lexicon_[**known];
  Mark(entry, marks);
  return entry;
}

EntryParts StudyBook::Parts(int id, VowelMarks marks) const {
  std::string heading = headwords_[id];
  Mark(heading, marks);
  std::optional<std::string> entry = Entry(id, marks);
  if (!entry) return {std::string(Trim(heading)), ""};
  // The bundled lexicon writes "heading — meaning"; other dashes serve as well.
  std::size_t split = std::string::npos, skip = 0;
  for (std::string_view dash : {" \u2014 ", " \u2013 ", " - "}) {
    std::size_t at = entry->find(dash);
    if (at < split) split = at, skip = dash.size();
  }
  if (split == std::string::npos && entry->starts_with(heading)) split = heading.size();
  if (split == std::string::npos) return {std::string(Trim(*entry)), ""};
  std::string_view all(*entry);
  return {std::string(Trim(all.substr(0, split))), std::string(Trim(all.substr(split + skip)))};
}

std::vector<int> FableVocabulary(const StudyBook& book, int number, bool newOnly) {
  std::vector<int> words;
  std::vector<bool> listed(book.HeadwordCount());
  const BookFable& fable = book.fable(number);
  auto take = [&](const BookLine& line) {
    for (const WordUse& use : line.words)
      for (int id : use.headwords) {
        if (listed[id] || (newOnly && book.FirstFable(id) != number)) continue;
        listed[id] = true;
        words.push_back(id);
      }
  };
  take(fable.title);
  for (const BookLine& line : fable.lines) take(line);
  return words;
}

std::optional<int> ParseFableNumber(const std::string& text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > FableCount) return std::nullopt;
  return n;
}

namespace {

// A tab or line break inside a field would split the record of a tab-separated file.
std::string Field(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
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
  StudyBook book(DataFolders::standard());
  for (int id : FableVocabulary(book, *number, newOnly)) {
    int first = book.FirstFable(id);
    if (tsv) {
      EntryParts parts = book.Parts(id);
      out << Field(parts.heading) << '\t' << Field(parts.rest) << '\t' << first << '\n';
      continue;
    }
    std::optional<std::string> entry = book.Entry(id);
    if (!entry) {
      entry = book.Headword(id);
      MarkLongVowels(*entry);
    }
    out << *entry << "  (" << book.Count(id) << " in the book; ";
    if (first == *number)
      out << "new)\n";
    else
      out << "met in fable " << first << ")\n";
  }
  return 0;
}

int WhereCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage) {
  if (args.size() != 1) return usage("where needs one word");
  std::string word = args[0];
  CleanWord(word);
  StudyBook book(DataFolders::standard());
  // A word of no letters is looked up nowhere, as in the reader.
  const std::vector<int>& wanted = word.empty() ? kNoHeadwords : book.HeadwordsOf(word);
  bool found = false;
  auto show = [&](const BookFable& fable, const BookLine& line, const std::string& place) {
    std::string marked;
    std::size_t from = 0;
    for (const WordUse& use : line.words) {
      bool hit = std::any_of(use.headwords.begin(), use.headwords.end(), [&](int id) {
        return std::find(wanted.begin(), wanted.end(), id) != wanted.end();
      });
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
    for (const BookFable& fable : book.fables()) {
      show(fable, fable.title, "title");
      for (std::size_t i = 0; i < fable.lines.size(); ++i)
        show(fable, fable.lines[i], "line " + std::to_string(i + 1));
    }
  }
  return found ? 0 : 1;
}

}  // namespace quorvix
