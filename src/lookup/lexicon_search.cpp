#include "lookup/lexicon_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "book/book_files.h"
#include "lookup/block_scan.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/line_reader.h"
#include "reading/text_decoding.h"

namespace quorvix {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// Each headword sought over the block is one more pass over it; more than this many
// are looked up line by line in a table instead.
constexpr std::size_t kHeadwordsSoughtInBlocks = 8;

// A line as the channel decodes it: UTF-8 kept, anything else read as code page 1252.
std::string Decoded(std::string_view bytes) {
  if (IsAscii(bytes) || IsValidUtf8(bytes)) return std::string(bytes);
  return DecodeCp1252(bytes);
}

// The headwords of the matching records: each distinct one once, and the order in
// which the records name them.
struct Hits {
  std::vector<std::string> headwords;
  std::vector<std::uint32_t> records;
  std::vector<std::size_t> recordLines;                  // the headword line of each record
  std::unordered_map<std::string, std::uint32_t> known;  // as stored (or as decoded)
  std::size_t lastLine = kNone;                          // the forms line of the last hit, from 0

  void Add(std::string_view stored, bool decoded, std::size_t formsLine) {
    auto [it, fresh] = known.try_emplace(std::string(stored), static_cast<std::uint32_t>(headwords.size()));
    if (fresh) headwords.push_back(decoded ? std::string(stored) : Decoded(stored));
    records.push_back(it->second);
    recordLines.push_back(formsLine);
    lastLine = formsLine;
  }
  void DropLast() {
    records.pop_back();
    recordLines.pop_back();
    lastLine = kNone;
  }
  // The hits so far as a batch of their own, all but the last when `keepLast`: these
  // are left, renumbered, to be taken later.
  Hits TakeBatch(bool keepLast) {
    Hits batch;
    std::size_t n = records.size() - (keepLast && !records.empty() ? 1 : 0);
    for (std::size_t r = 0; r < n; ++r) {
      auto [it, fresh] =
          batch.known.try_emplace(headwords[records[r]], static_cast<std::uint32_t>(batch.headwords.size()));
      if (fresh) batch.headwords.push_back(headwords[records[r]]);
      batch.records.push_back(it->second);
      batch.recordLines.push_back(recordLines[r]);
    }
    Hits rest;
    if (n < records.size()) rest.Add(headwords[records.back()], true, recordLines.back());
    rest.lastLine = lastLine;
    std::swap(*this, rest);
    return batch;
  }
};

// Called between blocks with whether the last hit's line is still being read; may take
// the hits gathered so far away as a batch.
using OnBlock = std::function<void(Hits&, bool lastLineOpen)>;

// Where a block scan stands: lines are counted up to `countPos`, and `lineStart` is
// where the line holding it begins. Positions are offsets in the reader's buffer.
struct LineCount {
  BlockReader& in;
  std::size_t lines = 0;  // lines ended before countPos
  std::size_t countPos;
  std::size_t lineStart;

  explicit LineCount(BlockReader& reader) : in(reader), countPos(reader.TextStart()), lineStart(reader.TextStart()) {}

