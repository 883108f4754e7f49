#include "making/make_book.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdio.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

#include "book/book_files.h"
#include "book/text_words.h"
#include "check/collatinus.h"
#include "check/data_check.h"
#include "check/inflection_check.h"
#include "inflection/word_forms.h"
#include "making/lexicon_sources.h"
#include "making/proposer.h"
#include "making/source_text.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/data_folders.h"
#include "reading/line_reader.h"

namespace quorvix {
namespace {

constexpr long kCommonCount = 250;

// The heading's first word as the index and the counts key it: a-z only.
std::string FirstWordKey(std::string_view heading) { return CleanedWord(HeadingFirstWord(heading)); }

// The heading's first part as written, a homograph's number included ("i~us (1)"): the
// bundled book's numbered noun does not stand for collatinus's unnumbered one.
std::string FirstPartAsWritten(std::string_view heading) { return std::string(heading.substr(0, heading.find(", "))); }

// The lexicon's order: alphabetical without marks or hyphens, then as written.
std::pair<std::string, std::string> SortKey(const std::string& heading) {
  std::string spaced;
  for (char c : LowerCased(heading))
    if (c != '~' && c != '-') spaced += c;
  return {spaced, heading};
}

}  // namespace

std::vector<Fable> ReadBookFables(const std::filesystem::path& folder) {
  std::vector<Fable> fables;
  LineReader in(DataFile{kFableTextFile, folder, folder.string()});
  bool inLatin = false, titled = false;
  Fable fable;
  while (!in.AtEnd()) {
    std::string line(in.ReadLine());
    char first = line.empty() ? '\0' : line.front();
    if (!inLatin) {
      if (first == '#') {
        inLatin = true;
        titled = false;
      } else {
        fable.notes.push_back(line);
      }
    } else if (first == '*') {
      fable.number = static_cast<int>(fables.size()) + 1;
      fables.push_back(std::move(fable));
      fable = Fable{};
      inLatin = false;
    } else if (!titled) {
      fable.title = line;
      titled = true;
    } else {
      fable.lines.push_back(line);
    }
  }
  if (inLatin) {
    fable.number = static_cast<int>(fables.size()) + 1;
    fables.push_back(std::move(fable));
  }
  return fables;
}

std::vector<FormReading> ReadingsOfWord(const std::vector<WordForm>& forms, std::string_view word) {
  std::vector<FormReading> readings = ReadWord(forms, word);
  for (const WordForm& form : forms) {
    if (!form.analysis.Empty() || CleanedWord(form.marked) != word) continue;
    std::string marked = LowerCased(form.marked);
    bool known = std::any_of(readings.begin(), readings.end(), [&](const FormReading& r) {
      return LowerCased(r.marked) == marked && r.enclitic.empty() &&
             std::find(r.analyses.begin(), r.analyses.end(), Analysis{}) != r.analyses.end();
    });
    if (!known) readings.push_back({form.marked, "", {Analysis{}}});
  }
  return readings;
}

std::string ReadingLine(const Reading& r) {
  std::string line = std::to_string(r.fable) + ":" + std::to_string(r.line) + ":" + std::to_string(r.word) + "\t" +
                     r.text + "\t" + r.form + "\t" + r.headword;
  for (const std::string& a : r.AnalysisTexts()) line += "\t" + a;
  if (r.sureness == Sureness::Likely) line += "\t?likely";
  if (r.sureness == Sureness::Guess) line += "\t?guess";
  return line;
}

std::optional<std::string> WriteBookFile(const std::filesystem::path& folder, const std::string& name,
                                         const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    std::optional<std::string> encoded = EncodeCp1252(line);
    if (!encoded) return name + ": a character that code page 1252 cannot hold: " + line;
    bytes += *encoded + "\r\n";
  }
  std::filesystem::path target = folder / name;
  std::filesystem::path temporary = folder / ("." + name + ".new");
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    return "cannot write " + temporary.string() + ": " + std::error_code(errno, std::generic_category()).message();
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
    if (ok) error = errno;
    ::unlink(temporary.c_str());
    return "cannot write " + target.string() + ": " + std::error_code(error, std::generic_category()).message();
  }
  return std::nullopt;
}

std::string LeftOutReason(long count, const std::string& entryLine) {
  return "left out, as no word of the text means it and collatinus counts it " + std::to_string(count) +
         ", under 250: " + entryLine;
}

std::optional<std::string> LeftOutEntry(std::string_view reason) {
  std::size_t from = reason.find_first_not_of(" \t");
  if (from == std::string_view::npos) return std::nullopt;
  reason.remove_prefix(from);
  if (!reason.starts_with("left out, as no word of the text means it and collatinus counts it ")) return std::nullopt;
  std::size_t colon = reason.find(", under 250: ");
  if (colon == std::string_view::npos) return std::nullopt;
  return std::string(reason.substr(colon + 13));
}

