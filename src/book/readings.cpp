#include "book/readings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>

#include "book/text_words.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/text_decoding.h"

namespace quorvix {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == text.npos ? text.npos : at - from));
    if (at == text.npos) return parts;
    from = at + 1;
  }
}

// A form as the file writes it: small letters, a "~" only before a small vowel.
bool IsMarkedForm(std::string_view form) {
  bool letter = false;
  for (std::size_t i = 0; i < form.size(); ++i) {
    char c = form[i];
    if (c == '~') {
      if (i + 1 == form.size() || std::string_view("aeiou").find(form[i + 1]) == std::string_view::npos) return false;
    } else if (c >= 'a' && c <= 'z') {
      letter = true;
    } else {
      return false;
    }
  }
  return letter;
}

}  // namespace

std::vector<std::string> Reading::AnalysisTexts() const {
  std::vector<std::string> texts;
  for (const Analysis& a : analyses)
    texts.push_back(a.Empty() && enclitic.empty() ? std::string("-") : AnalysisText(a, enclitic));
  return texts;
}

bool ParseReadingLine(std::string_view line, Reading& reading, std::string& problem) {
  auto fault = [&](const std::string& what) {
    problem = what;
    return false;
  };
  std::vector<std::string_view> fields = Split(line, '\t');
  Sureness sureness = Sureness::Confirmed;
  if (fields.size() > 5 && (fields.back() == "?likely" || fields.back() == "?guess")) {
    sureness = fields.back() == "?likely" ? Sureness::Likely : Sureness::Guess;
    fields.pop_back();
  }
  if (fields.size() < 5 || fields.size() > 6)
    return fault("no reading: a reading is PLACE, TEXT, FORM, HEADWORD and one or two analyses, separated by tabs");
  std::optional<TextPlace> place = ParseTextPlace(fields[0]);
  if (!place)
    return fault("no place FABLE:LINE:WORD, fable 1 to " + std::to_string(kMaxFableCount) + " and word from 1: \"" +
                 std::string(fields[0]) + "\"");
  if (fields[1].empty() || fields[1].find(' ') != std::string_view::npos)
    return fault("no text: the word as it stands, without blanks");
  if (!IsMarkedForm(fields[2]))
    return fault("no form: small letters a-z, a \"~\" before each long vowel: \"" + std::string(fields[2]) + "\"");
  if (fields[3].empty()) return fault("no headword");
  std::vector<Analysis> analyses;
  std::string enclitic;
  for (std::size_t i = 4; i < fields.size(); ++i) {
    std::string thisEnclitic;
    std::optional<Analysis> a = ParseAnalysis(fields[i], &thisEnclitic);
    if (!a) return fault("an analysis the lexicon box never writes: \"" + std::string(fields[i]) + "\"");
    if (i > 4 && thisEnclitic != enclitic) return fault("two analyses with different enclitics");
    enclitic = thisEnclitic;
    analyses.push_back(*a);
  }
  reading.fable = place->fable;
  reading.line = place->line;
  reading.word = place->word;
  reading.text.assign(fields[1]);
  reading.form.assign(fields[2]);
  reading.headword.assign(fields[3]);
  reading.enclitic = std::move(enclitic);
  reading.analyses = std::move(analyses);
  reading.sureness = sureness;
  reading.fileLine = 0;
  return true;
}

namespace {

using Place = std::tuple<int, std::size_t, std::size_t>;

Place PlaceOf(const Reading& r) { return {r.fable, r.line, r.word}; }

std::string OrderFault(const Reading& r) {
  return "the place " + std::to_string(r.fable) + ":" + std::to_string(r.line) + ":" + std::to_string(r.word) +
         ", which does not come after the line before it in text order";
}

}  // namespace