  // Moves the count on to `to`, `ends` lines being known to end in [countPos, to). The
  // line in progress, once it ends, must not be longer than a channel reads;
  // `onLongLine` runs before the fault is raised.
  template <typename OnLongLine>
  void Advance(std::size_t to, std::size_t ends, OnLongLine onLongLine) {
    const char* b = in.Data();
    if (ends > 0) {
      const char* first = scan::FirstLineEnd(b + countPos, b + to);
      if (static_cast<std::size_t>(first - b) - lineStart > kMaxLineLength) {
        onLongLine(lines);
        in.FailLongLine(lines + 1);
      }
      lineStart = scan::LastLineEnd(b + countPos, b + to) - b + 1;
      lines += ends;
    }
    countPos = to;
  }
  // The part of the buffer scanned this round: all of it, save a CR at its end whose LF
  // may be in the next block.
  std::size_t ScanEnd() const {
    std::size_t size = in.Size();
    return !in.AtEnd() && size > 0 && in.Data()[size - 1] == '\r' ? size - 1 : size;
  }
  // Where the line before the one at lineStart begins (the buffer always holds it).
  std::size_t PreviousLineStart(std::size_t* end) const {
    const char* b = in.Data();
    std::size_t low = in.TextStart() > in.Offset() ? in.TextStart() - in.Offset() : 0;
    std::size_t e = lineStart - 1;
    if (b[e] == '\n' && e > low && b[e - 1] == '\r') --e;
    *end = e;
    const char* before = scan::LastLineEnd(b + low, b + e);
    return before != nullptr ? before - b + 1 : low;
  }
  void Shift(std::size_t by) {
    countPos -= by;
    lineStart -= by;
  }
};

// Finds the records whose forms line holds `pattern`, a block at a time. Returns false
// when the file is UTF-16, which only the channel reads.
bool ScanIndexInBlocks(const DataFile& file, std::string_view pattern, Hits& hits, const OnBlock* onBlock) {
  BlockReader in(file);
  if (in.Utf16()) return false;
  LineCount at(in);
  // A hit in a line that turns out too long was never read by the channel.
  auto dropHitIn = [&](std::size_t line) {
    if (hits.lastLine == line) hits.DropLast();
  };
  auto take = [&]() {
    if (at.lines % 2 == 1 && at.lines != hits.lastLine) {
      std::size_t end;
      std::size_t start = at.PreviousLineStart(&end);
      hits.Add(std::string_view(in.Data() + start, end - start), false, at.lines);
    }
  };
  std::size_t searchPos = at.countPos;  // behind countPos only where a match may cross the last boundary
  for (;;) {
    const char* b = in.Data();
    const std::size_t scanEnd = at.ScanEnd();
    if (searchPos < at.countPos) {
      // A match that began before the last block ended lies in the line counted to there.
      const char* stop = b + std::min(scanEnd, at.countPos + pattern.size() - 1);
      for (const char* hit; (hit = scan::Find(b + searchPos, stop, pattern)) != stop; searchPos = hit - b + 1) take();
    }
    for (;;) {
      std::size_t ends = 0;
      const char* hit = scan::FindCounting(b, b + at.countPos, b + scanEnd, pattern, ends);
      at.Advance(hit - b, ends, dropHitIn);
      if (hit == b + scanEnd) break;
      take();
      at.Advance(hit - b + 1, 0, dropHitIn);  // the "/" of the hit ends no line
    }
    if (scanEnd - at.lineStart > kMaxLineLength) {
      dropHitIn(at.lines);
      in.FailLongLine(at.lines + 1);
    }
    if (in.AtEnd()) break;
    // Keep the record in progress, its headword included, and enough of the line to
    // find a match that the block boundary cuts.
    std::size_t unused;
    std::size_t keep = at.lines % 2 == 1 ? at.PreviousLineStart(&unused) : at.lineStart;
    searchPos = std::max(scanEnd - std::min(scanEnd, pattern.size() - 1), at.lineStart);
    if (onBlock != nullptr) (*onBlock)(hits, hits.lastLine == at.lines);
    in.Refill(keep);
    at.Shift(keep);
    searchPos -= keep;
  }
  // Bytes after the last line end make one more line, a byte-order mark alone too.
  bool lastLine = in.Size() > at.lineStart || (at.lines == 0 && in.Offset() + in.Size() > 0);
  std::size_t lines = at.lines + (lastLine ? 1 : 0);
  if (lines % 2 == 1) in.Fail("ends after line " + std::to_string(lines) + ", a headword without its line of forms");
  return true;
}

// The same through the index's own reader: for a word that is not plain ASCII and for
// UTF-16 files.
void ScanIndexByRecord(const DataFile& file, std::string_view pattern, Hits& hits, const OnBlock* onBlock) {
  IndexReader index(file);
  for (IndexRecord record; index.Next(record);)
    if (record.forms.find(pattern) != std::string::npos) {
      hits.Add(record.headword, true, record.lineNumber);
      if (onBlock != nullptr) (*onBlock)(hits, false);
    }
}

using Entry = LexiconEntry;

// The search for the first line beginning with each headword, a round at a time: each
// round resolves what begins a line in [searchFrom, to), the first of them line
// lineOfSearch + 1, the lines there being whole.
struct FirstLineSearch {
  const BlockReader& in;
  const std::vector<std::string>& headwords;
  std::vector<std::optional<Entry>>& entries;
  std::size_t left;  // the headwords not yet found
  const char* b = nullptr;
  std::size_t searchFrom = 0;
  std::size_t lineOfSearch = 0;
  std::size_t counted = kNone;  // the lines that end in [searchFrom, to), once known

  FirstLineSearch(const BlockReader& reader, const std::vector<std::string>& sought,
                  std::vector<std::optional<Entry>>& found)
      : in(reader), headwords(sought), entries(found), left(sought.size()) {}

