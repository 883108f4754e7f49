#include "check/data_check.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "book/book_files.h"
#include "book/readings.h"
#include "book/study_book.h"
#include "book/text_words.h"
#include "check/collatinus.h"
#include "check/inflection_check.h"
#include "check/whitakers.h"
#include "inflection/word_forms.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/line_reader.h"

namespace quorvix {
namespace {

using LineEnd = LineReader::LineEnd;
using Encoding = LineReader::Encoding;

struct Line {
  std::size_t number;
  std::string text;
  // A line of the Latin text: its fable, and its place there as `where` counts (title 0).
  int fable = 0;
  std::size_t place = 0;
};

// "/form/form/": forms of a-z, each enclosed in "/". Checked by hand in one pass: a
// std::regex match recurses once per character and overflows the stack on a long line.
bool IsFormsLine(std::string_view s) {
  if (s.size() < 3 || s.front() != '/' || s.back() != '/') return false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    bool letter = s[i] >= 'a' && s[i] <= 'z';
    if (!letter && (s[i] != '/' || s[i - 1] == '/')) return false;
  }
  return true;
}

// How a file that is not all code page 1252 is named: once for the whole file, whether
// its byte-order mark or its lines tell the encoding; "" for code page 1252 or ASCII.
std::string EncodingNote(LineReader::ByteOrderMark bom, std::size_t utf8Lines, std::size_t cp1252Lines) {
  std::string name;
  switch (bom) {
    case LineReader::ByteOrderMark::None:
      if (utf8Lines == 0) return "";
      name = cp1252Lines == 0 ? "UTF-8"
                              : "UTF-8 in " + std::to_string(utf8Lines) + (utf8Lines == 1 ? " line" : " lines") +
                                    " and code page 1252 in " + std::to_string(cp1252Lines);
      break;
    case LineReader::ByteOrderMark::Utf8: name = "UTF-8 with a byte-order mark"; break;
    case LineReader::ByteOrderMark::Utf16Le: name = "UTF-16 LE with a byte-order mark"; break;
    case LineReader::ByteOrderMark::Utf16Be: name = "UTF-16 BE with a byte-order mark"; break;
  }
  return name + "; the reader reads it, though the format is code page 1252";
}

class Checker {
 public:
  Checker(std::filesystem::path folder, CheckReport& report) : folder_(std::move(folder)), report_(report) {}

  void Fault(const std::string& file, std::size_t line, std::string message) {
    report_.faults.push_back({file, line, std::move(message)});
  }

  // Reads a whole file through the reader's channel, noting line ends and encoding
  // that differ from CR LF and code page 1252 once per file.
  bool ReadFile(const char* name, std::vector<Line>& lines, bool dataFile = true) {
    try {
      LineReader in(DataFile{name, folder_, folder_.string()});
      std::map<std::string, std::pair<std::size_t, std::size_t>> odd;  // message -> first line, count
      std::size_t utf8Lines = 0, cp1252Lines = 0;
      auto note = [&](const std::string& what) {
        auto [it, fresh] = odd.try_emplace(what, in.LineNumber(), 0);
        ++it->second.second;
      };
      while (!in.AtEnd()) {
        std::string text(in.ReadLine());
        bool last = in.AtEnd();
        if (in.LastLineEnd() == LineEnd::Lf) note("line ends in LF alone, not CR LF");
        if (in.LastLineEnd() == LineEnd::Cr) note("line ends in CR alone, not CR LF");
        if (in.LastLineEnd() == LineEnd::None && !last) note("line has no line end");
        // The encoding is named once for the file, below.
        if (in.LastEncoding() == Encoding::Utf8) ++utf8Lines;
        if (in.LastEncoding() == Encoding::Cp1252) ++cp1252Lines;
        if (text.find("\uFFFD") != std::string::npos) note("byte that code page 1252 does not define");
        if (text.find('\0') != std::string::npos) note("NUL byte");
        lines.push_back({in.LineNumber(), std::move(text)});
      }
      std::string encoding = EncodingNote(in.MarkFound(), utf8Lines, cp1252Lines);
      if (dataFile && !encoding.empty()) report_.notes.push_back({name, 0, encoding});
      if (!dataFile) odd.clear();
      for (const auto& [what, where] : odd) {
        std::string more = where.second > 1 ? " (and " + std::to_string(where.second - 1) + " more lines)" : "";
        Fault(name, where.first, what + more);
      }
      return true;
    } catch (const DataFileError& e) {
      Fault(name, 0, e.Fault());
      return false;
    }
  }