std::optional<std::string> RefusedBookFolder(const std::filesystem::path& folder,
                                             const std::optional<std::filesystem::path>& bundled) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::symlink_status(folder, ec);
  if (ec || !std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_directory(status)) return folder.string() + " is not a folder";
  if (bundled && std::filesystem::equivalent(folder, *bundled, ec)) return folder.string() + " is the bundled book";
  std::error_code installed;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", installed);
  if (!installed && std::filesystem::equivalent(folder, exe.parent_path().parent_path() / "share" / "quorvix", ec))
    return folder.string() + " is the installed book";
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.insert(e.path().filename().string());
  if (ec) return folder.string() + ": " + ec.message();
  if (names.empty()) return std::nullopt;
  if (!names.count(kMadeFilesList))
    return folder.string() + " holds files make-book did not write; give a new or an empty folder";
  std::ifstream list(folder / kMadeFilesList);
  std::set<std::string> written{kMadeFilesList};
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() != '#') written.insert(line);
  }
  for (const std::string& name : written) names.erase("." + name + ".new");  // left by a write cut short
  for (const std::string& name : names)
    if (!written.count(name))
      return folder.string() + " holds " + name + ", which make-book did not write; it is left as it is";
  for (const std::string& name : names)
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / name, ec)))
      return folder.string() + ": " + name + " is not a plain file; the folder is left as it is";
  return std::nullopt;
}

namespace {

// The reasons the bundled book's allow-lists give, by the form or heading they accept.
std::map<std::string, std::string> KnownReasons(const std::optional<std::filesystem::path>& bundled) {
  std::map<std::string, std::string> known;
  if (!bundled) return known;
  for (const char* name : {kAllowListFile, kQuantityAllowFile}) {
    std::ifstream in(*bundled / name);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line.front() == '#') continue;
      std::size_t tab = line.find_first_of("\t ");
      if (tab != std::string::npos) known.try_emplace(line.substr(0, tab), line.substr(tab + 1));
    }
  }
  return known;
}

// The text between a message's first two double quotes, or "".
std::string Quoted(const std::string& message) {
  std::size_t open = message.find('"');
  std::size_t close = open == std::string::npos ? open : message.find('"', open + 1);
  return close == std::string::npos ? std::string() : message.substr(open + 1, close - open - 1);
}

// The allow-list lines for the faults of a check, each fault's kind by its message.
class AllowLineMaker {
 public:
  AllowLineMaker(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& bundled)
      : known_(KnownReasons(bundled)) {
    report_ = CheckData(folder);
    records_ = ReadIndex(DataFile{kHeadwordIndexFile, folder, folder.string()});
  }

  AllowLines Lines() {
    for (const CheckFault& f : report_.faults) Add(f);
    return std::move(lines_);
  }

 private:
  void Add(const CheckFault& f) {
    const std::string& m = f.message;
    std::string word = Quoted(m);
    if (word.empty()) return;
    if (m.ends_with("is not a word whitakers-words knows")) {
      UnknownWord(word);
    } else if (m.find(", but whitakers-words reads it as ") != std::string::npos) {
      OtherHeadword(word, m);
    } else if (m.find("\" is also a form of ") != std::string::npos) {
      AlsoAForm(word, m);
    } else if (m.find("\" and collatinus's \"") != std::string::npos && f.file == kLexiconFile) {
      if (seen_.insert("c" + word).second)
        lines_.collatinus.push_back(ReasonFor(word, "the heading as the lexicon make-book read gives it"));
    } else if (m.find(": whitakers-words does not read it so") != std::string::npos ||
               m.find(": whitakers-words reads it so, the declension or conjugation does not") != std::string::npos) {
      OtherAnalysis(word, m);
    }
  }

  // The line for `key`: the bundled book's reason where it has one code page 1252 holds.
  std::string ReasonFor(const std::string& key, const std::string& fallback) const {
    auto it = known_.find(key);
    std::string reason = it != known_.end() ? it->second : fallback;
    std::optional<std::string> cp = EncodeCp1252(reason);
    return key + "\t" + (cp ? reason : fallback);
  }

  // A word no lexicon knows stays a fault: make-book names it.
  void UnknownWord(const std::string& word) {
    bool listed = std::any_of(records_.begin(), records_.end(), [&](const IndexRecord& r) {
      return r.forms.find("/" + word + "/") != std::string::npos;
    });
    if (listed && seen_.insert("w" + word).second)
      lines_.whitakers.push_back(
          ReasonFor(word, "whitakers-words does not know it; its entry comes from the lexicons make-book read"));
  }

  void OtherHeadword(const std::string& word, const std::string& m) {
    if (seen_.insert("w" + word).second)
      lines_.whitakers.push_back(ReasonFor(word, "whitakers-words reads it under another headword (" +
                                                     m.substr(m.find(" reads it as ") + 13) +
                                                     "); the text's reading is under the one listed"));
  }

