#include "making/make_book.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "check/data_check.h"
#include "making/choosing.h"
#include "making/lexicon_sources.h"
#include "making/source_text.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::TestFolder;

// A word of each kind: lupus in the bundled lexicon, puer only in collatinus, blictri in no
// source, canis a homograph (the noun and a form of canô).
const char* const kFixture = "Puer et Lupus\nPuer lupum videt, blictri canis.\n";

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool HasCollatinus() { return std::ifstream("/usr/share/collatinus/data/lemmes.la").good(); }

// A lemma list of our own in collatinus's format, in place of the package's.
void WriteLemmas(const TestFolder& folder, const std::string& la, const std::string& en) {
  folder.Write("lemmes.la", "! a list of our own\n" + la);
  folder.Write("lemmes.en", "! its meanings\n" + en);
}

class MakeBookTest : public ::testing::Test {
 protected:
  MadeBook Make(const std::vector<std::string>& texts, std::optional<std::filesystem::path> collatinus,
                std::vector<std::filesystem::path> lexicons = {}) {
    MakeBookOptions options;
    options.output = out.Path() / "book";
    options.collatinus = std::move(collatinus);
    options.bundled = QUORVIX_DATA_DIR;
    options.lexicons = std::move(lexicons);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      std::string name = "text" + std::to_string(i + 1) + ".txt";
      source.Write(name, texts[i]);
      options.texts.push_back(source.Path() / name);
    }
    return MakeBook(options);
  }
  std::filesystem::path Book() const { return out.Path() / "book"; }
  std::string Readings() const { return Bytes(Book() / "quorread.txt"); }
  // The check's faults, each "file:line: message".
  std::vector<std::string> Faults() const {
    std::vector<std::string> faults;
    for (const CheckFault& f : CheckData(Book()).faults)
      faults.push_back(f.file + ":" + std::to_string(f.line) + ": " + f.message);
    return faults;
  }
  std::string Joined(const std::vector<std::string>& lines) const {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }

  TestFolder source, out, lemmas;
};

TEST_F(MakeBookTest, EveryWordGetsItsEntryAndAReadingAndTheCheckFailsOnlyOnTheWordNoSourceKnows) {
  if (!HasCollatinus()) GTEST_SKIP() << "collatinus is not installed";
  MadeBook made = Make({kFixture}, std::nullopt);
  EXPECT_EQ(made.status, 1);
  ASSERT_EQ(made.messages.size(), 1u) << Joined(made.messages);
  EXPECT_EQ(made.messages[0],
            (source.Path() / "text1.txt").string() + ":2: blictri: no lexicon knows this word; give it with --lexicon");
  std::string lexicon = Bytes(Book() / "quorvlex.txt");
  EXPECT_NE(lexicon.find("puer, puer~i, m. \x97 boy"), std::string::npos) << lexicon;
  EXPECT_NE(lexicon.find("lupus, lup~i, m."), std::string::npos);
  std::string readings = Readings();
  EXPECT_NE(readings.find("1:1:1\tPuer\tpuer\tpuer, puer~i, m.\tnom. sg.\t?likely\r\n"), std::string::npos) << readings;
  EXPECT_NE(readings.find("1:1:2\tlupum\tlupum\tlupus, lup~i, m.\tacc. sg.\r\n"), std::string::npos);
  EXPECT_NE(readings.find("1:1:5\tcanis.\tcanis\t"), std::string::npos);
  EXPECT_EQ(readings.find("blictri"), std::string::npos);
  EXPECT_EQ(made.fromCollatinus > 0, true);
  // The check proves it all, the allow-lists it wrote included, save the word named.
  for (const std::string& f : Faults()) EXPECT_NE(f.find("blictri"), std::string::npos) << f;
  std::string list = Bytes(Book() / "quormake.txt");
  for (const char* name :
       {"quorvix.txt", "quohdwds.dat", "quorvlex.txt", "quorread.txt", "whitakers-allow.txt", "collatinus-allow.txt"})
    EXPECT_NE(list.find(std::string(name) + "\r\n"), std::string::npos) << name;
}

