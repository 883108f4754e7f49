#pragma once

// The files a book folder holds, in one table: what each is called, what it is for and
// the code page it is written in. Every reader, the check and the refusal of `-o` take
// the names from here, so a file added to the book is protected where it is read.
#include <string_view>

namespace quorvix {

enum class BookFileRole {
  FableText,          // the fables: notes and Latin text, read by the reader window
  HeadwordIndex,      // the forms each headword has, read by every lookup
  Lexicon,            // one entry a headword, read by every lookup
  Readings,           // the reading each word of the fable text has in its sentence
  ParserAllowList,    // the check's exceptions to whitakers-words
  GrammarAllowList,   // the check's exceptions to the inflection engine
  QuantityAllowList,  // the check's exceptions to collatinus's long vowels
  MadeFilesList,      // the files make-book wrote into the folder, and nothing else
};

// The code page a file is written in. The readers of the data files also read UTF-8 and
// UTF-16 with a byte-order mark; the lists written for the check and by make-book are UTF-8.
enum class BookCodePage { Windows1252, Utf8 };

struct BookFile {
  const char* name;
  BookFileRole role;
  BookCodePage codePage;
};

inline constexpr BookFile kBookFileTable[] = {
    {"quorvix.txt", BookFileRole::FableText, BookCodePage::Windows1252},
    {"quohdwds.dat", BookFileRole::HeadwordIndex, BookCodePage::Windows1252},
    {"quorvlex.txt", BookFileRole::Lexicon, BookCodePage::Windows1252},
    {"quorread.txt", BookFileRole::Readings, BookCodePage::Windows1252},
    {"whitakers-allow.txt", BookFileRole::ParserAllowList, BookCodePage::Utf8},
    {"inflection-allow.txt", BookFileRole::GrammarAllowList, BookCodePage::Utf8},
    {"collatinus-allow.txt", BookFileRole::QuantityAllowList, BookCodePage::Utf8},
    {"quormake.txt", BookFileRole::MadeFilesList, BookCodePage::Utf8},
};

// The name of the file that has `role`; a role the table lacks does not compile.
consteval const char* BookFileName(BookFileRole role) {
  for (const BookFile& file : kBookFileTable)
    if (file.role == role) return file.name;
  throw "a role without a file";
}

// Whether `name` is the name of a file of the book.
constexpr bool IsBookFileName(std::string_view name) {
  for (const BookFile& file : kBookFileTable)
    if (name == file.name) return true;
  return false;
}

inline constexpr const char* kFableTextFile = BookFileName(BookFileRole::FableText);
inline constexpr const char* kHeadwordIndexFile = BookFileName(BookFileRole::HeadwordIndex);
inline constexpr const char* kLexiconFile = BookFileName(BookFileRole::Lexicon);
inline constexpr const char* kReadingsFile = BookFileName(BookFileRole::Readings);
inline constexpr const char* kAllowListFile = BookFileName(BookFileRole::ParserAllowList);
inline constexpr const char* kInflectionAllowFile = BookFileName(BookFileRole::GrammarAllowList);
inline constexpr const char* kQuantityAllowFile = BookFileName(BookFileRole::QuantityAllowList);
inline constexpr const char* kMadeFilesList = BookFileName(BookFileRole::MadeFilesList);

}  // namespace quorvix
