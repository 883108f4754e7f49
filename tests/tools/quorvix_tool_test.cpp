// The quorvix-tool command as a user runs it, on fixture folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "small_book.h"
#include "tool_run.h"

namespace quorvix {
namespace {

using testing::ReadingsBook;
using testing::SmallBook;
using testing::TestFolder;
using testing::ToolRun;

ToolRun Tool(const TestFolder& folder, const std::string& args) { return testing::RunTool(folder, args); }

TEST(QuorvixTool, LookupPrintsTheBoxLinesAsUtf8AndTellsWhetherAllWereFound) {
  TestFolder folder;
  SmallBook().WriteTo(folder);
  ToolRun found = Tool(folder, "lookup Lupus, agnus");
  EXPECT_EQ(found.status, 0);
  EXPECT_EQ(found.out, "lupus, lup\u00EE, m. \u2014 wolf\nagnus, agn\u00EE, m. \u2014 lamb\n");
  ToolRun some = Tool(folder, "lookup et ovis 42");
  EXPECT_EQ(some.status, 1);
  EXPECT_EQ(some.out, "et, conj. \u2014 and\n");
}

TEST(QuorvixTool, FablePrintsNotesAndTextUnderHeadings) {
  TestFolder folder;
  SmallBook().WriteTo(folder);
  ToolRun run = Tool(folder, "fable 31");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.out,
      "== Notes: fable 31 ==\nL\u00FBpus, the wolf of fable 31.\n\n== Latin text: fable 31 ==\nLupus et agnus.\n");
}

TEST(QuorvixTool, FaultsAndUsageErrorsExitWithTwo) {
  TestFolder folder;
  SmallBook book;
  book.index += "vulpes\r\n";  // a headword without its forms line
  book.WriteTo(folder);
  std::filesystem::remove(folder.Path() / "quorvlex.txt");
  ToolRun missing = Tool(folder, "lookup lupus");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("quorvlex.txt"), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find(folder.Path().string()), std::string::npos) << missing.err;
  folder.Write("quorvlex.txt", book.lexicon);
  ToolRun malformed = Tool(folder, "lookup nemo");
  EXPECT_EQ(malformed.status, 2);
  EXPECT_NE(malformed.err.find("quohdwds.dat"), std::string::npos) << malformed.err;
  for (const char* args : {"", "frobnicate", "lookup", "fable", "fable 0", "fable 32", "fable x", "check a b"}) {
    ToolRun usage = Tool(folder, args);
    EXPECT_EQ(usage.status, 2) << args;
    EXPECT_NE(usage.err.find("\nTry 'quorvix-tool --help'.\n"), std::string::npos) << args;
  }
  ToolRun help = Tool(folder, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("quorvix-tool check"), std::string::npos);
}

TEST(QuorvixTool, CheckPrintsFaultsAsFileLineMessage) {
  TestFolder folder;
  SmallBook book;
  book.WriteTo(folder);
  ToolRun clean = Tool(folder, "check .");
  EXPECT_EQ(clean.status, 0) << clean.out;
  EXPECT_NE(clean.out.find("coverage: 93 of 93 words (100.0%), 3 of 3 distinct forms (100.0%)"), std::string::npos)
      << clean.out;
  folder.Write("quorvix.txt", book.fables + "lost\r\n");
  ToolRun faulty = Tool(folder, "check");
  EXPECT_EQ(faulty.status, 1);
  EXPECT_NE(faulty.out.find("quorvix.txt:125: "), std::string::npos) << faulty.out;
}

// A book whose lexicon has a verb, a noun with a heading the forms are not known for,
// and two homographs of one spelling.
void WriteFormsBook(const TestFolder& folder) {
  SmallBook book;
  book.index += "capi~o, capere, c~ep~i, captum, v.\r\n/ceperat/\r\ngr~us, gruis, m. or f.\r\n/gruem/\r\n";
  book.lexicon += "capi~o, capere, c~ep~i, captum, v. \x97 to take\r\ngr~us, gruis, m. or f. \x97 crane\r\n";
  book.WriteTo(folder);
}

TEST(QuorvixTool, LookupParseAddsTheAnalysesAndPlainLookupStaysAsItWas) {
  TestFolder folder;
  WriteFormsBook(folder);
  ToolRun plain = Tool(folder, "lookup ceperat lupi");
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.out, "capi\u00F4, capere, c\u00EAp\u00EE, captum, v. \u2014 to take\n");
  ToolRun parsed = Tool(folder, "lookup --parse ceperat gruem lupus");
  EXPECT_EQ(parsed.status, 0);
  EXPECT_EQ(parsed.out,
            "capi\u00F4, capere, c\u00EAp\u00EE, captum, v. \u2014 to take  [c\u00EAperat: plpf. ind. act. 3 sg.]\n"
            "gr\u00FBs, gruis, m. or f. \u2014 crane\n"
            "lupus, lup\u00EE, m. \u2014 wolf  [lupus: nom. sg.]\n");
  EXPECT_EQ(Tool(folder, "lookup --parse ovis").status, 1);
  EXPECT_EQ(Tool(folder, "lookup --parse").status, 2);
}

TEST(QuorvixTool, LookupAtLeadsWithTheEntryMeantAtThatWord) {
  TestFolder folder;
  ReadingsBook book;
  book.WriteTo(folder);
  const std::string adjective = "contentus, contenta, contentum, adj. - content";
  const std::string holds = "contine\u00F4, contin\u00EAre, continu\u00EE, contentum, v. - to hold";
  const std::string strives = "contend\u00F4, contendere, contend\u00EE, contentum, v. - to strive";
  const std::string participle = "perf. ptcp. pass. nom. sg. m.";
  const std::string contentus = "\u00BB " + adjective + "  [contentus: nom. sg. m.]\n" + holds +
                                "  [contentus: " + participle + "]\n" + strives + "  [contentus: " + participle + "]\n";
  struct Case {
    const char* place;
    int status;
    std::string out;
  };
  const Case cases[] = {
      {"1:1:3", 0, contentus},
      {"01:0:2", 0, contentus},  // the title is line 0
      {"1:2:2", 0,
       "\u00BB " + adjective + "  [contentusque: nom. sg. m. + -que]\n" + holds + "  [contentusque: " + participle +
           " + -que]\n" + strives + "  [contentusque: " + participle + " + -que]\n"},
      {"1:1:1", 0, "\u00BB corvus, corv\u00EE, m. - raven  [corvus: nom. sg.]\n"},
      {"2:0:1", 1, ""},  // a word no record lists, with no reading either
      {"1:1:5", 2, ""},
      {"1:3:1", 2, ""},
      {"1:1:0", 2, ""},
      {"32:1:1", 2, ""},
      {"1:1", 2, ""},
      {"1:a:1", 2, ""},
      {"1:1:3 1:1:1", 2, ""},
  };
  for (const Case& c : cases) {
    ToolRun run = Tool(folder, std::string("lookup --at ") + c.place);
    EXPECT_EQ(run.status, c.status) << c.place << run.err;
    EXPECT_EQ(run.out, c.out) << c.place;
    EXPECT_EQ(run.err.empty(), c.status != 2) << c.place << run.err;
  }
  // The plain lookup keeps the index's order and every analysis, readings or none.
  ToolRun plain = Tool(folder, "lookup --parse contentus");
  EXPECT_EQ(plain.out, holds + "  [contentus: " + participle + "]\n" + strives + "  [contentus: " + participle + "]\n" +
                           adjective + "  [contentus: nom. sg. m.]\n");
  // A reading of another word than the one now at its place (the text changed) leads nothing.
  folder.Write("quorvix.txt",
               "notes\r\n#\r\nCorvus contentus\r\nCorvus, caseo corvus, sedet.\r\n*\r\n" + testing::FableFile(30));
  EXPECT_EQ(Tool(folder, "lookup --at 1:1:3").out, "corvus, corv\u00EE, m. - raven  [corvus: nom. sg.]\n");
  // So too where the new word is a form of the headword the reading names: its record
  // lists the word, but the reading is of another form.
  folder.Write("quorvix.txt", "notes\r\n#\r\nCorvus contentus\r\nCorvus, caseo contentusque, sedet.\r\n*\r\n" +
                                  testing::FableFile(30));
  EXPECT_EQ(Tool(folder, "lookup --at 1:1:3").out, holds + "  [contentusque: " + participle + " + -que]\n" + strives +
                                                       "  [contentusque: " + participle + " + -que]\n" + adjective +
                                                       "  [contentusque: nom. sg. m. + -que]\n");
  // A book without readings has no place to look up.
  std::filesystem::remove(folder.Path() / "quorread.txt");
  ToolRun none = Tool(folder, "lookup --at 1:1:3");
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_NE(none.err.find("no readings"), std::string::npos) << none.err;
}