  void AlsoAForm(const std::string& word, const std::string& m) {
    std::string headword = m.substr(m.find(" is also a form of ") + 19);
    headword = headword.substr(0, headword.find(", which the index"));
    std::string key = word + "/" + FirstWordKey(headword);
    if (seen_.insert("w" + key).second)
      lines_.whitakers.push_back(
          ReasonFor(key, "the engine does not make it from " + headword + ", whose heading the lexicons give so"));
  }

  void OtherAnalysis(const std::string& word, const std::string& m) {
    bool ours = m.find("does not read it so") != std::string::npos;
    std::size_t as = m.find("\" as ");
    std::size_t of = m.find(" of \"", as);
    if (as == std::string::npos || of == std::string::npos) return;
    std::string analysis = m.substr(as + 5, of - as - 5);
    std::string line = std::string(ours ? "*ours " : "*theirs ") + word + " " + analysis +
                       " | the engine's reading of this form beside the parser's, as the heading gives it";
    if (seen_.insert(line).second) lines_.inflection.push_back(line);
  }

  std::map<std::string, std::string> known_;
  CheckReport report_;
  std::vector<IndexRecord> records_;
  std::set<std::string> seen_;
  AllowLines lines_;
};

}  // namespace

AllowLines AllowLinesFor(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& bundled) {
  return AllowLineMaker(folder, bundled).Lines();
}

