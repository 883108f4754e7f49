// The study aids on a mutated book: the book in memory, each fable's vocabulary and its
// lines with their long vowels. Every word's reading belongs to it by the one tie, each
// headword meant is one the word reaches or its reading's, and what is made is UTF-8.
// Input: the fable text, the index, the lexicon and the readings, parted by the
// separator line; a part that is not there is a missing file.
#include <algorithm>

#include "book/study_book.h"
#include "fuzz_support.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"

using namespace quorvix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::SplitParts(data, size);
  fuzz::PutBook(parts);
  try {
    StudyBook book(fuzz::Folder::Get().Folders());
    const HeadwordTable& table = book.Headwords();
    for (const BookFable& fable : book.Fables()) {
      std::vector<const BookLine*> lines{&fable.title};
      for (const BookLine& line : fable.lines) lines.push_back(&line);
      for (std::size_t n = 0; n < lines.size(); ++n) {
        const BookLine& line = *lines[n];
        fuzz::Require(fuzz::IsUtf8(line.text), "a line is not UTF-8");
        for (std::size_t w = 0; w < line.words.size(); ++w) {
          const BookLine::Word& word = line.words[w];
          std::string_view piece = std::string_view(line.text).substr(word.pieceBegin, word.pieceEnd - word.pieceBegin);
          if (word.reading != nullptr) {
            ReadingFit fit = FitOf(*word.reading, TextPlace{fable.number, n, w + 1}, piece, CleanedWord(piece),
                                   [&](std::string_view headword) {
                                     std::optional<int> id = table.IdOf(headword);
                                     return id && std::find(word.headwords.begin(), word.headwords.end(), *id) !=
                                                      word.headwords.end();
                                   });
            fuzz::Require(fit == ReadingFit::Fits, "a word holds a reading that is not its own");
            fuzz::Require(word.meant.size() == 1 && table.Headword(word.meant[0]) == word.reading->headword,
                          "a word with a reading means another headword");
          } else {
            fuzz::Require(word.meant == word.headwords, "a word without a reading means less than it reaches");
          }
        }
        for (VowelMarks marks : {VowelMarks::Circumflex, VowelMarks::Macron})
          fuzz::Require(fuzz::IsUtf8(LineWithLongVowels(line, marks)), "a line with its long vowels is not UTF-8");
      }
      for (bool newOnly : {false, true})
        for (int id : FableVocabulary(book, fable.number, newOnly)) {
          fuzz::Require(id >= 0 && static_cast<std::size_t>(id) < table.Size(), "a vocabulary names no headword");
          fuzz::Require(book.Count(id) > 0, "a vocabulary lists a headword no word means");
          if (newOnly) fuzz::Require(book.FirstFable(id) == fable.number, "a new word was met before");
        }
    }
  } catch (const DataFileError&) {
  }
  return 0;
}