// One tie of a reading to its word: the box, the study aids and the check take a reading
// as the word's, or as none, alike.
TEST(QuorvixTool, EveryCommandTiesAReadingToItsWordAlike) {
  const std::string adjective = "contentus, contenta, contentum, adj.";
  struct Case {
    const char* what;
    std::string reading;  // of 1:1:3, "contentus," in the text
    bool fits;
  };
  const Case cases[] = {
      {"the word's own", "1:1:3\tcontentus,\tcontentus\t" + adjective + "\tnom. sg. m.", true},
      {"its form another word", "1:1:3\tcontentus,\tcorvus\t" + adjective + "\tnom. sg. m.", false},
      {"its headword a record that does not list it", "1:1:3\tcontentus,\tcontentus\tcorvus, corv~i, m.\tnom. sg.",
       false},
      {"its headword no record", "1:1:3\tcontentus,\tcontentus\tcontentus, -a, -um\tnom. sg. m.", false},
      {"its text another piece", "1:1:3\tcontentus\tcontentus\t" + adjective + "\tnom. sg. m.", false},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    ReadingsBook book;
    const std::string before = book.readings.substr(0, book.readings.find("1:1:3"));
    const std::string after = book.readings.substr(book.readings.find("1:1:4"));
    book.readings = before + c.reading + "\r\n" + after;
    book.WriteTo(folder);
    ToolRun at = Tool(folder, "lookup --at 1:1:3");
    EXPECT_EQ(at.status, 0) << c.what << at.err;
    EXPECT_EQ(at.out.starts_with("\u00BB contentus"), c.fits) << c.what << "\n" << at.out;
    EXPECT_EQ(at.out.find("\u00BB") != std::string::npos, c.fits) << c.what << "\n" << at.out;
    // Without its reading the word counts for every headword it reaches, the verbs too.
    ToolRun vocab = Tool(folder, "vocab 1");
    EXPECT_EQ(vocab.status, 0) << c.what << vocab.err;
    EXPECT_EQ(vocab.out.find("contine\u00F4") == std::string::npos, c.fits) << c.what << "\n" << vocab.out;
    ToolRun handout = Tool(folder, "handout 1");
    EXPECT_EQ(handout.status, 0) << c.what << handout.err;
    ToolRun check = Tool(folder, "check .");
    EXPECT_EQ(check.out.find("quorread.txt:5:") == std::string::npos, c.fits) << c.what << "\n" << check.out;
  }
}

// The box's bound on what it shows is the window's alone: the tool reads a fable whole.
TEST(QuorvixTool, ReadsAFableLongerThanABoxShowsWhole) {
  TestFolder folder;
  ReadingsBook book;
  std::string fable = "notes\r\n#\r\nCorvus contentus\r\n";
  const int lines = 100'000;
  for (int i = 1; i <= lines; ++i) fable += (i == 50'000 ? "Contentus sedet corvus.\r\n" : "Corvus sedet.\r\n");
  book.fables = fable + "*\r\n" + testing::FableFile(30);
  book.readings = "1:50000:3\tcorvus.\tcorvus\tcorvus, corv~i, m.\tnom. sg.\r\n";
  book.WriteTo(folder);
  ToolRun handout = Tool(folder, "handout 1");
  ASSERT_EQ(handout.status, 0) << handout.err;
  std::size_t rows = 0;
  for (std::size_t at = 0; (at = handout.out.find("<td class=\"line\">", at)) != std::string::npos; ++at) ++rows;
  EXPECT_EQ(rows, static_cast<std::size_t>(lines));
  EXPECT_EQ(handout.out.find("not shown"), std::string::npos);
  ToolRun text = Tool(folder, "fable 1");
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'),
            lines + 5);  // with two headings, the notes, a blank line and the title
  EXPECT_EQ(text.out.find("not shown"), std::string::npos);
  ToolRun at = Tool(folder, "lookup --at 1:50000:3");
  EXPECT_EQ(at.status, 0) << at.err;
  EXPECT_EQ(at.out, "\u00BB corvus, corv\u00EE, m. - raven  [corvus: nom. sg.]\n");
  ToolRun where = Tool(folder, "where contentus");
  // The headwords meant follow the place: without a reading of its own, every one it can mean.
  std::size_t line = where.out.find("fable 1, line 50000 [");
  ASSERT_NE(line, std::string::npos) << where.out << where.err;
  EXPECT_NE(where.out.find("]: [Contentus] sedet corvus.", line), std::string::npos) << where.out;
  EXPECT_EQ(Tool(folder, "lookup --at 1:100001:1").status, 2);
}