namespace {

// The allow-lists' first lines, which say what each holds.
constexpr const char* kParserAllowHeading[] = {
    "# Forms the data check accepts although whitakers-words does not read them as the book does, and",
    "# the headwords the book leaves out; each line: the form (\"form/word\": for the headword word), then why."};
constexpr const char* kQuantityAllowHeading[] = {
    "# Headings whose long vowels the check accepts although collatinus marks them otherwise; each line: the",
    "# heading's first word, then why."};
constexpr const char* kInflectionAllowHeading[] = {
    "# Readings of the engine the check accepts although whitakers-words reads the form otherwise; each line:",
    "# *ours or *theirs, the form, the analysis, | and why."};
constexpr const char* kMadeFilesHeading =
    "# The files make-book wrote; it replaces them all when it makes this book again.";
// The files make-book writes, in the order its list names them.
constexpr const char* kMadeFiles[] = {kFableTextFile, kHeadwordIndexFile, kLexiconFile,        kReadingsFile,
                                      kAllowListFile, kQuantityAllowFile, kInflectionAllowFile};
constexpr const char* kEnclitics[] = {"", "que", "ne", "ve"};

MadeBook Failed(MadeBook made, const std::string& why) {
  made.messages.push_back("make-book: " + why);
  made.status = 2;
  return made;
}

std::string FaultMessage(const SourceFault& f) {
  return f.file + (f.line ? ":" + std::to_string(f.line) : "") + ": " + f.message;
}

// The fables of every text in order, the faults of all of them noted.
std::vector<SourceFable> ReadTexts(const std::vector<std::filesystem::path>& texts, std::vector<SourceFault>& faults) {
  std::vector<SourceFable> fables;
  for (const auto& text : texts)
    for (SourceFable& f : ReadSourceText(text, faults)) fables.push_back(std::move(f));
  return fables;
}

// The teacher's lexicons, then the bundled book's, onto `entries`; what went wrong, or nullopt.
std::optional<std::string> ReadBookLexicons(const std::vector<std::filesystem::path>& lexicons,
                                            const std::optional<std::filesystem::path>& bundled,
                                            std::vector<SourceEntry>& entries) {
  try {
    for (const auto& file : lexicons) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) return file.string() + ": no such lexicon file";
      for (SourceEntry& e : ReadLexiconSource(file, EntrySource::Teacher)) entries.push_back(std::move(e));
    }
    if (bundled)
      for (SourceEntry& e : ReadBundledLexicon(*bundled)) entries.push_back(std::move(e));
  } catch (const DataFileError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

// collatinus's counts of each word, for the entries of the other sources too.
std::unordered_map<std::string, long> CorpusCounts(const std::vector<SourceEntry>& entries) {
  std::unordered_map<std::string, long> counts;
  for (const SourceEntry& e : entries)
    if (e.source == EntrySource::Collatinus) {
      long& c = counts[FirstWordKey(e.heading)];
      c = std::max(c, e.count);
    }
  return counts;
}

// An entry of a later source gives way to one of an earlier source with the same first
// word and part of speech.
std::vector<SourceEntry> OneEntryEach(std::vector<SourceEntry> entries) {
  std::set<std::string> teacherKeys, bookKeys;
  std::vector<SourceEntry> kept;
  for (SourceEntry& e : entries) {
    std::string key = EntryKey(e.heading);
    std::string marked = FirstPartAsWritten(e.heading) + "|" + WordClassOfHeading(e.heading);
    if (e.source != EntrySource::Teacher && teacherKeys.count(key)) continue;
    // Nouns of one spelling but for their long vowels are two words (m~alum, malum); any
    // other entry of the bundled book's word stands for collatinus's.
    bool noun = key.ends_with("|n.");
    if (e.source == EntrySource::Collatinus && (noun ? bookKeys.count(marked) : bookKeys.count(key))) continue;
    if (e.source == EntrySource::Teacher) {
      // A later file's entry replaces an earlier one of the same word.
      auto same =
          std::find_if(kept.begin(), kept.end(), [&](const SourceEntry& k) { return EntryKey(k.heading) == key; });
      if (same != kept.end()) kept.erase(same);
      teacherKeys.insert(key);
    }
    if (e.source == EntrySource::Book) bookKeys.insert(marked), bookKeys.insert(key);
    kept.push_back(std::move(e));
  }
  return kept;
}

// The entries the book takes from, one for each word, with collatinus's counts.
struct Lexicons {
  std::vector<SourceEntry> entries;
  std::unordered_map<std::string, long> counts;

  long CountOf(std::size_t i) const {
    if (entries[i].count >= 0) return entries[i].count;
    auto it = counts.find(FirstWordKey(entries[i].heading));
    return it == counts.end() ? 0L : it->second;
  }
};

// A reading an entry gives a word of the text.
struct Match {
  std::size_t entry;
  FormReading reading;
};

// One line of the text and its words, as read and as the teacher marked them.
struct LineWords {
  std::size_t fable, line;
  std::vector<TextWord> words;
  std::vector<TextWord> markedWords;
};

// The words of the text, and what the lexicons can make of each.
class TextMatches {
 public:
  TextMatches(const std::vector<SourceFable>& fables, const std::vector<SourceEntry>& entries)
      : wordsOfEntry_(entries.size()) {
    CollectWords(fables);
    for (std::size_t i = 0; i < entries.size(); ++i) MatchEntry(i, entries[i]);
  }

  const std::vector<LineWords>& Lines() const { return lines_; }
  const std::vector<Match>& Of(const std::string& word) const {
    static const std::vector<Match> kNone;
    auto it = matches_.find(word);
    return it == matches_.end() ? kNone : it->second;
  }
  // The words of the text the entry reads.
  const std::vector<std::string>& WordsOf(std::size_t entry) const { return wordsOfEntry_[entry]; }
  // Whether the grammar does not read the heading.
  bool Unread(const std::string& heading) const { return unread_.count(heading) > 0; }

  // Each word's matches in the index's order.
  void SortBy(const std::vector<std::size_t>& order) {
    std::vector<std::size_t> rankOf(wordsOfEntry_.size());
    for (std::size_t r = 0; r < order.size(); ++r) rankOf[order[r]] = r;
    for (auto& [w, list] : matches_)
      std::stable_sort(list.begin(), list.end(),
                       [&](const Match& a, const Match& b) { return rankOf[a.entry] < rankOf[b.entry]; });
  }

 private:
  void CollectWords(const std::vector<SourceFable>& fables) {
    for (std::size_t f = 0; f < fables.size(); ++f) {
      for (std::size_t l = 0; l < fables[f].latin.size(); ++l) {
        LineWords at{f, l, WordsOfLine(fables[f].latin[l].text), WordsOfLine(fables[f].latin[l].marked)};
        for (const TextWord& w : at.words) {
          matches_.try_emplace(w.word);
          prefixes_.insert(w.word.substr(0, 2));
        }
        lines_.push_back(std::move(at));
      }
    }
  }

  // Most of the lemma list has no form in a short text: a form shares its first two
  // letters with a principal part.
  bool MayHaveForm(const std::string& heading) const {
    std::stringstream parts(heading);
    for (std::string part; std::getline(parts, part, ',');)
      if (prefixes_.count(CleanedWord(part).substr(0, 2)) > 0) return true;
    return false;
  }

  void MatchEntry(std::size_t i, const SourceEntry& e) {
    if (e.source == EntrySource::Collatinus && !MayHaveForm(e.heading)) return;
    std::optional<std::vector<WordForm>> forms = FormsOfHeading(e.heading);
    if (forms) {
      MatchForms(i, *forms);
    } else {
      MatchUnread(i, e.heading);
    }
  }

  // A heading the grammar does not read stands for its first word alone.
  void MatchUnread(std::size_t i, const std::string& heading) {
    unread_.insert(heading);
    std::string first = FirstWordKey(heading);
    auto it = matches_.find(first);
    if (it == matches_.end()) return;
    it->second.push_back({i, FormReading{first, "", {Analysis{}}}});
    wordsOfEntry_[i].push_back(first);
  }

  void MatchForms(std::size_t i, const std::vector<WordForm>& forms) {
    std::set<std::string> hit;
    for (const WordForm& form : forms) {
      std::string key = CleanedWord(form.marked);
      for (const char* enclitic : kEnclitics)
        if (matches_.count(key + enclitic)) hit.insert(key + enclitic);
    }
    for (const std::string& w : hit) {
      std::vector<FormReading> readings = ReadingsOfWord(forms, w);
      if (readings.empty()) continue;
      for (FormReading& r : readings) {
        r.marked = LowerCased(r.marked);
        matches_[w].push_back({i, std::move(r)});
      }
      wordsOfEntry_[i].push_back(w);
    }
  }

  std::vector<LineWords> lines_;
  std::unordered_map<std::string, std::vector<Match>> matches_;
  std::set<std::string> prefixes_;
  std::vector<std::vector<std::string>> wordsOfEntry_;
  std::set<std::string> unread_;
};

// The index's order of the entries that read a word: the commoner first (collatinus's
// counts), then the bundled book's order, then alphabetical.
std::vector<std::size_t> IndexOrder(const Lexicons& lexicons, const TextMatches& matches) {
  const std::vector<SourceEntry>& entries = lexicons.entries;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!matches.WordsOf(i).empty()) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    long ca = lexicons.CountOf(a), cb = lexicons.CountOf(b);
    if (ca != cb) return ca > cb;
    if (entries[a].bookRank != entries[b].bookRank) return entries[a].bookRank < entries[b].bookRank;
    return SortKey(entries[a].heading) < SortKey(entries[b].heading);
  });
  return order;
}

// The word's long marks as the teacher wrote them ("am~are"), or "" when it has none.
std::string MarkedWord(const std::string& markedLine, const TextWord& w) {
  std::string piece = markedLine.substr(w.pieceBegin, w.pieceEnd - w.pieceBegin);
  std::string marked;
  if (piece.find('~') == std::string::npos) return marked;
  for (char c : LowerCased(piece))
    if ((c >= 'a' && c <= 'z') || c == '~') marked += c;
  return marked;
}

// The candidate that is the earlier reading `r`, or nullopt.
std::optional<std::size_t> CandidateOf(const Reading& r, const WordToRead& word) {
  for (std::size_t c = 0; c < word.candidates.size(); ++c) {
    const ReadingCandidate& cand = word.candidates[c];
    if (cand.headword == r.headword && cand.form == r.form && cand.analysis == r.analyses[0] &&
        cand.enclitic == r.enclitic)
      return c;
  }
  return std::nullopt;
}

// The earlier book's choice of the word: its candidate, and those of its further analyses.
std::optional<ProposedReading> EarlierChoice(const std::vector<Reading>& earlier, std::size_t k,
                                             const WordToRead& word) {
  std::optional<ProposedReading> choice;
  for (const Reading& r : earlier) {
    if (r.word != k + 1 || r.analyses.empty()) continue;
    std::optional<std::size_t> c = CandidateOf(r, word);
    if (!c) continue;
    choice = ProposedReading{*c, {}, Sureness::Confirmed};
    for (std::size_t a = 1; a < r.analyses.size(); ++a)
      for (std::size_t d = 0; d < word.candidates.size(); ++d)
        if (word.candidates[d].headword == r.headword && word.candidates[d].form == r.form &&
            word.candidates[d].analysis == r.analyses[a])
          choice->alsoMeant.push_back(d);
  }
  return choice;
}

// The reading of a word as proposed (or chosen before): at most two analyses.
Reading ReadingOf(const WordToRead& word, const ProposedReading& p, const TextPlace& place) {
  const ReadingCandidate& chosen = word.candidates[p.candidate];
  Reading r;
  r.fable = place.fable;
  r.line = place.line;
  r.word = place.word;
  r.text = word.text;
  r.form = chosen.form;
  r.headword = chosen.headword;
  r.enclitic = chosen.enclitic;
  r.analyses = {chosen.analysis};
  for (std::size_t d : p.alsoMeant)
    if (r.analyses.size() < 2 && word.candidates[d].analysis != chosen.analysis)
      r.analyses.push_back(word.candidates[d].analysis);
  r.sureness = p.sureness;
  return r;
}

// The readings of the text, what make-book names and which entries some reading means.
struct TextReadings {
  std::vector<Reading> readings;
  std::set<std::size_t> meant;
  std::vector<std::string> unknown;
  std::size_t words = 0, proposed = 0, certain = 0;
};

// The old book's confirmed readings, by the text of their line.
using EarlierReadings = std::unordered_map<std::string, std::vector<Reading>>;

// Reads every word of the text: the choices of an earlier book where its line is
// unchanged, else proposals.
class TextReader {
 public:
  TextReader(const std::vector<SourceFable>& fables, const Lexicons& lexicons, const TextMatches& matches,
             EarlierReadings earlier)
      : fables_(fables), lexicons_(lexicons), matches_(matches), earlier_(std::move(earlier)) {}

