// The readings file: its lines read as values, its faults named by line, and the rule
// that a book's readings are the ones beside its fable text.
#include "book/readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "reading/data_file_error.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::TestFolder;

TEST(ReadingsReader, ReadsEachLineAsAReading) {
  TestFolder folder;
  // Code page 1252 and LF line ends, as any data file may have them.
  folder.Write(kReadingsFile,
               "1:0:1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg.\r\n"
               "1:1:2\tLupo,\tlup~o\tlupus, lup~i, m.\tdat. sg.\tabl. sg.\n"
               "1:1:3\tagnumque\tagnumque\tagnus, agn~i, m.\tacc. sg. + -que\r\n"
               "1:2:1\tet\tet\tet, conj.\t-\r\n"
               "2:0:1\t\"Etiamne\tetiamne\tetiam, adv.\t+ -ne\r\n"
               "2:1:1\tcanis\tcanis\tcanis, canis, m./f.\tnom. sg.\tgen. sg.\t?likely\r\n"
               "2:1:2\tvenit\tvenit\tveni~o, ven~ire, v~en~i, ventum, v. intr.\tpres. ind. act. 3 sg.\t?guess\r\n"
               "31:4:12\tm\xEA"
               "cum\tm~ecum\teg~o, me~i, pron.\tabl. + cum\r\n");
  BookReadings readings(folder.Folders().Locate(kReadingsFile));
  ASSERT_EQ(readings.OfFable(1).size(), 4u);
  const Reading lupo = readings.OfFable(1)[1];
  EXPECT_EQ(lupo.fable, 1);
  EXPECT_EQ(lupo.line, 1u);
  EXPECT_EQ(lupo.word, 2u);
  EXPECT_EQ(lupo.text, "Lupo,");
  EXPECT_EQ(lupo.form, "lup~o");
  EXPECT_EQ(lupo.headword, "lupus, lup~i, m.");
  ASSERT_EQ(lupo.analyses.size(), 2u);
  EXPECT_EQ(lupo.analyses[0], (Analysis{.grammaticalCase = Case::Dative, .number = Number::Singular}));
  EXPECT_EQ(lupo.analyses[1], (Analysis{.grammaticalCase = Case::Ablative, .number = Number::Singular}));

  std::optional<Reading> que = readings.At(1, 1, 3);
  ASSERT_TRUE(que);
  EXPECT_EQ(que->enclitic, "que");
  EXPECT_EQ(que->AnalysisTexts(), std::vector<std::string>{"acc. sg. + -que"});
  EXPECT_TRUE(readings.At(1, 2, 1)->analyses.at(0).Empty());
  EXPECT_EQ(readings.At(1, 2, 1)->AnalysisTexts(), std::vector<std::string>{"-"});
  EXPECT_EQ(readings.At(2, 0, 1)->AnalysisTexts(), std::vector<std::string>{"+ -ne"});
  // A proposal's last field says how sure it is; the analyses before it are as ever.
  EXPECT_EQ(readings.At(2, 0, 1)->sureness, Sureness::Confirmed);
  EXPECT_EQ(readings.At(2, 1, 1)->sureness, Sureness::Likely);
  EXPECT_EQ(readings.At(2, 1, 1)->analyses.size(), 2u);
  EXPECT_EQ(readings.At(2, 1, 2)->sureness, Sureness::Guess);
  EXPECT_TRUE(readings.At(2, 1, 2)->Proposed());
  EXPECT_EQ(readings.At(31, 4, 12)->text, "m\u00EAcum");
  EXPECT_TRUE(readings.At(31, 4, 12)->analyses.at(0).withCum);
  for (auto [fable, line, word] : {std::tuple{1, 1, 1}, {1, 0, 2}, {3, 0, 1}, {0, 0, 1}, {32, 0, 1}})
    EXPECT_FALSE(readings.At(fable, line, word)) << fable << ":" << line << ":" << word;
  EXPECT_TRUE(readings.OfFable(3).empty());
}

