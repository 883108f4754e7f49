#include "making/make_book.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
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
constexpr const char* kCollatinusAllowFile = "collatinus-allow.txt";

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

std::string FirstWordOf(std::string_view heading) { return std::string(heading.substr(0, heading.find(", "))); }

// The lexicon's order: alphabetical without marks or a leading hyphen, then as written.
std::pair<std::string, std::string> SortKey(const std::string& heading) {
  std::string bare = Lower(CleanedWord(
      heading.substr(heading.find_first_not_of('-') == std::string::npos ? 0 : heading.find_first_not_of('-'))));
  std::string spaced;
  for (char c : Lower(heading))
    if (c != '~' && c != '-') spaced += c;
  return {spaced, heading};
}

// The old book's confirmed readings, by the text of their line.
std::unordered_map<std::string, std::vector<Reading>> ConfirmedByLine(const std::filesystem::path& folder) {
  std::unordered_map<std::string, std::vector<Reading>> byLine;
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

struct Match {
  std::size_t entry;
  FormReading reading;
};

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
    std::string marked = Lower(form.marked);
    bool known = std::any_of(readings.begin(), readings.end(), [&](const FormReading& r) {
      return Lower(r.marked) == marked && r.enclitic.empty() &&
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

AllowLines AllowLinesFor(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& bundled) {
  // The bundled book's reasons, where a line of ours is one of its own.
  std::map<std::string, std::string> known;
  if (bundled) {
    for (const char* name : {kAllowListFile, kCollatinusAllowFile}) {
      std::ifstream in(*bundled / name);
      for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::size_t tab = line.find_first_of("\t ");
        if (tab != std::string::npos) known.try_emplace(line.substr(0, tab), line.substr(tab + 1));
      }
    }
  }
  auto reasonFor = [&](const std::string& key, const std::string& fallback) {
    auto it = known.find(key);
    std::string reason = it != known.end() ? it->second : fallback;
    std::optional<std::string> cp = EncodeCp1252(reason);
    return key + "\t" + (cp ? reason : fallback);
  };
  AllowLines lines;
  std::set<std::string> seen;
  CheckReport report = CheckData(folder);
  auto quoted = [](const std::string& message) {
    std::size_t open = message.find('"');
    std::size_t close = open == std::string::npos ? open : message.find('"', open + 1);
    return close == std::string::npos ? std::string() : message.substr(open + 1, close - open - 1);
  };
  std::vector<IndexRecord> records = ReadIndex(DataFile{kHeadwordIndexFile, folder, folder.string()});
  for (const CheckFault& f : report.faults) {
    const std::string& m = f.message;
    std::string word = quoted(m);
    if (word.empty()) continue;
    if (m.ends_with("is not a word whitakers-words knows")) {
      // A word no lexicon knows stays a fault: make-book names it.
      bool listed = std::any_of(records.begin(), records.end(), [&](const IndexRecord& r) {
        return r.forms.find("/" + word + "/") != std::string::npos;
      });
      if (listed && seen.insert("w" + word).second)
        lines.whitakers.push_back(
            reasonFor(word, "whitakers-words does not know it; its entry comes from the lexicons make-book read"));
    } else if (m.find(", but whitakers-words reads it as ") != std::string::npos) {
      if (seen.insert("w" + word).second)
        lines.whitakers.push_back(reasonFor(word, "whitakers-words reads it under another headword (" +
                                                      m.substr(m.find(" reads it as ") + 13) +
                                                      "); the text's reading is under the one listed"));
    } else if (m.find("\" is also a form of ") != std::string::npos) {
      std::string headword = m.substr(m.find(" is also a form of ") + 19);
      headword = headword.substr(0, headword.find(", which the index"));
      std::string key = word + "/" + CleanedWord(FirstWordOf(headword));
      if (seen.insert("w" + key).second)
        lines.whitakers.push_back(
            reasonFor(key, "the engine does not make it from " + headword + ", whose heading the lexicons give so"));
    } else if (m.find("\" and collatinus's \"") != std::string::npos && f.file == kLexiconFile) {
      if (seen.insert("c" + word).second)
        lines.collatinus.push_back(reasonFor(word, "the heading as the lexicon make-book read gives it"));
    } else if (m.find(": whitakers-words does not read it so") != std::string::npos ||
               m.find(": whitakers-words reads it so, the declension or conjugation does not") != std::string::npos) {
      bool ours = m.find("does not read it so") != std::string::npos;
      std::size_t as = m.find("\" as ");
      std::size_t of = m.find(" of \"", as);
      if (as == std::string::npos || of == std::string::npos) continue;
      std::string analysis = m.substr(as + 5, of - as - 5);
      std::string line = std::string(ours ? "*ours " : "*theirs ") + word + " " + analysis +
                         " | the engine's reading of this form beside the parser's, as the heading gives it";
      if (seen.insert(line).second) lines.inflection.push_back(line);
    }
  }
  return lines;
}

MadeBook MakeBook(const MakeBookOptions& options) {
  MadeBook made;
  auto fail = [&](const std::string& why) {
    made.messages.push_back("make-book: " + why);
    made.status = 2;
    return made;
  };
  // The text.
  std::vector<SourceFault> faults;
  std::vector<SourceFable> fables;
  for (const auto& text : options.texts)
    for (SourceFable& f : ReadSourceText(text, faults)) fables.push_back(std::move(f));
  if (!faults.empty()) {
    for (const SourceFault& f : faults)
      made.messages.push_back(f.file + (f.line ? ":" + std::to_string(f.line) : "") + ": " + f.message);
    made.messages.push_back("make-book: no book written");
    made.status = 2;
    return made;
  }
  if (fables.empty()) return fail("no text given");
  std::optional<std::filesystem::path> bundled = options.bundled ? options.bundled : BundledBookFolder();
  if (auto refused = RefusedBookFolder(options.output, bundled)) return fail(*refused + "; no book written");
  std::filesystem::path collatinus = options.collatinus ? *options.collatinus : CollatinusDataFolder();

  // The lexicons, the teacher's first: an entry of a later source gives way to one of an
  // earlier source with the same first word and part of speech.
  std::vector<SourceEntry> entries;
  try {
    for (const auto& file : options.lexicons) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) return fail(file.string() + ": no such lexicon file");
      for (SourceEntry& e : ReadLexiconSource(file, EntrySource::Teacher)) entries.push_back(std::move(e));
    }
    if (bundled)
      for (SourceEntry& e : ReadBundledLexicon(*bundled)) entries.push_back(std::move(e));
  } catch (const DataFileError& e) {
    return fail(e.what());
  }
  for (SourceEntry& e : ReadCollatinusEntries(collatinus)) entries.push_back(std::move(e));
  // collatinus's counts of each word, for the entries of the other sources too.
  std::unordered_map<std::string, long> counts;
  for (const SourceEntry& e : entries)
    if (e.source == EntrySource::Collatinus) {
      long& c = counts[Lower(CleanedWord(FirstWordOf(e.heading)))];
      c = std::max(c, e.count);
    }
  {
    std::set<std::string> teacherKeys, bookKeys;
    std::vector<SourceEntry> kept;
    for (SourceEntry& e : entries) {
      std::string key = EntryKey(e.heading);
      std::string marked = FirstWordOf(e.heading) + "|" + WordClassOfHeading(e.heading);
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
    entries = std::move(kept);
  }

  // The words of the text, and what the lexicons can make of each.
  struct WordAt {
    std::size_t fable, line;
    std::vector<TextWord> words;
    std::vector<TextWord> markedWords;
  };
  std::vector<WordAt> lines;
  std::unordered_map<std::string, std::vector<Match>> matches;
  std::set<std::string> prefixes;
  for (std::size_t f = 0; f < fables.size(); ++f) {
    for (std::size_t l = 0; l < fables[f].latin.size(); ++l) {
      WordAt at{f, l, WordsOfLine(fables[f].latin[l].text), WordsOfLine(fables[f].latin[l].marked)};
      for (const TextWord& w : at.words) {
        matches.try_emplace(w.word);
        prefixes.insert(w.word.substr(0, 2));
      }
      lines.push_back(std::move(at));
    }
  }
  std::vector<std::vector<std::string>> wordsOfEntry(entries.size());
  std::set<std::string> unread;  // headings the grammar does not read
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SourceEntry& e = entries[i];
    if (e.source == EntrySource::Collatinus) {
      // Most of the lemma list has no form in a short text: a form shares its first two
      // letters with a principal part.
      bool may = false;
      std::stringstream parts(e.heading);
      for (std::string part; std::getline(parts, part, ',') && !may;)
        may = prefixes.count(Lower(CleanedWord(part)).substr(0, 2)) > 0;
      if (!may) continue;
    }
    std::optional<std::vector<WordForm>> forms = FormsOfHeading(e.heading);
    std::set<std::string> hit;
    if (!forms) {
      unread.insert(e.heading);
      std::string first = Lower(CleanedWord(FirstWordOf(e.heading)));
      if (matches.count(first)) {
        matches[first].push_back({i, FormReading{first, "", {Analysis{}}}});
        wordsOfEntry[i].push_back(first);
      }
      continue;
    }
    for (const WordForm& form : *forms) {
      std::string key = Lower(CleanedWord(form.marked));
      for (const char* enclitic : {"", "que", "ne", "ve"}) {
        std::string w = key + enclitic;
        if (matches.count(w)) hit.insert(w);
      }
    }
    for (const std::string& w : hit) {
      std::vector<FormReading> readings = ReadingsOfWord(*forms, w);
      if (readings.empty()) continue;
      for (FormReading& r : readings) {
        r.marked = Lower(r.marked);
        matches[w].push_back({i, std::move(r)});
      }
      wordsOfEntry[i].push_back(w);
    }
  }
  // The index's order: the commoner first (collatinus's counts), then the bundled book's
  // order, then alphabetical.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!wordsOfEntry[i].empty()) order.push_back(i);
  auto countOf = [&](std::size_t i) {
    if (entries[i].count >= 0) return entries[i].count;
    auto it = counts.find(Lower(CleanedWord(FirstWordOf(entries[i].heading))));
    return it == counts.end() ? 0L : it->second;
  };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    long ca = countOf(a), cb = countOf(b);
    if (ca != cb) return ca > cb;
    if (entries[a].bookRank != entries[b].bookRank) return entries[a].bookRank < entries[b].bookRank;
    return SortKey(entries[a].heading) < SortKey(entries[b].heading);
  });
  std::vector<std::size_t> rankOf(entries.size());
  for (std::size_t r = 0; r < order.size(); ++r) rankOf[order[r]] = r;
  for (auto& [w, list] : matches)
    std::stable_sort(list.begin(), list.end(),
                     [&](const Match& a, const Match& b) { return rankOf[a.entry] < rankOf[b.entry]; });

  // The readings: the choices of an earlier book where its line is unchanged, else proposals.
  auto earlier = ConfirmedByLine(options.output);
  std::vector<Reading> readings;
  std::set<std::size_t> meant;
  std::vector<std::string> unknown;
  auto readAll = [&](const std::set<std::size_t>& excluded) {
    readings.clear();
    meant.clear();
    unknown.clear();
    made.words = made.proposed = made.certain = 0;
    std::size_t fableNumber = 0;
    for (std::size_t f = 0; f < fables.size(); ++f) {
      std::vector<std::vector<WordToRead>> toRead;
      std::vector<const WordAt*> ofFable;
      for (const WordAt& at : lines) {
        if (at.fable != f) continue;
        ofFable.push_back(&at);
        std::vector<WordToRead> words;
        for (std::size_t k = 0; k < at.words.size(); ++k) {
          const TextWord& w = at.words[k];
          const std::string& text = fables[f].latin[at.line].text;
          WordToRead word{text.substr(w.pieceBegin, w.pieceEnd - w.pieceBegin), "", {}};
          if (k < at.markedWords.size()) {
            const std::string& marked = fables[f].latin[at.line].marked;
            std::string piece =
                marked.substr(at.markedWords[k].pieceBegin, at.markedWords[k].pieceEnd - at.markedWords[k].pieceBegin);
            if (piece.find('~') != std::string::npos)
              for (char c : Lower(piece))
                if ((c >= 'a' && c <= 'z') || c == '~') word.marked += c;
          }
          for (const Match& m : matches[w.word])
            if (!excluded.count(m.entry))
              for (const Analysis& a : m.reading.analyses)
                word.candidates.push_back({entries[m.entry].heading, m.reading.marked, a, m.reading.enclitic,
                                           entries[m.entry].Line(), countOf(m.entry)});
          words.push_back(std::move(word));
        }
        toRead.push_back(std::move(words));
      }
      std::vector<std::vector<ProposedReading>> proposals = ProposeReadings(toRead);
      ++fableNumber;
      for (std::size_t l = 0; l < toRead.size(); ++l) {
        const WordAt& at = *ofFable[l];
        auto old = earlier.find(fables[f].latin[at.line].text);
        for (std::size_t k = 0; k < toRead[l].size(); ++k) {
          ++made.words;
          const WordToRead& word = toRead[l][k];
          if (word.candidates.empty()) {
            unknown.push_back(fables[f].file + ":" + std::to_string(fables[f].latin[at.line].fileLine) + ": " +
                              at.words[k].word + ": no lexicon knows this word; give it with --lexicon");
            continue;
          }
          ProposedReading p = proposals[l][k];
          if (old != earlier.end()) {
            for (const Reading& r : old->second) {
              if (r.word != k + 1 || r.analyses.empty()) continue;
              for (std::size_t c = 0; c < word.candidates.size(); ++c) {
                const ReadingCandidate& cand = word.candidates[c];
                if (cand.headword != r.headword || cand.form != r.form || cand.analysis != r.analyses[0] ||
                    cand.enclitic != r.enclitic)
                  continue;
                p = ProposedReading{c, {}, Sureness::Confirmed};
                for (std::size_t a = 1; a < r.analyses.size(); ++a)
                  for (std::size_t d = 0; d < word.candidates.size(); ++d)
                    if (word.candidates[d].headword == r.headword && word.candidates[d].form == r.form &&
                        word.candidates[d].analysis == r.analyses[a])
                      p.alsoMeant.push_back(d);
                break;
              }
            }
          }
          const ReadingCandidate& chosen = word.candidates[p.candidate];
          Reading r;
          r.fable = static_cast<int>(fableNumber);
          r.line = at.line;
          r.word = k + 1;
          r.text = word.text;
          r.form = chosen.form;
          r.headword = chosen.headword;
          r.enclitic = chosen.enclitic;
          r.analyses = {chosen.analysis};
          for (std::size_t d : p.alsoMeant)
            if (r.analyses.size() < 2 && word.candidates[d].analysis != chosen.analysis)
              r.analyses.push_back(word.candidates[d].analysis);
          r.sureness = p.sureness;
          // A heading the grammar does not read gives its word "-" as a guess, and the check
          // cannot prove it: the word is named.
          if (unread.count(chosen.headword)) {
            r.sureness = Sureness::Guess;
            unknown.push_back(fables[f].file + ":" + std::to_string(fables[f].latin[at.line].fileLine) + ": " +
                              at.words[k].word + ": the grammar does not read the heading \"" + chosen.headword +
                              "\"; its reading is a guess");
          }
          if (r.Proposed())
            ++made.proposed;
          else
            ++made.certain;
          for (const Match& m : matches[at.words[k].word])
            if (entries[m.entry].heading == chosen.headword) meant.insert(m.entry);
          readings.push_back(std::move(r));
        }
      }
    }
  };
  readAll({});

  // The rule of frequency: a headword of collatinus's that no reading means and that it
  // counts under 250 is left out, and named with its count.
  std::vector<std::string> whitakersAllow = {
      "# Forms the data check accepts although whitakers-words does not read them as the book does, and",
      "# the headwords the book leaves out; each line: the form (\"form/word\": for the headword word), then why."};
  std::set<std::size_t> leftOut;
  for (std::size_t i : order)
    if (entries[i].source == EntrySource::Collatinus && entries[i].count < kCommonCount && !meant.count(i))
      leftOut.insert(i);
  // Read again without them: a word that is left one candidate is read for certain.
  if (!leftOut.empty()) readAll(leftOut);
  std::vector<std::size_t> kept;
  for (std::size_t i : order) {
    const SourceEntry& e = entries[i];
    if (leftOut.count(i)) {
      ++made.leftOut;
      for (const std::string& w : wordsOfEntry[i])
        whitakersAllow.push_back(w + "/" + Lower(CleanedWord(FirstWordOf(e.heading))) + "\t" +
                                 LeftOutReason(e.count, e.Line()));
      continue;
    }
    kept.push_back(i);
    (e.source == EntrySource::Teacher ? made.fromTeacher
     : e.source == EntrySource::Book  ? made.fromBook
                                      : made.fromCollatinus)++;
  }

  // The files.
  std::vector<std::string> fableLines, indexLines, lexiconLines, readingLines;
  for (const SourceFable& f : fables) {
    for (const std::string& n : f.notes) fableLines.push_back(n);
    fableLines.push_back("#");
    for (const SourceLine& l : f.latin) fableLines.push_back(l.text);
    fableLines.push_back("*");
  }
  for (std::size_t i : kept) {
    std::vector<std::string> forms = wordsOfEntry[i];
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    std::string line = "/";
    for (const std::string& w : forms) line += w + "/";
    indexLines.push_back(entries[i].heading);
    indexLines.push_back(line);
  }
  std::vector<std::size_t> alphabetical = kept;
  std::sort(alphabetical.begin(), alphabetical.end(),
            [&](std::size_t a, std::size_t b) { return SortKey(entries[a].heading) < SortKey(entries[b].heading); });
  for (std::size_t i : alphabetical) lexiconLines.push_back(entries[i].Line());
  for (const Reading& r : readings) readingLines.push_back(ReadingLine(r));

  std::filesystem::path target = options.output;
  std::filesystem::path parent = target.parent_path().empty() ? "." : target.parent_path();
  std::random_device random;
  std::filesystem::path building = parent / ("." + target.filename().string() + ".make-" + std::to_string(random()));
  std::error_code ec;
  if (!std::filesystem::create_directory(building, ec))
    return fail("cannot make a folder beside " + target.string() + ": " + ec.message() + "; no book written");
  auto abandon = [&](const std::string& why) {
    std::filesystem::remove_all(building, ec);
    return fail(why + "; no book written");
  };
  const std::vector<std::string> names = {kFableTextFile, kHeadwordIndexFile,   kLexiconFile,          kReadingsFile,
                                          kAllowListFile, kCollatinusAllowFile, "inflection-allow.txt"};
  for (auto [name, content] : {std::pair<const char*, const std::vector<std::string>*>{kFableTextFile, &fableLines},
                               {kHeadwordIndexFile, &indexLines},
                               {kLexiconFile, &lexiconLines},
                               {kReadingsFile, &readingLines},
                               {kAllowListFile, &whitakersAllow}})
    if (auto error = WriteBookFile(building, name, *content)) return abandon(*error);
  // The allow-lists for what the sources state otherwise than the parsers the check runs.
  {
    std::string saved;
    const char* setting = std::getenv("QUORVIX_COLLATINUS");
    bool had = setting != nullptr;
    if (had) saved = setting;
    ::setenv("QUORVIX_COLLATINUS", collatinus.c_str(), 1);
    AllowLines allow = AllowLinesFor(building, bundled);
    if (had)
      ::setenv("QUORVIX_COLLATINUS", saved.c_str(), 1);
    else
      ::unsetenv("QUORVIX_COLLATINUS");
    for (const std::string& line : allow.whitakers) whitakersAllow.push_back(line);
    std::vector<std::string> quantities = {
        "# Headings whose long vowels the check accepts although collatinus marks them otherwise; each line: the",
        "# heading's first word, then why."};
    for (const std::string& line : allow.collatinus) quantities.push_back(line);
    std::vector<std::string> inflections = {
        "# Readings of the engine the check accepts although whitakers-words reads the form otherwise; each line:",
        "# *ours or *theirs, the form, the analysis, | and why."};
    for (const std::string& line : allow.inflection) inflections.push_back(line);
    for (auto [name, content] :
         {std::pair<const char*, const std::vector<std::string>*>{kAllowListFile, &whitakersAllow},
          {kCollatinusAllowFile, &quantities},
          {"inflection-allow.txt", &inflections}})
      if (auto error = WriteBookFile(building, name, *content)) return abandon(*error);
  }
  std::vector<std::string> list = {"# The files make-book wrote; it replaces them all when it makes this book again."};
  for (const std::string& n : names) list.push_back(n);
  if (auto error = WriteBookFile(building, kMadeFilesList, list)) return abandon(*error);

  // Into place whole: swapped with an earlier folder, which then goes.
  if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
    if (::renameat2(AT_FDCWD, building.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0)
      return abandon("cannot put the book in place at " + target.string() + ": " +
                     std::error_code(errno, std::generic_category()).message());
    std::filesystem::remove_all(building, ec);
  } else if (::rename(building.c_str(), target.c_str()) != 0) {
    return abandon("cannot put the book in place at " + target.string() + ": " +
                   std::error_code(errno, std::generic_category()).message());
  }
  made.messages.insert(made.messages.end(), unknown.begin(), unknown.end());
  made.status = unknown.empty() ? 0 : 1;
  return made;
}

}  // namespace quorvix
