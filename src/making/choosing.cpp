#include "making/choosing.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "book/book_files.h"
#include "book/entry_format.h"
#include "book/readings.h"
#include "book/study_book.h"
#include "check/data_check.h"
#include "inflection/word_forms.h"
#include "making/make_book.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/text_decoding.h"
#include "reading/text_pieces.h"

namespace quorvix {
namespace {

struct Candidate {
  std::string headword;
  std::string entry;  // the lexicon line
  std::string form;
  std::string enclitic;
  std::vector<Analysis> analyses;
  bool leftOut = false;
};

// The readings `heading` gives `word`, one candidate per analysis.
void AddCandidates(std::vector<Candidate>& to, const std::string& headword, const std::string& entryLine,
                   const std::string& word, bool leftOut) {
  std::string heading = entryLine.substr(0, HeadingEnd(entryLine));
  std::optional<std::vector<WordForm>> forms = FormsOfHeading(heading);
  if (!forms) {
    to.push_back({headword, entryLine, word, "", {Analysis{}}, leftOut});
    return;
  }
  for (const FormReading& r : ReadingsOfWord(*forms, word))
    for (const Analysis& a : r.analyses)
      to.push_back({headword, entryLine, LowerCased(r.marked), r.enclitic, {a}, leftOut});
}

constexpr const char* kEnclitics[] = {"", "que", "ne", "ve"};

// The lexicon's order: alphabetical without marks or hyphens.
std::string LexiconOrder(const std::string& line) {
  std::string key;
  for (char c : LowerCased(line))
    if (c != '~' && c != '-') key += c;
  return key;
}

std::string Bracket(const Candidate& c) {
  std::vector<std::string> texts;
  for (const Analysis& a : c.analyses)
    texts.push_back(a.Empty() && c.enclitic.empty() ? "-" : AnalysisText(a, c.enclitic));
  std::string joined;
  for (const std::string& t : texts) joined += (joined.empty() ? "" : "; ") + t;
  return "[" + Shown(c.form) + ": " + joined + "]";
}

class Session {
 public:
  Session(std::filesystem::path folder, std::ostream& out) : folder_(std::move(folder)), out_(out) {}

  bool Load(std::ostream& err) {
    try {
      fables_ = ReadBookFables(folder_);
      ReadingsReader in(DataFile{kReadingsFile, folder_, folder_.string()});
      for (Reading r; in.Next(r);) readings_.push_back(r);
      LoadLexicon();
    } catch (const DataFileError& e) {
      err << "quorvix-tool: choose: " << e.what() << '\n';
      return false;
    }
    return true;
  }

  const std::vector<Reading>& Readings() const { return readings_; }

  // Asks of reading `i`; false when the teacher stops.
  bool Ask(std::size_t i, std::istream& in) {
    Reading& r = readings_[i];
    std::string word = CleanedWord(r.text);
    out_ << "fable " << r.fable << ", " << (r.line == 0 ? std::string("title") : "line " + std::to_string(r.line))
         << ": " << Shown(WithWordMarked(LineOf(r), r.word)) << '\n';
    std::vector<Candidate> candidates = CandidatesOf(r, word);
    std::size_t listed = candidates.size();
    for (const auto& [form, entry] : leftOut_)
      if (form == word) AddCandidates(candidates, "", entry, word, true);
    ShowCandidates(candidates, listed, r.Proposed());
    std::size_t chosen = 0;
    switch (ReadAnswer(in, candidates.size(), chosen)) {
      case Answer::Stop: out_ << '\n'; return false;
      case Answer::Skip: return true;
      case Answer::Chosen: break;
    }
    return Confirm(r, candidates[chosen - 1], chosen == 1);
  }

 private:
  enum class Answer { Stop, Skip, Chosen };

  // The text of the reading's line, "" when the book has no such line.
  std::string LineOf(const Reading& r) const {
    const Fable* fable = FableOf(r.fable);
    if (fable == nullptr) return "";
    if (r.line == 0) return fable->title;
    return r.line <= fable->lines.size() ? fable->lines[r.line - 1] : "";
  }

  // The line with its `number`th word in brackets.
  static std::string WithWordMarked(const std::string& line, std::size_t number) {
    std::vector<TextWord> words = WordsOfLine(line);
    if (number < 1 || number > words.size()) return line;
    const TextWord& w = words[number - 1];
    return line.substr(0, w.pieceBegin) + "[" + line.substr(w.pieceBegin, w.pieceEnd - w.pieceBegin) + "]" +
           line.substr(w.pieceEnd);
  }

