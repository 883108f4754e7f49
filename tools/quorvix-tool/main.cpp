// quorvix-tool: the reader's lookup, fable reading and a data check, on the command line.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_files.h"
#include "book/entry_format.h"
#include "book/readings.h"
#include "book/text_words.h"
#include "check/data_check.h"
#include "command_line.h"
#include "forms_command.h"
#include "handout.h"
#include "lookup/lexicon_search.h"
#include "lookup/meant_lookup.h"
#include "making_commands.h"
#include "output_file.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/shown_text.h"
#include "study_aids.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "quorvix-tool: " << problem << "\nTry 'quorvix-tool --help'.\n";
  return 2;
}

// A section's text keeps CR LF after each line; a terminal wants plain lines.
void PrintLines(const std::string& boxText) {
  std::size_t from = 0;
  while (from < boxText.size()) {
    std::size_t end = boxText.find("\r\n", from);
    if (end == std::string::npos) end = boxText.size();
    std::cout << std::string_view(boxText).substr(from, end - from) << '\n';
    from = end + 2;
  }
}

// A word that no record lists may still be the first word of a heading, marks aside: typed
// as a dictionary writes it (capio), it is then the headword's forms the user wants.
void SayWhenAHeadword(const std::string& word) {
  quorvix::DataFile file = quorvix::DataFolders::Standard().Locate(quorvix::kLexiconFile);
  const quorvix::HeadingsNamed headings = quorvix::HeadingsWithFirstWord(file, word, 5);
  const std::vector<std::string>& named = headings.firstWords;
  if (named.empty()) return;
  std::string list;
  for (std::size_t i = 0; i < named.size(); ++i)
    list += (i == 0 ? "" : i + 1 == named.size() && headings.more == 0 ? " and " : ", ") + quorvix::Shown(named[i]);
  if (headings.more > 0) list += " and " + std::to_string(headings.more) + " more";
  std::cerr << "quorvix-tool: " << word << " is no form in the index, but the headword"
            << (named.size() == 1 ? " " + list + " is" : "s " + list + " are") << ": quorvix-tool forms " << word
            << '\n';
}

// With `analyses`, each line names what the word is under its entry, as the reader shows it.
// The entries are printed as they are found: a lookup of any number holds a batch.
int Lookup(const std::vector<std::string>& words, bool analyses) {
  quorvix::LexiconSearch search(quorvix::DataFolders::Standard());
  bool allFound = true;
  for (const std::string& typed : words) {
    std::string word = quorvix::CleanedWord(typed);
    bool printed = false;
    if (!word.empty()) {
      quorvix::LookupResult one{word, {}, 0};
      search.EachFound(word, [&](quorvix::FoundEntry& found) {
        if (!found.entry) return;
        one.entries.assign(1, std::move(found));
        if (analyses) quorvix::ReadForms(one);
        std::cout << quorvix::EntryLine(one.entries[0]) << '\n';
        printed = true;
      });
      if (!printed) SayWhenAHeadword(word);
    }
    if (!printed) allFound = false;
  }
  return allFound ? 0 : 1;
}

// What the lexicon box shows for one word of a fable: the entry its reading means first.
int LookupAt(const std::string& where) {
  std::optional<quorvix::TextPlace> place = quorvix::ParseTextPlace(where);
  if (!place) return Usage("lookup --at: not a place N:LINE:WORD (fable 1-31, the title line 0): " + where);
  quorvix::DataFolders folders = quorvix::DataFolders::Standard();
  std::optional<quorvix::BookReadings> readings = quorvix::BookReadings::Beside(folders);
  if (!readings) {
    std::cerr << "quorvix-tool: lookup --at: the book has no readings (no " << quorvix::kReadingsFile << " beside its "
              << quorvix::kFableTextFile << ")\n";
    return 2;
  }
  // The whole fable, read no further than the line: the box's bound is no bound here.
  quorvix::FableText fables(folders, quorvix::FableText::Sections::Whole);
  fables.SeekFable(place->fable - 1);
  fables.ReadNotesSectionAsStored(place->fable);
  std::optional<std::string> line = fables.ReadLatinLine(place->fable, place->line);
  std::optional<std::string> piece = line ? quorvix::PieceOfLine(*line, place->word) : std::nullopt;
  if (!piece) {
    std::cerr << "quorvix-tool: lookup --at: fable " << place->fable;
    if (line)
      std::cerr << ", line " << place->line << " has no word " << place->word << '\n';
    else
      std::cerr << " has no line " << place->line << '\n';
    return 2;
  }
  quorvix::LexiconSearch search(folders);
  const std::string word = quorvix::CleanedWord(*piece);
  std::string box = quorvix::BoxText(
      quorvix::LookUpWordAt(search, word, &*readings, quorvix::PlacedWord{*place, *piece}, quorvix::kMaxListedEntries));
  PrintLines(box);
  return box.empty() ? 1 : 0;
}