// A word found nowhere that begins many headings names five of them, then how many more.
TEST(QuorvixTool, ALookupThatFindsNothingNamesAtMostFiveHeadwords) {
  TestFolder folder;
  ReadingsBook book;
  for (int i = 1; i <= 7; ++i) book.lexicon += "zqus" + std::to_string(i) + ", zqus~i, m. - a word\r\n";
  book.lexicon += "zq~us, zqus~i, m. - a word\r\n";
  book.WriteTo(folder);
  ToolRun run = Tool(folder, "lookup zqus");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "quorvix-tool: zqus is no form in the index, but the headwords zqus1, zqus2, zqus3, zqus4, zqus5 and 3 "
            "more are: quorvix-tool forms zqus\n");
}

TEST(QuorvixTool, FormsPrintsTheParadigmOrSaysWhyNot) {
  TestFolder folder;
  WriteFormsBook(folder);
  for (const char* headword : {"capio", "capi~o", "capi\u00F4"}) {
    ToolRun run = Tool(folder, std::string("forms '") + headword + "'");
    EXPECT_EQ(run.status, 0) << headword;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "capi\u00F4, capere, c\u00EAp\u00EE, captum, v. \u2014 to take");
    EXPECT_NE(run.out.find("  plpf. ind. act. 3 sg.          c\u00EAperat\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  fut. ind. pass. 2 sg.          capi\u00EAris, capi\u00EAre\n"), std::string::npos)
        << run.out;
  }
  ToolRun missing = Tool(folder, "forms ovis");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  ToolRun unread = Tool(folder, "forms grus");
  EXPECT_EQ(unread.status, 2);
  EXPECT_NE(unread.err.find("not one the forms are known for"), std::string::npos) << unread.err;
}

}  // namespace
}  // namespace quorvix