TEST_F(MakeBookTest, WithoutCollatinusOnlyTheBundledLexiconAnswers) {
  MadeBook made = Make({kFixture}, lemmas.Path());  // a folder without a lemma list hides it
  EXPECT_EQ(made.status, 1);
  EXPECT_EQ(made.fromCollatinus, 0u);
  std::string all = Joined(made.messages);
  EXPECT_NE(all.find(":1: puer: no lexicon knows this word"), std::string::npos) << all;
  EXPECT_NE(all.find(":2: blictri: no lexicon knows this word"), std::string::npos) << all;
  EXPECT_EQ(Make({kFixture}, std::filesystem::path()).fromCollatinus, 0u);  // an empty setting too
}

TEST_F(MakeBookTest, AnotherLemmaListAndTheTeachersLexiconGiveTheRest) {
  WriteLemmas(lemmas, "p\xC5\xAD\x65r|puer|||i, m.|2000\nblictri|inv|||interj.|3\n",
              "puer:boy, lad; (L+S) servant;\nblictri:<i>a word that means nothing</i>;\n");
  MadeBook made = Make({kFixture}, lemmas.Path());
  EXPECT_EQ(made.status, 0) << Joined(made.messages);
  std::string lexicon = Bytes(Book() / "quorvlex.txt");
  EXPECT_NE(lexicon.find("blictri, interj. \x97 a word that means nothing\r\n"), std::string::npos) << lexicon;
  EXPECT_NE(lexicon.find("puer, puer~i, m. \x97 boy, lad; servant\r\n"), std::string::npos) << lexicon;
  EXPECT_TRUE(Faults().empty()) << Joined(Faults());

  // The teacher's entry replaces the one of the same word and part of speech; UTF-8 and
  // macrons are read.
  source.Write("mine.txt", "puer, puerī, m. — a schoolboy\nlupus, lupī, m. — a wolf of the woods\n");
  made = Make({kFixture}, lemmas.Path(), {source.Path() / "mine.txt"});
  EXPECT_EQ(made.status, 0);
  EXPECT_EQ(made.fromTeacher, 2u);
  lexicon = Bytes(Book() / "quorvlex.txt");
  EXPECT_NE(lexicon.find("puer, puer~i, m. \x97 a schoolboy\r\n"), std::string::npos) << lexicon;
  EXPECT_NE(lexicon.find("lupus, lup~i, m. \x97 a wolf of the woods\r\n"), std::string::npos);
  EXPECT_EQ(lexicon.find("lupus, lup~i, m. \x97 wolf"), std::string::npos);

  // A heading the grammar does not read gives its word a guess, and names it.
  source.Write("odd.txt", "blictri, vox nihili \u2014 a word of nothing\n");
  made = Make({kFixture}, std::filesystem::path(), {source.Path() / "odd.txt", source.Path() / "mine.txt"});
  EXPECT_EQ(made.status, 1);
  EXPECT_NE(Joined(made.messages).find(":2: blictri: the grammar does not read the heading"), std::string::npos)
      << Joined(made.messages);
  EXPECT_NE(Readings().find("\tblictri\tblictri, vox nihili\t-\t?guess\r\n"), std::string::npos) << Readings();
}

TEST_F(MakeBookTest, BothShapesOfTextAndTheMarksTakenOff) {
  // Plain Latin in code page 1252, then two fables in the block format in UTF-16.
  std::string blocks =
      "A note on l\xC5\xAB\x64us.\n#\nPrima\nLupus v\xC4\x93nit.\n*\n#\nSecunda\n"
      "Po\xC3\xABta lupum amat.\n*\n\n";
  std::string utf16 = "\xFF\xFE";
  std::u16string wide;
  for (std::size_t at = 0; at < blocks.size();) {  // the text above is ASCII save two letters
    unsigned char c = static_cast<unsigned char>(blocks[at]);
    if (c < 0x80) {
      wide += static_cast<char16_t>(c), ++at;
    } else {
      wide += static_cast<char16_t>(((c & 0x1F) << 6) | (blocks[at + 1] & 0x3F)), at += 2;
    }
  }
  for (char16_t u : wide) utf16 += static_cast<char>(u & 0xFF), utf16 += static_cast<char>(u >> 8);
  MadeBook made = Make({"\n\nTitulus\nLupus ad r\xEEvum venit.\n", utf16}, lemmas.Path());
  EXPECT_EQ(made.status, 1) << Joined(made.messages);  // poeta is in no lexicon given
  EXPECT_EQ(Bytes(Book() / "quorvix.txt"),
            "#\r\nTitulus\r\nLupus ad rivum venit.\r\n*\r\nA note on l~udus.\r\n#\r\nPrima\r\nLupus venit.\r\n*\r\n"
            "#\r\nSecunda\r\nPoeta lupum amat.\r\n*\r\n");
  // The long mark picks the form it fits.
  EXPECT_NE(Readings().find("2:1:2\tvenit.\tv~enit\tveni~o, ven~ire, v~en~i, ventum, v. intr.\tperf. ind. act. 3 "
                            "sg.\t?likely\r\n"),
            std::string::npos)
      << Readings();

  TestFolder another;
  made = Make({"Titulus\nLupus \xCF\x89 venit.\n"}, lemmas.Path());
  EXPECT_EQ(made.status, 2);
  EXPECT_NE(Joined(made.messages).find("text1.txt:2: a character that code page 1252 cannot hold"), std::string::npos)
      << Joined(made.messages);
}

TEST_F(MakeBookTest, TheFolderIsRefusedUnlessNewEmptyOrMakeBooksOwn) {
  std::filesystem::create_directory(Book());
  EXPECT_EQ(Make({kFixture}, lemmas.Path()).status, 1);  // empty
  EXPECT_EQ(Make({kFixture}, lemmas.Path()).status, 1);  // its own, replaced whole
  { std::ofstream(Book() / "notes.txt") << "mine"; }
  std::string before = Readings();
  MadeBook made = Make({"Alius\nLupus venit.\n"}, lemmas.Path());
  EXPECT_EQ(made.status, 2);
  EXPECT_NE(Joined(made.messages).find("holds notes.txt, which make-book did not write"), std::string::npos);
  EXPECT_EQ(Readings(), before);
  std::filesystem::remove(Book() / "quormake.txt");
  std::filesystem::remove(Book() / "notes.txt");
  EXPECT_EQ(Make({kFixture}, lemmas.Path()).status, 2);  // a book make-book did not make
  std::filesystem::remove_all(Book());
  { std::ofstream(Book()) << "a file"; }
  EXPECT_EQ(Make({kFixture}, lemmas.Path()).status, 2);
  EXPECT_TRUE(RefusedBookFolder(QUORVIX_DATA_DIR, std::filesystem::path(QUORVIX_DATA_DIR)).has_value());
  // Nothing is left beside it.
  for (const auto& e : std::filesystem::directory_iterator(out.Path())) EXPECT_EQ(e.path().filename(), "book");
}

