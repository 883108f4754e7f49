// The readings found by halving the file against the readings read line by line: on a
// file the line-by-line reader reads whole, every fable and every place gives what it
// gives. Input: the readings file.
#include <map>
#include <tuple>

#include "book/readings.h"
#include "fuzz_support.h"
#include "reading/data_file_error.h"

using namespace quorvix;

namespace {

bool Same(const Reading& a, const Reading& b) {
  return std::tie(a.fable, a.line, a.word, a.text, a.form, a.headword, a.enclitic, a.analyses, a.sureness) ==
         std::tie(b.fable, b.line, b.word, b.text, b.form, b.headword, b.enclitic, b.analyses, b.sureness);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Folder::Get().Put(kReadingsFile, &bytes);
  DataFile file = fuzz::Folder::Get().Folders().Locate(kReadingsFile);
  std::map<int, std::vector<Reading>> all;
  bool whole = true;
  try {
    ReadingsReader in(file);
    for (Reading r; in.Next(r);) all[r.fable].push_back(r);
  } catch (const DataFileError&) {
    whole = false;
  }
  BookReadings readings(file);
  for (int fable = 0; fable <= 32; ++fable) {
    try {
      std::vector<Reading> of = readings.OfFable(fable);
      if (!whole) continue;
      const std::vector<Reading>& expected = all[fable];
      fuzz::Require(of.size() == expected.size(), "a fable has more or fewer readings than the file");
      for (std::size_t i = 0; i < of.size(); ++i) fuzz::Require(Same(of[i], expected[i]), "a reading differs");
      for (const Reading& r : expected) {
        std::optional<Reading> at = readings.At(r.fable, r.line, r.word);
        fuzz::Require(at && Same(*at, r), "a place does not give its reading");
        fuzz::Require(!readings.At(r.fable, r.line, r.word + 100000), "a place with no reading gives one");
      }
    } catch (const DataFileError&) {
      fuzz::Require(!whole, "a file read whole faults when halved");
    }
  }
  return 0;
}