  // The readings, the entries of `excluded` left out.
  TextReadings Read(const std::set<std::size_t>& excluded) const {
    TextReadings read;
    for (std::size_t f = 0; f < fables_.size(); ++f) ReadFable(f, excluded, read);
    return read;
  }

 private:
  void ReadFable(std::size_t f, const std::set<std::size_t>& excluded, TextReadings& read) const {
    std::vector<std::vector<WordToRead>> toRead;
    std::vector<const LineWords*> ofFable;
    for (const LineWords& at : matches_.Lines()) {
      if (at.fable != f) continue;
      ofFable.push_back(&at);
      toRead.push_back(WordsToRead(at, excluded));
    }
    std::vector<std::vector<ProposedReading>> proposals = ProposeReadings(toRead);
    for (std::size_t l = 0; l < toRead.size(); ++l) {
      const LineWords& at = *ofFable[l];
      auto old = earlier_.find(fables_[f].latin[at.line].text);
      for (std::size_t k = 0; k < toRead[l].size(); ++k) {
        std::optional<ProposedReading> chosen;
        if (old != earlier_.end()) chosen = EarlierChoice(old->second, k, toRead[l][k]);
        ReadWord(at, k, toRead[l][k], chosen ? *chosen : proposals[l][k], read);
      }
    }
  }

  std::vector<WordToRead> WordsToRead(const LineWords& at, const std::set<std::size_t>& excluded) const {
    const SourceLine& source = fables_[at.fable].latin[at.line];
    std::vector<WordToRead> words;
    for (std::size_t k = 0; k < at.words.size(); ++k) {
      const TextWord& w = at.words[k];
      WordToRead word{source.text.substr(w.pieceBegin, w.pieceEnd - w.pieceBegin), "", {}};
      if (k < at.markedWords.size()) word.marked = MarkedWord(source.marked, at.markedWords[k]);
      for (const Match& m : matches_.Of(w.word))
        if (!excluded.count(m.entry))
          for (const Analysis& a : m.reading.analyses)
            word.candidates.push_back({lexicons_.entries[m.entry].heading, m.reading.marked, a, m.reading.enclitic,
                                       lexicons_.entries[m.entry].Line(), lexicons_.CountOf(m.entry)});
      words.push_back(std::move(word));
    }
    return words;
  }

  // Where make-book's message about a word points: "file:line: word".
  std::string PlaceOf(const LineWords& at, std::size_t k) const {
    const SourceFable& fable = fables_[at.fable];
    return fable.file + ":" + std::to_string(fable.latin[at.line].fileLine) + ": " + at.words[k].word;
  }

  void ReadWord(const LineWords& at, std::size_t k, const WordToRead& word, const ProposedReading& p,
                TextReadings& read) const {
    ++read.words;
    if (word.candidates.empty()) {
      read.unknown.push_back(PlaceOf(at, k) + ": no lexicon knows this word; give it with --lexicon");
      return;
    }
    Reading r = ReadingOf(word, p, TextPlace{static_cast<int>(at.fable) + 1, at.line, k + 1});
    // A heading the grammar does not read gives its word "-" as a guess, and the check
    // cannot prove it: the word is named.
    if (matches_.Unread(r.headword)) {
      r.sureness = Sureness::Guess;
      read.unknown.push_back(PlaceOf(at, k) + ": the grammar does not read the heading \"" + r.headword +
                             "\"; its reading is a guess");
    }
    ++(r.Proposed() ? read.proposed : read.certain);
    for (const Match& m : matches_.Of(at.words[k].word))
      if (lexicons_.entries[m.entry].heading == r.headword) read.meant.insert(m.entry);
    read.readings.push_back(std::move(r));
  }

  const std::vector<SourceFable>& fables_;
  const Lexicons& lexicons_;
  const TextMatches& matches_;
  EarlierReadings earlier_;
};

// The confirmed readings of the book make-book made in `folder` before, if any.
EarlierReadings ConfirmedByLine(const std::filesystem::path& folder) {
  EarlierReadings byLine;
  std::error_code ec;
  if (!std::filesystem::exists(folder / kReadingsFile, ec) || !std::filesystem::exists(folder / kFableTextFile, ec))
    return byLine;
  try {
    std::vector<Fable> fables = ReadBookFables(folder);
    BookReadings readings(DataFile{kReadingsFile, folder, folder.string()});
    for (const Fable& f : fables) {
      std::vector<std::vector<Reading>> lines(f.lines.size() + 1);
      for (const Reading& r : readings.OfFable(f.number))
        if (!r.Proposed() && r.line < lines.size()) lines[r.line].push_back(r);
      for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string& text = l == 0 ? f.title : f.lines[l - 1];
        if (!lines[l].empty()) byLine.try_emplace(text, lines[l]);
      }
    }
  } catch (const std::exception&) {
    // An old book that does not read keeps no choices.
  }
  return byLine;
}

