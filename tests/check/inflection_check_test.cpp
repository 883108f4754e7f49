// The data check's proof of the index by the declensions and conjugations.
#include "check/inflection_check.h"

#include <gtest/gtest.h>

#include "check/data_check.h"
#include "check/whitakers.h"
#include "small_book.h"

namespace quorvix {
namespace {

using testing::SmallBook;
using testing::TestFolder;

std::vector<CheckFault> InflectionFaults(const SmallBook& book, const std::string& allow = "") {
  TestFolder folder;
  book.WriteTo(folder);
  if (!allow.empty()) folder.Write(kInflectionAllowFile, allow);
  CheckReport report = CheckData(folder.Path(), false);
  std::vector<CheckFault> faults;
  for (const CheckFault& f : report.faults)
    if (f.file == kHeadwordIndexFile || f.file == kInflectionAllowFile) faults.push_back(f);
  return faults;
}

TEST(InflectionCheck, TheCleanBookPassesAndItsFiguresAreGiven) {
  TestFolder folder;
  SmallBook().WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), false);
  EXPECT_TRUE(report.faults.empty());
  EXPECT_NE(report.inflectionNote.find("3 of 3 headings read; 3 of 3 index links"), std::string::npos)
      << report.inflectionNote;
}

TEST(InflectionCheck, FlagsALinkTheHeadingDoesNotMakeAndAWordItsHeadingMakesUnlisted) {
  SmallBook book;
  // lupo is listed under agnus; the fables' lupus is a form of lupus no longer listed there.
  book.index = "lupus, lup~i, m.\r\n/lupum/\r\net, conj.\r\n/et/\r\nagnus, agn~i, m.\r\n/agnus/lupus/\r\n";
  auto faults = InflectionFaults(book);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].line, 6u);
  EXPECT_NE(faults[0].message.find("\"lupus\" is listed under \"agnus, agn~i, m.\", which does not make it"),
            std::string::npos)
      << faults[0].message;
  EXPECT_EQ(faults[1].line, 2u);
  EXPECT_NE(faults[1].message.find("\"lupus\" (quorvix.txt line 3) is a form of \"lupus, lup~i, m.\""),
            std::string::npos)
      << faults[1].message;
  // Both pass when allowed, each with its reason; an entry without one is a fault.
  EXPECT_TRUE(InflectionFaults(book, "lupus agnus kept for this test\nlupus lupus kept for this test\n").empty());
  auto unexplained = InflectionFaults(book, "lupus agnus\nlupus lupus kept for this test\n");
  ASSERT_EQ(unexplained.size(), 1u);
  EXPECT_EQ(unexplained[0].file, kInflectionAllowFile);
  EXPECT_NE(unexplained[0].message.find("without a reason"), std::string::npos);
}

TEST(InflectionCheck, EncliticsAndUnreadHeadingsAreNoFaults) {
  SmallBook book;
  book.index +=
      "-que, enclitic conj.\r\n/lupusque/\r\ngr~us, gruis, m. or f.\r\n/gruem/\r\nlupus, lup~i, m.\r\n/lupumque/\r\n";
  book.lexicon += "-que, enclitic conj. \x97 and\r\ngr~us, gruis, m. or f. \x97 crane\r\n";
  TestFolder folder;
  book.WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), false);
  for (const CheckFault& f : report.faults) EXPECT_NE(f.file, kHeadwordIndexFile) << f.message;
  EXPECT_NE(report.inflectionNote.find("heading not read: gr~us, gruis, m. or f."), std::string::npos)
      << report.inflectionNote;
}

TEST(InflectionCheck, EachDifferenceFromWhitakersWordsIsAFaultUnlessExplained) {
  if (!FindWhitakersWords()) GTEST_SKIP() << "whitakers-words is not installed";
  SmallBook book;
  book.index += "capi~o, capere, c~ep~i, captum, v.\r\n/ceperat/capere/\r\nmanus, man~us, f.\r\n/manu/\r\n";
  book.lexicon += "capi~o, capere, c~ep~i, captum, v. \x97 to take\r\nmanus, man~us, f. \x97 hand\r\n";
  TestFolder folder;
  book.WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), true);
  // manû as a dative is ours only.
  ASSERT_EQ(report.faults.size(), 1u) << (report.faults.empty() ? "" : report.faults.front().message);
  EXPECT_EQ(report.faults[0].line, 10u);
  EXPECT_NE(report.faults[0].message.find("\"manu\" as dat. sg."), std::string::npos) << report.faults[0].message;
  folder.Write(kInflectionAllowFile, "*ours u dat. sg. | the dative in -u beside -ui\n");
  report = CheckData(folder.Path(), true);
  for (const CheckFault& f : report.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;
  EXPECT_NE(report.inflectionNote.find("1 of the 1 differences explained"), std::string::npos) << report.inflectionNote;
}

TEST(InflectionCheck, AHeadingThatStatesFactsIsComparedAsOneOfItsClass) {
  if (!FindWhitakersWords()) GTEST_SKIP() << "whitakers-words is not installed";
  // The parser gives ven~ire a passive imperative, which v. intr. rules out.
  SmallBook book;
  book.index += "veni~o, ven~ire, v~en~i, ventum, v. intr.\r\n/venire/\r\n";
  book.lexicon += "veni~o, ven~ire, v~en~i, ventum, v. intr. \x97 to come\r\n";
  TestFolder folder;
  book.WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), true);
  ASSERT_EQ(report.faults.size(), 1u) << (report.faults.empty() ? "" : report.faults.front().message);
  EXPECT_NE(report.faults[0].message.find("\"venire\" as pres. imp. pass. 2 sg."), std::string::npos)
      << report.faults[0].message;
}

TEST(InflectionCheck, ANounIsComparedWithTheParsersNounOfTheSameGenitive) {
  if (!FindWhitakersWords()) GTEST_SKIP() << "whitakers-words is not installed";
  // It has vesper, vesperī beside vesper, vesperis: vesperī as a genitive is the other noun's.
  SmallBook book;
  book.index += "vesper, vesperis, m.\r\n/vesperi/\r\n";
  book.lexicon += "vesper, vesperis, m. \x97 evening\r\n";
  TestFolder folder;
  book.WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), true);
  for (const CheckFault& f : report.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;
}

}  // namespace
}  // namespace quorvix
