#include "check/look_alike_check.h"

#include <gtest/gtest.h>

#include "small_book.h"

namespace quorvix {
namespace {

using testing::ReadingsBook;
using testing::TestFolder;

// The headings of the readings book (the readings mean corvus, c~aseus, contentus and
// sede~o, not the two verbs contentus is also a form of) and counts for their words.
std::vector<std::string> Faults(const std::string* allowList, bool withReadings = true, bool proposed = false) {
  const std::vector<CollatinusLemma> lemmas = {
      {"cōrvus", "lupus", "", "", "i, m.", 120},     {"cāsĕus", "lupus", "", "", "i, m.", 10},
      {"contĭnĕo", "moneo", "", "", "es, ere", 900}, {"contendo", "lego", "", "", "is, ere", 240},
      {"contendo", "inv", "", "", "adv.", 5000},     {"sĕdĕo", "moneo", "", "", "es, ere", 1000},
  };
  const std::vector<HeadingAt> headings = {
      {1, "c~aseus, c~ase~i, m."},
      {2, "contend~o, contendere, contend~i, contentum, v."},  // rare, and no reading means it
      {3, "contentus, contenta, contentum, adj."},             // the list lacks it: no count
      {4, "contine~o, contin~ere, continu~i, contentum, v."},  // common
      {5, "corvus, corv~i, m."},
      {6, "sede~o, sed~ere, s~ed~i, sessum, v."},
  };
  TestFolder folder;
  ReadingsBook book;
  if (proposed) {  // the title's contentus only proposed: each headword of its form is a candidate
    const std::string confirmed = "contentus, contenta, contentum, adj.\tnom. sg. m.\r\n";
    book.readings.replace(book.readings.find(confirmed), confirmed.size(),
                          "contentus, contenta, contentum, adj.\tnom. sg. m.\t?guess\r\n");
  }
  book.WriteTo(folder, withReadings);
  if (allowList) folder.Write(kAllowListFile, *allowList);
  CheckReport report;
  CheckLookAlikes(folder.Path(), headings, lemmas, LemmaFinder(lemmas), report);
  std::vector<std::string> out;
  for (const CheckFault& f : report.faults) out.push_back(f.file + ":" + std::to_string(f.line) + ": " + f.message);
  return out;
}

TEST(LookAlikes, ARareHeadwordNoReadingMeansIsAFaultUnlessTheAllowListNamesIt) {
  const std::vector<std::string> fault = {
      "quorvlex.txt:2: \"contend~o\" is meant by no reading and collatinus counts it 240, under 250: a rare "
      "look-alike, which the book leaves out unless whitakers-allow.txt names it"};
  EXPECT_EQ(Faults(nullptr), fault);
  const std::string unrelated = "# contendo\ncontentus/contineo\tanother word\ncontendo\n";
  EXPECT_EQ(Faults(&unrelated), fault);  // a comment, another word, a line without a reason
  const std::string named = "contentus/contendo\tcounted 240 and kept for this test\n";
  EXPECT_EQ(Faults(&named), std::vector<std::string>{});
  EXPECT_EQ(Faults(nullptr, /*withReadings=*/false), std::vector<std::string>{});
  EXPECT_EQ(Faults(nullptr, /*withReadings=*/true, /*proposed=*/true), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvix
