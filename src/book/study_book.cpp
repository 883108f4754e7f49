#include "book/study_book.h"

#include <algorithm>

#include "inflection/word_forms.h"
#include "reading/clean_word.h"

namespace quorvix {
namespace {

// Four bytes of hash: the table holds one for every form of the index, and the text
// settles the rare collision.
std::uint32_t Hash(std::string_view text) {
  std::size_t h = std::hash<std::string_view>{}(text);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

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
    : records_(records), lexicon_(lexicon), recordHeadword_(records.size()) {
  NumberHeadwords();
  ListForms();
  FindEntries();
}

// Each headword an id, its place among the headwords in index order.
void HeadwordTable::NumberHeadwords() {
  // The records sorted by the hash of their headword, so that the records of one headword
  // stand together; each headword's id is its place among the headwords in index order.
  std::vector<std::uint32_t> headwordHash(records_.size());
  std::vector<std::uint32_t> order(records_.size());
  for (std::size_t i = 0; i < records_.size(); ++i) {
    headwordHash[i] = Hash(records_[i].headword);
    order[i] = static_cast<std::uint32_t>(i);
  }
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return headwordHash[a] != headwordHash[b] ? headwordHash[a] < headwordHash[b] : a < b;
  });
  std::vector<std::uint32_t> first(records_.size());  // the first record of the same headword
  for (std::size_t run = 0; run < order.size();) {
    std::size_t end = run;
    while (end < order.size() && headwordHash[order[end]] == headwordHash[order[run]]) ++end;
    for (std::size_t k = run; k < end; ++k) {
      first[order[k]] = order[k];
      for (std::size_t j = run; j < k; ++j)
        if (records_[order[j]].headword == records_[order[k]].headword) {
          first[order[k]] = first[order[j]];
          break;
        }
    }
    run = end;
  }
  order.clear();
  order.shrink_to_fit();
  // Room for the headwords counted: no slack of a growing list, for an index of millions.
  std::size_t headwords = 0;
  for (std::size_t i = 0; i < first.size(); ++i) headwords += first[i] == i ? 1 : 0;
  firstRecord_.reserve(headwords);
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (first[i] == i) {
      recordHeadword_[i] = static_cast<int>(firstRecord_.size());
      firstRecord_.push_back(static_cast<std::uint32_t>(i));
    } else {
      recordHeadword_[i] = recordHeadword_[first[i]];
    }
  }
  first.clear();
  first.shrink_to_fit();
  ids_.reserve(firstRecord_.size());
  for (std::size_t id = 0; id < firstRecord_.size(); ++id)
    ids_.push_back({headwordHash[firstRecord_[id]], static_cast<int>(id)});
  headwordHash.clear();
  headwordHash.shrink_to_fit();
  std::sort(ids_.begin(), ids_.end(),
            [](const Named& a, const Named& b) { return a.hash != b.hash ? a.hash < b.hash : a.id < b.id; });
  ids_.shrink_to_fit();
}

// Every form a forms line lists, by its hash.
void HeadwordTable::ListForms() {
  // Room for the pieces, so that the list never grows by doubling: at most one fewer than
  // the "/" of each line that has any.
  std::size_t pieces = 0;
  for (const IndexRecord& r : records_) {
    auto slashes = static_cast<std::size_t>(std::count(r.forms.begin(), r.forms.end(), '/'));
    pieces += slashes > 0 ? slashes - 1 : 0;
  }
  listings_.reserve(pieces);
  for (std::size_t i = 0; i < records_.size(); ++i)
    for (std::string_view form : ListedForms(records_[i].forms))
      listings_.push_back({Hash(form), static_cast<std::uint32_t>(i),
                           static_cast<std::uint32_t>(form.data() - records_[i].forms.data())});
  std::sort(listings_.begin(), listings_.end(), [](const Listing& a, const Listing& b) {
    if (a.hash != b.hash) return a.hash < b.hash;
    return a.record != b.record ? a.record < b.record : a.offset < b.offset;
  });
}

