// quorvix-tool check over a folder built from the input (the dictionary part off):
// it reports faults, and never crashes, hangs or throws.
// Input: quorvix.txt, quohdwds.dat, quorvlex.txt and quorread.txt, parted by the
// separator line; a part that is not there is a missing file.
#include "book/readings.h"
#include "check/data_check.h"
#include "fuzz_support.h"

using namespace quorvix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::SplitParts(data, size);
  fuzz::PutBook(parts);
  CheckReport report = CheckData(fuzz::Folder::Get().Path(), false);
  for (const CheckFault& f : report.faults) {
    fuzz::Require(
        f.file == kFableTextFile || f.file == kHeadwordIndexFile || f.file == kLexiconFile || f.file == kReadingsFile,
        "a fault names no data file");
    fuzz::Require(!f.message.empty(), "a fault without a message");
  }
  fuzz::Require(report.wordsFound <= report.words && report.formsFound <= report.forms, "coverage above 100%");
  return 0;
}
