#include "check/collatinus_check.h"

#include <fstream>

#include "book/book_files.h"
#include "check/collatinus.h"
#include "check/collatinus_listed_check.h"
#include "check/format_check.h"
#include "check/look_alike_check.h"

namespace quorvix {

void CheckQuantities(CheckContext& check, const std::vector<LexiconEntry>& lexicon,
                     std::vector<std::uint32_t>* lacking) {
  std::filesystem::path file = CollatinusLemmaFile();
  if (file.empty()) {
    check.Report().quantityNote =
        "collatinus is turned off (QUORVIX_COLLATINUS is empty): the comparison of long "
        "vowels was skipped";
    return;
  }
  std::ifstream list(file);
  if (!list) {
    check.Report().quantityNote = "collatinus is not installed: the comparison of long vowels was skipped";
    return;
  }
  std::map<std::string, std::string> allowed = ReadAllowList(check, kQuantityAllowFile);
  std::vector<HeadingAt> headings;
  headings.reserve(lexicon.size());
  for (const LexiconEntry& entry : lexicon) headings.push_back({entry.lineNumber, std::string(entry.Heading())});
  std::vector<CollatinusLemma> lemmas = ReadCollatinusLemmas(list);
  LemmaFinder finder(lemmas);
  QuantityComparison result = CompareQuantities(headings, finder, allowed);
  if (lacking != nullptr)
    *lacking = HeadingsCollatinusLacks(headings, finder);
  else
    NoteHeadingsCollatinusLacks(headings, finder, check.Report());
  CheckLookAlikes(check.Folder(), headings, lemmas, finder, check.Report());
  for (const QuantityDifference& d : result.differences) check.Fault(kLexiconFile, d.line, d.message);
  check.Report().quantityNote =
      "collatinus: " + std::to_string(result.compared) + " headings compared (" + std::to_string(result.notFound) +
      " not in its lemma list); " + std::to_string(result.differences.size() + result.allowed) +
      " differ in long vowels, " + std::to_string(result.allowed) + " of them allowed by " + kQuantityAllowFile;
}

}  // namespace quorvix