  void StartRound(std::size_t from, std::size_t lineBefore) {
    b = in.Data();
    searchFrom = from;
    lineOfSearch = lineBefore;
    counted = kNone;
  }
  bool IsLineStart(std::size_t pos) const {
    return pos == 0 || in.Offset() + pos == in.TextStart() || b[pos - 1] == '\r' || b[pos - 1] == '\n';
  }
  // The empty headword begins the first line, if the file has one.
  std::size_t EmptyHeadwordStart(std::size_t to, bool lastLine) const {
    bool first =
        in.Offset() + searchFrom == in.TextStart() && (to > searchFrom || (lastLine && in.Offset() + in.Size() > 0));
    return first ? searchFrom : kNone;
  }
  // The first headword sought counts the lines on its way, in the same pass: those
  // before its line in `ends`, or all of them in `counted` when it begins none.
  std::size_t FindCountingLines(const std::string& headword, std::size_t to, std::size_t& ends) {
    std::size_t seen = 0;
    for (const char* hit = b + searchFrom;; ++hit) {
      hit = scan::FindCounting(b, hit, b + to, headword, seen);
      if (hit == b + to) {
        counted = seen;
        return kNone;
      }
      if (IsLineStart(hit - b)) {
        ends = seen;
        return hit - b;
      }
    }
  }
  std::size_t FindLineStart(const std::string& headword, std::size_t to) const {
    for (const char* hit = b + searchFrom; (hit = scan::Find(hit, b + to, headword)) != b + to; ++hit)
      if (IsLineStart(hit - b)) return hit - b;
    return kNone;
  }
  // Where `headword` begins a line, or kNone; `ends` is set to the lines that end in
  // [searchFrom, that place) when they are counted on the way.
  std::size_t LineStartOf(const std::string& headword, std::size_t to, bool lastLine, std::size_t& ends) {
    if (headword.empty()) return EmptyHeadwordStart(to, lastLine);
    if (counted == kNone && !lastLine) return FindCountingLines(headword, to, ends);
    return FindLineStart(headword, to);
  }
  void Resolve(std::size_t to, bool lastLine) {
    for (std::size_t i = 0; i < headwords.size() && left > 0; ++i) {
      if (entries[i]) continue;
      std::size_t ends = kNone;
      std::size_t pos = LineStartOf(headwords[i], to, lastLine, ends);
      if (pos == kNone) continue;
      const char* end = lastLine ? b + to : scan::FirstLineEnd(b + pos, b + to);
      if (ends == kNone) ends = scan::CountLineEnds(b, b + searchFrom, b + pos);
      entries[i] = Entry{Decoded(std::string_view(b + pos, end - (b + pos))), lineOfSearch + ends + 1};
      --left;
    }
  }
};

// Where the whole lines of this round end: after its last line end, or at the line in
// progress when none ends. That line, once it ends, must not be longer than a channel
// reads.
std::size_t WholeLinesEnd(const LineCount& at, std::size_t scanEnd) {
  const char* b = at.in.Data();
  const char* lastEnd = scan::LastLineEnd(b + at.countPos, b + scanEnd);
  if (lastEnd == nullptr) return at.lineStart;
  if (static_cast<std::size_t>(scan::FirstLineEnd(b + at.countPos, b + scanEnd) - b) - at.lineStart > kMaxLineLength)
    at.in.FailLongLine(at.lines + 1);
  return lastEnd - b + 1;
}

// The first line beginning with each headword, a block at a time; every headword is
// plain ASCII, so it is compared on the stored bytes. Returns false when the file is
// UTF-16, which only the channel reads.
bool FirstEntriesInBlocks(BlockReader& in, const std::vector<std::string>& headwords,
                          std::vector<std::optional<Entry>>& entries) {
  if (in.Utf16()) return false;
  FirstLineSearch search(in, headwords, entries);
  LineCount at(in);
  for (;;) {
    const std::size_t scanEnd = at.ScanEnd();
    const std::size_t complete = WholeLinesEnd(at, scanEnd);
    search.StartRound(at.lineStart, at.lines);
    search.Resolve(complete, false);
    if (search.left == 0) return true;
    if (search.counted == kNone)
      search.counted = scan::CountLineEnds(search.b, search.b + search.searchFrom, search.b + complete);
    at.lines += search.counted;
    at.lineStart = complete;
    at.countPos = scanEnd;
    if (scanEnd - at.lineStart > kMaxLineLength) in.FailLongLine(at.lines + 1);
    if (in.AtEnd()) {
      // The last line, which has no line end.
      if (at.lineStart < in.Size() || in.Offset() + at.lineStart == in.TextStart()) {
        search.StartRound(at.lineStart, at.lines);
        search.Resolve(in.Size(), true);
      }
      return true;
    }
    std::size_t keep = at.lineStart;
    in.Refill(keep);
    at.Shift(keep);
  }
}

// The same through the lexicon's own reader, for every other case.
void FirstEntriesByEntry(const DataFile& file, const std::vector<std::string>& headwords,
                         std::vector<std::optional<Entry>>& entries) {
  FirstLineFinder finder(headwords);
  LexiconReader lexicon(file);
  std::vector<std::size_t> resolved;
  for (LexiconEntry entry; !finder.Done() && lexicon.Next(entry);) {
    resolved.clear();
    finder.Offer(entry.line, entry.lineNumber, &resolved);
    for (std::size_t i : resolved) entries[i] = entry;
  }
}

// The first lexicon line that begins with each headword.
std::vector<std::optional<Entry>> FirstEntries(const DataFolders& folders, const std::vector<std::string>& headwords) {
  std::vector<std::optional<Entry>> entries(headwords.size());
  DataFile file = folders.Locate(kLexiconFile);
  BlockReader in(file);
  // A line holds no line end, so a headword with one begins none.
  std::vector<std::string> sought;
  std::vector<std::size_t> place;
  for (std::size_t i = 0; i < headwords.size(); ++i) {
    if (headwords[i].find_first_of("\r\n") != std::string::npos) continue;
    sought.push_back(headwords[i]);
    place.push_back(i);
  }
  if (sought.empty()) return entries;
  std::vector<std::optional<Entry>> found(sought.size());
  bool inBlocks = sought.size() <= kHeadwordsSoughtInBlocks &&
                  std::all_of(sought.begin(), sought.end(), [](const std::string& h) { return IsAscii(h); });
  if (!inBlocks || !FirstEntriesInBlocks(in, sought, found)) FirstEntriesByEntry(file, sought, found);
  for (std::size_t i = 0; i < sought.size(); ++i) entries[place[i]] = std::move(found[i]);
  return entries;
}

}  // namespace