  // What the book's lexicon can make of the word, the reading as it stands first.
  std::vector<Candidate> CandidatesOf(const Reading& r, const std::string& word) const {
    std::vector<Candidate> candidates;
    for (int id : table_->HeadwordsOf(word)) {
      const LexiconEntry* entry = table_->EntryOf(id);
      if (entry != nullptr) AddCandidates(candidates, table_->Headword(id), entry->line, word, false);
    }
    auto proposal = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
      return c.headword == r.headword && c.form == r.form && c.enclitic == r.enclitic && !r.analyses.empty() &&
             c.analyses.front() == r.analyses.front();
    });
    Candidate current{r.headword, "", r.form, r.enclitic, r.analyses, false};
    if (proposal != candidates.end()) {
      current.entry = proposal->entry;
      candidates.erase(proposal);
    } else {
      current.entry = EntryLineOf(r.headword, word);
    }
    candidates.insert(candidates.begin(), current);
    return candidates;
  }

  // The lexicon line of the last of the word's headwords that is `headword`, or "".
  std::string EntryLineOf(const std::string& headword, const std::string& word) const {
    std::string line;
    for (int id : table_->HeadwordsOf(word))
      if (table_->Headword(id) == headword && table_->EntryOf(id) != nullptr) line = table_->EntryOf(id)->line;
    return line;
  }

  // The candidates numbered from 1, those from `listed` on under the rule of frequency.
  void ShowCandidates(const std::vector<Candidate>& candidates, std::size_t listed, bool proposed) {
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      if (c == listed) out_ << "  left out by the rule of frequency; choosing one adds it to the book:\n";
      out_ << "  " << c + 1 << "  " << Shown(candidates[c].entry) << "  " << Bracket(candidates[c])
           << (c == 0 ? (proposed ? "  (proposed)" : "  (confirmed)") : "") << '\n';
    }
  }

  // Asks until the answer is one of 1 to `count`, Enter (1), s or q (or the end of input).
  Answer ReadAnswer(std::istream& in, std::size_t count, std::size_t& chosen) {
    for (;;) {
      out_ << "choose 1-" << count << ", Enter for 1, s to skip, q to stop: " << std::flush;
      std::string answer;
      if (!std::getline(in, answer)) return Answer::Stop;
      if (!answer.empty() && answer.back() == '\r') answer.pop_back();
      if (answer == "q") return Answer::Stop;
      if (answer == "s") return Answer::Skip;
      chosen = 0;
      if (answer.empty()) {
        chosen = 1;
      } else if (answer.find_first_not_of("0123456789") == std::string::npos && answer.size() < 6) {
        chosen = std::stoul(answer);
      }
      if (chosen >= 1 && chosen <= count) return Answer::Chosen;
      out_ << "answer with a number from 1 to " << count << ", Enter, s or q\n";
    }
  }

  // Confirms the reading as the candidate, adding a left-out headword first; saves it.
  bool Confirm(Reading& r, Candidate c, bool first) {
    if (c.leftOut) {
      c.headword = AddLeftOut(c.entry);
      if (c.headword.empty()) return false;
    }
    r.headword = c.headword;
    r.form = c.form;
    r.enclitic = c.enclitic;
    if (!first || r.analyses.empty()) r.analyses = c.analyses;
    r.sureness = Sureness::Confirmed;
    return Save();
  }

  const Fable* FableOf(int number) const {
    for (const Fable& f : fables_)
      if (f.number == number) return &f;
    return nullptr;
  }

  void LoadLexicon() {
    table_.reset();
    records_ = ReadIndex(DataFile{kHeadwordIndexFile, folder_, folder_.string()});
    lexicon_ = ReadLexicon(DataFile{kLexiconFile, folder_, folder_.string()});
    table_.emplace(records_, lexicon_);
    leftOut_.clear();
    allow_.clear();
    std::ifstream list(folder_ / kAllowListFile, std::ios::binary);
    for (std::string line; std::getline(list, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      allow_.push_back(line);
      std::size_t tab = line.find('\t');
      if (line.empty() || line.front() == '#' || tab == std::string::npos) continue;
      std::optional<std::string> entry = LeftOutEntry(line.substr(tab + 1));
      if (!entry) continue;
      std::string key = line.substr(0, tab);
      leftOut_.emplace_back(SplitAlternatives(key).front(), DecodeCp1252IfNeeded(*entry));
    }
  }

  static std::string DecodeCp1252IfNeeded(const std::string& bytes) {
    return IsValidUtf8(bytes) ? bytes : DecodeCp1252(bytes);
  }

  bool Save() {
    std::vector<std::string> lines;
    for (const Reading& r : readings_) lines.push_back(ReadingLine(r));
    if (auto error = WriteBookFile(folder_, kReadingsFile, lines)) {
      out_ << "quorvix-tool: choose: " << *error << '\n';
      return false;
    }
    return true;
  }

  // Adds a left-out headword's entry and its record, listing every form of it the text
  // uses, and takes its lines out of the allow-list; returns its headword, "" on failure.
  std::string AddLeftOut(const std::string& entryLine) {
    std::string heading(Trimmed(std::string_view(entryLine).substr(0, HeadingEnd(entryLine))));
    std::vector<std::string> lexicon = LexiconWith(entryLine);
    std::vector<std::string> index = IndexWith(heading, FormsInText(heading));
    std::vector<std::string> allow = AllowListWithout(entryLine);
    for (auto [name, lines] : {std::pair<const char*, const std::vector<std::string>*>{kLexiconFile, &lexicon},
                               {kHeadwordIndexFile, &index},
                               {kAllowListFile, &allow}}) {
      if (auto error = WriteBookFile(folder_, name, *lines)) {
        out_ << "quorvix-tool: choose: " << *error << '\n';
        return "";
      }
    }
    LoadLexicon();
    return heading;
  }

  // Every word of the book's text, cleaned.
  std::set<std::string> TextWords() const {
    std::set<std::string> words;
    for (const Fable& f : fables_) {
      for (const TextWord& w : WordsOfLine(f.title)) words.insert(w.word);
      for (const std::string& l : f.lines)
        for (const TextWord& w : WordsOfLine(l)) words.insert(w.word);
    }
    return words;
  }

  // The words of the text that are forms of the heading, enclitics included.
  std::set<std::string> FormsInText(const std::string& heading) const {
    std::set<std::string> forms;
    std::optional<std::vector<WordForm>> made = FormsOfHeading(heading);
    if (!made) return forms;
    std::set<std::string> textWords = TextWords();
    for (const WordForm& f : *made)
      for (const char* enclitic : kEnclitics) {
        std::string w = CleanedWord(f.marked) + enclitic;
        if (textWords.count(w) && !ReadingsOfWord(*made, w).empty()) forms.insert(w);
      }
    return forms;
  }

  // The lexicon's lines with the entry's among them, in the lexicon's order.
  std::vector<std::string> LexiconWith(const std::string& entryLine) const {
    std::vector<std::string> lexicon;
    for (const LexiconEntry& e : lexicon_) lexicon.push_back(e.line);
    lexicon.push_back(entryLine);
    std::stable_sort(lexicon.begin(), lexicon.end(),
                     [](const std::string& a, const std::string& b) { return LexiconOrder(a) < LexiconOrder(b); });
    return lexicon;
  }

  // The index's lines with a last record for the heading and its forms.
  std::vector<std::string> IndexWith(const std::string& heading, const std::set<std::string>& forms) const {
    std::vector<std::string> index;
    for (const IndexRecord& r : records_) {
      index.push_back(r.headword);
      index.push_back(r.forms);
    }
    std::string line = "/";
    for (const std::string& f : forms) line += f + "/";
    index.push_back(heading);
    index.push_back(line);
    return index;
  }

  // The allow-list's lines but those that leave the entry out.
  std::vector<std::string> AllowListWithout(const std::string& entryLine) const {
    std::vector<std::string> allow;
    for (const std::string& a : allow_) {
      std::size_t tab = a.find('\t');
      std::optional<std::string> entry = tab == std::string::npos ? std::nullopt : LeftOutEntry(a.substr(tab + 1));
      if (!entry || DecodeCp1252IfNeeded(*entry) != entryLine) allow.push_back(DecodeCp1252IfNeeded(a));
    }
    return allow;
  }

  std::filesystem::path folder_;
  std::ostream& out_;
  std::vector<Fable> fables_;
  std::vector<Reading> readings_;
  std::vector<IndexRecord> records_;
  std::vector<LexiconEntry> lexicon_;
  std::optional<HeadwordTable> table_;
  std::vector<std::pair<std::string, std::string>> leftOut_;  // form, entry line
  std::vector<std::string> allow_;                            // the allow-list's lines
};

}  // namespace

