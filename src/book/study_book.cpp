#include "book/study_book.h"

#include <algorithm>

namespace quorvix {
namespace {

const std::vector<int> kNoHeadwords;

}  // namespace

HeadwordTable::HeadwordTable(const std::vector<IndexRecord>& records, const std::vector<LexiconEntry>& lexicon)
    : lexicon_(lexicon) {
  std::unordered_map<std::string_view, int> ids;
  for (const IndexRecord& r : records) {
    auto [named, added] = ids.try_emplace(r.headword, static_cast<int>(headwords_.size()));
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

const std::vector<int>& HeadwordTable::HeadwordsOf(std::string_view form) const {
  auto found = formHeadwords_.find(form);
  return found == formHeadwords_.end() ? kNoHeadwords : found->second;
}

StudyBook::StudyBook(const DataFolders& folders)
    : records_(ReadIndex(folders.Locate(kHeadwordIndexFile))),
      lexicon_(ReadLexicon(folders.Locate(kLexiconFile))),
      table_(records_, lexicon_),
      counts_(table_.Size(), 0),
      firstFable_(table_.Size(), 0) {
  for (Fable& f : ReadFables(folders)) {
    BookFable fable;
    fable.number = f.number;
    fable.notes = std::move(f.notes);
    fable.title = ScanLine(std::move(f.title), f.number);
    for (std::string& line : f.lines) fable.lines.push_back(ScanLine(std::move(line), f.number));
    fables_.push_back(std::move(fable));
  }
}

BookLine StudyBook::ScanLine(std::string text, int fable) {
  BookLine line{std::move(text), {}};
  for (TextWord& w : WordsOfLine(line.text)) {
    BookLine::Word word{w.begin, w.end, table_.HeadwordsOf(w.word)};
    for (int id : word.headwords)
      if (counts_[id]++ == 0) firstFable_[id] = fable;
    line.words.push_back(std::move(word));
  }
  return line;
}

std::vector<int> FableVocabulary(const StudyBook& book, int number, bool newOnly) {
  std::vector<int> words;
  std::vector<bool> listed(book.Headwords().Size());
  const BookFable& fable = book.FableNumbered(number);
  auto take = [&](const BookLine& line) {
    for (const BookLine::Word& use : line.words)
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

}  // namespace quorvix
