#include "book/study_book.h"

#include <algorithm>

#include "inflection/word_forms.h"
#include "reading/clean_word.h"

namespace quorvix {
namespace {

const std::vector<int> kNoHeadwords;

// The lexicon lines that are some record's headword's first, in file order: the only ones
// the book's table reaches, so a lexicon of any length is held at the size of the index.
std::vector<LexiconEntry> EntriesOf(const std::vector<IndexRecord>& records, const DataFile& file) {
  std::vector<std::string> headwords;
  headwords.reserve(records.size());
  for (const IndexRecord& r : records) headwords.push_back(r.headword);
  FirstLineFinder finder(headwords);
  std::vector<LexiconEntry> entries;
  std::vector<std::size_t> resolved;
  LexiconReader lexicon(file);
  // Every line is read, as every line of the other files is: a fault anywhere is found.
  for (LexiconEntry entry; lexicon.Next(entry);) {
    resolved.clear();
    if (!finder.Done()) finder.Offer(entry.line, entry.lineNumber, &resolved);
    if (!resolved.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

HeadwordTable::HeadwordTable(const std::vector<IndexRecord>& records, const std::vector<LexiconEntry>& lexicon)
    : lexicon_(lexicon) {
  for (const IndexRecord& r : records) {
    auto [named, added] = ids_.try_emplace(r.headword, static_cast<int>(headwords_.size()));
    if (added) headwords_.push_back(r.headword);
    int id = named->second;
    recordHeadword_.push_back(id);
    for (std::string_view form : ListedForms(r.forms)) {
      std::vector<int>& of = formHeadwords_[form];
      if (std::find(of.begin(), of.end(), id) == of.end()) of.push_back(id);
    }
  }
  // One pass over the lexicon finds every headword's entry.
  FirstLineFinder finder(headwords_);
  for (std::size_t i = 0; i < lexicon.size() && finder.Offer(lexicon[i].line, i + 1); ++i) {
  }
  entry_.reserve(headwords_.size());
  for (const auto& line : finder.Found()) entry_.push_back(line ? static_cast<std::ptrdiff_t>(*line - 1) : -1);
}

std::optional<int> HeadwordTable::IdOf(std::string_view headword) const {
  auto found = ids_.find(headword);
  if (found == ids_.end()) return std::nullopt;
  return found->second;
}

const std::vector<int>& HeadwordTable::HeadwordsOf(std::string_view form) const {
  auto found = formHeadwords_.find(form);
  return found == formHeadwords_.end() ? kNoHeadwords : found->second;
}

StudyBook::StudyBook(const DataFolders& folders)
    : readings_(BookReadings::Beside(folders)),
      records_(ReadIndex(folders.Locate(kHeadwordIndexFile))),
      lexicon_(EntriesOf(records_, folders.Locate(kLexiconFile))),
      table_(records_, lexicon_),
      counts_(table_.Size(), 0),
      firstFable_(table_.Size(), 0) {
  for (Fable& f : ReadFables(folders)) {
    BookFable fable;
    fable.number = f.number;
    fable.notes = std::move(f.notes);
    fable.title = ScanLine(std::move(f.title));
    for (std::string& line : f.lines) fable.lines.push_back(ScanLine(std::move(line)));
    TakeReadings(fable);
    fables_.push_back(std::move(fable));
  }
}

BookLine StudyBook::ScanLine(std::string text) {
  BookLine line{std::move(text), {}};
  for (TextWord& w : WordsOfLine(line.text))
    line.words.push_back(
        BookLine::Word{w.begin, w.end, table_.HeadwordsOf(w.word), {}, nullptr, w.pieceBegin, w.pieceEnd});
  return line;
}

void StudyBook::TakeReadings(BookFable& fable) {
  auto lineAt = [&](std::size_t number) -> BookLine* {
    if (number == 0) return &fable.title;
    return number <= fable.lines.size() ? &fable.lines[number - 1] : nullptr;
  };
  // The readings come in text order, a fable's alone; only those that belong to a word
  // are kept, so a readings file of any length holds no more than the text's words.
  if (readings_)
    readings_->EachOfFable(fable.number, [&](const Reading& r) {
      BookLine* line = lineAt(r.line);
      if (line == nullptr || r.word < 1 || r.word > line->words.size()) return;
      BookLine::Word& word = line->words[r.word - 1];
      std::string_view piece = std::string_view(line->text).substr(word.pieceBegin, word.pieceEnd - word.pieceBegin);
      ReadingFit fit =
          FitOf(r, TextPlace{fable.number, r.line, r.word}, piece, CleanedWord(piece), [&](std::string_view headword) {
            std::optional<int> id = table_.IdOf(headword);
            return id && std::find(word.headwords.begin(), word.headwords.end(), *id) != word.headwords.end();
          });
      if (fit != ReadingFit::Fits) return;
      word.reading = &kept_.emplace_back(r);
      word.meant = {*table_.IdOf(r.headword)};
    });
  // A word without a reading that belongs to it is taken for every headword it reaches.
  auto count = [&](BookLine& line) {
    for (BookLine::Word& word : line.words) {
      if (word.reading == nullptr) word.meant = word.headwords;
      for (int id : word.meant)
        if (counts_[id]++ == 0) firstFable_[id] = fable.number;
    }
  };
  count(fable.title);
  for (BookLine& line : fable.lines) count(line);
}

std::vector<int> FableVocabulary(const StudyBook& book, int number, bool newOnly) {
  std::vector<int> words;
  std::vector<bool> listed(book.Headwords().Size());
  const BookFable& fable = book.FableNumbered(number);
  auto take = [&](const BookLine& line) {
    for (const BookLine::Word& use : line.words)
      for (int id : use.meant) {
        if (listed[id] || (newOnly && book.FirstFable(id) != number)) continue;
        listed[id] = true;
        words.push_back(id);
      }
  };
  take(fable.title);
  for (const BookLine& line : fable.lines) take(line);
  return words;
}

std::string LineWithLongVowels(const BookLine& line, VowelMarks marks) {
  // The vowels a, e, i, o, u long, small and capital.
  static constexpr std::string_view kCircumflex[2][5] = {{"\u00E2", "\u00EA", "\u00EE", "\u00F4", "\u00FB"},
                                                         {"\u00C2", "\u00CA", "\u00CE", "\u00D4", "\u00DB"}};
  static constexpr std::string_view kMacron[2][5] = {{"\u0101", "\u0113", "\u012B", "\u014D", "\u016B"},
                                                     {"\u0100", "\u0112", "\u012A", "\u014C", "\u016A"}};
  const auto& table = marks == VowelMarks::Macron ? kMacron : kCircumflex;
  std::string out;
  std::size_t from = 0;
  for (const BookLine::Word& word : line.words) {
    if (word.reading == nullptr) continue;
    out.append(line.text, from, word.begin - from);
    // The form holds the word's letters in order, a "~" before each long vowel; what else
    // stands between them in the text (no letter a-z) is kept.
    const std::string& form = word.reading->form;
    std::size_t f = 0;
    for (std::size_t i = word.begin; i < word.end; ++i) {
      char c = line.text[i];
      bool capital = c >= 'A' && c <= 'Z';
      if (!capital && !(c >= 'a' && c <= 'z')) {
        out += c;
        continue;
      }
      bool isLong = f < form.size() && form[f] == '~';
      if (isLong) ++f;
      ++f;
      std::size_t vowel = std::string_view("aeiou").find(capital ? static_cast<char>(c + 32) : c);
      if (isLong && vowel != std::string_view::npos)
        out += table[capital ? 1 : 0][vowel];
      else
        out += c;
    }
    from = word.end;
  }
  out.append(line.text, from);
  return out;
}

}  // namespace quorvix
