// quorvix-tool: the reader's lookup, fable reading and a data check, on the command line.
// Its commands are one table: each row names a command, its usage, its options and the
// function that runs it; the options are read by one parser for all of them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_files.h"
#include "book/entry_format.h"
#include "book/readings.h"
#include "book/study_book.h"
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
#include "reading/text_pieces.h"
#include "study_aids.h"

namespace {

using quorvix::CommandWords;
using quorvix::EmptyAllowed;
using quorvix::OptionRule;
using quorvix::Repeating;

int Usage(const std::string& problem) {
  std::cerr << "quorvix-tool: " << problem << "\nTry 'quorvix-tool --help'.\n";
  return 2;
}

// The book every command reads: the folder of --book, or the current directory.
struct Book {
  quorvix::DataFolders folders;
  std::optional<std::string> given;  // --book's folder as given
};

// A section's text keeps CR LF after each line; a terminal wants plain lines.
void PrintLines(const std::string& boxText) {
  for (std::string_view line : quorvix::SplitLines(boxText)) std::cout << line << '\n';
}

// A fable number as typed: its digits read, or a usage fault (status in `status`).
struct TypedFable {
  std::optional<int> number;  // nullopt for digits beyond any book's fables
  std::string text;
};
std::optional<TypedFable> ReadFableOperand(const std::string& text, int* status) {
  bool notANumber = false;
  std::optional<int> n = quorvix::ParseFableNumber(text, &notANumber);
  if (notANumber) {
    *status = Usage("not a fable number: " + text);
    return std::nullopt;
  }
  return TypedFable{n, text};
}

// Whether the book of `count` fables has the fable typed; if not, says so and gives 2.
std::optional<int> FableOfBook(const TypedFable& typed, int count) {
  if (typed.number && *typed.number <= count) return typed.number;
  Usage("no fable " + typed.text + ": the book has " + std::to_string(count) + (count == 1 ? " fable" : " fables"));
  return std::nullopt;
}

// Seeks fable `n` and reads both its sections, counting the rest of the book on the way,
// so that one pass over the file serves both; nullopt (the fault said) when the book has
// no such fable.
struct FableSections {
  std::string notes, latin;
};
std::optional<FableSections> ReadOneFable(const quorvix::DataFolders& folders, const TypedFable& typed) {
  // Whole sections: the bound of the reader's box is no bound on the command line.
  quorvix::FableText fables(folders, quorvix::FableText::Sections::Whole);
  if (!typed.number) {
    FableOfBook(typed, fables.CountFables());
    return std::nullopt;
  }
  int n = *typed.number;
  FableSections sections;
  try {
    fables.SeekFable(n - 1);
    sections.notes = fables.ReadNotesSection(n);
    sections.latin = fables.ReadLatinSection(n);
  } catch (const quorvix::DataFileError&) {
    // The file ended first: a fable the book lacks, or else its fault as it stands.
    if (FableOfBook(typed, fables.CountFables())) throw;
    return std::nullopt;
  }
  fables.CountFablesAfter(n);
  return sections;
}

// The folders whose book files -o never writes over: the book's, the current directory's
// and the installed book's.
quorvix::DataFolders ProtectedFolders(const Book& book) {
  std::vector<std::filesystem::path> folders = book.folders.Folders();
  const quorvix::DataFolders standard = quorvix::DataFolders::Standard();
  for (const std::filesystem::path& f : standard.Folders())
    if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
  return quorvix::DataFolders(std::move(folders));
}

int Lookup(const Book& book, const CommandWords& words);

int LookupAt(const Book& book, const std::string& where) {
  std::optional<quorvix::TextPlace> place = quorvix::ParseTextPlace(where);
  if (!place) return Usage("lookup --at: not a place N:LINE:WORD (fable from 1, the title line 0): " + where);
  const quorvix::DataFolders& folders = book.folders;
  std::optional<quorvix::BookReadings> readings = quorvix::BookReadings::Beside(folders);
  if (!readings) {
    std::cerr << "quorvix-tool: lookup --at: the book has no readings (no " << quorvix::kReadingsFile << " beside its "
              << quorvix::kFableTextFile << ")\n";
    return 2;
  }
  // The whole fable, read no further than the line: the box's bound is no bound here.
  quorvix::FableText fables(folders, quorvix::FableText::Sections::Whole);
  std::optional<std::string> line;
  try {
    fables.SeekFable(place->fable - 1);
    fables.ReadNotesSectionAsStored(place->fable);
    line = fables.ReadLatinLine(place->fable, place->line);
  } catch (const quorvix::DataFileError&) {
    // The file ended first: a fable the book lacks, or else its fault as it stands.
    if (FableOfBook(TypedFable{place->fable, std::to_string(place->fable)}, fables.CountFables())) throw;
    return 2;
  }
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

// With --parse, each line names what the word is under its entry, as the reader shows it.
// The entries are printed as they are found: a lookup of any number holds a batch.
int Lookup(const Book& book, const CommandWords& words) {
  if (words.Has("--at")) {
    if (words.operands.size() != 1) return Usage("lookup --at needs one place N:LINE:WORD");
    return LookupAt(book, words.operands[0]);
  }
  if (words.operands.empty()) return Usage("lookup needs at least one word");
  quorvix::LexiconSearch search(book.folders);
  bool allFound = true;
  for (const std::string& typed : words.operands) {
    std::string word = quorvix::CleanedWord(typed);
    bool printed = false;
    if (!word.empty()) {
      quorvix::LookupResult one{word, {}, 0};
      search.EachFound(word, [&](quorvix::FoundEntry& found) {
        if (!found.entry) return;
        one.entries.assign(1, std::move(found));
        if (words.Has("--parse")) quorvix::ReadForms(one);
        std::cout << quorvix::EntryLine(one.entries[0]) << '\n';
        printed = true;
      });
      if (!printed) quorvix::SayWhenAHeadword(book.folders, word);
    }
    if (!printed) allFound = false;
  }
  return allFound ? 0 : 1;
}

int Forms(const Book& book, const CommandWords& words) {
  return quorvix::PrintParadigm(book.folders, words.operands[0]);
}

int Fable(const Book& book, const CommandWords& words) {
  int status = 2;
  std::optional<TypedFable> typed = ReadFableOperand(words.operands[0], &status);
  if (!typed) return status;
  std::optional<FableSections> fable = ReadOneFable(book.folders, *typed);
  if (!fable) return 2;
  int n = *typed->number;
  std::cout << "== Notes: fable " << n << " ==\n";
  PrintLines(fable->notes);
  std::cout << "\n== Latin text: fable " << n << " ==\n";
  PrintLines(fable->latin);
  return 0;
}

int Check(const Book& book, const CommandWords& words) {
  quorvix::CheckOptions options;
  // Given more than once, each is judged and the last counts.
  auto timeouts = words.repeated.find("--parser-timeout");
  if (timeouts != words.repeated.end())
    for (const std::string& timeout : timeouts->second) {
      bool digits =
          !timeout.empty() && timeout.size() <= 9 && timeout.find_first_not_of("0123456789") == std::string::npos;
      if (!digits) return Usage("check: --parser-timeout takes a whole number of seconds, not " + timeout);
      options.parser.timeoutSeconds = static_cast<unsigned>(std::stoul(timeout));
    }
  // With no folder named, the book being read: the current directory, or --book's.
  std::string folder = !words.operands.empty() ? words.operands[0] : book.given ? *book.given : ".";
  std::string problem = quorvix::BookFolderProblem(folder);
  if (!problem.empty()) {
    std::cerr << "quorvix-tool: check: " << problem << '\n';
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

quorvix::VowelMarks MarksAsked(const CommandWords& words) {
  return words.Has("--macrons") ? quorvix::VowelMarks::Macron : quorvix::VowelMarks::Circumflex;
}

int Vocab(const Book& book, const CommandWords& words) {
  if (words.Has("--tsv") && words.Has("--anki")) return Usage("vocab: --tsv or --anki, not both");
  int status = 2;
  std::optional<TypedFable> typed = ReadFableOperand(words.operands[0], &status);
  if (!typed) return status;
  quorvix::StudyBook studyBook(book.folders);
  std::optional<int> n = FableOfBook(*typed, static_cast<int>(studyBook.Fables().size()));
  if (!n) return 2;
  quorvix::VocabFormat format = words.Has("--anki")  ? quorvix::VocabFormat::Anki
                                : words.Has("--tsv") ? quorvix::VocabFormat::Tsv
                                                     : quorvix::VocabFormat::Plain;
  return quorvix::VocabCommand(studyBook, *n, words.Has("--new"), format, MarksAsked(words), std::cout);
}

int Where(const Book& book, const CommandWords& words) {
  quorvix::StudyBook studyBook(book.folders);
  return quorvix::WhereCommand(studyBook, book.folders, words.operands[0], std::cout);
}

int Readings(const Book& book, const CommandWords& words) {
  int status = 2;
  std::optional<TypedFable> typed = ReadFableOperand(words.operands[0], &status);
  if (!typed) return status;
  const quorvix::DataFolders& folders = book.folders;
  std::optional<quorvix::BookReadings> readings = quorvix::BookReadings::Beside(folders);
  if (!readings) {
    std::cerr << "quorvix-tool: readings: the book of " << folders.Locate(quorvix::kFableTextFile).folder.string()
              << " has no readings: there is no " << quorvix::kReadingsFile << " beside its " << quorvix::kFableTextFile
              << '\n';
    return 2;
  }
  std::optional<int> n = FableOfBook(*typed, quorvix::FableText(folders).CountFables());
  if (!n) return 2;
  return quorvix::ReadingsCommand(*readings, *n, std::cout);
}

int Handout(const Book& book, const CommandWords& words) {
  int status = 2;
  std::optional<TypedFable> typed = ReadFableOperand(words.operands[0], &status);
  if (!typed) return status;
  std::optional<std::string> file;
  if (const std::string* o = words.Value("-o"); o != nullptr && *o != "-") file = *o;
  if (file) {
    if (std::optional<std::string> refused = quorvix::RefusedOutputFile(*file, ProtectedFolders(book))) {
      std::cerr << "quorvix-tool: handout: " << *refused << '\n';
      return 2;
    }
  }
  quorvix::StudyBook studyBook(book.folders);
  std::optional<int> n = FableOfBook(*typed, static_cast<int>(studyBook.Fables().size()));
  if (!n) return 2;
  quorvix::HandoutStyle style;
  style.marks = MarksAsked(words);
  const std::string* paper = words.Value("--paper");
  style.paper = paper == nullptr     ? quorvix::LocalePaper()
                : *paper == "letter" ? quorvix::Paper::Letter
                                     : quorvix::Paper::A4;
  style.allWords = words.Has("--all");
  style.plainText = words.Has("--plain");
  std::string html = quorvix::RenderHandout(studyBook, *n, style);
  if (!file) {
    std::cout << html;
    return 0;
  }
  if (std::optional<std::string> failed = quorvix::WriteOutputFile(*file, html, ProtectedFolders(book))) {
    std::cerr << "quorvix-tool: " << *failed << '\n';
    return 2;
  }
  return 0;
}

// make-book's -o is the folder it makes, not a file written over: make-book judges it.
int MakeBook(const Book&, const CommandWords& words) { return quorvix::MakeBookCommand(words, std::cout, Usage); }

int Choose(const Book& book, const CommandWords& words) {
  return quorvix::ChooseCommand(book.folders, words, std::cout, Usage);
}

// A command: its name, its usage (the lines after "usage: " or its indent), its options,
// how many operands it takes and what a wrong number is told, and the function that runs
// it once its words are read. `more` empty: an operand too many is told "NAME: unexpected X".
struct Command {
  std::string_view name;
  std::string_view usage;
  std::vector<OptionRule> options;
  std::size_t minOperands = 0, maxOperands = 0;
  std::string_view fewer, more;
  int (*run)(const Book&, const CommandWords&);
};

constexpr std::size_t kAny = static_cast<std::size_t>(-1);

// The table of commands: a new command is one more row.
const std::vector<Command> kCommands = {
    {"lookup",
     "quorvix-tool lookup WORD...   print the lexicon entries the reader lists for each WORD\n"
     "       quorvix-tool lookup --parse WORD...  the same, with what each WORD is under each entry\n"
     "       quorvix-tool lookup --at N:LINE:WORD\n"
     "                                     what the lexicon box shows for word WORD of line LINE of\n"
     "                                     fable N (the title is line 0): the entry its reading means\n"
     "                                     first, marked \u00BB, then the others; exit status 1 when the\n"
     "                                     index lists none, 2 for a book without readings or no such word\n",
     {{"--parse"}, {"--at"}},
     0,
     kAny,
     "",
     "",
     Lookup},
    {"forms",
     "quorvix-tool forms HEADWORD   print every form of HEADWORD (marks optional: capio)\n",
     {},
     1,
     1,
     "forms needs one headword",
     "forms needs one headword",
     Forms},
    {"fable",
     "quorvix-tool fable N          print the notes and the Latin text of fable N (1 to the book's last)\n",
     {},
     1,
     1,
     "fable needs one number",
     "fable needs one number",
     Fable},
    {"check",
     "quorvix-tool check [--parser-timeout SECONDS] [DIR]\n"
     "                                     check the data files of DIR (default: the book's folder, the\n"
     "                                     current directory or --book's); whitakers-words, where\n"
     "                                     installed, is ended after SECONDS (default 300; 0 for no\n"
     "                                     limit) or 256 MiB of output, and a parser that fails is exit\n"
     "                                     status 2\n",
     {Repeating({"--parser-timeout", "a number of seconds"})},
     0,
     1,
     "",
     "check takes at most one folder",
     Check},
    {"vocab",
     "quorvix-tool vocab N [--new] [--macrons] [--tsv | --anki]\n"
     "                                     the headwords of fable N in the order its text first uses\n"
     "                                     them: the entry, then (COUNT in the book; new) or (COUNT in\n"
     "                                     the book; met in fable F), F the first fable that uses it.\n"
     "                                     --new lists only the words no earlier fable uses; --macrons\n"
     "                                     writes long vowels as \u0101, not \u00E2; --tsv writes heading\n"
     "                                     TAB meaning TAB F, one word a line, no header; --anki a file\n"
     "                                     Anki imports as it stands: its header lines, then heading TAB\n"
     "                                     meaning TAB the tag fabulaNN (fabula07).\n"
     "                                     Each word of the text counts for the headword its reading\n"
     "                                     names; in a book without readings, for every headword it is\n"
     "                                     a listed form of, so an ambiguous form counts for each.\n",
     {{"--new"}, {"--tsv"}, {"--anki"}, {"--macrons"}},
     1,
     1,
     "vocab needs a fable number",
     "",
     Vocab},
    {"where",
     "quorvix-tool where WORD       every line of the Latin text where a headword of WORD is\n"
     "                                     meant, as \"fable 7, line 3: ...\", each form in [brackets];\n"
     "                                     WORD may be a headword without marks (subeo), or carry its\n"
     "                                     long marks (\u00F4s, \u014Ds) to name the one so written; in a\n"
     "                                     book with readings the headword meant follows the place, as\n"
     "                                     \"fable 7, line 5 [\u00F4s, \u00F4ris, n.]: ...\"; in one without,\n"
     "                                     every line holding a form of a headword of WORD. The first\n"
     "                                     line of a fable is its title, the lines after it are\n"
     "                                     numbered from 1; exit status 1 when no line holds one\n",
     {},
     1,
     1,
     "where needs one word",
     "where needs one word",
     Where},
    {"readings",
     "quorvix-tool readings N       the reading of each word of fable N, one a line in text order:\n"
     "                                     LINE:WORD TAB TEXT TAB FORM TAB HEADWORD TAB ANALYSIS, a\n"
     "                                     second TAB ANALYSIS where the sentence allows both; exit\n"
     "                                     status 2 for a book without readings\n",
     {},
     1,
     1,
     "readings needs a fable number",
     "",
     Readings},
    {"handout",
     "quorvix-tool handout N [-o FILE] [--macrons] [--all] [--plain] [--paper a4|letter]\n"
     "                                     a printable HTML page of fable N: title, text numbered every\n"
     "                                     fifth line, notes and new words (--all: every word of the\n"
     "                                     fable); written to FILE (- for standard output, the default)\n"
     "                                     through a new file renamed into place, never over a file of\n"
     "                                     the book; long vowels as \u00E2 or, with --macrons, as \u0101,\n"
     "                                     in the text too where the book has readings (--plain: the\n"
     "                                     text without them, the notes with theirs); for A4 paper, or\n"
     "                                     Letter where asked or where the locale's LC_PAPER is Letter\n",
     {{"-o", "a file name", {}, "one page goes to one file"},
      {"--paper", "a4 or letter", {"a4", "letter"}},
      {"--macrons"},
      {"--all"},
      {"--plain"}},
     1,
     1,
     "handout needs a fable number",
     "",
     Handout},
    {"make-book",
     "quorvix-tool make-book [--lexicon FILE]... [--collatinus DIR] -o FOLDER TEXT...\n"
     "                                     a book of one's own in FOLDER, one fable a TEXT (plain\n"
     "                                     Latin, its first line the title) or the fables of a TEXT in\n"
     "                                     the book's block format; its lexicon from each FILE, the\n"
     "                                     bundled book and collatinus (DIR, or QUORVIX_COLLATINUS;\n"
     "                                     empty for none), its index made by the grammar, a reading\n"
     "                                     of every word (proposed where the grammar offers more than\n"
     "                                     one). FOLDER must be new, empty or make-book's own; exit\n"
     "                                     status 1 when a word has no entry, 2 when nothing was written\n",
     {Repeating({"--lexicon", "a value"}), EmptyAllowed(Repeating({"--collatinus", "a value"})), {"-o", "a value"}},
     0,
     kAny,
     "",
     "",
     MakeBook},
    {"choose",
     "quorvix-tool choose [N | N:LINE:WORD] [--unsure]\n"
     "                                     in a book make-book made, asks of each proposed reading of\n"
     "                                     fable N (or of every fable) which one is meant: a number,\n"
     "                                     Enter for the proposal, s to skip, q to stop; each answer\n"
     "                                     saved at once. N:LINE:WORD asks again for one word;\n"
     "                                     --unsure asks only of the guesses\n",
     {{"--unsure"}},
     0,
     1,
     "",
     "choose takes one fable N or one place N:LINE:WORD",
     Choose},
};

const std::vector<Command>& Commands() { return kCommands; }

// The options before the command, which every command heeds.
const std::vector<OptionRule>& GlobalOptions() {
  static const std::vector<OptionRule> kOptions = {{"--book", "a folder"}};
  return kOptions;
}

constexpr std::string_view kTrailer =
    "       quorvix-tool --book FOLDER COMMAND ...\n"
    "                                     any command, reading the book in FOLDER instead of the\n"
    "                                     current directory\n"
    "       quorvix-tool --help | --version\n"
    "Every command takes -h or --help for its own usage, and -- before words that begin with -.\n"
    "The data files are read as the reader reads them: from the book's folder, and a file\n"
    "missing there from the installed book.\n"
    "Exit status: 0 success; 1 a word found no entry, no such headword, or the check found faults;\n"
    "2 usage or a data fault, a fable the book does not have, a failed write, a heading whose\n"
    "forms are not known, or readings asked of a book without them.\n";

std::string FullUsage() {
  std::string text = "usage: ";
  for (const Command& c : Commands()) text += (text.size() > 7 ? "       " : "") + std::string(c.usage);
  return text += kTrailer;
}

int Run(const std::vector<std::string>& args) {
  quorvix::LeadingOptions leading = quorvix::ParseLeadingOptions(GlobalOptions(), args);
  if (!leading.fault.empty()) return Usage(leading.fault);
  if (leading.next == args.size()) return Usage("no command given");
  const std::string& name = args[leading.next];
  if (name == "--help" || name == "-h" || name == "help") {
    std::cout << FullUsage();
    return 0;
  }
  if (name == "--version") {
    std::cout << "quorvix-tool " QUORVIX_VERSION "\n";
    return 0;
  }
  auto command = std::find_if(Commands().begin(), Commands().end(), [&](const Command& c) { return c.name == name; });
  if (command == Commands().end()) return Usage("unknown command: " + name);
  std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(leading.next) + 1, args.end());
  CommandWords words = quorvix::ParseCommandWords(command->name, command->options, rest);
  if (words.help) {
    std::cout << "usage: " << command->usage;
    return 0;
  }
  if (!words.fault.empty()) return Usage(words.fault);
  const std::vector<std::string>& operands = words.operands;
  if (operands.size() < command->minOperands) return Usage(std::string(command->fewer));
  if (operands.size() > command->maxOperands)
    return Usage(command->more.empty() ? std::string(command->name) + ": unexpected " + operands[command->maxOperands]
                                       : std::string(command->more));
  try {
    Book book{quorvix::DataFolders::Standard(), std::nullopt};
    if (const std::string* folder = leading.options.count("--book") ? &leading.options["--book"] : nullptr) {
      std::string problem = quorvix::BookFolderProblem(*folder);
      if (!problem.empty()) {
        std::cerr << "quorvix-tool: --book: " << problem << '\n';
        return 2;
      }
      book = Book{quorvix::DataFolders::ForBook(*folder), *folder};
    }
    return command->run(book, words);
  } catch (const std::exception& e) {
    std::cerr << "quorvix-tool: " << e.what() << '\n';
    return 2;
  }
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