  void CheckMarks(const char* file, const Line& line) {
    const std::string& s = line.text;
    for (std::size_t i = s.find('~'); i != std::string::npos; i = s.find('~', i + 1)) {
      if (i + 1 >= s.size() || std::string_view("aeiou").find(s[i + 1]) == std::string_view::npos) {
        Fault(file, line.number, "\"~\" not before a small vowel a, e, i, o or u");
        return;
      }
    }
  }

  void CheckFables(const std::vector<Line>& lines, std::vector<Line>& latin) {
    enum { Notes, Latin } section = Notes;
    int blocks = 0;
    std::size_t place = 0;
    for (const Line& line : lines) {
      char first = line.text.empty() ? '\0' : line.text.front();
      if (section == Notes) {
        if (first == EndOfFableMark) {
          Fault(kFableTextFile, line.number,
                "a line beginning with \"*\" in the notes: going to a fable counts it as the end of one");
        } else if (first == EndOfNotesMark) {
          section = Latin;
          place = 0;
        } else {
          CheckMarks(kFableTextFile, line);
        }
      } else if (first == EndOfFableMark) {
        ++blocks;
        section = Notes;
      } else {
        if (line.text.find('~') != std::string::npos)
          Fault(kFableTextFile, line.number, "\"~\" in the Latin text, where it is shown as it stands");
        latin.push_back(line);
        latin.back().fable = blocks + 1;
        latin.back().place = place++;
      }
    }
    report_.fables = blocks;
    std::size_t last = lines.empty() ? 0 : lines.back().number;
    if (!lines.empty() && (lines.back().text.empty() || lines.back().text.front() != EndOfFableMark))
      Fault(kFableTextFile, last, "the file does not end with a \"*\" line: its last line would never be shown");
    if (blocks != FableCount)
      Fault(kFableTextFile, last,
            "holds " + std::to_string(blocks) + " complete fables, not " + std::to_string(FableCount));
  }

  // The records, through the index's own reader; `lines` is the index as the format
  // check read it.
  std::vector<IndexRecord> CheckIndex(const std::vector<Line>& lines) {
    std::vector<IndexRecord> records;
    try {
      IndexReader in(DataFile{kHeadwordIndexFile, folder_, folder_.string()});
      for (IndexRecord r; in.Next(r);) records.push_back(std::move(r));
    } catch (const DataFileError&) {
      // A headword without its line of forms ends the file: told below.
    }
    for (const IndexRecord& r : records) {
      if (r.headword.empty())
        Fault(kHeadwordIndexFile, r.lineNumber, "empty headword: it takes the first lexicon line");
      if (!IsFormsLine(r.forms))
        Fault(kHeadwordIndexFile, r.lineNumber + 1,
              "not a line of forms: small letters a-z, each form enclosed in \"/\"");
    }
    if (lines.size() % 2 == 1)
      Fault(kHeadwordIndexFile, lines.back().number, "a headword without its line of forms ends the file");
    report_.headwords = records.size();
    return records;
  }

  void CheckResolution(const std::vector<IndexRecord>& records, const std::vector<LexiconEntry>& lexicon,
                       const HeadwordTable& table) {
    std::vector<bool> reached(lexicon.size() + 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const IndexRecord& r = records[i];
      const LexiconEntry* entry = table.EntryOf(table.HeadwordOfRecord(i));
      if (entry == nullptr) {
        Fault(kHeadwordIndexFile, r.lineNumber, "headword \"" + r.headword + "\" begins no lexicon line");
        continue;
      }
      reached[entry->lineNumber] = true;
      char next = entry->line.size() > r.headword.size() ? entry->line[r.headword.size()] : ' ';
      if (std::isalpha(static_cast<unsigned char>(next)))
        Fault(kHeadwordIndexFile, r.lineNumber,
              "headword \"" + r.headword + "\" reaches the entry of a longer word, line " +
                  std::to_string(entry->lineNumber) + " of " + kLexiconFile);
    }
    for (const LexiconEntry& entry : lexicon)
      if (!reached[entry.lineNumber]) Fault(kLexiconFile, entry.lineNumber, "no headword reaches this entry");
  }