TEST_F(MakeBookTest, ChooseConfirmsFromStandardInputAndARebuildKeepsTheChoices) {
  Make({kFixture}, lemmas.Path());
  ChooseOptions options{Book(), std::nullopt, std::nullopt, false};
  std::istringstream answers("x\n2\n");  // canis: "x" asks again, 2 the second candidate
  std::ostringstream out, err;
  EXPECT_EQ(Choose(options, answers, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("fable 1, line 1: Puer lupum videt, blictri [canis.]"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("answer with a number from 1 to"), std::string::npos);
  std::string chosen = Readings();
  std::size_t at = chosen.find("1:1:5\t");
  ASSERT_NE(at, std::string::npos);
  std::string line = chosen.substr(at, chosen.find("\r\n", at) - at);
  EXPECT_EQ(line.find("?"), std::string::npos) << line;  // confirmed

  // The line moves down and a new line comes before it: its choice stays.
  MadeBook made = Make({"Puer et Lupus\nLupus venit.\nPuer lupum videt, blictri canis.\n"}, lemmas.Path());
  EXPECT_NE(made.status, 2);
  std::string rebuilt = Readings();
  std::string moved = line;
  moved.replace(0, 5, "1:2:5");
  EXPECT_NE(rebuilt.find(moved + "\r\n"), std::string::npos) << rebuilt;

  // Asked again for one word; the end of input stops as q does.
  options.place = TextPlace{1, 2, 5};
  std::istringstream none("");
  out.str("");
  EXPECT_EQ(Choose(options, none, out, err), 0);
  EXPECT_NE(out.str().find("(confirmed)"), std::string::npos) << out.str();
  EXPECT_EQ(Readings(), rebuilt);
}

TEST_F(MakeBookTest, ChooseWritesOnlyToABookMakeBookMade) {
  std::ostringstream out, err;
  std::istringstream in("");
  EXPECT_EQ(Choose({QUORVIX_DATA_DIR, std::nullopt, std::nullopt, false}, in, out, err), 2);
  EXPECT_NE(err.str().find("is no book that make-book made"), std::string::npos);
  Make({kFixture}, lemmas.Path());
  std::filesystem::remove(Book() / "quorread.txt");
  EXPECT_EQ(Choose({Book(), std::nullopt, std::nullopt, false}, in, out, err), 2);
}

TEST_F(MakeBookTest, AHeadwordTheRuleOfFrequencyLeftOutIsChosenIntoTheBook) {
  // venit is a form of veniô, common, and of vêneô, rare: vêneô is left out and named.
  WriteLemmas(lemmas,
              "v\xC4\x93n\xC4\x95o|eo|||is, ire, ii, itum|132\n"
              "v\xC4\x95n\xC4\xADo|audio|v\xC4\x93n|v\xC4\x95nt|is, ire, ueni, uentum|5000\n",
              "veneo:to be sold;\nvenio:to come;\n");
  MadeBook made = Make({"Servus\nServus venit.\n"}, lemmas.Path(), {});
  EXPECT_EQ(made.leftOut, 1u);
  std::string allow = Bytes(Book() / "whitakers-allow.txt");
  EXPECT_NE(allow.find("venit/veneo\tleft out, as no word of the text means it and collatinus counts it 132"),
            std::string::npos)
      << allow;
  EXPECT_EQ(Bytes(Book() / "quorvlex.txt").find("to be sold"), std::string::npos);
  std::ostringstream out, err;
  std::istringstream in("3\n");  // venit: veniô's two readings, then vêneô's
  EXPECT_EQ(Choose({Book(), std::nullopt, TextPlace{1, 1, 2}, false}, in, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("left out by the rule of frequency"), std::string::npos) << out.str();
  EXPECT_NE(Bytes(Book() / "quorvlex.txt").find("to be sold"), std::string::npos);
  EXPECT_NE(Readings().find("1:1:2\tvenit.\tv~enit\tv~ene~o, v~en~ire, v~eni~i, v~enitum, v."), std::string::npos)
      << Readings();
  EXPECT_EQ(Bytes(Book() / "whitakers-allow.txt").find("venit/veneo"), std::string::npos);
  EXPECT_TRUE(Faults().empty()) << Joined(Faults());
}

TEST(SourceText, MarksComeOffAndLongMarksAreKeptAsTildes) {
  struct Case {
    const char* text;
    const char* plain;
    const char* marked;
  };
  const Case cases[] = {
      {"am\xC4\x81re", "amare", "am~are"},    // macron
      {"po\xC3\xABta", "poeta", "poeta"},     // diaeresis
      {"am\xC3\xA2re", "amare", "am~are"},    // circumflex
      {"r\xC4\x95go", "rego", "rego"},        // breve
      {"f\xC3\xA9mina", "femina", "femina"},  // acute
      {"ama\xCC\x84re", "amare", "am~are"},   // a combining macron
      {"\xC4\x80ra caf\xC3\xA9", "Ara cafe", "~Ara cafe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TakeOffMarks(c.text, false), c.plain) << c.text;
    EXPECT_EQ(TakeOffMarks(c.text, true), c.marked) << c.text;
  }
  EXPECT_EQ(EncodeCp1252("caf\xC3\xA9 \xE2\x80\x94"), std::optional<std::string>("caf\xE9 \x97"));
  EXPECT_FALSE(EncodeCp1252("\xCF\x89"));
}

TEST(EntryKey, TheHeadingsFirstWordAndItsPartOfSpeech) {
  EXPECT_EQ(EntryKey("l~upus, l~up~i, m."), "lupus|n.");
  EXPECT_EQ(EntryKey("i~us (1), i~uris, n."), EntryKey("i~us (2), i~uris, n."));
  // A first word of two words is one word: the teacher's res publica does not replace r~es.
  EXPECT_NE(EntryKey("r~es p~ublica, re~i p~ublicae, f."), EntryKey("r~es, re~i, f."));
}

TEST(CollatinusHeadings, WrittenAsTheBookWritesThem) {
  TestFolder folder;
  WriteLemmas(
      folder,
      "l\xC5\xAB\x64us|lupus|||i, m.|302\n"
      "m\xC4\x83gister=m\xC4\x83g\xC4\xABst\xC4\x95r|ager|||tri, m.|201\n"
      "v\xC4\xAD\x64\xC4\x95o|moneo|v\xC4\xAB\x64|v\xC4\xABs|es, ere, uidi, uisum|6605\n"
      "t\xC4\x95n\xC4\x95o|moneo|t\xC4\x95n\xC5\xAD|t\xC4\x93nt|es, ere, ui, tentum|1594\n"
      "\xC4\x83mo|amo|||as, are|809\n"
      "m\xC4\xAB\x6C\xC4\x95s|miles|m\xC4\xAB\x6C\xC4\xADt||itis, m.|900\n"
      "r\xC4\xABsus|manus|||us, m.|108\n"
      "\xC4\x83\x62horrens=\xC4\x83\x62h\xC5\x8Drr\xC4\x93ns|infans|\xC4\x83\x62h\xC5\x8Drr\xC4\x93nt||entis|1\n"
      "s\xC4\x95quor|sequor||s\xC4\x95\x63\xC5\xABt|eris, i, secutus sum|900\n"
      "l\xC4\x93nt\xC4\x93|adve|||adv.|50\n",
      "ludus:game; school;\nmagister:teacher;\nvideo:to see;\nteneo:to hold;\namo:to love;\n"
      "miles:soldier;\nrisus:laughter;\nabhorrens:incongruous;\nsequor:to follow;\nlente:slowly;\n");
  std::vector<std::string> headings;
  for (const SourceEntry& e : ReadCollatinusEntries(folder.Path())) headings.push_back(e.heading);
  EXPECT_EQ(headings, (std::vector<std::string>{
                          "l~udus, l~ud~i, m.", "magister, magistr~i, m.", "vide~o, vid~ere, v~id~i, v~isum, v.",
                          "tene~o, ten~ere, tenu~i, tentum, v.", "am~o, am~are, am~av~i, am~atum, v.",
                          "m~iles, m~ilitis, m.", "r~isus, r~is~us, m.", "abhorr~ens, abhorrentis, adj.",
                          "sequor, sequ~i, sec~utus sum, v.", "lent~e, adv."}));
  EXPECT_EQ(CleanedMeaning("- to shake; (L+S) to stir [a puere => from boyhood]; (PASS) to seem;"),
            "to shake; to stir (a puere : from boyhood); (passive) to seem");
}

}  // namespace
}  // namespace quorvix