LexiconSearch::LexiconSearch(DataFolders folders) : folders_(std::move(folders)) {}

LookupResult LexiconSearch::FindWord(std::string_view word, std::size_t maxEntries,
                                     std::optional<std::string_view> alsoGather) const {
  LookupResult result;
  result.word = std::string(word);
  const std::string pattern = "/" + result.word + "/";
  DataFile indexFile = folders_.Locate(kHeadwordIndexFile);
  Hits hits;
  // The lexicon is read once, after the index, for all the matching records. A fault in
  // the index comes after the lookups of the records before it, as when each record
  // read the lexicon in turn, so those are made first and may fault first.
  std::optional<DataFileError> indexFault;
  try {
    // A word of plain letters is found in the stored bytes of a line exactly where it
    // is found in the decoded line, so only the headwords of matching records are
    // decoded.
    bool plain = IsAscii(pattern);
    if (!plain || !ScanIndexInBlocks(indexFile, pattern, hits, nullptr))
      ScanIndexByRecord(indexFile, pattern, hits, nullptr);
  } catch (const DataFileError& e) {
    indexFault = e;
  }
  if (!hits.records.empty()) {
    std::vector<std::optional<Entry>> entries = FirstEntries(folders_, hits.headwords);
    std::size_t gathered = 0;
    for (std::size_t r = 0; r < hits.records.size(); ++r) {
      std::optional<Entry>& entry = entries[hits.records[r]];
      bool wanted = alsoGather && entry && hits.headwords[hits.records[r]] == *alsoGather;
      if (wanted) alsoGather.reset();
      if (gathered >= maxEntries && !wanted) {
        if (entry) ++result.more;
        continue;
      }
      FoundEntry found{hits.headwords[hits.records[r]], hits.recordLines[r], std::nullopt, {}};
      if (entry) {
        ++gathered;
        found.entry = *entry;
      }
      result.entries.push_back(std::move(found));
    }
  }
  if (indexFault) throw *indexFault;
  return result;
}

void LexiconSearch::EachFound(std::string_view word, const std::function<void(FoundEntry&)>& take) const {
  std::string pattern = "/";
  pattern.append(word).append("/");
  DataFile indexFile = folders_.Locate(kHeadwordIndexFile);
  // A batch's records, in index order, each with the first lexicon line of its headword.
  auto emit = [&](const Hits& batch) {
    if (batch.records.empty()) return;
    std::vector<std::optional<Entry>> entries = FirstEntries(folders_, batch.headwords);
    for (std::size_t r = 0; r < batch.records.size(); ++r) {
      FoundEntry found{batch.headwords[batch.records[r]], batch.recordLines[r], entries[batch.records[r]], {}};
      take(found);
    }
  };
  // Records are taken a batch at a time, and only those whose lines are whole: a hit in
  // a line still being read may yet turn out to be in a line too long to read.
  const OnBlock onBlock = [&](Hits& hits, bool lastLineOpen) {
    if (hits.records.size() >= kRecordsABatch) emit(hits.TakeBatch(lastLineOpen));
  };
  Hits hits;
  std::optional<DataFileError> indexFault;
  try {
    if (!IsAscii(pattern) || !ScanIndexInBlocks(indexFile, pattern, hits, &onBlock))
      ScanIndexByRecord(indexFile, pattern, hits, &onBlock);
  } catch (const DataFileError& e) {
    indexFault = e;
  }
  emit(hits);
  if (indexFault) throw *indexFault;
}

