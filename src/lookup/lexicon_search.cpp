#include "lookup/lexicon_search.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "lookup/block_scan.h"
#include "reading/data_file_error.h"
#include "reading/line_reader.h"
#include "reading/long_vowels.h"
#include "reading/text_decoding.h"

namespace quorvix {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// Each headword sought over the block is one more pass over it; more than this many
// are looked up line by line in a table instead.
constexpr std::size_t kHeadwordsSoughtInBlocks = 8;

// A line as the channel decodes it: UTF-8 kept, anything else read as code page 1252.
std::string Decoded(std::string_view bytes) {
  if (isAscii(bytes) || isValidUtf8(bytes)) return std::string(bytes);
  return decodeCp1252(bytes);
}

// The headwords of the matching records: each distinct one once, and the order in
// which the records name them.
struct Hits {
  std::vector<std::string> headwords;
  std::vector<std::uint32_t> records;
  std::unordered_map<std::string, std::uint32_t> known;  // as stored (or as decoded)
  std::size_t lastLine = kNone;                          // the forms line of the last hit

  void Add(std::string_view stored, bool decoded, std::size_t formsLine) {
    auto [it, fresh] = known.try_emplace(std::string(stored), static_cast<std::uint32_t>(headwords.size()));
    if (fresh) headwords.push_back(decoded ? std::string(stored) : Decoded(stored));
    records.push_back(it->second);
    lastLine = formsLine;
  }
};

// Where a block scan stands: lines are counted up to `countPos`, and `lineStart` is
// where the line holding it begins. Positions are offsets in the reader's buffer.
struct LineCount {
  BlockReader& in;
  std::size_t lines = 0;  // lines ended before countPos
  std::size_t countPos;
  std::size_t lineStart;

  explicit LineCount(BlockReader& reader) : in(reader), countPos(reader.textStart()), lineStart(reader.textStart()) {}

