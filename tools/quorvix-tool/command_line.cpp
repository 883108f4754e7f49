#include "command_line.h"

#include <string_view>

namespace quorvix {
namespace {

struct Usage {
  std::string_view command;
  std::string_view text;  // the lines after "usage: " or its indent
};

constexpr Usage kUsages[] = {
    {"lookup",
     "quorvix-tool lookup WORD...   print the lexicon entries the reader lists for each WORD\n"
     "       quorvix-tool lookup --parse WORD...  the same, with what each WORD is under each entry\n"
     "       quorvix-tool lookup --at N:LINE:WORD\n"
     "                                     what the lexicon box shows for word WORD of line LINE of\n"
     "                                     fable N (the title is line 0): the entry its reading means\n"
     "                                     first, marked \u00BB, then the others; exit status 1 when the\n"
     "                                     index lists none, 2 for a book without readings or no such word\n"},
    {"forms", "quorvix-tool forms HEADWORD   print every form of HEADWORD (marks optional: capio)\n"},
    {"fable", "quorvix-tool fable N          print the notes and the Latin text of fable N (1-31)\n"},
    {"check",
     "quorvix-tool check [--parser-timeout SECONDS] [DIR]\n"
     "                                     check the data files of DIR (default: the current\n"
     "                                     directory); whitakers-words, where installed, is ended\n"
     "                                     after SECONDS (default 300; 0 for no limit) or 256 MiB of\n"
     "                                     output, and a parser that fails is exit status 2\n"},
    {"vocab",
     "quorvix-tool vocab N [--new] [--tsv]\n"
     "                                     the headwords of fable N in the order its text first uses\n"
     "                                     them: the entry, then (COUNT in the book; new) or (COUNT in\n"
     "                                     the book; met in fable F), F the first fable that uses it.\n"
     "                                     --new lists only the words no earlier fable uses; --tsv\n"
     "                                     writes heading TAB meaning TAB F, one word a line, no header.\n"
     "                                     Each word of the text counts for the headword its reading\n"
     "                                     names; in a book without readings, for every headword it is\n"
     "                                     a listed form of, so an ambiguous form counts for each.\n"},
    {"where",
     "quorvix-tool where WORD       every line of the Latin text where a headword of WORD is\n"
     "                                     meant, as \"fable 7, line 3: ...\", each form in [brackets];\n"
     "                                     WORD may be a headword without marks (subeo); in a book\n"
     "                                     without readings, every line holding a form of a headword\n"
     "                                     of WORD. The first line of a fable is its title, the lines\n"
     "                                     after it are numbered from 1; exit status 1 when no line\n"
     "                                     holds one\n"},
    {"readings",
     "quorvix-tool readings N       the reading of each word of fable N, one a line in text order:\n"
     "                                     LINE:WORD TAB TEXT TAB FORM TAB HEADWORD TAB ANALYSIS, a\n"
     "                                     second TAB ANALYSIS where the sentence allows both; exit\n"
     "                                     status 2 for a book without readings\n"},
    {"handout",
     "quorvix-tool handout N [-o FILE] [--macrons] [--paper a4|letter]\n"
     "                                     a printable HTML page of fable N: title, text numbered every\n"
     "                                     fifth line, notes and new words; written to FILE (- for\n"
     "                                     standard output, the default) through a new file renamed\n"
     "                                     into place, never over a file of the book; long vowels as\n"
     "                                     \u00E2 or, with --macrons, as \u0101, in the text too where\n"
     "                                     the book has readings; for A4 paper, or Letter where asked\n"
     "                                     or where the locale's LC_PAPER is Letter\n"},
    {"make-book",
     "quorvix-tool make-book [--lexicon FILE]... [--collatinus DIR] -o FOLDER TEXT...\n"
     "                                     a book of one's own in FOLDER, one fable a TEXT (plain\n"
     "                                     Latin, its first line the title) or the fables of a TEXT in\n"
     "                                     the book's block format; its lexicon from each FILE, the\n"
     "                                     bundled book and collatinus (DIR, or QUORVIX_COLLATINUS;\n"
     "                                     empty for none), its index made by the grammar, a reading\n"
     "                                     of every word (proposed where the grammar offers more than\n"
     "                                     one). FOLDER must be new, empty or make-book's own; exit\n"
     "                                     status 1 when a word has no entry, 2 when nothing was written\n"},
    {"choose",
     "quorvix-tool choose [N | N:LINE:WORD] [--unsure]\n"
     "                                     in a book make-book made, asks of each proposed reading of\n"
     "                                     fable N (or of every fable) which one is meant: a number,\n"
     "                                     Enter for the proposal, s to skip, q to stop; each answer\n"
     "                                     saved at once. N:LINE:WORD asks again for one word;\n"
     "                                     --unsure asks only of the guesses\n"},
};

constexpr std::string_view kTrailer =
    "       quorvix-tool --help | --version\n"
    "Every command takes -h or --help for its own usage, and -- before words that begin with -.\n"
    "The data files are read as the reader reads them: from the current directory, and a file\n"
    "missing there from the installed book.\n"
    "Exit status: 0 success; 1 a word found no entry, no such headword, or the check found faults;\n"
    "2 usage or a data fault, a failed write, a heading whose forms are not known, or readings\n"
    "asked of a book without them.\n";

}  // namespace

CommandWords SplitCommandWords(const std::vector<std::string>& args) {
  CommandWords words;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      if (arg == "-h" || arg == "--help") words.help = true;
      words.options.push_back(arg);
    } else {
      words.operands.push_back(arg);
    }
  }
  return words;
}

std::string FullUsage() {
  std::string text = "usage: ";
  for (const Usage& u : kUsages) {
    if (text.size() > 7) text += "       ";
    text += u.text;
  }
  return text += kTrailer;
}

std::string CommandUsage(const std::string& command) {
  for (const Usage& u : kUsages)
    if (u.command == command) return "usage: " + std::string(u.text);
  return "";
}

}  // namespace quorvix
