#pragma once

#include <filesystem>
#include <string>

namespace quorvix::bench {

// The shapes of generated index, each of `records` records.
enum class IndexShape {
  Present,      // five forms of one stem a record, as the book's own index has them
  ShortRandom,  // one to ten short random forms a record
  LongLines,    // five to twenty-five random forms a record, one record of 100,000 forms
};
const char* ShapeName(IndexShape shape);

// Data files of benchmark size, written once into a fresh temporary folder.
struct GeneratedBook {
  std::filesystem::path folder;
  std::string lastRecordForm;  // a form listed only by the index's last record
  std::string absentForm;      // a form no record lists

  // An index of `records` records of the given shape and a lexicon of `lexiconLines`
  // lines, the entry of the last record's headword standing last; a fable file of 31
  // blocks of `linesPerBlock` lines each.
  static GeneratedBook Make(IndexShape shape = IndexShape::Present, int records = 1'000'000, int lexiconLines = 100'000,
                            int linesPerBlock = 10'000);
  void Remove() const;
};

}  // namespace quorvix::bench