  // Moves the count on to `to`, `ends` lines being known to end in [countPos, to). The
  // line in progress, once it ends, must not be longer than a channel reads;
  // `onLongLine` runs before the fault is raised.
  template <typename OnLongLine>
  void Advance(std::size_t to, std::size_t ends, OnLongLine onLongLine) {
    const char* b = in.data();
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
    std::size_t size = in.size();
    return !in.atEnd() && size > 0 && in.data()[size - 1] == '\r' ? size - 1 : size;
  }
  // Where the line before the one at lineStart begins (the buffer always holds it).
  std::size_t PreviousLineStart(std::size_t* end) const {
    const char* b = in.data();
    std::size_t low = in.textStart() > in.offset() ? in.textStart() - in.offset() : 0;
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
bool ScanIndexInBlocks(const DataFile& file, std::string_view pattern, Hits& hits) {
  BlockReader in(file);
  if (in.utf16()) return false;
  LineCount at(in);
  // A hit in a line that turns out too long was never read by the channel.
  auto dropHitIn = [&](std::size_t line) {
    if (hits.lastLine == line) {
      hits.records.pop_back();
      hits.lastLine = kNone;
    }
  };
  auto take = [&]() {
    if (at.lines % 2 == 1 && at.lines != hits.lastLine) {
      std::size_t end;
      std::size_t start = at.PreviousLineStart(&end);
      hits.Add(std::string_view(in.data() + start, end - start), false, at.lines);
    }
  };
  std::size_t searchPos = at.countPos;  // behind countPos only where a match may cross the last boundary
  for (;;) {
    const char* b = in.data();
    const std::size_t scanEnd = at.ScanEnd();
    if (searchPos < at.countPos) {
      // A match that began before the last block ended lies in the line counted to there.
      const char* stop = b + std::min(scanEnd, at.countPos + pattern.size() - 1);
      for (const char* hit; (hit = scan::Find(b + searchPos, stop, pattern)) != stop; searchPos = hit - b + 1)
        take();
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
    if (in.atEnd()) break;
    // Keep the record in progress, its headword included, and enough of the line to
    // find a match that the block boundary cuts.
    std::size_t unused;
    std::size_t keep = at.lines % 2 == 1 ? at.PreviousLineStart(&unused) : at.lineStart;
    searchPos = std::max(scanEnd - std::min(scanEnd, pattern.size() - 1), at.lineStart);
    in.Refill(keep);
    at.Shift(keep);
    searchPos -= keep;
  }
  // Bytes after the last line end make one more line, a byte-order mark alone too.
  bool lastLine = in.size() > at.lineStart || (at.lines == 0 && in.offset() + in.size() > 0);
  std::size_t lines = at.lines + (lastLine ? 1 : 0);
  if (lines % 2 == 1) in.Fail("ends after line " + std::to_string(lines) + ", a headword without its line of forms");
  return true;
}

// The same, a line at a time through the channel: for a word that is not plain ASCII
// and for UTF-16 files.
void ScanIndexByLine(const DataFile& file, std::string_view pattern, Hits& hits) {
  LineReader index(file);
  std::string headword;
  while (!index.atEnd()) {
    headword.assign(index.readLine());
    if (index.atEnd())
      index.fail("ends after line " + std::to_string(index.lineNumber()) + ", a headword without its line of forms");
    std::string_view forms = index.readLine();
    if (forms.find(pattern) != std::string_view::npos) hits.Add(headword, true, index.lineNumber());
  }
}

using Entry = LexiconSearch::Entry;

// The first line beginning with each headword, a block at a time; every headword is
// plain ASCII, so it is compared on the stored bytes. Returns false when the file is
// UTF-16, which only the channel reads.
bool FirstEntriesInBlocks(BlockReader& in, const std::vector<std::string>& headwords,
                          std::vector<std::optional<Entry>>& entries) {
  if (in.utf16()) return false;
  std::size_t left = headwords.size();
  LineCount at(in);
  for (;;) {
    const char* b = in.data();
    const std::size_t scanEnd = at.ScanEnd();
    std::size_t searchFrom = at.lineStart;
    std::size_t lineOfSearch = at.lines;
    // The whole lines of this round end after its last line end; the line in progress
    // must not be longer than a channel reads.
    const char* lastEnd = scan::LastLineEnd(b + at.countPos, b + scanEnd);
    std::size_t complete = lastEnd != nullptr ? lastEnd - b + 1 : searchFrom;
    if (lastEnd != nullptr &&
        static_cast<std::size_t>(scan::FirstLineEnd(b + at.countPos, b + scanEnd) - b) - at.lineStart > kMaxLineLength)
      in.FailLongLine(at.lines + 1);
    std::size_t counted = kNone;  // the lines that end in [searchFrom, complete), once known
    auto isLineStart = [&](std::size_t pos) {
      return pos == 0 || in.offset() + pos == in.textStart() || b[pos - 1] == '\r' || b[pos - 1] == '\n';
    };
    // Resolves what begins a line in [searchFrom, to); the lines there are whole.
    auto resolve = [&](std::size_t to, bool lastLine) {
      for (std::size_t i = 0; i < headwords.size() && left > 0; ++i) {
        if (entries[i]) continue;
        const std::string& headword = headwords[i];
        std::size_t pos = kNone;
        std::size_t ends = kNone;  // the lines that end in [searchFrom, pos), when counted on the way
        if (headword.empty()) {
          // It begins the first line, if the file has one.
          if (in.offset() + searchFrom == in.textStart() && (to > searchFrom || (lastLine && in.offset() + in.size() > 0)))
            pos = searchFrom;
        } else if (counted == kNone && !lastLine) {
          // The first headword sought counts the lines on its way, in the same pass.
          std::size_t seen = 0;
          for (const char* hit = b + searchFrom;; ++hit) {
            hit = scan::FindCounting(b, hit, b + to, headword, seen);
            if (hit == b + to) {
              counted = seen;
              break;
            }
            if (isLineStart(hit - b)) {
              pos = hit - b;
              ends = seen;
              break;
            }
          }
        } else {
          for (const char* hit = b + searchFrom; (hit = scan::Find(hit, b + to, headword)) != b + to; ++hit)
            if (isLineStart(hit - b)) {
              pos = hit - b;
              break;
            }
        }
        if (pos == kNone) continue;
        const char* end = lastLine ? b + to : scan::FirstLineEnd(b + pos, b + to);
        if (ends == kNone) ends = scan::CountLineEnds(b, b + searchFrom, b + pos);
        entries[i] = Entry{lineOfSearch + ends + 1, Decoded(std::string_view(b + pos, end - (b + pos)))};
        --left;
      }
    };
    resolve(complete, false);
    if (left == 0) return true;
    if (counted == kNone) counted = scan::CountLineEnds(b, b + searchFrom, b + complete);
    at.lines += counted;
    at.lineStart = complete;
    at.countPos = scanEnd;
    if (scanEnd - at.lineStart > kMaxLineLength) in.FailLongLine(at.lines + 1);
    if (in.atEnd()) {
      // The last line, which has no line end.
      std::size_t lastFrom = at.lineStart;
      if (lastFrom < in.size() || in.offset() + lastFrom == in.textStart()) {
        searchFrom = lastFrom;
        lineOfSearch = at.lines;
        resolve(in.size(), true);
      }
      return true;
    }
    std::size_t keep = at.lineStart;
    in.Refill(keep);
    at.Shift(keep);
  }
}

// The same, a line at a time through the channel, each line tried against the
// headwords of every length still sought.
void FirstEntriesByLine(const DataFile& file, bool utf16, const std::vector<std::string>& headwords,
                        std::vector<std::optional<Entry>>& entries) {
  std::unordered_map<std::size_t, std::unordered_map<std::string_view, std::vector<std::size_t>>> sought;
  for (std::size_t i = 0; i < headwords.size(); ++i) sought[headwords[i].size()][headwords[i]].push_back(i);
  // Plain headwords are compared on the stored bytes, the others on the decoded line.
  auto plain = [&](std::string_view headword) { return !utf16 && isAscii(headword); };
  LineReader lexicon(file);
  while (!sought.empty() && !lexicon.atEnd()) {
    std::string_view stored = utf16 ? lexicon.readLine() : lexicon.readRawLine();
    std::string_view decoded;
    bool haveDecoded = utf16;
    if (utf16) decoded = stored;
    for (auto byLength = sought.begin(); byLength != sought.end();) {
      auto& ofLength = byLength->second;
      for (auto it = ofLength.begin(); it != ofLength.end();) {
        bool isPlain = plain(it->first);
        if (!isPlain && !haveDecoded) {
          decoded = lexicon.decode(stored);
          haveDecoded = true;
        }
        std::string_view line = isPlain ? stored : decoded;
        if (line.starts_with(it->first)) {
          std::string text = isPlain ? Decoded(stored) : std::string(decoded);
          for (std::size_t i : it->second) entries[i] = Entry{lexicon.lineNumber(), text};
          it = ofLength.erase(it);
        } else {
          ++it;
        }
      }
      byLength = ofLength.empty() ? sought.erase(byLength) : std::next(byLength);
    }
  }
}

}  // namespace

LexiconSearch::LexiconSearch(DataFolders folders) : folders_(std::move(folders)) {}

std::string LexiconSearch::FindWord(std::string& lookupWord) const {
  std::size_t more = 0;
  return FindWord(lookupWord, std::numeric_limits<std::size_t>::max(), more);
}

std::string LexiconSearch::FindWord(std::string& lookupWord, std::size_t maxEntries, std::size_t& more) const {
  more = 0;
  lookupWord = "/" + lookupWord + "/";
  DataFile indexFile = folders_.locate(kHeadwordIndexFile);
  Hits hits;
  // The lexicon is read once, after the index, for all the matching records. A fault in
  // the index comes after the lookups of the records before it, as when each record
  // read the lexicon in turn, so those are made first and may fault first.
  std::optional<DataFileError> indexFault;
  try {
    // A word of plain letters is found in the stored bytes of a line exactly where it
    // is found in the decoded line, so only the headwords of matching records are
    // decoded.
    bool plain = isAscii(lookupWord);
    if (!plain || !ScanIndexInBlocks(indexFile, lookupWord, hits)) ScanIndexByLine(indexFile, lookupWord, hits);
  } catch (const DataFileError& e) {
    indexFault = e;
  }
  std::string lexText;
  if (!hits.records.empty()) {
    std::vector<std::optional<Entry>> entries = FirstEntries(hits.headwords);
    for (std::optional<Entry>& entry : entries)
      if (entry) MarkLongVowels(entry->line);  // after the comparison, on the line as stored
    std::size_t length = 0;
    std::size_t gathered = 0;
    for (std::uint32_t h : hits.records) {
      if (!entries[h]) continue;
      if (gathered == maxEntries) {
        ++more;
        continue;
      }
      ++gathered;
      length += entries[h]->line.size() + 2;
    }
    lexText.reserve(length);
    gathered = 0;
    for (std::uint32_t h : hits.records) {
      if (!entries[h]) continue;
      if (gathered++ == maxEntries) break;
      lexText += entries[h]->line;
      lexText += "\r\n";
    }
  }
  if (indexFault) throw *indexFault;
  return lexText;
}

std::vector<std::string> LexiconSearch::FindWords(const std::vector<std::string>& words) const {
  // "/word/" occurs in a forms line exactly where two neighbouring "/" enclose the word,
  // as a word holds no "/": each line is parted at its "/" and each part looked up.
  std::unordered_map<std::string_view, std::vector<std::size_t>> wanted;
  for (std::size_t w = 0; w < words.size(); ++w) wanted[words[w]].push_back(w);
  std::vector<std::string> texts(words.size());
  std::vector<std::vector<std::uint32_t>> records(words.size());
  Hits headwords;  // only its table of distinct headwords is used
  std::optional<DataFileError> indexFault;
  try {
    DataFile file = folders_.locate(kHeadwordIndexFile);
    bool utf16 = BlockReader(file).utf16();
    LineReader index(file);
    std::string headword;
    std::vector<std::size_t> seen;  // the words this record already lists
    while (!index.atEnd()) {
      headword.assign(utf16 ? index.readLine() : index.readRawLine());
      if (headword.size() > kMaxLineLength) index.fail(LongLineFault(index.lineNumber()));
      if (index.atEnd())
        index.fail("ends after line " + std::to_string(index.lineNumber()) + ", a headword without its line of forms");
      std::string_view forms = utf16 ? index.readLine() : index.readRawLine();
      // Refused as the single search refuses it.
      if (forms.size() > kMaxLineLength) index.fail(LongLineFault(index.lineNumber()));
      seen.clear();
      for (std::size_t open = forms.find('/'), close; open != forms.npos && (close = forms.find('/', open + 1)) != forms.npos;
           open = close) {
        auto it = wanted.find(forms.substr(open + 1, close - open - 1));
        if (it == wanted.end() || std::find(seen.begin(), seen.end(), it->second.front()) != seen.end()) continue;
        seen.push_back(it->second.front());
        headwords.Add(headword, utf16, index.lineNumber());
        for (std::size_t w : it->second) records[w].push_back(headwords.records.back());
      }
    }
  } catch (const DataFileError& e) {
    indexFault = e;
  }
  if (!headwords.headwords.empty()) {
    std::vector<std::optional<Entry>> entries = FirstEntries(headwords.headwords);
    for (std::optional<Entry>& entry : entries)
      if (entry) MarkLongVowels(entry->line);
    for (std::size_t w = 0; w < words.size(); ++w)
      for (std::uint32_t h : records[w])
        if (entries[h]) texts[w] += entries[h]->line + "\r\n";
  }
  if (indexFault) throw *indexFault;
  return texts;
}

bool LexiconSearch::LookUpHeadword(std::string headword, std::string& lexText) const {
  std::optional<Entry> entry = FirstEntry(headword);
  if (!entry) return false;
  // Marks are converted after the comparison, on the line as stored.
  MarkLongVowels(entry->line);
  lexText += entry->line;
  lexText += "\r\n";
  return true;
}

std::optional<LexiconSearch::Entry> LexiconSearch::FirstEntry(const std::string& headword) const {
  return std::move(FirstEntries({headword}).front());
}

std::vector<std::optional<LexiconSearch::Entry>> LexiconSearch::FirstEntries(
    const std::vector<std::string>& headwords) const {
  std::vector<std::optional<Entry>> entries(headwords.size());
  if (headwords.empty()) return entries;
  DataFile file = folders_.locate(kLexiconFile);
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
                  std::all_of(sought.begin(), sought.end(), [](const std::string& h) { return isAscii(h); });
  if (!inBlocks || !FirstEntriesInBlocks(in, sought, found)) FirstEntriesByLine(file, in.utf16(), sought, found);
  for (std::size_t i = 0; i < sought.size(); ++i) entries[place[i]] = std::move(found[i]);
  return entries;
}

}  // namespace quorvix
