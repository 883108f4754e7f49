#include "check/data_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "book/readings.h"
#include "check/collatinus.h"
#include "check/inflection_check.h"
#include "check/whitakers.h"
#include "small_book.h"

namespace quorvix {
namespace {

using testing::SmallBook;
using testing::TestFolder;

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  std::size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(DataCheck, ACleanBookHasNoFaultAndFullCoverage) {
  TestFolder folder;
  SmallBook().WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), /*useDictionary=*/false);
  for (const auto& f : report.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;
  EXPECT_EQ(report.fables, 31);
  EXPECT_EQ(report.words, 31u * 3);
  EXPECT_EQ(report.wordsFound, report.words);
  EXPECT_EQ(report.forms, 3u);
  EXPECT_EQ(report.formsFound, 3u);
}

// The text in UTF-16 with its byte-order mark, the dash of code page 1252 as U+2014.
std::string Utf16(const std::string& cp1252, bool big) {
  std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : cp1252) {
    char16_t u = c == '\x97' ? u'\u2014' : static_cast<char16_t>(static_cast<unsigned char>(c));
    char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += big ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

struct FaultCase {
  const char* name;
  std::function<void(SmallBook&)> spoil;
  const char* file;
  std::size_t line;
  const char* message;  // a part of the fault's message
};

class DataCheckFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DataCheckFaultTest, ReportsTheOneFaultAtItsLine) {
  SmallBook book;
  GetParam().spoil(book);
  TestFolder folder;
  book.WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), false);
  std::string all;
  for (const auto& f : report.faults) all += f.file + ":" + std::to_string(f.line) + ": " + f.message + "\n";
  ASSERT_EQ(report.faults.size(), 1u) << all;
  const CheckFault& f = report.faults[0];
  EXPECT_EQ(f.file, GetParam().file);
  EXPECT_EQ(f.line, GetParam().line);
  EXPECT_NE(f.message.find(GetParam().message), std::string::npos) << f.message;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DataCheckFaultTest,
    ::testing::Values(
        FaultCase{"no_block", [](SmallBook& b) { b.fables = ""; }, "quorvix.txt", 0, "holds no fable"},
        FaultCase{"star_in_notes",
                  [](SmallBook& b) { b.fables = Replace(b.fables, "L~upus, the wolf of fable 2", "*L~upus"); },
                  "quorvix.txt", 5, "beginning with \"*\" in the notes"},
        FaultCase{"mark_in_latin", [](SmallBook& b) { b.fables = Replace(b.fables, "Lupus et", "L~upus et"); },
                  "quorvix.txt", 3, "in the Latin text"},
        FaultCase{"mark_before_consonant", [](SmallBook& b) { b.fables = Replace(b.fables, "L~upus", "L~~upus"); },
                  "quorvix.txt", 1, "not before a small vowel"},
        FaultCase{"mark_at_end_of_lexicon_line", [](SmallBook& b) { b.lexicon = Replace(b.lexicon, "wolf", "wolf~"); },
                  "quorvlex.txt", 3, "not before a small vowel"},
        FaultCase{"lf_line_ends", [](SmallBook& b) { b.lexicon = Replace(b.lexicon, "lamb\r\n", "lamb\n"); },
                  "quorvlex.txt", 1, "LF alone"},
        FaultCase{"forms_line_with_a_blank",
                  [](SmallBook& b) { b.index = Replace(b.index, "/lupus/", "/lupus/ lupi/"); }, "quohdwds.dat", 2,
                  "not a line of forms"},
        FaultCase{"odd_index", [](SmallBook& b) { b.index += "vulpes\r\n"; }, "quohdwds.dat", 7,
                  "without its line of forms"},
        FaultCase{"headword_of_a_longer_word",
                  [](SmallBook& b) { b.index = Replace(b.index, "agnus, agn~i, m.\r\n", "agn\r\n"); }, "quohdwds.dat",
                  5, "longer word"},
        FaultCase{
            "entry_never_reached",
            [](SmallBook& b) { b.lexicon = Replace(b.lexicon, "et, conj.", "ego, me~i, pron. \x97 I\r\net, conj."); },
            "quorvlex.txt", 2, "no headword reaches"},
        FaultCase{"word_not_found",
                  [](SmallBook& b) { b.fables = Replace(b.fables, "Lupus et agnus.", "Lupus et ovis."); },
                  "quorvix.txt", 3, "\"ovis\" finds no lexicon entry"},
        FaultCase{"last_line_not_a_star", [](SmallBook& b) { b.fables += "lost\r\n"; }, "quorvix.txt", 125,
                  "does not end with a \"*\" line"}),
    [](const auto& info) { return info.param.name; });