bool ReadingsReader::Next(Reading& reading) {
  if (in_.AtEnd()) return false;
  std::string_view line = in_.ReadLine();
  auto fault = [&](const std::string& what) {
    problem_ = what;
    in_.Fail("has at line " + std::to_string(in_.LineNumber()) + " " + what);
  };
  std::string problem;
  if (!ParseReadingLine(line, reading, problem)) fault(problem);
  if (PlaceOf(reading) <= Place{lastFable_, lastLine_, lastWord_}) fault(OrderFault(reading));
  lastFable_ = reading.fable, lastLine_ = reading.line, lastWord_ = reading.word;
  reading.fileLine = in_.LineNumber();
  return true;
}

ReadingFit FitOf(const Reading& reading, const TextPlace& place, std::string_view piece, std::string_view word,
                 const std::function<bool(std::string_view headword)>& headwordListsWord) {
  if (PlaceOf(reading) != Place{place.fable, place.line, place.word}) return ReadingFit::OtherPlace;
  if (reading.text != piece) return ReadingFit::OtherText;
  if (CleanedWord(reading.form) != word) return ReadingFit::OtherForm;
  if (!headwordListsWord(reading.headword)) return ReadingFit::NotListed;
  return ReadingFit::Fits;
}

namespace {

// Bytes read at a time where the file is halved: a few lines of readings.
constexpr std::size_t kProbeSize = 4096;
// Bytes read at a time where the lines are read in order.
constexpr std::size_t kOnwardSize = 1 << 16;

// The readings file opened for reading at any offset, its lines decoded as a channel
// decodes them.
class ReadingsBytes {
 public:
  explicit ReadingsBytes(const DataFile& file) : file_(file) {
    fd_ = OpenDataFile(file_, stat_);
    size_ = static_cast<std::uint64_t>(stat_.st_size);
    std::string_view first = Bytes(0, 3);
    utf16_ = first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF");
    if (first.starts_with("\xEF\xBB\xBF")) textStart_ = 3;
  }
  ~ReadingsBytes() { ::close(fd_); }
  ReadingsBytes(const ReadingsBytes&) = delete;
  ReadingsBytes& operator=(const ReadingsBytes&) = delete;

  const struct stat& Stat() const { return stat_; }
  bool Utf16() const { return utf16_; }
  std::uint64_t TextStart() const { return textStart_; }
  std::uint64_t Size() const { return size_; }
  // Whether the lines are now read one after another, rather than probed.
  void ReadOnward(bool onward) { onward_ = onward; }

  // The line that begins at `at` (before Size()), decoded, without its line end; `next`
  // is where the line after it begins.
  std::string_view LineAt(std::uint64_t at, std::uint64_t& next) {
    for (std::size_t want = kProbeSize;; want *= 2) {
      // The bytes already read first: most lines end in them.
      std::string_view held = at >= bufferAt_ && at < bufferAt_ + buffer_.size()
                                  ? std::string_view(buffer_).substr(static_cast<std::size_t>(at - bufferAt_))
                                  : std::string_view();
      std::size_t heldEnd = held.find_first_of("\r\n");
      bool whole = want == kProbeSize && heldEnd != std::string_view::npos && heldEnd + 1 < held.size();
      std::string_view bytes = whole ? held : Bytes(at, want);
      std::size_t end = bytes.find_first_of("\r\n");
      if (end != std::string_view::npos && end > kMaxLineLength) end = std::string_view::npos;
      if (end != std::string_view::npos) {
        if (bytes[end] == '\r' && end + 1 == bytes.size() && at + end + 1 < size_) continue;  // CR LF cut
        next = at + end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
        return Decoded(bytes.substr(0, end));
      }
      if (bytes.size() > kMaxLineLength) Fail(at, LongLineFault(LineNumberAt(at)), false);
      if (at + bytes.size() >= size_) {
        next = size_;
        return Decoded(bytes);
      }
    }
  }

  // Where the first line that begins at or after `at` begins; Size() when none does.
  std::uint64_t LineStartFrom(std::uint64_t at) {
    if (at <= textStart_) return textStart_;
    if (at >= size_) return size_;
    // The byte before and the line's first bytes, in one read.
    std::string_view around = Bytes(at - 1, kProbeSize + 1);
    if (around[0] == '\n') return at;
    if (around[0] == '\r') return around.size() > 1 && around[1] == '\n' ? at + 1 : at;
    std::uint64_t next;
    LineAt(at, next);
    return next;
  }