  std::map<std::string, std::size_t> CheckCoverage(const std::vector<Line>& latin, const HeadwordTable& table) {
    std::map<std::string, std::size_t> firstLine;  // form -> line of first use
    std::map<std::string, std::size_t> uses;
    for (const Line& line : latin) {
      for (TextWord& w : WordsOfLine(line.text)) {
        ++uses[w.word];
        ++report_.words;
        firstLine.try_emplace(std::move(w.word), line.number);
      }
    }
    report_.forms = firstLine.size();
    for (const auto& [form, line] : firstLine) {
      const std::vector<int>& headwords = table.HeadwordsOf(form);
      if (std::any_of(headwords.begin(), headwords.end(), [&](int id) { return table.EntryOf(id) != nullptr; })) {
        ++report_.formsFound;
        report_.wordsFound += uses[form];
      } else {
        Fault(kFableTextFile, line, "the word \"" + form + "\" finds no lexicon entry");
      }
    }
    return firstLine;
  }

  // The readings beside the fable text: every word has one, of the word as it stands;
  // its headword's record lists the form; and the engine makes that form, marks and all,
  // with each of its analyses from the heading of the headword's entry.
  void CheckReadings(const std::vector<Line>& latin, const HeadwordTable& table) {
    std::error_code ec;
    if (!std::filesystem::exists(folder_ / kReadingsFile, ec)) return;
    std::vector<Line> lines;
    if (!ReadFile(kReadingsFile, lines)) return;
    std::vector<Reading> readings;
    ReadingsReader in(DataFile{kReadingsFile, folder_, folder_.string()});
    try {
      for (Reading r; in.Next(r);) readings.push_back(std::move(r));
    } catch (const DataFileError& e) {
      if (in.Problem().empty())
        Fault(kReadingsFile, 0, e.Fault());
      else
        Fault(kReadingsFile, in.LineNumber(), in.Problem());
      return;
    }
    std::map<std::tuple<int, std::size_t, std::size_t>, std::size_t> at;
    for (std::size_t i = 0; i < readings.size(); ++i) at[{readings[i].fable, readings[i].line, readings[i].word}] = i;
    std::vector<bool> used(readings.size());
    std::size_t words = 0, proven = 0;
    for (const Line& line : latin) {
      std::vector<TextWord> inLine = WordsOfLine(line.text);
      for (std::size_t k = 0; k < inLine.size(); ++k) {
        const TextWord& w = inLine[k];
        std::string piece = line.text.substr(w.pieceBegin, w.pieceEnd - w.pieceBegin);
        std::string place = "word " + std::to_string(k + 1) + " of fable " + std::to_string(line.fable) + ", " +
                            (line.place == 0 ? std::string("title") : "line " + std::to_string(line.place));
        ++words;
        auto found = at.find({line.fable, line.place, k + 1});
        if (found == at.end()) {
          Fault(kFableTextFile, line.number, place + ", \"" + piece + "\", has no reading in " + kReadingsFile);
          continue;
        }
        used[found->second] = true;
        if (ProveReading(readings[found->second], w, piece, place, table)) ++proven;
      }
    }
    for (std::size_t i = 0; i < readings.size(); ++i) {
      const Reading& r = readings[i];
      if (!used[i])
        Fault(kReadingsFile, r.fileLine,
              "fable " + std::to_string(r.fable) + " has no word " + std::to_string(r.word) + " on " +
                  (r.line == 0 ? std::string("its title") : "line " + std::to_string(r.line)));
    }
    report_.readingsNote = "readings: " + std::to_string(proven) + " of " + std::to_string(words) + " words";
  }