// The reader reads these encodings: the check names each file's once, and finds no fault.
class DataCheckEncodingTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DataCheckEncodingTest, NamesTheEncodingWithoutAFault) {
  SmallBook book;
  GetParam().spoil(book);
  TestFolder folder;
  book.WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), false);
  for (const auto& f : report.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].file, GetParam().file);
  EXPECT_EQ(report.notes[0].message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, DataCheckEncodingTest,
    ::testing::Values(
        FaultCase{"utf8_in_one_line", [](SmallBook& b) { b.lexicon = Replace(b.lexicon, "\x97 and", "\u2014 and"); },
                  "quorvlex.txt", 0,
                  "UTF-8 in 1 line and code page 1252 in 2; the reader reads it, though the format is code page 1252"},
        FaultCase{"utf8_throughout",
                  [](SmallBook& b) {
                    for (int i = 0; i < 3; ++i) b.lexicon = Replace(b.lexicon, "\x97", "\u2014");
                  },
                  "quorvlex.txt", 0, "UTF-8; the reader reads it, though the format is code page 1252"},
        FaultCase{"utf16_le_lexicon", [](SmallBook& b) { b.lexicon = Utf16(b.lexicon, false); }, "quorvlex.txt", 0,
                  "UTF-16 LE with a byte-order mark; the reader reads it, though the format is code page 1252"},
        FaultCase{"utf16_be_index", [](SmallBook& b) { b.index = Utf16(b.index, true); }, "quohdwds.dat", 0,
                  "UTF-16 BE with a byte-order mark; the reader reads it, though the format is code page 1252"},
        FaultCase{"utf8_bom_fables", [](SmallBook& b) { b.fables = "\xEF\xBB\xBF" + b.fables; }, "quorvix.txt", 0,
                  "UTF-8 with a byte-order mark; the reader reads it, though the format is code page 1252"}),
    [](const auto& info) { return info.param.name; });

TEST(DataCheck, AMissingFileIsAFaultOfItsOwn) {
  TestFolder folder;
  SmallBook().WriteTo(folder);
  std::filesystem::remove(folder.Path() / "quorvlex.txt");
  CheckReport report = CheckData(folder.Path(), false);
  ASSERT_EQ(report.faults.size(), 1u);
  EXPECT_EQ(report.faults[0].file, "quorvlex.txt");
  EXPECT_NE(report.faults[0].message.find("not found"), std::string::npos);
}

TEST(DataCheck, DictionaryPartFlagsFormsUnderTheWrongHeadwordAndHonoursTheAllowList) {
  if (!FindWhitakersWords()) GTEST_SKIP() << "whitakers-words is not installed";
  TestFolder clean;
  SmallBook().WriteTo(clean);
  CheckReport report = CheckData(clean.Path(), true);
  EXPECT_TRUE(report.faults.empty()) << report.faults.front().message;
  EXPECT_NE(report.dictionaryNote.find("agrees on 3 of 3"), std::string::npos) << report.dictionaryNote;

  SmallBook book;  // agnus listed under canis alone
  book.index =
      Replace(book.index, "agnus, agn~i, m.\r\n/agnus/", "agnus, agn~i, m.\r\n/ovis/\r\ncanis, canis, m.\r\n/agnus/");
  book.lexicon += "canis, canis, m. \x97 dog\r\n";
  TestFolder spoiled;
  book.WriteTo(spoiled);
  // The declensions disagree with these links too; that part is told to let them pass.
  spoiled.Write(kInflectionAllowFile,
                "ovis agnus kept for this test\nagnus canis kept for this test\nagnus agnus kept for this test\n");
  report = CheckData(spoiled.Path(), true);
  // Listed under the wrong headword, and so missing from its own.
  ASSERT_EQ(report.faults.size(), 2u);
  EXPECT_NE(report.faults[0].message.find("\"agnus\" is listed under canis"), std::string::npos)
      << report.faults[0].message;
  EXPECT_NE(report.faults[1].message.find("\"agnus\" is also a form of agnus"), std::string::npos)
      << report.faults[1].message;

  spoiled.Write(kAllowListFile, "# deliberate\nagnus\tkept under canis for this test\n");
  EXPECT_TRUE(CheckData(spoiled.Path(), true).faults.empty());
  spoiled.Write(kAllowListFile, "agnus\n");
  report = CheckData(spoiled.Path(), true);
  ASSERT_EQ(report.faults.size(), 1u);
  EXPECT_NE(report.faults[0].message.find("without a reason"), std::string::npos);
}