namespace quorvix {
namespace {

// A book of `count` fables, each "Lupus et agnus." under its notes, with the readings of
// its words.
void WriteBookOf(const TestFolder& folder, int count, const std::string& subfolder = "") {
  SmallBook book;
  std::string fables, readings;
  for (int n = 1; n <= count; ++n) {
    std::string f = std::to_string(n);
    fables += "L~upus, the wolf of fable " + f + ".\r\n#\r\nLupus et agnus.\r\n*\r\n";
    readings += f + ":0:1\tLupus\tlupus\tlupus, lup~i, m.\tnom. sg.\r\n" + f + ":0:2\tet\tet\tet, conj.\t-\r\n" + f +
                ":0:3\tagnus.\tagnus\tagnus, agn~i, m.\tnom. sg.\r\n";
  }
  std::string at = subfolder.empty() ? "" : subfolder + "/";
  if (!subfolder.empty()) std::filesystem::create_directories(folder.Path() / subfolder);
  folder.Write(at + "quorvix.txt", fables);
  folder.Write(at + "quohdwds.dat", book.index);
  folder.Write(at + "quorvlex.txt", book.lexicon);
  folder.Write(at + "quorread.txt", readings);
}

// Every command that takes a fable takes 1 to N, and names N when asked for another.
TEST(QuorvixTool, ABookOfAnyLengthHasFablesOneToN) {
  for (int count : {1, 2, 40}) {
    TestFolder folder;
    WriteBookOf(folder, count);
    const std::string n = std::to_string(count), beyond = std::to_string(count + 1);
    const std::string told = "quorvix-tool: no fable " + beyond + ": the book has " + n +
                             (count == 1 ? " fable" : " fables") + "\nTry 'quorvix-tool --help'.\n";
    for (std::string command : {"fable ", "vocab ", "handout ", "readings ", "lookup --at "}) {
      std::string last = command == "lookup --at " ? n + ":0:1" : n;
      std::string past = command == "lookup --at " ? beyond + ":0:1" : beyond;
      ToolRun ok = Tool(folder, command + last);
      EXPECT_EQ(ok.status, 0) << command << last << ": " << ok.err;
      EXPECT_FALSE(ok.out.empty()) << command << last;
      ToolRun out = Tool(folder, command + past);
      EXPECT_EQ(out.status, 2) << command << past;
      EXPECT_EQ(out.err, told) << command << past;
      EXPECT_EQ(out.out, "") << command << past;
    }
    EXPECT_EQ(Tool(folder, "fable " + n).out, "== Notes: fable " + n + " ==\nL\u00FBpus, the wolf of fable " + n +
                                                  ".\n\n== Latin text: fable " + n + " ==\nLupus et agnus.\n");
    // New words are counted from the book's first fable.
    EXPECT_EQ(Tool(folder, "vocab 1 --new").out.size() > 0, true);
    EXPECT_EQ(Tool(folder, "vocab " + n + " --new").out, count == 1 ? Tool(folder, "vocab 1").out : "");
    ToolRun where = Tool(folder, "where agnus");
    EXPECT_EQ(where.status, 0);
    EXPECT_EQ(std::count(where.out.begin(), where.out.end(), '\n'), count);
    ToolRun check = testing::RunTool(folder, "check", "PATH=/nonexistent");
    EXPECT_TRUE(check.out.find("\n" + n + " fables, ") != std::string::npos || check.out.starts_with(n + " fables, "))
        << check.out;
    EXPECT_EQ(check.out.find("fables, not"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("readings: " + std::to_string(3 * count) + " of " + std::to_string(3 * count) + " words"),
              std::string::npos)
        << check.out;
  }
}

// Anki's tags name the fable in two digits, or three in a book of a hundred fables or more.
TEST(QuorvixTool, AnkiTagsHaveAsManyDigitsAsTheBookNeeds) {
  for (auto [count, tag] : {std::pair{99, "fabula07"}, std::pair{100, "fabula007"}}) {
    TestFolder folder;
    WriteBookOf(folder, count);
    ToolRun run = Tool(folder, "vocab 7 --anki");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(std::string("\t") + tag + "\n"), std::string::npos) << run.out;
  }
}

// The end of the file decides the last block: one with its "#" line and no "*" is a fable,
// blank lines after the last "*" are none, and a file with no "#" line has no fable.
TEST(QuorvixTool, TheLastBlockOfTheFile) {
  TestFolder folder;
  SmallBook().WriteTo(folder);
  folder.Write("quorvix.txt", "one\r\n#\r\nUnus\r\n*\r\ntwo\r\n#\r\nDuo\r\nlost\r\n");
  ToolRun two = Tool(folder, "fable 2");
  EXPECT_EQ(two.status, 0) << two.err;
  EXPECT_EQ(two.out, "== Notes: fable 2 ==\ntwo\n\n== Latin text: fable 2 ==\nDuo\n");
  folder.Write("quorvix.txt", "one\r\n#\r\nUnus\r\n*\r\ntwo\r\n#\r\n");
  EXPECT_EQ(Tool(folder, "fable 2").out, "== Notes: fable 2 ==\ntwo\n\n== Latin text: fable 2 ==\n");
  folder.Write("quorvix.txt", "one\r\n#\r\nUnus\r\n*\r\n\r\n  \r\n\r\n");
  EXPECT_EQ(Tool(folder, "vocab 2").err,
            "quorvix-tool: no fable 2: the book has 1 fable\nTry 'quorvix-tool --help'.\n");
  for (const char* text : {"", "notes without a mark\r\n", "one\r\n#\r\nUnus\r\n*\r\nnotes of a second\r\n"}) {
    folder.Write("quorvix.txt", text);
    for (const char* command : {"fable 1", "vocab 1", "where lupus", "handout 1"}) {
      ToolRun run = Tool(folder, command);
      EXPECT_EQ(run.status, 2) << command << " on " << text;
      EXPECT_NE(run.err.find(*text == 'o' ? "ends inside the notes of fable 2" : "holds no fable"), std::string::npos)
          << command << ": " << run.err;
    }
  }
}

// --book reads another folder's book for every command, as if run there.
TEST(QuorvixTool, BookReadsTheBookOfAnotherFolderForEveryCommand) {
  TestFolder folder;
  WriteBookOf(folder, 2, "own");
  TestFolder inside;
  WriteBookOf(inside, 2);
  const std::string own = "'" + (folder.Path() / "own").string() + "'";
  for (const char* command : {"lookup lupus", "lookup --parse agnus", "lookup --at 2:0:1", "forms lupus", "fable 2",
                              "vocab 2", "vocab 1 --anki", "where lupus", "readings 2", "handout 2", "check"}) {
    ToolRun there = Tool(inside, command);
    ToolRun booked = Tool(folder, "--book " + own + " " + command);
    EXPECT_EQ(booked.status, there.status) << command << ": " << booked.err;
    if (std::string(command) != "check") {
      EXPECT_EQ(booked.out, there.out) << command;
    }
    // The folder holds no book of its own: without --book the command finds none.
    EXPECT_NE(Tool(folder, command).status, 0) << command;
  }
  ToolRun checked = testing::RunTool(folder, "--book " + own + " check", "PATH=/nonexistent");
  EXPECT_NE(checked.out.find("2 fables, "), std::string::npos) << checked.out;
  // check DIR still checks DIR.
  ToolRun dir =
      testing::RunTool(folder, "--book " + own + " check '" + inside.Path().string() + "'", "PATH=/nonexistent");
  EXPECT_EQ(dir.status, checked.status);
}

}  // namespace
}  // namespace quorvix