// Each headword's lexicon entry.
void HeadwordTable::FindEntries() {
  // One pass over the lexicon finds every headword's entry, as FirstLineFinder finds them
  // but on the records' own text: the headwords sorted, each with the longest other one
  // that begins it, a line matched by a binary search and a walk along that chain.
  std::vector<std::uint32_t> keys;  // headword ids, sorted by their text
  keys.reserve(firstRecord_.size());
  for (std::size_t id = 0; id < firstRecord_.size(); ++id)
    // A line holds no line end, so a headword with one begins none.
    if (Headword(static_cast<int>(id)).find_first_of("\r\n") == std::string::npos)
      keys.push_back(static_cast<std::uint32_t>(id));
  std::sort(keys.begin(), keys.end(), [&](std::uint32_t a, std::uint32_t b) {
    return Headword(static_cast<int>(a)) < Headword(static_cast<int>(b));
  });
  auto key = [&](std::ptrdiff_t k) -> std::string_view { return Headword(static_cast<int>(keys[k])); };
  std::vector<std::int32_t> parent(keys.size());
  std::vector<std::uint32_t> chain;  // the keys that begin the last key, shortest first
  for (std::size_t k = 0; k < keys.size(); ++k) {
    while (!chain.empty() && !key(static_cast<std::ptrdiff_t>(k)).starts_with(key(chain.back()))) chain.pop_back();
    parent[k] = chain.empty() ? -1 : static_cast<std::int32_t>(chain.back());
    chain.push_back(static_cast<std::uint32_t>(k));
  }
  chain = {};
  entry_.assign(firstRecord_.size(), -1);
  std::vector<bool> resolved(keys.size());
  std::size_t left = keys.size();
  for (std::size_t i = 0; i < lexicon_.size() && left > 0; ++i) {
    std::string_view line = lexicon_[i].line;
    auto after = std::upper_bound(keys.begin(), keys.end(), line, [&](std::string_view l, std::uint32_t id) {
      return l < std::string_view(Headword(static_cast<int>(id)));
    });
    std::ptrdiff_t k = (after - keys.begin()) - 1;
    while (k >= 0 && !line.starts_with(key(k))) k = parent[k];
    for (; k >= 0 && !resolved[k]; k = parent[k]) {  // a key resolved has every key that begins it resolved
      resolved[k] = true;
      --left;
      entry_[keys[k]] = static_cast<std::int32_t>(i);
    }
  }
}

std::optional<int> HeadwordTable::IdOf(std::string_view headword) const {
  std::uint32_t h = Hash(headword);
  auto found =
      std::lower_bound(ids_.begin(), ids_.end(), h, [](const Named& n, std::uint32_t v) { return n.hash < v; });
  for (; found != ids_.end() && found->hash == h; ++found)
    if (Headword(found->id) == headword) return found->id;
  return std::nullopt;
}

const std::vector<int>& HeadwordTable::HeadwordsOf(std::string_view form) const {
  // A listed form is a piece between two "/", so it holds none.
  if (form.find('/') != std::string_view::npos) return kNoHeadwords;
  std::lock_guard<std::mutex> lock(askedMutex_);
  if (auto known = asked_.find(std::string(form)); known != asked_.end()) return known->second;
  std::uint32_t h = Hash(form);
  std::vector<int> of;
  auto l = std::lower_bound(listings_.begin(), listings_.end(), h,
                            [](const Listing& n, std::uint32_t v) { return n.hash < v; });
  for (; l != listings_.end() && l->hash == h; ++l) {
    const std::string& forms = records_[l->record].forms;
    if (l->offset + form.size() >= forms.size() || forms[l->offset + form.size()] != '/' ||
        forms.compare(l->offset, form.size(), form) != 0)
      continue;
    int id = recordHeadword_[l->record];
    if (std::find(of.begin(), of.end(), id) == of.end()) of.push_back(id);
  }
  if (of.empty()) return kNoHeadwords;
  return asked_.emplace(std::string(form), std::move(of)).first->second;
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
