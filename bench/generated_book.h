#pragma once

#include <filesystem>
#include <string>

namespace quorvix::bench {

// Data files of benchmark size, written once into a fresh temporary folder.
struct GeneratedBook {
  std::filesystem::path folder;
  std::string lastRecordForm;  // a form listed only by the index's last record

  // An index of `records` records and a lexicon of `lexiconLines` lines, the entry of
  // the last record's headword standing last; a fable file of 31 blocks of
  // `linesPerBlock` lines each.
  static GeneratedBook Make(int records = 1'000'000, int lexiconLines = 100'000, int linesPerBlock = 10'000);
  void Remove() const;
};

}  // namespace quorvix::bench
