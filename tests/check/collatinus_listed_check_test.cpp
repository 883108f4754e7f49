#include "check/collatinus_listed_check.h"

#include <gtest/gtest.h>

namespace quorvix {
namespace {

TEST(CollatinusListed, NotesEachHeadingWhoseWordTheListLacks) {
  const std::vector<CollatinusLemma> lemmas = {
      {"vĕnĭo", "audio", "", "", "is, ire, ueni, uentum", 2796},
      {"Lŭpus2", "lupus", "", "", "i, m.", 13},
      {"cĭtŏ", "inv", "", "", "adv.", 1},
  };
  const std::vector<HeadingAt> headings = {
      {1, "veni~o, ven~ire, v~en~i, ventum, v. intr."},  // listed
      {2, "etiams~i, conj."},                            // not listed at all
      {3, "lupus, lup~i, m."},                           // the list's Lupus is a name
      {4, "cit~o, adv."},                                // listed, with other marks: the quantity check's
      {5, "-que, enclitic"},                             // an ending, no word of the list
  };
  CheckReport report;
  NoteHeadingsCollatinusLacks(headings, LemmaFinder(lemmas), report);
  EXPECT_TRUE(report.faults.empty());
  std::vector<std::string> notes;
  for (const CheckFault& n : report.notes) notes.push_back(n.file + ": " + n.message);
  EXPECT_EQ(notes, (std::vector<std::string>{"collatinus: etiams~i: not in its lemma list",
                                             "collatinus: lupus: not in its lemma list"}));
}

}  // namespace
}  // namespace quorvix