namespace {

// Letters a-z are the same bytes in code page 1252 and UTF-8, and cleaning drops every
// other byte alike: whether the first letter in [from, to) is `first`, in either case.
bool FirstLetterIs(const char* from, const char* to, char first) {
  for (const char* c = from; c < to; ++c)
    if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')) return (*c | 0x20) == first;
  return false;
}

// The headings offered whose first word, cleaned, is the word: each named once, up to
// the most wanted, and the rest counted.
class HeadingsGathered {
 public:
  HeadingsGathered(std::string_view word, std::size_t most) : word_(word), most_(most) {}

  void Offer(std::string_view line) {
    std::string_view heading = line.substr(0, HeadingEnd(line));
    std::string_view first = heading.substr(0, heading.find(", "));
    if (CleanedWord(first) != word_ || !seen_.emplace(first).second) return;
    if (named_.firstWords.size() < most_)
      named_.firstWords.emplace_back(first);
    else
      ++named_.more;
  }
  // A line as stored, for a word that is not empty: one whose first letter is not the
  // word's is passed over undecoded.
  void OfferStored(const char* from, const char* to) {
    if (FirstLetterIs(from, to, word_[0])) Offer(Decoded(std::string_view(from, to - from)));
  }
  HeadingsNamed Take() { return std::move(named_); }

 private:
  std::string_view word_;
  std::size_t most_;
  HeadingsNamed named_;
  std::unordered_set<std::string> seen_;
};

// Offers each line of the block from `pos` that ends in it, save the first when
// `skipping` (within a line too long for any reader, which begins no heading); returns
// where the line in progress begins.
std::size_t OfferEndedLines(const BlockReader& in, std::size_t pos, bool& skipping, HeadingsGathered& gathered) {
  const char* b = in.Data();
  const char* end = b + in.Size();
  const char* lf = nullptr;  // the next LF at or after pos, once looked for
  bool noLf = false;         // none is left in the block: a file of CR line ends
  for (;;) {
    const char* start = b + pos;
    if (!noLf && (lf == nullptr || lf < start)) {
      lf = static_cast<const char*>(std::memchr(start, '\n', end - start));
      noLf = lf == nullptr;
    }
    const char* stop = lf != nullptr ? lf : end;
    const char* cr = static_cast<const char*>(std::memchr(start, '\r', stop - start));
    const char* lineEnd = cr != nullptr ? cr : lf;
    if (lineEnd == nullptr) return pos;
    // A CR at the end of the block may be the first half of a CR LF.
    if (lineEnd == cr && cr + 1 == end && !in.AtEnd()) return pos;
    if (!skipping) gathered.OfferStored(start, lineEnd);
    skipping = false;
    pos = lineEnd - b + 1 + (lineEnd == cr && cr + 1 < end && cr[1] == '\n' ? 1 : 0);
  }
}

}  // namespace

HeadingsNamed HeadingsWithFirstWord(const DataFile& file, std::string_view word, std::size_t most) {
  HeadingsGathered gathered(word, most);
  BlockReader in(file);
  if (in.Utf16()) {
    LexiconReader lexicon(file);
    for (LexiconEntry entry; lexicon.Next(entry);) gathered.Offer(entry.line);
    return gathered.Take();
  }
  if (word.empty()) return gathered.Take();
  std::size_t pos = in.TextStart();
  bool skipping = false;  // within a line too long for any reader, which begins no heading
  for (;;) {
    pos = OfferEndedLines(in, pos, skipping, gathered);
    if (in.AtEnd()) {
      if (!skipping && pos < in.Size()) gathered.OfferStored(in.Data() + pos, in.Data() + in.Size());
      return gathered.Take();
    }
    if (in.Size() - pos > kMaxLineLength) {
      skipping = true;
      pos = in.Size() - (in.Data()[in.Size() - 1] == '\r' ? 1 : 0);
    }
    in.Refill(pos);
    pos = 0;
  }
}

}  // namespace quorvix