TEST(DataCheck, DictionaryPartFindsAHeadwordOfOursThatAFormIsNotListedUnder) {
  if (!FindWhitakersWords()) GTEST_SKIP() << "whitakers-words is not installed";
  // "canis" is the dog's and also "you sing" of cano; "agnusne" ends in the enclitic,
  // which must not make it a form of the adverb ne as well.
  auto book = [](const std::string& canoForms) {
    SmallBook b;
    b.fables = Replace(b.fables, "Lupus et agnus.", "Lupus et canis agnusne.");
    b.index += "canis, canis, m.\r\n/canis/\r\ncan~o, canere, cecin~i, cantum, v.\r\n" + canoForms +
               "\r\n-ne, enclitic\r\n/agnusne/\r\nn~e, adv.\r\n/ne/\r\n";
    b.index = Replace(b.index, "/agnus/", "/agnus/agnusne/");
    b.lexicon = "-ne, enclitic \x97 asks a question\r\n" + b.lexicon +
                "canis, canis, m. \x97 dog\r\ncan~o, canere, cecin~i, cantum, v. \x97 to sing\r\n"
                "n~e, adv. \x97 not\r\n";
    return b;
  };
  TestFolder missing;
  book("/canit/").WriteTo(missing);
  CheckReport report = CheckData(missing.Path(), true);
  // The declensions find it as well as the parser, each by its own rule.
  ASSERT_EQ(report.faults.size(), 2u) << report.faults.front().message;
  EXPECT_EQ(report.faults[0].file, "quohdwds.dat");
  EXPECT_EQ(report.faults[0].line, 9u);
  EXPECT_EQ(report.faults[0].message,
            "\"canis\" is also a form of can~o, canere, cecin~i, cantum, v., which the index does not list");
  EXPECT_NE(report.faults[1].message.find("\"canis\" (quorvix.txt line 3) is a form of \"can~o"), std::string::npos)
      << report.faults[1].message;
  EXPECT_NE(report.dictionaryNote.find("1 forms lack"), std::string::npos) << report.dictionaryNote;

  // Left out for that headword alone, the form is still checked against the others.
  // (The grammar's rule is told to let it pass; it has its own allow-list.)
  missing.Write(kInflectionAllowFile, "canis cano left out for this test\n");
  missing.Write(kAllowListFile, "canis/cano\tleft out for this test\n");
  EXPECT_TRUE(CheckData(missing.Path(), true).faults.empty());
  missing.Write(kAllowListFile, "canis/lupus\tnot the headword it lacks\n");
  EXPECT_EQ(CheckData(missing.Path(), true).faults.size(), 1u);

  TestFolder listed;
  book("/canis/canit/").WriteTo(listed);
  report = CheckData(listed.Path(), true);
  for (const auto& f : report.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;

  // Same first word, another word: "libros" (books) is no form of the adjective liber.
  SmallBook books;
  books.fables = Replace(books.fables, "Lupus et agnus.", "Lupus et agnus libros.");
  books.index += "liber, libr~i, m.\r\n/libros/\r\nl~iber, l~ibera, l~iberum, adj.\r\n/libera/\r\n";
  books.lexicon += "liber, libr~i, m. \x97 book\r\nl~iber, l~ibera, l~iberum, adj. \x97 free\r\n";
  TestFolder noun;
  books.WriteTo(noun);
  report = CheckData(noun.Path(), true);
  for (const auto& f : report.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;

  // Same spelling, another part of speech: haec is a form of the pronoun hic, not of the
  // adverb h~ic, which lists only itself.
  SmallBook here;
  here.fables = Replace(here.fables, "Lupus et agnus.", "Hic lupus et haec agnus.");
  here.index += "hic, haec, hoc, pron.\r\n/hic/haec/\r\nh~ic, adv.\r\n/hic/\r\n";
  here.lexicon += "hic, haec, hoc, pron. \x97 this\r\nh~ic, adv. \x97 here\r\n";
  TestFolder adverb;
  here.WriteTo(adverb);
  adverb.Write(kQuantityAllowFile, "hic\tthe pronoun, short by nature, which collatinus marks long by position\n");
  report = CheckData(adverb.Path(), true);
  for (const auto& f : report.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;
}

// The small book with a reading for each of its words: "Lupus et agnus." in each fable.
struct ReadBook : SmallBook {
  std::string readings;
  ReadBook() {
    fables.clear();  // notes whose long marks are those of the readings
    for (int n = 1; n <= 31; ++n)
      fables +=
          "The wolf and the lamb, lupus et agnus, of fable " + std::to_string(n) + ".\r\n#\r\nLupus et agnus.\r\n*\r\n";
    for (int n = 1; n <= 31; ++n) {
      std::string at = std::to_string(n) + ":0:";
      readings += at + "1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg.\r\n" + at + "2\tet\tet\tet, conj.\t-\r\n" + at +
                  "3\tagnus.\tagnus\tagnus, agn~i, m.\tnom. sg.\r\n";
    }
  }
};

TEST(DataCheckReadings, ProveEveryWordOfACleanBookAndAreNamedOnlyWhenThere) {
  TestFolder folder;
  ReadBook book;
  book.WriteTo(folder);
  EXPECT_EQ(CheckData(folder.Path(), false).readingsNote, "");
  folder.Write(kReadingsFile, book.readings);
  CheckReport report = CheckData(folder.Path(), false);
  for (const auto& f : report.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;
  EXPECT_EQ(report.readingsNote, "readings: 93 of 93 words");
}

TEST(DataCheckReadings, ReportEachFaultAtItsLine) {
  // Fable 2's Latin is line 7 of the fable text, its readings lines 4 to 6 of theirs.
  struct Case {
    const char* from;
    const char* to;
    const char* file;
    std::size_t line;
    const char* message;
  };
  const Case cases[] = {
      {"2:0:2\tet\tet\tet, conj.\t-\r\n", "", "quorvix.txt", 7, "word 2 of fable 2, title, \"et\", has no reading"},
      {"2:0:3\tagnus.\tagnus\tagnus, agn~i, m.\tnom. sg.\r\n",
       "2:0:3\tagnus.\tagnus\tagnus, agn~i, m.\tnom. sg.\r\n2:0:4\tet\tet\tet, conj.\t-\r\n", "quorread.txt", 7,
       "fable 2 has no word 4 on its title"},
      {"2:0:3\tagnus.\t", "2:0:3\tagnus\t", "quorread.txt", 6,
       "the reading is of \"agnus\", but word 3 of fable 2, title is \"agnus.\""},
      {"2:0:1\tLupus\tlupus\t", "2:0:1\tLupus\tlupum\t", "quorread.txt", 4, "\"lupum\" is not the word \"lupus\""},
      {"2:0:1\tLupus\tlupus\tlupus, lup~i, m.", "2:0:1\tLupus\tlupus\tlupus, lupi, m.", "quorread.txt", 4,
       "no record of the index has the headword \"lupus, lupi, m.\""},
      {"2:0:1\tLupus\tlupus\tlupus, lup~i, m.", "2:0:1\tLupus\tlupus\tagnus, agn~i, m.", "quorread.txt", 4,
       "the record of \"agnus, agn~i, m.\" does not list the form \"lupus\""},
      {"2:0:1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg.", "2:0:1\tLupus\tlupus\tlupus, lup~i, m.\tgen. sg.",
       "quorread.txt", 4, "the engine makes no \"lupus\" that is gen. sg. from \"lupus, lup~i, m.\""},
      // The second analysis is proved as the first is.
      {"2:0:1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg.", "2:0:1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg.\tvoc. pl.",
       "quorread.txt", 4, "the engine makes no \"lupus\" that is voc. pl."},
      {"2:0:1\tLupus\tlupus\t", "2:0:1\tLupus\tl~upus\t", "quorread.txt", 4,
       "the marks differ: the reading has \"l~upus\", the engine makes \"lupus\" as nom. sg."},
      {"2:0:1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg.", "2:0:1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg. + -que",
       "quorread.txt", 4, "does not end in the enclitic -que"},
      {"2:0:2\tet\tet\tet, conj.\t-", "2:0:2\tet\tet\tet, conj.\tnom. sg.", "quorread.txt", 5,
       "the engine makes no \"et\" that is nom. sg."},
      // A malformed line ends the check of the readings there.
      {"2:0:2\tet\tet\tet, conj.\t-", "2:0:2\tet\tet\tet, conj.", "quorread.txt", 5, "no reading: a reading is"},
  };
  for (const Case& c : cases) {
    ReadBook book;
    TestFolder folder;
    book.WriteTo(folder);
    folder.Write(kReadingsFile, Replace(book.readings, c.from, c.to));
    CheckReport report = CheckData(folder.Path(), false);
    std::string all;
    for (const auto& f : report.faults) all += f.file + ":" + std::to_string(f.line) + ": " + f.message + "\n";
    ASSERT_EQ(report.faults.size(), 1u) << c.to << "\n" << all;
    EXPECT_EQ(report.faults[0].file, c.file) << all;
    EXPECT_EQ(report.faults[0].line, c.line) << all;
    EXPECT_NE(report.faults[0].message.find(c.message), std::string::npos) << all;
  }
}

// The comparison with collatinus reads the lexicon before the check holds the index; its
// faults and notes are still told where they belong: after those of the index and of
// the readings file.
TEST(DataCheck, TellsTheComparisonWithCollatinusAfterTheIndexAndTheReadings) {
  std::filesystem::path lemmas = CollatinusLemmaFile();
  if (lemmas.empty() || !std::ifstream(lemmas)) GTEST_SKIP() << "collatinus is not installed";
  ReadBook book;
  book.index += "qzzxus, qzzx~i, m.\r\nnot forms\r\n";
  book.lexicon = Replace(book.lexicon, "\x97", "\u2014") + "qzzxus, qzzx~i, m. \x97 a made-up word\r\n";
  TestFolder folder;
  book.WriteTo(folder);
  folder.Write(kReadingsFile, "\xEF\xBB\xBF" + book.readings);
  folder.Write(kQuantityAllowFile, "lupus\n");
  CheckOptions options;
  options.useDictionary = true;
  CheckReport report = CheckData(folder.Path(), options);

  auto at = [&](const std::string& file, const std::string& part) {
    auto f = std::find_if(report.faults.begin(), report.faults.end(), [&](const CheckFault& f) {
      return f.file == file && f.message.find(part) != std::string::npos;
    });
    EXPECT_NE(f, report.faults.end()) << file << ": " << part;
    return f - report.faults.begin();
  };
  EXPECT_LT(at(kHeadwordIndexFile, "not a line of forms"), at(kQuantityAllowFile, "allowed without a reason"));
  ASSERT_EQ(report.notes.size(), 3u);
  EXPECT_EQ(report.notes[0].file, kLexiconFile);
  EXPECT_EQ(report.notes[1].file, kReadingsFile);
  EXPECT_EQ(report.notes[2].file, "collatinus");
  EXPECT_EQ(report.notes[2].message, "qzzxus: not in its lemma list");
  EXPECT_NE(report.quantityNote.find("1 not in its lemma list"), std::string::npos) << report.quantityNote;
}

}  // namespace
}  // namespace quorvix