TEST(ReadingsReader, AMalformedLineIsAFaultNamingItsLine) {
  const std::string good = "1:0:1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg.\r\n";
  struct Case {
    const char* line;
    const char* fault;
  };
  const Case cases[] = {
      {"1:0:2\tet\tet\tet, conj.", "has at line 2 no reading: a reading is PLACE"},
      {"1:0:2\tet\tet\tet, conj.\t-\t-\t-", "has at line 2 no reading"},
      {"1:0\tet\tet\tet, conj.\t-", "has at line 2 no place FABLE:LINE:WORD"},
      {"32768:0:1\tet\tet\tet, conj.\t-", "has at line 2 no place"},
      {"0:0:1\tet\tet\tet, conj.\t-", "has at line 2 no place"},
      {"1:0:0\tet\tet\tet, conj.\t-", "has at line 2 no place"},
      {"1:x:2\tet\tet\tet, conj.\t-", "has at line 2 no place"},
      {"1:0:99999999999999999999\tet\tet\tet, conj.\t-", "has at line 2 no place"},
      // Text order: the place of each reading comes after the one before.
      {"1:0:1\tet\tet\tet, conj.\t-", "has at line 2 the place 1:0:1, which does not come after"},
      {"\t\t\t\t", "has at line 2 no place"},
      {"1:0:2\t\tet\tet, conj.\t-", "has at line 2 no text"},
      {"1:0:2\tet et\tet\tet, conj.\t-", "has at line 2 no text"},
      {"1:0:2\tEt\tEt\tet, conj.\t-", "has at line 2 no form"},
      {"1:0:2\tet\te~t\tet, conj.\t-", "has at line 2 no form"},
      {"1:0:2\tet\tet~\tet, conj.\t-", "has at line 2 no form"},
      {"1:0:2\tet\t\xEAt\tet, conj.\t-", "has at line 2 no form"},
      {"1:0:2\tet\tet\t\t-", "has at line 2 no headword"},
      {"1:0:2\tet\tet\tet, conj.\t", "has at line 2 an analysis the lexicon box never writes"},
      {"1:0:2\tlupi\tlup~i\tlupus, lup~i, m.\tsg. gen.", "an analysis the lexicon box never writes: \"sg. gen.\""},
      {"1:0:2\tlupi\tlup~i\tlupus, lup~i, m.\tgen.  sg.", "an analysis the lexicon box never writes"},
      {"1:0:2\tlupi\tlup~i\tlupus, lup~i, m.\tgen. gen. sg.", "an analysis the lexicon box never writes"},
      {"1:0:2\tlupi\tlup~i\tlupus, lup~i, m.\tgenitive", "an analysis the lexicon box never writes"},
      {"1:0:2\tet\tet\tet, conj.\t- + -que", "an analysis the lexicon box never writes"},
      {"1:0:2\tet\tet\tet, conj.\t+ -cum", "an analysis the lexicon box never writes"},
      {"1:0:2\tet\tet\tet, conj.\tnom. sg. +", "an analysis the lexicon box never writes"},
      {"1:0:2\tlupique\tlup~ique\tlupus, lup~i, m.\tgen. sg. + -que\tnom. pl.",
       "two analyses with different enclitics"},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    folder.Write(kReadingsFile, good + c.line + "\r\n" + good);
    try {
      ReadingsReader in(folder.Folders().Locate(kReadingsFile));
      for (Reading r; in.Next(r);) {
      }
      ADD_FAILURE() << "read: " << c.line;
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), kReadingsFile);
      EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << c.line << "\n" << e.Fault();
    }
  }
}

// A book's readings of many words a fable, so that finding one fable or one place halves
// the file many times: each fable F has lines 0 to 39, each of words 1 to 9.
std::string ManyReadings(const std::string& eol, int fables = 31) {
  std::string text;
  for (int f = 1; f <= fables; ++f)
    for (int line = 0; line < 40; ++line)
      for (int word = 1; word <= 9; ++word)
        text += std::to_string(f) + ":" + std::to_string(line) + ":" + std::to_string(word) + "\tlupus" +
                std::to_string(word) + "\tlupus\tlupus, lup~i, m.\tnom. sg." + eol;
  return text;
}

std::string Utf16Le(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) out += std::string{c, '\0'};
  return out;
}

TEST(BookReadings, FindAFableOrAPlaceInAFileOfAnyLineEndsAndEncoding) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"CR LF", ManyReadings("\r\n")},
      {"LF", ManyReadings("\n")},
      {"CR", ManyReadings("\r")},
      {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + ManyReadings("\r\n")},
      {"UTF-16", Utf16Le(ManyReadings("\r\n"))},
      {"no line end after the last line", ManyReadings("\n").substr(0, ManyReadings("\n").size() - 1)},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    folder.Write(kReadingsFile, c.bytes);
    BookReadings readings(folder.Folders().Locate(kReadingsFile));
    for (int f : {1, 2, 16, 30, 31}) {
      std::vector<Reading> of = readings.OfFable(f);
      ASSERT_EQ(of.size(), 360u) << c.what << " " << f;
      EXPECT_EQ(of.front().line, 0u);
      EXPECT_EQ(of.back().line, 39u);
      EXPECT_EQ(of.back().word, 9u);
      EXPECT_TRUE(std::all_of(of.begin(), of.end(), [&](const Reading& r) { return r.fable == f; })) << c.what;
      for (auto [line, word] : {std::pair{0, 1}, {0, 9}, {17, 5}, {39, 9}}) {
        std::optional<Reading> r = readings.At(f, line, word);
        ASSERT_TRUE(r) << c.what << " " << f << ":" << line << ":" << word;
        EXPECT_EQ(r->text, "lupus" + std::to_string(word)) << c.what;
        EXPECT_EQ(std::tie(r->fable, r->line, r->word), std::tie(f, line, word));
      }
      EXPECT_FALSE(readings.At(f, 40, 1)) << c.what;
      EXPECT_FALSE(readings.At(f, 3, 10)) << c.what;
    }
  }
}

