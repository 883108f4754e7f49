// The lookup of one word of a fable, led by its reading, as `lookup --at` makes it, on a
// mutated book: its box is box text, it leads only with a reading that belongs to the word,
// and it leads exactly where the study aids take the word's reading as the one meant.
// Input: the fable text, the index, the lexicon, the readings, and a place N:LINE:WORD,
// parted by the separator line.
#include "book/entry_format.h"
#include "book/study_book.h"
#include "fuzz_support.h"
#include "lookup/meant_lookup.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/shown_text.h"

using namespace quorvix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::SplitParts(data, size);
  fuzz::PutBook(parts);
  std::optional<TextPlace> place = parts.size() > 4 ? ParseTextPlace(parts[4]) : TextPlace{1, 1, 1};
  if (!place) return 0;
  DataFolders folders = fuzz::Folder::Get().Folders();
  std::optional<std::string> piece;
  std::string box;
  std::optional<Reading> reading;
  try {
    std::optional<BookReadings> readings = BookReadings::Beside(folders);
    if (!readings) return 0;
    FableText fables(folders, FableText::Sections::Whole);
    fables.SeekFable(place->fable - 1);
    fables.ReadNotesSectionAsStored(place->fable);
    std::optional<std::string> line = fables.ReadLatinLine(place->fable, place->line);
    piece = line ? PieceOfLine(*line, place->word) : std::nullopt;
    if (!piece) return 0;
    LexiconSearch search(folders);
    std::string word = CleanedWord(*piece);
    box = BoxText(LookUpWordAt(search, word, &*readings, PlacedWord{*place, *piece}, kMaxListedEntries));
    reading = readings->At(place->fable, place->line, place->word);
  } catch (const DataFileError&) {
    return 0;
  }
  fuzz::Require(fuzz::IsUtf8(box), "the box is not UTF-8");
  fuzz::Require(fuzz::IsBoxText(box), "the box is not lines each ending in CR LF");
  bool led = box.starts_with(kMeantMark);
  fuzz::Require(!led || reading, "the box leads with no reading");
  // The study aids read the same book; where they read it whole, they agree.
  try {
    StudyBook book(folders);
    const BookFable& fable = book.FableNumbered(place->fable);
    const BookLine& line = place->line == 0 ? fable.title : fable.lines.at(place->line - 1);
    const BookLine::Word& word = line.words.at(place->word - 1);
    if (led) fuzz::Require(word.reading != nullptr, "the box leads with a reading the study aids take for none");
    bool hasEntry = word.reading != nullptr && book.Headwords().EntryOf(word.meant.at(0)) != nullptr;
    if (hasEntry) fuzz::Require(led, "the study aids take a reading the box does not lead with");
  } catch (const DataFileError&) {
  } catch (const std::out_of_range&) {
    fuzz::Broken("the study aids hold another text than the lookup read");
  }
  return 0;
}
