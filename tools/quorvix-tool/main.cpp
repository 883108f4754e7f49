// quorvix-tool: the reader's lookup, fable reading and a data check, on the command line.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/data_check.h"
#include "book/entry_format.h"
#include "book/text_words.h"
#include "forms_command.h"
#include "handout.h"
#include "lookup/clean_word.h"
#include "lookup/lexicon_search.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "study_aids.h"

namespace {

constexpr const char* kUsage =
    "usage: quorvix-tool lookup WORD...   print the lexicon entries the reader lists for each WORD\n"
    "       quorvix-tool lookup --parse WORD...  the same, with what each WORD is under each entry\n"
    "       quorvix-tool forms HEADWORD   print every form of HEADWORD (marks optional: capio)\n"
    "       quorvix-tool fable N          print the notes and the Latin text of fable N (1-31)\n"
    "       quorvix-tool check [DIR]      check the data files of DIR (default: the current directory)\n"
    "       quorvix-tool vocab N [--new] [--tsv]\n"
    "                                     the headwords of fable N in the order its text first uses\n"
    "                                     them: the entry, then (COUNT in the book; new) or (COUNT in\n"
    "                                     the book; met in fable F), F the first fable that uses it.\n"
    "                                     --new lists only the words no earlier fable uses; --tsv\n"
    "                                     writes heading TAB meaning TAB F, one word a line, no header.\n"
    "                                     Each word of the text counts for every headword it is a\n"
    "                                     listed form of, so an ambiguous form counts for each.\n"
    "       quorvix-tool where WORD       every line of the Latin text holding a form of a headword of\n"
    "                                     WORD, as \"fable 7, line 3: ...\", each form in [brackets];\n"
    "                                     the first line of a fable is its title, the lines after it\n"
    "                                     are numbered from 1; exit status 1 when no line holds one\n"
    "       quorvix-tool handout N [-o FILE] [--macrons]\n"
    "                                     a printable HTML page of fable N: title, text numbered every\n"
    "                                     fifth line, notes and new words; written to FILE or standard\n"
    "                                     output; long vowels as \u00E2 or, with --macrons, as \u0101\n"
    "       quorvix-tool --help\n"
    "The data files are read as the reader reads them: from the current directory, and a file\n"
    "missing there from the installed book.\n"
    "Exit status: 0 success; 1 a word found no entry, no such headword, or the check found faults;\n"
    "2 usage or a data fault, or a heading whose forms are not known.\n";

int Usage(const std::string& problem) {
  std::cerr << "quorvix-tool: " << problem << "\n" << kUsage;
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

// With `analyses`, each line names what the word is under its entry, as the reader shows it.
int Lookup(const std::vector<std::string>& words, bool analyses) {
  quorvix::LexiconSearch search(quorvix::DataFolders::standard());
  bool allFound = true;
  for (const std::string& typed : words) {
    std::string word = quorvix::CleanedWord(typed);
    std::vector<std::string> lines;
    if (!word.empty()) {
      quorvix::LookupResult result = search.FindWord(word);
      if (analyses) quorvix::ReadForms(result);
      lines = quorvix::EntryLines(result);
    }
    if (lines.empty()) allFound = false;
    for (const std::string& line : lines) std::cout << line << '\n';
  }
  return allFound ? 0 : 1;
}

int Fable(const std::string& number) {
  bool notANumber = false;
  std::optional<int> n = quorvix::ParseFableNumber(number, &notANumber);
  if (notANumber) return Usage("not a fable number: " + number);
  if (!n) return Usage("there are fables 1 to 31, not " + number);
  quorvix::FableText fables(quorvix::DataFolders::standard());
  fables.SeekFable(*n - 1);
  std::string notes = fables.ReadNotesSection(*n);
  std::string latin = fables.ReadLatinSection(*n);
  std::cout << "== Notes: fable " << *n << " ==\n";
  PrintLines(notes);
  std::cout << "\n== Latin text: fable " << *n << " ==\n";
  PrintLines(latin);
  return 0;
}

int Check(const std::string& folder) {
  quorvix::CheckReport report = quorvix::CheckData(folder);
  for (const auto& f : report.faults) {
    std::cout << f.file;
    if (f.line > 0) std::cout << ':' << f.line;
    std::cout << ": " << f.message << '\n';
  }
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
  std::cout << (report.faults.empty() ? "no faults\n" : std::to_string(report.faults.size()) + " faults\n");
  return report.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command given");
  const std::string& command = args[0];
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      std::cout << kUsage;
      return 0;
    }
    if (command == "lookup") {
      if (args.size() < 2) return Usage("lookup needs at least one word");
      if (args[1] == "--parse") {
        if (args.size() < 3) return Usage("lookup needs at least one word");
        return Lookup({args.begin() + 2, args.end()}, true);
      }
      return Lookup({args.begin() + 1, args.end()}, false);
    }
    if (command == "forms") {
      if (args.size() != 2) return Usage("forms needs one headword");
      return quorvix::PrintParadigm(args[1]);
    }
    if (command == "fable") {
      if (args.size() != 2) return Usage("fable needs one number");
      return Fable(args[1]);
    }
    if (command == "vocab") return quorvix::VocabCommand({args.begin() + 1, args.end()}, std::cout, Usage);
    if (command == "where") return quorvix::WhereCommand({args.begin() + 1, args.end()}, std::cout, Usage);
    if (command == "handout") return quorvix::HandoutCommand({args.begin() + 1, args.end()}, std::cout, Usage);
    if (command == "check") {
      if (args.size() > 2) return Usage("check takes at most one folder");
      return Check(args.size() == 2 ? args[1] : ".");
    }
  } catch (const quorvix::DataFileError& e) {
    std::cerr << "quorvix-tool: " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "quorvix-tool: " << e.what() << '\n';
    return 2;
  }
  return Usage("unknown command: " + command);
}