  bool ProveReading(const Reading& r, const TextWord& w, const std::string& piece, const std::string& place,
                    const HeadwordTable& table) {
    auto wrong = [&](const std::string& what) {
      Fault(kReadingsFile, r.fileLine, what);
      return false;
    };
    const std::vector<int>& listing = table.HeadwordsOf(w.word);
    // Found by the word's place, so only the rest of the tie is in question.
    ReadingFit fit = FitOf(r, TextPlace{r.fable, r.line, r.word}, piece, w.word, [&](std::string_view headword) {
      std::optional<int> named = table.IdOf(headword);
      return named && std::find(listing.begin(), listing.end(), *named) != listing.end();
    });
    if (fit == ReadingFit::OtherText)
      return wrong("the reading is of \"" + r.text + "\", but " + place + " is \"" + piece + "\"");
    if (fit == ReadingFit::OtherForm)
      return wrong("the form \"" + r.form + "\" is not the word \"" + w.word + "\" of the text");
    std::optional<int> id = table.IdOf(r.headword);
    if (!id) return wrong("no record of the index has the headword \"" + r.headword + "\"");
    if (fit == ReadingFit::NotListed)
      return wrong("the record of \"" + r.headword + "\" does not list the form \"" + w.word + "\"");
    const LexiconEntry* entry = table.EntryOf(*id);
    if (entry == nullptr) return wrong("the headword \"" + r.headword + "\" reaches no lexicon entry");
    std::string heading(entry->Heading());
    auto forms = FormsOfHeading(heading);
    if (!forms) return wrong("the engine does not read the heading \"" + heading + "\"");
    // The form without its enclitic is what the heading makes; the enclitic follows it.
    if (!w.word.ends_with(r.enclitic) || w.word.size() == r.enclitic.size())
      return wrong("the word \"" + w.word + "\" does not end in the enclitic -" + r.enclitic);
    std::string_view stem = std::string_view(w.word).substr(0, w.word.size() - r.enclitic.size());
    std::vector<std::string> texts = r.AnalysisTexts();
    for (std::size_t a = 0; a < r.analyses.size(); ++a) {
      // The spellings the heading makes of the form with this analysis, in small letters as
      // a reading writes a proper name too.
      std::vector<std::string> markings;
      for (const WordForm& f : *forms) {
        if (f.analysis != r.analyses[a] || CleanedWord(f.marked) != stem) continue;
        std::string marked = f.marked + r.enclitic;
        std::transform(marked.begin(), marked.end(), marked.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        if (std::find(markings.begin(), markings.end(), marked) == markings.end()) markings.push_back(marked);
      }
      if (markings.empty())
        return wrong("the engine makes no \"" + w.word + "\"" + (texts[a] == "-" ? "" : " that is " + texts[a]) +
                     " from \"" + heading + "\"");
      if (std::find(markings.begin(), markings.end(), r.form) == markings.end()) {
        std::string given;
        for (const std::string& m : markings) given += (given.empty() ? "\"" : " or \"") + m + "\"";
        return wrong("the marks differ: the reading has \"" + r.form + "\", the engine makes " + given + " as " +
                     texts[a] + " from \"" + heading + "\"");
      }
    }
    return true;
  }

  // An allow-list of `name`: a word and its reason a line, "#" lines and empty lines aside;
  // empty when the folder has no such file.
  std::map<std::string, std::string> ReadAllowList(const char* name) {
    std::map<std::string, std::string> allowed;
    std::vector<Line> lines;
    std::error_code ec;
    if (!std::filesystem::exists(folder_ / name, ec) || !ReadFile(name, lines, false)) return allowed;
    for (const Line& line : lines) {
      if (line.text.empty() || line.text.front() == '#') continue;
      std::istringstream in(line.text);
      std::string word, reason;
      in >> word;
      std::getline(in, reason);
      if (reason.find_first_not_of(" \t") == std::string::npos)
        Fault(name, line.number, "\"" + word + "\" is allowed without a reason");
      allowed[word] = reason;
    }
    return allowed;
  }

  static std::vector<std::string> HeadingWords(const std::string& headword) {
    std::vector<std::string> words;
    std::stringstream parts(headword);
    std::string part;
    while (std::getline(parts, part, ',')) {
      std::string bare;
      for (char c : part) {
        if (c == ' ' && !bare.empty()) break;
        if (c != '~' && c != '-' && c != ' ') bare += c;
      }
      if (!bare.empty()) words.push_back(FoldLatin(bare));
    }
    return words;
  }

  // The parser names no dictionary form for pronouns, nor for adverbs and particles
  // it derives; a reading of the headword's own part of speech serves then: any form
  // of a pronoun, or the form that is itself the headword of an indeclinable word.
  static bool ReadAs(const ParsedForm& parsed, const std::string& headword, const std::string& form) {
    static const std::map<std::string, std::string> partOfSpeech = {
        {"pron.", "PRON"}, {"adv.", "ADV"}, {"conj.", "CONJ"}, {"prep.", "PREP"}, {"interj.", "INTERJ"}};
    std::size_t space = headword.find_last_of(' ');
    auto it = partOfSpeech.find(space == std::string::npos ? headword : headword.substr(space + 1));
    if (it == partOfSpeech.end()) return false;
    bool sameReading =
        std::find(parsed.partsOfSpeech.begin(), parsed.partsOfSpeech.end(), it->second) != parsed.partsOfSpeech.end();
    if (!sameReading) return false;
    std::vector<std::string> words = HeadingWords(headword);
    return it->second == "PRON" || (!words.empty() && words.front() == FoldLatin(form));
  }

  void CheckDictionary(const std::map<std::string, std::size_t>& forms, const std::vector<IndexRecord>& records) {
    auto program = FindWhitakersWords();
    if (!program) {
      report_.dictionaryNote = "whitakers-words is not installed: the dictionary part of the check was skipped";
      return;
    }
    std::map<std::string, std::string> allowed = ReadAllowList(kAllowListFile);
    std::vector<std::string> list;
    for (const auto& [form, line] : forms) list.push_back(form);
    std::vector<ParsedForm> parsed;
    try {
      parsed = ParseForms(*program, list);
    } catch (const std::exception& e) {
      Fault(program->string(), 0, e.what());
      return;
    }
    // The records that list each form, from one pass over the forms lines: a search of
    // every forms line for every form takes hours when one line is 50 MB long.
    std::unordered_map<std::string_view, std::vector<const IndexRecord*>> recordsOf;
    for (const std::string& form : list) recordsOf[form];
    for (const IndexRecord& r : records) {
      for (std::string_view f : ListedForms(r.forms)) {
        auto it = recordsOf.find(f);
        if (it != recordsOf.end() && (it->second.empty() || it->second.back() != &r)) it->second.push_back(&r);
      }
    }
    std::size_t agreed = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string& form = list[i];
      if (allowed.count(form)) continue;
      std::size_t line = forms.at(form);
      if (!parsed[i].known) {
        Fault(kFableTextFile, line, "\"" + form + "\" is not a word whitakers-words knows");
        continue;
      }
      std::vector<std::string> listedUnder;
      bool match = false;
      for (const IndexRecord* listing : recordsOf.at(form)) {
        const IndexRecord& r = *listing;
        listedUnder.push_back(r.headword);
        std::vector<std::string> ours = HeadingWords(r.headword);
        if (ReadAs(parsed[i], r.headword, form)) match = true;
        for (const auto& theirs : parsed[i].dictionaryForms) {
          if (ours.empty() || theirs.empty()) continue;
          if (std::find(theirs.begin(), theirs.end(), ours.front()) != theirs.end() ||
              std::find(ours.begin(), ours.end(), theirs.front()) != ours.end())
            match = true;
        }
      }
      if (match) {
        ++agreed;
        continue;
      }
      std::string given;
      for (const auto& theirs : parsed[i].dictionaryForms) given += (given.empty() ? "" : "; ") + theirs.front();
      std::string under;
      for (const auto& h : listedUnder) under += (under.empty() ? "" : "; ") + h;
      Fault(kFableTextFile, line,
            "\"" + form + "\" is listed under " + (under.empty() ? "no headword" : under) +
                ", but whitakers-words reads it as " + given);
    }
    std::size_t missing = CheckOtherHeadwords(list, parsed, records, recordsOf, allowed);
    auto readings = std::count_if(allowed.begin(), allowed.end(),
                                  [](const auto& entry) { return entry.first.find('/') != std::string::npos; });
    report_.dictionaryNote = "whitakers-words agrees on " + std::to_string(agreed) + " of " +
                             std::to_string(list.size()) + " forms; " + std::to_string(allowed.size() - readings) +
                             " forms and " + std::to_string(readings) + " readings allowed by " + kAllowListFile +
                             "; " + std::to_string(missing) + " forms lack a headword the parser reads them as";
  }