TEST(BookReadings, ReadTheFileAfreshAndFindTheFablesAgainWhenItChanges) {
  TestFolder folder;
  folder.Write(kReadingsFile, ManyReadings("\r\n"));
  BookReadings readings(folder.Folders().Locate(kReadingsFile));
  ASSERT_EQ(readings.OfFable(20).size(), 360u);
  // Fewer fables: where fable 20 began is no longer where it begins.
  folder.Write(kReadingsFile, ManyReadings("\r\n", 12) + "20:1:1\tcanis\tcanis\tcanis, canis, m.\tnom. sg.\r\n");
  ASSERT_EQ(readings.OfFable(20).size(), 1u);
  EXPECT_EQ(readings.At(20, 1, 1)->text, "canis");
  EXPECT_FALSE(readings.At(13, 0, 1));
  // A fault among the lines read names its line, counted in the whole file.
  std::string text = ManyReadings("\n");
  std::size_t at = text.find("25:3:1\t");
  folder.Write(kReadingsFile, text.substr(0, at) + "25:3:1\tno reading\n" + text.substr(text.find('\n', at) + 1));
  try {
    readings.OfFable(25);
    ADD_FAILURE() << "read";
  } catch (const DataFileError& e) {
    EXPECT_NE(e.Fault().find("has at line " + std::to_string(24 * 360 + 3 * 9 + 1) + " no reading"), std::string::npos)
        << e.Fault();
  }
  // Out of text order within the fable read.
  at = text.find("7:3:1\t");
  folder.Write(kReadingsFile, text.substr(0, at) + "7:2:1" + text.substr(at + 5));
  EXPECT_THROW(readings.OfFable(7), DataFileError);
}

TEST(ReadingFit, TiesAReadingToItsWordByPlaceTextFormAndHeadword) {
  Reading r;
  r.fable = 3, r.line = 2, r.word = 4;
  r.text = "Lupo,";
  r.form = "lup~o";
  r.headword = "lupus, lup~i, m.";
  auto lists = [](std::string_view headword) { return headword == "lupus, lup~i, m."; };
  struct Case {
    TextPlace place;
    const char* piece;
    const char* word;
    ReadingFit fit;
  };
  const Case cases[] = {
      {{3, 2, 4}, "Lupo,", "lupo", ReadingFit::Fits},       {{3, 2, 5}, "Lupo,", "lupo", ReadingFit::OtherPlace},
      {{4, 2, 4}, "Lupo,", "lupo", ReadingFit::OtherPlace}, {{3, 2, 4}, "Lupo", "lupo", ReadingFit::OtherText},
      {{3, 2, 4}, "Lupo,", "lupi", ReadingFit::OtherForm},
  };
  for (const Case& c : cases) EXPECT_EQ(FitOf(r, c.place, c.piece, c.word, lists), c.fit) << c.piece << c.word;
  EXPECT_EQ(FitOf(r, {3, 2, 4}, "Lupo,", "lupo", [](std::string_view) { return false; }), ReadingFit::NotListed);
}

TEST(BookReadings, AreReadOnlyBesideTheFableText) {
  TestFolder own, installed;
  const std::string readings = "1:0:1\tFabula\tfabula\tf~abula, f~abulae, f.\tnom. sg.\r\n";
  installed.Write(kFableTextFile, testing::FableFile(31));
  installed.Write(kReadingsFile, readings);
  // A user's own fables take no readings from the installed book.
  own.Write(kFableTextFile, testing::FableFile(31));
  EXPECT_FALSE(BookReadings::Beside(DataFolders({own.Path(), installed.Path()})));
  // With no fable text of its own, the folder gives the installed book, readings and all.
  std::filesystem::remove(own.Path() / kFableTextFile);
  own.Write(kReadingsFile, "not read\r\n");
  auto found = BookReadings::Beside(DataFolders({own.Path(), installed.Path()}));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->File().folder, installed.Path());
  EXPECT_EQ(found->At(1, 0, 1)->form, "fabula");
  // A readings file that is no regular file is the data fault it is for any data file.
  std::filesystem::remove(installed.Path() / kReadingsFile);
  std::filesystem::create_directory(installed.Path() / kReadingsFile);
  EXPECT_THROW(BookReadings::Beside(installed.Folders()), DataFileError);
}

TEST(BookReadings, OfTheBundledBookHoldEveryFable) {
  auto readings = BookReadings::Beside(DataFolders({QUORVIX_DATA_DIR}));
  ASSERT_TRUE(readings);
  for (int fable = 1; fable <= 31; ++fable) EXPECT_FALSE(readings->OfFable(fable).empty()) << fable;
  std::optional<Reading> lupo = readings->At(7, 1, 1);
  ASSERT_TRUE(lupo);
  EXPECT_EQ(lupo->text, "Lupo,");
  EXPECT_EQ(lupo->form, "lup~o");
  EXPECT_EQ(lupo->headword, "lupus, lup~i, m.");
  EXPECT_EQ(lupo->AnalysisTexts(), std::vector<std::string>{"dat. sg."});
}

}  // namespace
}  // namespace quorvix
