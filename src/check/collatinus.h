#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "reading/book_file_table.h"

namespace quorvix {

// One lemma of the lemma list of collatinus (Debian's package of that name).
struct CollatinusLemma {
  std::string word;        // as the list writes it, in UTF-8 with its marks of length ("vĕnĭo")
  std::string model;       // the paradigm it follows ("audio", "lupus", "inv")
  std::string stems;       // the perfect stems of a verb, the oblique stem of a noun ("cēp", "āestāt")
  std::string supines;     // the supine stems of a verb ("capt")
  std::string morphology;  // its dictionary line ("is, ire, ueni, uentum")
  long count = 0;          // how often the corpus of the list has it (its last field); 0 when not given
};

struct HeadingAt {
  std::size_t line;
  std::string heading;  // "veni~o, ven~ire, v~en~i, ventum, v."
};

struct QuantityDifference {
  std::size_t line;
  std::string message;
};

struct QuantityComparison {
  std::vector<QuantityDifference> differences;
  std::size_t compared = 0;  // headings matched to a lemma
  std::size_t notFound = 0;  // headings whose word the list lacks
  std::size_t allowed = 0;   // differences the allow-list accepts
};

inline constexpr const char* kCollatinusLemmaFile = "/usr/share/collatinus/data/lemmes.la";

// The folder of collatinus's data that the check and make-book read: the one the
// environment variable QUORVIX_COLLATINUS names, an empty one meaning none, or else the
// Debian package's. Empty when there is none.
std::filesystem::path CollatinusDataFolder();
// Its lemma list, lemmes.la; empty when there is no folder.
std::filesystem::path CollatinusLemmaFile();

// Reads collatinus's lemmes.la: "word=variants|model|perfect|supine|dictionary line|count",
// "!" comments. The word before "=" marks the quantities by nature only.
std::vector<CollatinusLemma> ReadCollatinusLemmas(std::istream& in);

// Finds the lemmas a heading's first word can stand for: those of the same word (j read
// as i, v as u; a prefix collatinus writes unassimilated read so too) and part of speech,
// names only for names; those whose class is exactly the heading's, if any, else those it
// may be.
class LemmaFinder {
 public:
  explicit LemmaFinder(const std::vector<CollatinusLemma>& lemmas);
  // Indexes into the list; empty for a heading whose word the list lacks, or one that
  // begins with "-" (an enclitic).
  std::vector<std::size_t> Find(const std::string& heading) const;
  const std::vector<CollatinusLemma>& Lemmas() const { return lemmas_; }

 private:
  const std::vector<CollatinusLemma>& lemmas_;
  std::unordered_map<std::string, std::vector<std::size_t>> byKey_;
};

// Compares the long vowels of each heading's first word with those of the lemmas of the
// same word and part of speech, and those of its genitive, perfect and supine with the
// lemma's stems (which mark length by position too, hence the open syllables). Only vowels the lemma marks long or
// short, standing in an open syllable, are compared: a vowel followed by at most one consonant before the next vowel
// (qu counts as one; a stop with l or r after it leaves the syllable open; x, z and a consonantal i between vowels
// close it), or by at most one at the end of the word. A heading differs when no such lemma agrees with it; `allowed`
// maps a heading's first word, written as the heading writes it, to the reason its difference is accepted.
QuantityComparison CompareQuantities(const std::vector<HeadingAt>& headings, const std::vector<CollatinusLemma>& lemmas,
                                     const std::map<std::string, std::string>& allowed);
// The same with the lemmas' finder already made, for a check that finds lemmas again.
QuantityComparison CompareQuantities(const std::vector<HeadingAt>& headings, const LemmaFinder& finder,
                                     const std::map<std::string, std::string>& allowed);

}  // namespace quorvix