  // A lemma of the parser names one of our headwords when their first words agree and,
  // where both give a second word, one's second word is among the other's later words:
  // that keeps the noun liber, libri apart from the adjective liber, libera, liberum, and
  // lets "omnis, omnis, omne" name omnis, omne.
  static bool NamesHeadword(const std::vector<std::string>& theirs, const std::vector<std::string>& ours) {
    if (theirs.empty() || ours.empty() || theirs.front() != ours.front()) return false;
    auto plain = [](const std::string& w) {
      return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    if (theirs.size() < 2 || ours.size() < 2 || !plain(theirs[1]) || !plain(ours[1])) return true;
    return std::find(theirs.begin() + 1, theirs.end(), ours[1]) != theirs.end() ||
           std::find(ours.begin() + 1, ours.end(), theirs[1]) != ours.end();
  }

  // An indeclinable heading (adverb, conjunction, preposition, interjection) is not the
  // parser's declined or conjugated word of the same spelling, nor the other way round:
  // the forms of the pronoun hic are no forms of the adverb hîc.
  static bool OtherPartOfSpeech(const std::string& headword, const std::string& theirs) {
    static const std::set<std::string> indeclinable = {"ADV", "CONJ", "PREP", "INTERJ"};
    static const std::set<std::string> oursIndeclinable = {"adv.", "conj.", "prep.", "interj."};
    if (theirs.empty() || theirs == "TACKON") return false;
    std::size_t space = headword.find_last_of(' ');
    std::string last = space == std::string::npos ? headword : headword.substr(space + 1);
    return oursIndeclinable.count(last) != indeclinable.count(theirs);
  }

  // Every headword of ours that the parser reads a form as must list that form, so that
  // a lookup shows each word it can be. An allow-list line "form/word" leaves out the
  // headwords whose first word is `word` for that form alone; a plain "form" all of them.
  std::size_t CheckOtherHeadwords(
      const std::vector<std::string>& list, const std::vector<ParsedForm>& parsed,
      const std::vector<IndexRecord>& records,
      const std::unordered_map<std::string_view, std::vector<const IndexRecord*>>& recordsOf,
      const std::map<std::string, std::string>& allowed) {
    std::unordered_map<std::string, std::vector<std::pair<const IndexRecord*, std::vector<std::string>>>> byFirstWord;
    for (const IndexRecord& r : records) {
      std::vector<std::string> words = HeadingWords(r.headword);
      if (!words.empty()) byFirstWord[words.front()].emplace_back(&r, std::move(words));
    }
    std::set<std::string> leftOut;  // "form/word", the word folded as the parser's are
    for (const auto& [entry, reason] : allowed)
      if (std::size_t slash = entry.find('/'); slash != std::string::npos)
        leftOut.insert(entry.substr(0, slash + 1) + FoldLatin(entry.substr(slash + 1)));
    std::size_t missing = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string& form = list[i];
      if (allowed.count(form) || !parsed[i].known) continue;
      const std::vector<const IndexRecord*>& listing = recordsOf.at(form);
      std::vector<const IndexRecord*> reported;
      for (std::size_t d = 0; d < parsed[i].dictionaryForms.size(); ++d) {
        const auto& theirs = parsed[i].dictionaryForms[d];
        if (theirs.empty()) continue;
        auto candidates = byFirstWord.find(theirs.front());
        if (candidates == byFirstWord.end() || leftOut.count(form + "/" + theirs.front())) continue;
        // An enclitic is read only at the end of a longer form, and such an ending names
        // nothing but the enclitic: "etiamne" is no form of the adverb ne.
        const std::string& word = theirs.front();
        bool ending = theirs.size() == 1 && form.size() > word.size() && form.ends_with(word);
        for (const auto& [record, ours] : candidates->second) {
          if (ending != record->headword.starts_with('-') || !NamesHeadword(theirs, ours)) continue;
          if (OtherPartOfSpeech(record->headword, parsed[i].dictionaryPartsOfSpeech[d])) continue;
          if (std::find(listing.begin(), listing.end(), record) != listing.end()) continue;
          if (std::find(reported.begin(), reported.end(), record) != reported.end()) continue;
          reported.push_back(record);
          Fault(kHeadwordIndexFile, record->lineNumber,
                "\"" + form + "\" is also a form of " + record->headword + ", which the index does not list");
        }
      }
      if (!reported.empty()) ++missing;
    }
    return missing;
  }

