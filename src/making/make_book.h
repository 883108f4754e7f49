#pragma once

// make-book: a book made from a teacher's text, its lexicon from the teacher's files, the
// bundled book and collatinus, its index by the engine, a reading for every word.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_files.h"
#include "book/readings.h"
#include "inflection/word_forms.h"

namespace quorvix {

struct MakeBookOptions {
  std::vector<std::filesystem::path> lexicons;  // the teacher's, in the order given
  // collatinus's data folder; empty for none, nullopt for the setting (CollatinusDataFolder)
  std::optional<std::filesystem::path> collatinus;
  std::optional<std::filesystem::path> bundled;  // the bundled book's folder; nullopt: BundledBookFolder()
  std::filesystem::path output;
  std::vector<std::filesystem::path> texts;
};

struct MadeBook {
  int status = 2;                     // 0 every word has an entry; 1 written, some words have none; 2 nothing written
  std::vector<std::string> messages;  // for standard error, one a line
  std::size_t words = 0, proposed = 0, certain = 0;
  std::size_t fromTeacher = 0, fromBook = 0, fromCollatinus = 0, leftOut = 0;
};

MadeBook MakeBook(const MakeBookOptions& options);

// Why `folder` may not be written by make-book, or nullopt: it must not exist, be empty, or
// hold make-book's list of its files and nothing else; it is never the bundled book.
std::optional<std::string> RefusedBookFolder(const std::filesystem::path& folder,
                                             const std::optional<std::filesystem::path>& bundled);

// What `word` can be among `forms`: ReadWord's readings, and a word that does not inflect
// read as itself with the analysis "-".
std::vector<FormReading> ReadingsOfWord(const std::vector<WordForm>& forms, std::string_view word);

// The fables of the fable text in `folder`, as many as its blocks hold (a last block
// without its "*" line is one). Throws DataFileError as the readers do.
std::vector<Fable> ReadBookFables(const std::filesystem::path& folder);

// A reading as quorread.txt writes it, its sureness in a last field when proposed.
std::string ReadingLine(const Reading& reading);

// Writes `lines` as a file of the book (code page 1252, CR LF) whole or not at all: to a new
// file beside it, renamed into place. Returns what went wrong, or nullopt.
std::optional<std::string> WriteBookFile(const std::filesystem::path& folder, const std::string& name,
                                         const std::vector<std::string>& lines);

// The reason whitakers-allow.txt gives a headword the rule of frequency left out, with its
// count and its whole entry, so that choose can add it: "left out (collatinus counts 132): ENTRY".
std::string LeftOutReason(long count, const std::string& entryLine);
// The entry line of such a reason, or nullopt for any other reason.
std::optional<std::string> LeftOutEntry(std::string_view reason);

// The allow-list lines a check of the made book in `folder` needs for what the sources
// state otherwise than the parsers (whitakers-words, collatinus): the faults of the check
// that are such differences, written as the lines that accept them, keyed by allow-list.
// `known` holds the reasons of the bundled book's own lists, used where a line matches.
struct AllowLines {
  std::vector<std::string> whitakers, collatinus, inflection;
};
AllowLines AllowLinesFor(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& bundled);

}  // namespace quorvix
