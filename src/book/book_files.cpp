#include "book/book_files.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "reading/fable_text.h"
#include "reading/text_pieces.h"

namespace quorvix {

std::vector<std::string_view> ListedForms(std::string_view forms) {
  std::vector<std::string_view> listed;
  for (std::size_t open = forms.find('/'), close;
       open != forms.npos && (close = forms.find('/', open + 1)) != forms.npos; open = close)
    if (close > open + 1) listed.push_back(forms.substr(open + 1, close - open - 1));
  return listed;
}

std::size_t HeadingEnd(std::string_view line, std::size_t* dashLength) {
  std::size_t end = line.size(), length = 0;
  for (std::string_view dash : {" \u2014 ", " \u2013 ", " - "}) {
    std::size_t at = line.find(dash);
    if (at < end) end = at, length = dash.size();
  }
  if (dashLength != nullptr) *dashLength = length;
  return end;
}

std::string_view LexiconEntry::Heading() const { return std::string_view(line).substr(0, HeadingEnd(line)); }

std::string_view LexiconEntry::Gloss() const {
  std::size_t dash = 0;
  std::size_t end = HeadingEnd(line, &dash);
  return std::string_view(line).substr(end + dash);
}

bool IndexReader::Next(IndexRecord& record) {
  if (in_.AtEnd()) return false;
  record.headword.assign(in_.ReadLine());
  record.lineNumber = in_.LineNumber();
  if (in_.AtEnd())
    in_.Fail("ends after line " + std::to_string(in_.LineNumber()) + ", a headword without its line of forms");
  record.forms.assign(in_.ReadLine());
  return true;
}

bool LexiconReader::Next(LexiconEntry& entry) {
  if (in_.AtEnd()) return false;
  entry.line.assign(in_.ReadLine());
  entry.lineNumber = in_.LineNumber();
  return true;
}

std::vector<IndexRecord> ReadIndex(const DataFile& file) {
  std::vector<IndexRecord> records;
  IndexReader in(file);
  for (IndexRecord r; in.Next(r);) records.push_back(std::move(r));
  return records;
}

std::vector<LexiconEntry> ReadLexicon(const DataFile& file) {
  std::vector<LexiconEntry> entries;
  LexiconReader in(file);
  for (LexiconEntry e; in.Next(e);) entries.push_back(std::move(e));
  return entries;
}

FirstLineFinder::FirstLineFinder(const std::vector<std::string>& headwords) : found_(headwords.size()) {
  std::vector<std::size_t> order(headwords.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return headwords[a] < headwords[b]; });
  std::vector<std::size_t> chain;  // the keys that begin the last key, shortest first
  for (std::size_t i : order) {
    // A line holds no line end, so a headword with one begins none.
    if (headwords[i].find_first_of("\r\n") != std::string::npos) continue;
    if (keys_.empty() || keys_.back() != headwords[i]) {
      // Every key between a prefix and a word it begins begins with it too, so the
      // prefixes of a key are the chain of the key before it, cut where they stop.
      while (!chain.empty() && !std::string_view(headwords[i]).starts_with(keys_[chain.back()])) chain.pop_back();
      parent_.push_back(chain.empty() ? -1 : static_cast<std::ptrdiff_t>(chain.back()));
      chain.push_back(keys_.size());
      keys_.push_back(headwords[i]);
      wanted_.emplace_back();
    }
    wanted_.back().push_back(i);
  }
  resolved_.assign(keys_.size(), false);
  left_ = keys_.size();
}

bool FirstLineFinder::Offer(std::string_view line, std::size_t lineNumber, std::vector<std::size_t>* resolved) {
  if (left_ == 0) return false;
  // The keys that begin the line all begin the greatest key not after it.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), line,
                                [](std::string_view l, const std::string& k) { return l < std::string_view(k); });
  std::ptrdiff_t k = (after - keys_.begin()) - 1;
  while (k >= 0 && !line.starts_with(keys_[k])) k = parent_[k];
  for (; k >= 0; k = parent_[k]) {
    if (resolved_[k]) break;  // and so is every key that begins it
    resolved_[k] = true;
    --left_;
    for (std::size_t i : wanted_[k]) found_[i] = lineNumber;
    if (resolved != nullptr) resolved->insert(resolved->end(), wanted_[k].begin(), wanted_[k].end());
  }
  return left_ > 0;
}

std::vector<Fable> ReadFables(const DataFolders& folders) {
  std::vector<Fable> fables;
  // The whole of each fable: the box's bound on what it shows is no bound on the book.
  FableText text(folders, FableText::Sections::Whole);
  text.SeekFable(0);
  auto lines = [](const std::string& section) {
    std::vector<std::string> out;
    for (std::string_view line : SplitLines(section)) out.emplace_back(line);
    return out;
  };
  for (int n = 1, count = text.CountFables(); n <= count; ++n) {
    Fable fable;
    fable.number = n;
    fable.notes = lines(text.ReadNotesSectionAsStored(n));
    fable.lines = lines(text.ReadLatinSection(n));
    if (!fable.lines.empty()) {
      fable.title = std::move(fable.lines.front());
      fable.lines.erase(fable.lines.begin());
    }
    fables.push_back(std::move(fable));
  }
  return fables;
}

}  // namespace quorvix