  // The long vowels of each heading against collatinus's lemma list (collatinus.h);
  // collatinus-allow.txt names the first words whose difference is deliberate.
  void CheckQuantities(const std::vector<LexiconEntry>& lexicon) {
    std::ifstream list(kCollatinusLemmaFile);
    if (!list) {
      report_.quantityNote = "collatinus is not installed: the comparison of long vowels was skipped";
      return;
    }
    std::map<std::string, std::string> allowed = ReadAllowList(kQuantityAllowFile);
    std::vector<HeadingAt> headings;
    for (const LexiconEntry& entry : lexicon) headings.push_back({entry.lineNumber, std::string(entry.Heading())});
    QuantityComparison result = CompareQuantities(headings, ReadCollatinusLemmas(list), allowed);
    for (const QuantityDifference& d : result.differences) Fault(kLexiconFile, d.line, d.message);
    report_.quantityNote = "collatinus: " + std::to_string(result.compared) + " headings compared (" +
                           std::to_string(result.notFound) + " not in its lemma list); " +
                           std::to_string(result.differences.size() + result.allowed) + " differ in long vowels, " +
                           std::to_string(result.allowed) + " of them allowed by " + kQuantityAllowFile;
  }

 private:
  std::filesystem::path folder_;
  CheckReport& report_;
};

}  // namespace