int Fable(const std::string& number) {
  bool notANumber = false;
  std::optional<int> n = quorvix::ParseFableNumber(number, &notANumber);
  if (notANumber) return Usage("not a fable number: " + number);
  if (!n) return Usage("there are fables 1 to 31, not " + number);
  quorvix::FableText fables(quorvix::DataFolders::Standard(), quorvix::FableText::Sections::Whole);
  fables.SeekFable(*n - 1);
  std::string notes = fables.ReadNotesSection(*n);
  std::string latin = fables.ReadLatinSection(*n);
  std::cout << "== Notes: fable " << *n << " ==\n";
  PrintLines(notes);
  std::cout << "\n== Latin text: fable " << *n << " ==\n";
  PrintLines(latin);
  return 0;
}

int Check(const std::string& folder, const quorvix::CheckOptions& options) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::cerr << "quorvix-tool: check: " << folder
              << (std::filesystem::exists(folder, ec) ? " is not a folder\n" : ": no such folder\n");
    return 2;
  }
  quorvix::CheckReport report = quorvix::CheckData(folder, options);
  for (const auto& f : report.faults) {
    std::cout << f.file;
    if (f.line > 0) std::cout << ':' << f.line;
    std::cout << ": " << f.message << '\n';
  }
  for (const auto& n : report.notes) std::cout << n.file << ": " << n.message << '\n';
  auto percent = [](std::size_t part, std::size_t whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", whole == 0 ? 100.0 : 100.0 * part / whole);
    return std::string(text);
  };
  std::cout << report.fables << " fables, " << report.headwords << " headwords, " << report.lexiconLines
            << " lexicon entries\n"
            << "coverage: " << report.wordsFound << " of " << report.words << " words ("
            << percent(report.wordsFound, report.words) << "), " << report.formsFound << " of " << report.forms
            << " distinct forms (" << percent(report.formsFound, report.forms) << ")\n";
  if (!report.dictionaryNote.empty()) std::cout << report.dictionaryNote << '\n';
  if (!report.inflectionNote.empty()) std::cout << report.inflectionNote << '\n';
  if (!report.quantityNote.empty()) std::cout << report.quantityNote << '\n';
  if (!report.readingsNote.empty()) std::cout << report.readingsNote << '\n';
  std::cout << (report.faults.empty() ? "no faults\n" : std::to_string(report.faults.size()) + " faults\n");
  return report.faults.empty() ? 0 : 1;
}

// Takes "--parser-timeout SECONDS" (or "=SECONDS") out of check's words, before any "--".
std::optional<int> TakeParserTimeout(std::vector<std::string>& args, unsigned& seconds) {
  const std::string name = "--parser-timeout";
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    if (args[i] != name && !args[i].starts_with(name + "=")) continue;
    bool joined = args[i].size() > name.size();
    if (!joined && i + 1 == args.size()) return Usage("check: --parser-timeout needs a number of seconds");
    std::string value = joined ? args[i].substr(name.size() + 1) : args[i + 1];
    bool digits = !value.empty() && value.size() <= 9 && value.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return Usage("check: --parser-timeout takes a whole number of seconds, not " + value);
    seconds = static_cast<unsigned>(std::stoul(value));
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + (joined ? 1 : 2)));
    --i;
  }
  return std::nullopt;
}