  // The number, from 1, of the line that begins at `at`: the lines ended before it, counted.
  std::size_t LineNumberAt(std::uint64_t at) {
    std::size_t ends = 0;
    char before = '\n';
    for (std::uint64_t from = 0; from < at;) {
      std::string_view bytes = Bytes(from, static_cast<std::size_t>(std::min<std::uint64_t>(1 << 16, at - from)));
      if (bytes.empty()) break;
      for (char c : bytes) {
        ends += c == '\r' || (c == '\n' && before != '\r');
        before = c;
      }
      from += bytes.size();
    }
    return ends + 1;
  }

  // The fault of the line that begins at `at`, worded as ReadingsReader words it.
  [[noreturn]] void Fail(std::uint64_t at, const std::string& what, bool numbered = true) {
    std::string fault = numbered ? "has at line " + std::to_string(LineNumberAt(at)) + " " + what : what;
    throw DataFileError(file_.name, file_.folderText, fault);
  }

 private:
  // The bytes [at, at + count), or as many of them as the file holds.
  std::string_view Bytes(std::uint64_t at, std::size_t count) {
    if (at >= size_) return {};
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - at));
    if (at < bufferAt_ || at + count > bufferAt_ + buffer_.size()) {
      // Lines read one after another are read in large pieces, a probe of the halving in
      // a small one.
      buffer_.resize(std::max(count, onward_ ? kOnwardSize : kProbeSize));
      std::size_t got = 0;
      while (got < buffer_.size()) {
        ssize_t n = ::pread(fd_, buffer_.data() + got, buffer_.size() - got, static_cast<off_t>(at + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
          throw DataFileError(file_.name, file_.folderText, std::string("could not be read: ") + std::strerror(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
      }
      buffer_.resize(got);
      bufferAt_ = at;
      // The file ends sooner than it said: it is read as it now stands.
      if (got < count) {
        size_ = at + got;
        count = got;
      }
    }
    return std::string_view(buffer_).substr(static_cast<std::size_t>(at - bufferAt_), count);
  }

  std::string_view Decoded(std::string_view bytes) {
    if (IsAscii(bytes) || IsValidUtf8(bytes)) return bytes;
    decoded_ = DecodeCp1252(bytes);
    return decoded_;
  }

  DataFile file_;
  int fd_ = -1;
  struct stat stat_ {};
  std::uint64_t size_ = 0;
  std::uint64_t textStart_ = 0;
  bool utf16_ = false;
  std::string buffer_;
  std::uint64_t bufferAt_ = 0;
  bool onward_ = false;
  std::string decoded_;
};

// Reads the reading whose line begins at `at`; a line that is none is the file's fault.
void ReadAt(ReadingsBytes& in, std::uint64_t at, Reading& reading, std::uint64_t& next) {
  std::string problem;
  if (!ParseReadingLine(in.LineAt(at, next), reading, problem)) in.Fail(at, problem);
}

// The first line in [low, high) (both where lines begin) whose reading stands at `place`
// or after it, or `high`: the file is in text order, so it is halved down to a few lines.
std::uint64_t FirstAtOrAfter(ReadingsBytes& in, const Place& place, std::uint64_t low, std::uint64_t high) {
  Reading r;
  std::uint64_t next;
  while (high - low > kProbeSize) {
    std::uint64_t middle = in.LineStartFrom(low + (high - low) / 2);
    if (middle >= high) break;
    ReadAt(in, middle, r, next);
    if (PlaceOf(r) < place)
      low = next;
    else
      high = middle;
  }
  for (std::uint64_t at = low; at < high; at = next) {
    ReadAt(in, at, r, next);
    if (PlaceOf(r) >= place) return at;
  }
  return high;
}

using FableTable = BookReadings::FableTable;

// Drops what the table knows when the file is not the one it was made from.
void Revalidate(FableTable& table, const struct stat& now) {
  FableTable same{static_cast<std::uint64_t>(now.st_dev),         static_cast<std::uint64_t>(now.st_ino),
                  static_cast<std::uint64_t>(now.st_size),        static_cast<std::int64_t>(now.st_mtim.tv_sec),
                  static_cast<std::int64_t>(now.st_mtim.tv_nsec), {}};
  if (same.device != table.device || same.inode != table.inode || same.size != table.size ||
      same.modifiedSeconds != table.modifiedSeconds || same.modifiedNanoseconds != table.modifiedNanoseconds)
    table = std::move(same);
}

// Where fable `fable`'s lines begin and end, from the table or found and kept there.
std::pair<std::uint64_t, std::uint64_t> FableLines(ReadingsBytes& in, FableTable& table, int fable) {
  auto known = table.fables.find(fable);
  if (known != table.fables.end()) return known->second;
  std::uint64_t begin = in.TextStart(), end = in.Size();
  // The fables found so far bound the search.
  auto after = table.fables.upper_bound(fable);
  if (after != table.fables.end()) end = after->second.first;
  if (after != table.fables.begin()) begin = std::prev(after)->second.second;
  std::uint64_t first = FirstAtOrAfter(in, Place{fable, 0, 0}, begin, end);
  std::uint64_t last = FirstAtOrAfter(in, Place{fable + 1, 0, 0}, first, end);
  return table.fables[fable] = {first, last};
}

// Reads fable `fable`'s lines in order, checking that each comes after the one before.
// A UTF-16 file, whose offsets the halving cannot use, is read through from its start.
void ReadFable(const DataFile& file, FableTable& table, int fable, const std::optional<Place>& only,
               const std::function<bool(const Reading&)>& take) {
  ReadingsBytes in(file);
  if (in.Utf16()) {
    ReadingsReader all(file);
    for (Reading r; all.Next(r) && r.fable <= fable;)
      if (r.fable == fable && (!only || PlaceOf(r) >= *only) && !take(r)) return;
    return;
  }
  Revalidate(table, in.Stat());
  auto [begin, end] = FableLines(in, table, fable);
  if (only) begin = FirstAtOrAfter(in, *only, begin, end);
  in.ReadOnward(!only);
  Reading r;
  std::optional<Place> before;
  for (std::uint64_t at = begin, next; at < end; at = next) {
    ReadAt(in, at, r, next);
    if (before && PlaceOf(r) <= *before) in.Fail(at, OrderFault(r));
    before = PlaceOf(r);
    if (r.fable == fable && !take(r)) return;
  }
}

}  // namespace

BookReadings::BookReadings(const DataFile& file) : file_(file), table_(std::make_shared<FableTable>()) {}

std::optional<BookReadings> BookReadings::Beside(const DataFolders& folders) {
  DataFile fables = folders.Locate(kFableTextFile);
  DataFile readings{kReadingsFile, fables.folder, fables.folder.string()};
  std::error_code ec;
  if (!std::filesystem::exists(readings.Path(), ec)) return std::nullopt;
  // A file that is there but cannot be read is the data fault it is for any data file.
  struct stat opened;
  ::close(OpenDataFile(readings, opened));
  return BookReadings(readings);
}

void BookReadings::EachOfFable(int fable, const std::function<void(const Reading&)>& take) const {
  ReadFable(file_, *table_, fable, std::nullopt, [&](const Reading& r) {
    take(r);
    return true;
  });
}

std::vector<Reading> BookReadings::OfFable(int fable) const {
  std::vector<Reading> readings;
  EachOfFable(fable, [&](const Reading& r) { readings.push_back(r); });
  return readings;
}

std::optional<Reading> BookReadings::At(int fable, std::size_t line, std::size_t word) const {
  std::optional<Reading> found;
  const Place place{fable, line, word};
  ReadFable(file_, *table_, fable, place, [&](const Reading& r) {
    if (PlaceOf(r) == place) found = r;
    return false;
  });
  return found;
}

}  // namespace quorvix