CheckReport CheckData(const std::filesystem::path& folder, bool useDictionary) {
  CheckReport report;
  Checker checker(folder, report);
  std::vector<Line> fables, index, lexiconLines, latin;
  bool haveFables = checker.ReadFile(kFableTextFile, fables);
  bool haveIndex = checker.ReadFile(kHeadwordIndexFile, index);
  bool haveLexicon = checker.ReadFile(kLexiconFile, lexiconLines);
  if (haveFables) checker.CheckFables(fables, latin);
  report.lexiconLines = lexiconLines.size();
  for (const Line& line : lexiconLines) checker.CheckMarks(kLexiconFile, line);
  lexiconLines.clear();
  if (!haveIndex) return report;
  std::vector<IndexRecord> records = checker.CheckIndex(index);
  if (!haveLexicon || index.size() % 2 == 1) return report;
  index.clear();
  std::map<std::string, std::size_t> forms;
  std::vector<LexiconEntry> lexicon;
  try {
    lexicon = ReadLexicon(DataFile{kLexiconFile, folder, folder.string()});
  } catch (const DataFileError& e) {
    // A file the readers refuse (a line too long) is a fault of the data like any other.
    checker.Fault(e.File(), 0, e.Fault());
    return report;
  }
  HeadwordTable table(records, lexicon);
  checker.CheckResolution(records, lexicon, table);
  forms = checker.CheckCoverage(latin, table);
  if (haveFables) checker.CheckReadings(latin, table);
  if (useDictionary) checker.CheckDictionary(forms, records);
  if (useDictionary) checker.CheckQuantities(lexicon);
  CheckInflections(folder, records, table, forms, report, useDictionary);
  return report;
}

}  // namespace quorvix