// The commands that take no option besides -h: a usage fault for any other, or nullopt.
std::optional<int> OptionFault(const std::string& command, const quorvix::CommandWords& words,
                               std::initializer_list<std::string_view> known = {}) {
  for (const std::string& option : words.options)
    if (std::find(known.begin(), known.end(), option) == known.end())
      return Usage(command + ": unknown option " + option + " (a word that begins with - goes after --)");
  return std::nullopt;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage("no command given");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << quorvix::FullUsage();
    return 0;
  }
  if (command == "--version") {
    std::cout << "quorvix-tool " QUORVIX_VERSION "\n";
    return 0;
  }
  std::string usage = quorvix::CommandUsage(command);
  if (usage.empty()) return Usage("unknown command: " + command);
  std::vector<std::string> rest(args.begin() + 1, args.end());
  quorvix::CommandWords words = quorvix::SplitCommandWords(rest);
  if (words.help) {
    std::cout << usage;
    return 0;
  }
  const std::vector<std::string>& operands = words.operands;
  try {
    if (command == "lookup") {
      if (auto fault = OptionFault(command, words, {"--parse", "--at"})) return *fault;
      if (std::find(words.options.begin(), words.options.end(), "--at") != words.options.end()) {
        if (operands.size() != 1) return Usage("lookup --at needs one place N:LINE:WORD");
        return LookupAt(operands[0]);
      }
      if (operands.empty()) return Usage("lookup needs at least one word");
      return Lookup(operands, !words.options.empty());
    }
    if (command == "forms") {
      if (auto fault = OptionFault(command, words)) return *fault;
      if (operands.size() != 1) return Usage("forms needs one headword");
      return quorvix::PrintParadigm(operands[0]);
    }
    if (command == "fable") {
      if (auto fault = OptionFault(command, words)) return *fault;
      if (operands.size() != 1) return Usage("fable needs one number");
      return Fable(operands[0]);
    }
    if (command == "where") {
      if (auto fault = OptionFault(command, words)) return *fault;
      return quorvix::WhereCommand(operands, std::cout, Usage);
    }
    if (command == "check") {
      quorvix::CheckOptions options;
      if (auto fault = TakeParserTimeout(rest, options.parser.timeoutSeconds)) return *fault;
      quorvix::CommandWords checkWords = quorvix::SplitCommandWords(rest);
      if (auto fault = OptionFault(command, checkWords)) return *fault;
      if (checkWords.operands.size() > 1) return Usage("check takes at most one folder");
      return Check(checkWords.operands.empty() ? "." : checkWords.operands[0], options);
    }
    if (command == "vocab") return quorvix::VocabCommand(rest, std::cout, Usage);
    if (command == "readings") return quorvix::ReadingsCommand(rest, std::cout, Usage);
    if (command == "handout") return quorvix::HandoutCommand(rest, std::cout, Usage);
    if (command == "make-book") return quorvix::MakeBookCommand(rest, std::cout, Usage);
    if (command == "choose") return quorvix::ChooseCommand(rest, std::cout, Usage);
  } catch (const std::exception& e) {
    std::cerr << "quorvix-tool: " << e.what() << '\n';
    return 2;
  }
  return Usage("unknown command: " + command);
}

}  // namespace

int main(int argc, char** argv) {
  // Every write to standard output is checked, the last one at exit too: output lost to a
  // full disk or a closed pipe is a failure, never a success.
  quorvix::StandardOutput out;
  std::streambuf* stdio = std::cout.rdbuf(&out);
  int status = Run({argv + 1, argv + argc});
  std::cout.flush();
  if (int error = out.Finish()) {
    std::cerr << "quorvix-tool: could not write standard output: " << std::strerror(error) << '\n';
    status = 2;
  }
  std::cout.rdbuf(stdio);
  return status;
}
