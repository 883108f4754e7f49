#pragma once

// The lexicons make-book takes its entries from, in this order: the teacher's own files,
// the bundled book's lexicon and collatinus's lemma list with its English meanings.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

enum class EntrySource { Teacher, Book, Collatinus };

// One entry a source offers: its heading and meaning as the book's lexicon stores them
// ("~" before each long vowel), its source, collatinus's corpus count of its word (-1 when
// unknown) and the place of its record in the bundled book's index (its order of commonness).
struct SourceEntry {
  std::string heading;
  std::string gloss;
  EntrySource source = EntrySource::Teacher;
  long count = -1;
  std::size_t bookRank = static_cast<std::size_t>(-1);

  // The lexicon line: heading, dash, meaning.
  std::string Line() const;
};

// What makes two entries one for the teacher's replacing: the heading's first word without
// marks, and its part of speech ("puer|n." for a noun: the gender stands for the noun).
std::string EntryKey(std::string_view heading);

// Reads a lexicon file in the format of quorvlex.txt (code page 1252 or UTF-8, whose
// macrons and circumflexes become "~" marks). Throws DataFileError as the readers do.
std::vector<SourceEntry> ReadLexiconSource(const std::filesystem::path& file, EntrySource source);

// The folder of the bundled book: the installed one, else the source tree's data/ when the
// program runs from its build tree; nullopt when neither is there.
std::optional<std::filesystem::path> BundledBookFolder();

// The bundled book's entries, each with its record's place in the index.
std::vector<SourceEntry> ReadBundledLexicon(const std::filesystem::path& folder);

// collatinus's lemmas of `folder` (lemmes.la, with the meanings of lemmes.en) as headings
// written as the book writes them: principal parts, gender, part of speech and the facts
// the engine reads, long vowels by nature only; lemmas whose heading cannot be made so are
// left out. Empty when the folder has no lemma list.
std::vector<SourceEntry> ReadCollatinusEntries(const std::filesystem::path& folder);

// The meaning as collatinus's list gives it, cleaned of its markup and its codes.
std::string CleanedMeaning(std::string_view meaning);

// collatinus's spelling of a word ("vĭdĕo", "ābjēct") in ours: "~" before each vowel it
// marks long, j as i; with `byNature`, a mark it can only owe to position (a vowel before
// two consonants, or the first of a diphthong) is dropped.
std::string OurSpelling(std::string_view theirs, bool byNature);

}  // namespace quorvix