int Choose(const ChooseOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::exists(options.folder / kMadeFilesList, ec)) {
    err << "quorvix-tool: choose: " << options.folder.string() << " is no book that make-book made (it has no "
        << kMadeFilesList << "); choose writes to no other\n";
    return 2;
  }
  if (!std::filesystem::exists(options.folder / kReadingsFile, ec)) {
    err << "quorvix-tool: choose: the book has no readings (no " << kReadingsFile << ")\n";
    return 2;
  }
  Session session(options.folder, out);
  if (!session.Load(err)) return 2;
  std::vector<std::size_t> asked;
  const std::vector<Reading>& readings = session.Readings();
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const Reading& r = readings[i];
    if (options.place) {
      if (r.fable == options.place->fable && r.line == options.place->line && r.word == options.place->word)
        asked.push_back(i);
      continue;
    }
    if (options.fable && r.fable != *options.fable) continue;
    if (!r.Proposed() || (options.guessesOnly && r.sureness != Sureness::Guess)) continue;
    asked.push_back(i);
  }
  if (options.place && asked.empty()) {
    err << "quorvix-tool: choose: no reading at " << options.place->fable << ':' << options.place->line << ':'
        << options.place->word << '\n';
    return 2;
  }
  if (asked.empty()) out << "no proposals to choose from\n";
  for (std::size_t i : asked)
    if (!session.Ask(i, in)) break;
  return 0;
}

}  // namespace quorvix