// The rule of frequency: a headword of collatinus's that no reading means and that it
// counts under 250 is left out.
std::set<std::size_t> LeftOutByFrequency(const std::vector<std::size_t>& order, const std::vector<SourceEntry>& entries,
                                         const std::set<std::size_t>& meant) {
  std::set<std::size_t> leftOut;
  for (std::size_t i : order)
    if (entries[i].source == EntrySource::Collatinus && entries[i].count < kCommonCount && !meant.count(i))
      leftOut.insert(i);
  return leftOut;
}

// The lines of the book's files.
struct BookLines {
  std::vector<std::string> fables, index, lexicon, readings, parserAllow;
};

// The entries the book keeps, in the index's order, each counted by its source; those
// left out named in the allow-list with their count.
std::vector<std::size_t> KeptEntries(const std::vector<std::size_t>& order, const std::set<std::size_t>& leftOut,
                                     const TextMatches& matches, const std::vector<SourceEntry>& entries,
                                     MadeBook& made, std::vector<std::string>& parserAllow) {
  std::vector<std::size_t> kept;
  for (std::size_t i : order) {
    const SourceEntry& e = entries[i];
    if (leftOut.count(i)) {
      ++made.leftOut;
      for (const std::string& w : matches.WordsOf(i))
        parserAllow.push_back(w + "/" + FirstWordKey(e.heading) + "\t" + LeftOutReason(e.count, e.Line()));
      continue;
    }
    kept.push_back(i);
    (e.source == EntrySource::Teacher ? made.fromTeacher
     : e.source == EntrySource::Book  ? made.fromBook
                                      : made.fromCollatinus)++;
  }
  return kept;
}

std::vector<std::string> FableLines(const std::vector<SourceFable>& fables) {
  std::vector<std::string> lines;
  for (const SourceFable& f : fables) {
    for (const std::string& n : f.notes) lines.push_back(n);
    lines.push_back("#");
    for (const SourceLine& l : f.latin) lines.push_back(l.text);
    lines.push_back("*");
  }
  return lines;
}

// Each kept entry's heading and the forms of the text it reads, "/lupum/lupus/".
std::vector<std::string> IndexLines(const std::vector<std::size_t>& kept, const TextMatches& matches,
                                    const std::vector<SourceEntry>& entries) {
  std::vector<std::string> lines;
  for (std::size_t i : kept) {
    std::vector<std::string> forms = matches.WordsOf(i);
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    std::string line = "/";
    for (const std::string& w : forms) line += w + "/";
    lines.push_back(entries[i].heading);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> LexiconLines(std::vector<std::size_t> kept, const std::vector<SourceEntry>& entries) {
  std::sort(kept.begin(), kept.end(),
            [&](std::size_t a, std::size_t b) { return SortKey(entries[a].heading) < SortKey(entries[b].heading); });
  std::vector<std::string> lines;
  for (std::size_t i : kept) lines.push_back(entries[i].Line());
  return lines;
}

// An environment variable set for as long as it lives, then as it was.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const std::string& value) : name_(name) {
    const char* setting = std::getenv(name);
    if (setting != nullptr) saved_ = setting;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedSetting() {
    if (saved_)
      ::setenv(name_, saved_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

template <std::size_t N>
std::vector<std::string> WithHeading(const char* const (&heading)[N], const std::vector<std::string>& lines) {
  std::vector<std::string> all(std::begin(heading), std::end(heading));
  all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

// Writes the book into `building`; what went wrong, or nullopt.
std::optional<std::string> WriteBookFiles(const std::filesystem::path& building, BookLines& book,
                                          const std::filesystem::path& collatinus,
                                          const std::optional<std::filesystem::path>& bundled) {
  using Content = std::pair<const char*, const std::vector<std::string>*>;
  for (auto [name, content] : {Content{kFableTextFile, &book.fables}, Content{kHeadwordIndexFile, &book.index},
                               Content{kLexiconFile, &book.lexicon}, Content{kReadingsFile, &book.readings},
                               Content{kAllowListFile, &book.parserAllow}})
    if (auto error = WriteBookFile(building, name, *content)) return error;
  // The allow-lists for what the sources state otherwise than the parsers the check runs.
  AllowLines allow;
  {
    ScopedSetting setting("QUORVIX_COLLATINUS", collatinus.string());
    allow = AllowLinesFor(building, bundled);
  }
  book.parserAllow.insert(book.parserAllow.end(), allow.whitakers.begin(), allow.whitakers.end());
  std::vector<std::string> quantities = WithHeading(kQuantityAllowHeading, allow.collatinus);
  std::vector<std::string> inflections = WithHeading(kInflectionAllowHeading, allow.inflection);
  for (auto [name, content] : {Content{kAllowListFile, &book.parserAllow}, Content{kQuantityAllowFile, &quantities},
                               Content{kInflectionAllowFile, &inflections}})
    if (auto error = WriteBookFile(building, name, *content)) return error;
  std::vector<std::string> list = {kMadeFilesHeading};
  list.insert(list.end(), std::begin(kMadeFiles), std::end(kMadeFiles));
  return WriteBookFile(building, kMadeFilesList, list);
}

std::string SystemError() { return std::error_code(errno, std::generic_category()).message(); }

// Puts the folder `building` in place at `target` whole: swapped with an earlier folder,
// which then goes. What went wrong, or nullopt.
std::optional<std::string> PutInPlace(const std::filesystem::path& building, const std::filesystem::path& target) {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
    if (::renameat2(AT_FDCWD, building.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0)
      return "cannot put the book in place at " + target.string() + ": " + SystemError();
    std::filesystem::remove_all(building, ec);
  } else if (::rename(building.c_str(), target.c_str()) != 0) {
    return "cannot put the book in place at " + target.string() + ": " + SystemError();
  }
  return std::nullopt;
}

// Writes the book in a new folder beside `target`, then puts it in place; what went
// wrong, or nullopt.
std::optional<std::string> WriteBook(const std::filesystem::path& target, BookLines& book,
                                     const std::filesystem::path& collatinus,
                                     const std::optional<std::filesystem::path>& bundled) {
  std::filesystem::path parent = target.parent_path().empty() ? "." : target.parent_path();
  std::random_device random;
  std::filesystem::path building = parent / ("." + target.filename().string() + ".make-" + std::to_string(random()));
  std::error_code ec;
  if (!std::filesystem::create_directory(building, ec))
    return "cannot make a folder beside " + target.string() + ": " + ec.message() + "; no book written";
  std::optional<std::string> error = WriteBookFiles(building, book, collatinus, bundled);
  if (!error) error = PutInPlace(building, target);
  if (!error) return std::nullopt;
  std::filesystem::remove_all(building, ec);
  return *error + "; no book written";
}

}  // namespace

MadeBook MakeBook(const MakeBookOptions& options) {
  MadeBook made;
  std::vector<SourceFault> faults;
  std::vector<SourceFable> fables = ReadTexts(options.texts, faults);
  if (!faults.empty()) {
    for (const SourceFault& f : faults) made.messages.push_back(FaultMessage(f));
    return Failed(made, "no book written");
  }
  if (fables.empty()) return Failed(made, "no text given");
  std::optional<std::filesystem::path> bundled = options.bundled ? options.bundled : BundledBookFolder();
  if (auto refused = RefusedBookFolder(options.output, bundled)) return Failed(made, *refused + "; no book written");
  std::filesystem::path collatinus = options.collatinus ? *options.collatinus : CollatinusDataFolder();

  // The lexicons, the teacher's first.
  std::vector<SourceEntry> entries;
  if (auto error = ReadBookLexicons(options.lexicons, bundled, entries)) return Failed(made, *error);
  for (SourceEntry& e : ReadCollatinusEntries(collatinus)) entries.push_back(std::move(e));
  Lexicons lexicons;
  lexicons.counts = CorpusCounts(entries);
  lexicons.entries = OneEntryEach(std::move(entries));

  TextMatches matches(fables, lexicons.entries);
  std::vector<std::size_t> order = IndexOrder(lexicons, matches);
  matches.SortBy(order);
  TextReader reader(fables, lexicons, matches, ConfirmedByLine(options.output));
  TextReadings read = reader.Read({});
  // Read again without those the rule of frequency leaves out: a word that is left one
  // candidate is read for certain.
  std::set<std::size_t> leftOut = LeftOutByFrequency(order, lexicons.entries, read.meant);
  if (!leftOut.empty()) read = reader.Read(leftOut);
  made.words = read.words;
  made.proposed = read.proposed;
  made.certain = read.certain;

  BookLines book;
  book.parserAllow.assign(std::begin(kParserAllowHeading), std::end(kParserAllowHeading));
  std::vector<std::size_t> kept = KeptEntries(order, leftOut, matches, lexicons.entries, made, book.parserAllow);
  book.fables = FableLines(fables);
  book.index = IndexLines(kept, matches, lexicons.entries);
  book.lexicon = LexiconLines(kept, lexicons.entries);
  for (const Reading& r : read.readings) book.readings.push_back(ReadingLine(r));
  if (auto error = WriteBook(options.output, book, collatinus, bundled)) return Failed(made, *error);
  made.messages.insert(made.messages.end(), read.unknown.begin(), read.unknown.end());
  made.status = read.unknown.empty() ? 0 : 1;
  return made;
}

}  // namespace quorvix
