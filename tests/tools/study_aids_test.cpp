// Vocabulary lists, word places and handouts, on a small book whose counts, first
// meetings and line numbers are worked out by hand, and on the bundled book.
#include "study_aids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "handout.h"
#include "tool_run.h"

namespace quorvix {
namespace {

using testing::RunTool;
using testing::TestFolder;
using testing::ToolRun;

// Fable 1 uses lupus 6 times, et 3, agnus 5, video 2, and est (a form of both sum and
// edo) twice; fable 2 brings ovis, which has no lexicon entry, and edit; fable 3 holds
// markup; the other fables hold no word of the index. Whole-book counts: lupus 8,
// et 4, agnus 7, video 3 (through two records of one headword), sum 2, edo 3, ovis 1;
// canis is in the lexicon and the index but never in the text.
struct HandBook {
  std::string fables, index, lexicon;

  HandBook() {
    fables =
        "L~upus is the subject; <i>et</i> joins & binds.\r\n"
        "A second note on v~ide~o.\r\n"
        "#\r\n"
        "Lupus et Agnus\r\n"
        "Lupus agnum videt.\r\n"
        "Agnus lupum non videt.\r\n"
        "Lupus est.\r\n"
        "Et agnus et lupus.\r\n"
        "Lupo agnus est.\r\n"
        "*\r\n"
        "#\r\n"
        "Ovis\r\n"
        "Ovem lupus vidit.\r\n"
        "Ovis edit.\r\n"
        "*\r\n"
        "Notes with <b>tags</b> & \"quotes\".\r\n"
        "#\r\n"
        "Lupus & <Agnus>\r\n"
        "<script>alert(\"x\")</script> et \"agnus\"\r\n"
        "*\r\n";
    for (int n = 4; n <= 31; ++n) fables += "#\r\nFabula " + std::to_string(n) + "\r\n*\r\n";
    index =
        "lupus, lup~i, m.\r\n/lupus/lupum/lupo/\r\n"
        "et, conj.\r\n/et/\r\n"
        "agnus, agn~i, m.\r\n/agnus/agnum/\r\n"
        "vide~o, vid~ere, v~id~i, v~isum, v.\r\n/videt/\r\n"
        "sum, esse, fu~i, v.\r\n/est/sunt/\r\n"
        "ed~o, edere, ~ed~i, ~esum, v.\r\n/est/edit/\r\n"
        "vide~o, vid~ere, v~id~i, v~isum, v.\r\n/vidit/\r\n"
        "ovis, ovis, f.\r\n/ovem/\r\n"
        "canis, canis, m.\r\n/canis/\r\n";
    // Code page 1252: the dash is the byte 0x97.
    lexicon =
        "agnus, agn~i, m. \x97 lamb\r\n"
        "canis, canis, m. \x97 dog\r\n"
        "ed~o, edere, ~ed~i, ~esum, v. \x97 to eat\r\n"
        "et, conj. \x97 and & <also>\r\n"
        "lupus, lup~i, m. \x97 wolf\r\n"
        "sum, esse, fu~i, v. \x97 to be\r\n"
        "vide~o, vid~ere, v~id~i, v~isum, v. \x97 to see\r\n";
  }

  void WriteTo(const TestFolder& folder) const {
    folder.Write("quorvix.txt", fables);
    folder.Write("quohdwds.dat", index);
    folder.Write("quorvlex.txt", lexicon);
  }
};

class StudyAids : public ::testing::Test {
 protected:
  void SetUp() override { HandBook().WriteTo(folder); }
  ToolRun Tool(const std::string& args) { return RunTool(folder, args); }
  TestFolder folder;
};

TEST_F(StudyAids, VocabListsHeadwordsInOrderOfFirstUseWithCountsAndFirstMeeting) {
  struct Case {
    const char* args;
    const char* out;
  };
  const Case cases[] = {
      {"vocab 1",
       "lupus, lup\u00EE, m. \u2014 wolf  (8 in the book; new)\n"
       "et, conj. \u2014 and & <also>  (4 in the book; new)\n"
       "agnus, agn\u00EE, m. \u2014 lamb  (7 in the book; new)\n"
       "vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v. \u2014 to see  (3 in the book; new)\n"
       "sum, esse, fu\u00EE, v. \u2014 to be  (2 in the book; new)\n"
       "ed\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v. \u2014 to eat  (3 in the book; new)\n"},
      // ovis has no entry: its headword stands in for one.
      {"vocab 2",
       "ovis, ovis, f.  (1 in the book; new)\n"
       "lupus, lup\u00EE, m. \u2014 wolf  (8 in the book; met in fable 1)\n"
       "vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v. \u2014 to see  (3 in the book; met in fable 1)\n"
       "ed\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v. \u2014 to eat  (3 in the book; met in fable 1)\n"},
      {"--new vocab 2", nullptr},  // options follow the command
      {"vocab 2 --new", "ovis, ovis, f.  (1 in the book; new)\n"},
      {"vocab 3 --new", ""},
      {"vocab 31", ""},
      {"vocab 2 --tsv",
       "ovis, ovis, f.\t\t2\n"
       "lupus, lup\u00EE, m.\twolf\t1\n"
       "vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.\tto see\t1\n"
       "ed\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v.\tto eat\t1\n"},
      {"vocab --tsv --new 1",
       "lupus, lup\u00EE, m.\twolf\t1\n"
       "et, conj.\tand & <also>\t1\n"
       "agnus, agn\u00EE, m.\tlamb\t1\n"
       "vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.\tto see\t1\n"
       "sum, esse, fu\u00EE, v.\tto be\t1\n"
       "ed\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v.\tto eat\t1\n"},
  };
  for (const Case& c : cases) {
    ToolRun run = Tool(c.args);
    if (!c.out) {
      EXPECT_EQ(run.status, 2) << c.args;
      continue;
    }
    EXPECT_EQ(run.status, 0) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
  }
}

TEST_F(StudyAids, WhereMarksEveryFormOfEveryHeadwordOfTheWord) {
  struct Case {
    const char* word;
    int status;
    const char* out;
  };
  const Case cases[] = {
      {"Lupo,", 0,
       "fable 1, title: [Lupus] et Agnus\n"
       "fable 1, line 1: [Lupus] agnum videt.\n"
       "fable 1, line 2: Agnus [lupum] non videt.\n"
       "fable 1, line 3: [Lupus] est.\n"
       "fable 1, line 4: Et agnus et [lupus].\n"
       "fable 1, line 5: [Lupo] agnus est.\n"
       "fable 2, line 1: Ovem [lupus] vidit.\n"
       "fable 3, title: [Lupus] & <Agnus>\n"},
      // Both headwords of est, and so edit too.
      {"est", 0,
       "fable 1, line 3: Lupus [est].\n"
       "fable 1, line 5: Lupo agnus [est].\n"
       "fable 2, line 2: Ovis [edit].\n"},
      // One headword in two records: the forms of both are found.
      {"vidit", 0,
       "fable 1, line 1: Lupus agnum [videt].\n"
       "fable 1, line 2: Agnus lupum non [videt].\n"
       "fable 2, line 1: Ovem lupus [vidit].\n"},
      {"et", 0,
       "fable 1, title: Lupus [et] Agnus\n"
       "fable 1, line 4: [Et] agnus [et] lupus.\n"
       "fable 3, line 1: <script>alert(\"x\")</script> [et] \"agnus\"\n"},
      {"agnum", 0,
       "fable 1, title: Lupus et [Agnus]\n"
       "fable 1, line 1: Lupus [agnum] videt.\n"
       "fable 1, line 2: [Agnus] lupum non videt.\n"
       "fable 1, line 4: Et [agnus] et lupus.\n"
       "fable 1, line 5: Lupo [agnus] est.\n"
       "fable 3, title: Lupus & <[Agnus]>\n"
       "fable 3, line 1: <script>alert(\"x\")</script> et \"[agnus]\"\n"},
      {"canis", 1, ""},  // a headword the text never uses
      {"non", 1, ""},    // a word of the text that no record lists
      {"ovis", 1, ""},   // a headword's own text is no form of it
      {"42", 1, ""},     // cleans to nothing
  };
  for (const Case& c : cases) {
    ToolRun run = Tool(std::string("where '") + c.word + "'");
    EXPECT_EQ(run.status, c.status) << c.word << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.word;
  }
}

TEST_F(StudyAids, HandoutEscapesTheDataAndNeedsNothingElse) {
  ToolRun run = Tool("handout 3");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& page = run.out;
  for (const char* text : {"<h1 lang=\"la\">Lupus &amp; &lt;Agnus&gt;</h1>",
                           "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; et &quot;agnus&quot;",
                           "<p>Notes with &lt;b&gt;tags&lt;/b&gt; &amp; &quot;quotes&quot;.</p>",
                           "<title>Fabula 3: Lupus &amp; &lt;Agnus&gt;</title>", "<meta charset=\"utf-8\">"})
    EXPECT_NE(page.find(text), std::string::npos) << text;
  // No markup of the data's own, and nothing fetched from elsewhere.
  for (const char* text : {"<script", "<Agnus>", "<b>tags", "src=", "href=", "url(", "@import", "<link"})
    EXPECT_EQ(page.find(text), std::string::npos) << text;
  // Fable 3 brings no new word: no word list.
  EXPECT_EQ(page.find("New words"), std::string::npos);
}

TEST_F(StudyAids, HandoutNumbersEveryFifthLineAndListsTheNewWords) {
  ToolRun plain = Tool("handout 1");
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::string& page = plain.out;
  EXPECT_NE(page.find("<td class=\"number\"></td><td class=\"line\">Et agnus et lupus.</td>"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"number\">5</td><td class=\"line\">Lupo agnus est.</td>"), std::string::npos);
  // The title is no numbered line.
  EXPECT_EQ(page.find("<td class=\"line\">Lupus et Agnus"), std::string::npos);
  EXPECT_NE(page.find("<p>L\u00FBpus is the subject; &lt;i&gt;et&lt;/i&gt; joins &amp; binds.</p>"), std::string::npos);
  EXPECT_NE(page.find("<li><b lang=\"la\">et, conj.</b> and &amp; &lt;also&gt;</li>"), std::string::npos);
  EXPECT_NE(page.find("<li><b lang=\"la\">vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.</b> to see</li>"),
            std::string::npos);

  ToolRun macrons = Tool("handout 1 --macrons");
  ASSERT_EQ(macrons.status, 0);
  EXPECT_NE(macrons.out.find("<p>A second note on v\u012Bde\u014D.</p>"), std::string::npos);
  EXPECT_NE(macrons.out.find("<b lang=\"la\">ed\u014D, edere, \u0113d\u012B, \u0113sum, v.</b> to eat"),
            std::string::npos);
  EXPECT_EQ(macrons.out.find("\u00EE"), std::string::npos);

  // Only the words new in fable 2: lupus was met in fable 1.
  ToolRun second = Tool("handout 2");
  EXPECT_NE(second.out.find("<li><b lang=\"la\">ovis, ovis, f.</b></li>"), std::string::npos);
  EXPECT_EQ(second.out.find("wolf"), std::string::npos);
}

TEST_F(StudyAids, HandoutWritesTheFileAskedFor) {
  ToolRun toFile = Tool("handout 2 -o page.html");
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  std::ifstream in(folder.Path() / "page.html", std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), Tool("handout 2").out);
  std::filesystem::create_directory(folder.Path() / "taken");
  ToolRun unwritable = Tool("handout 2 -o taken");
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_NE(unwritable.err.find("taken"), std::string::npos) << unwritable.err;
}

// Every command reads a fable's number by one rule: leading zeros are allowed.
TEST_F(StudyAids, EveryCommandTakesAFableNumberAlike) {
  for (const char* command : {"vocab", "vocab --tsv", "handout", "fable"}) {
    ToolRun plain = Tool(std::string(command) + " 7");
    ASSERT_EQ(plain.status, 0) << command << ": " << plain.err;
    for (const char* number : {"07", "007"}) {
      ToolRun padded = Tool(std::string(command) + " " + number);
      EXPECT_EQ(padded.status, 0) << command << " " << number << ": " << padded.err;
      EXPECT_EQ(padded.out, plain.out) << command << " " << number;
    }
  }
}

TEST_F(StudyAids, UsageAndDataFaultsExitWithTwo) {
  for (const char* args :
       {"vocab", "vocab 0", "vocab 32", "vocab x", "vocab 1 2", "vocab 1 --old", "where", "where lupus agnus",
        "handout", "handout 32", "handout 1 -o", "handout 1 --circumflex", "handout 1 -o a -o b"}) {
    ToolRun usage = Tool(args);
    EXPECT_EQ(usage.status, 2) << args;
    EXPECT_NE(usage.err.find("\nTry 'quorvix-tool --help'.\n"), std::string::npos) << args;
  }
  ToolRun help = Tool("--help");
  for (const char* text : {"vocab N [--new] [--macrons] [--tsv | --anki]", "where WORD",
                           "handout N [-o FILE] [--macrons]", "an ambiguous form counts for each"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;

  HandBook book;
  book.index += "lupa\r\n";  // a headword without its forms line
  folder.Write("quohdwds.dat", book.index);
  for (const char* args : {"vocab 1", "where lupus", "handout 1"}) {
    ToolRun fault = Tool(args);
    EXPECT_EQ(fault.status, 2) << args;
    EXPECT_NE(fault.err.find("quohdwds.dat"), std::string::npos) << args << ": " << fault.err;
  }
  HandBook().WriteTo(folder);
  folder.Write("quorvix.txt", "Lupus\r\n*\r\n");  // no block: no "#" line
  ToolRun noBlock = Tool("where lupus");
  EXPECT_EQ(noBlock.status, 2);
  EXPECT_NE(noBlock.err.find("quorvix.txt"), std::string::npos) << noBlock.err;
}

// The hand-made book with the readings of fables 1 and 2: est means sum throughout and
// edit edo, so edo is no word of fable 1 here; non names a headword the index lacks, and
// fable 3 has no readings, so their words are taken for every headword they reach.
class StudyAidsWithReadings : public StudyAids {
 protected:
  void SetUp() override {
    StudyAids::SetUp();
    const char* lupus = "lupus, lup~i, m.";
    const char* agnus = "agnus, agn~i, m.";
    const char* video = "vide~o, vid~ere, v~id~i, v~isum, v.";
    const char* sum = "sum, esse, fu~i, v.";
    auto line = [](const std::string& place, const std::string& text, const std::string& form,
                   const std::string& headword, const std::string& analysis) {
      return place + "\t" + text + "\t" + form + "\t" + headword + "\t" + analysis + "\r\n";
    };
    readings = line("1:0:1", "Lupus", "lupus", lupus, "nom. sg.") + line("1:0:2", "et", "et", "et, conj.", "-") +
               line("1:0:3", "Agnus", "agnus", agnus, "nom. sg.") + line("1:1:1", "Lupus", "lupus", lupus, "nom. sg.") +
               line("1:1:2", "agnum", "agnum", agnus, "acc. sg.") +
               line("1:1:3", "videt.", "videt", video, "pres. ind. act. 3 sg.") +
               line("1:2:1", "Agnus", "agnus", agnus, "nom. sg.") + line("1:2:2", "lupum", "lupum", lupus, "acc. sg.") +
               line("1:2:3", "non", "n~on", "n~on, adv.", "-") +
               line("1:2:4", "videt.", "videt", video, "pres. ind. act. 3 sg.") +
               line("1:3:1", "Lupus", "lupus", lupus, "nom. sg.") +
               line("1:3:2", "est.", "est", sum, "pres. ind. act. 3 sg.") +
               line("1:4:1", "Et", "et", "et, conj.", "-") + line("1:4:2", "agnus", "agnus", agnus, "nom. sg.") +
               line("1:4:3", "et", "et", "et, conj.", "-") + line("1:4:4", "lupus.", "lupus", lupus, "nom. sg.") +
               line("1:5:1", "Lupo", "lup~o", lupus, "dat. sg.") + line("1:5:2", "agnus", "agnus", agnus, "nom. sg.") +
               line("1:5:3", "est.", "est", sum, "pres. ind. act. 3 sg.") +
               line("2:0:1", "Ovis", "ovis", "ovis, ovis, f.", "nom. sg.") +
               line("2:1:1", "Ovem", "ovem", "ovis, ovis, f.", "acc. sg.") +
               line("2:1:2", "lupus", "lupus", lupus, "nom. sg.") +
               line("2:1:3", "vidit.", "v~idit", video, "perf. ind. act. 3 sg.\tpres. ind. act. 3 sg.") +
               line("2:2:1", "Ovis", "ovis", "ovis, ovis, f.", "nom. sg.") +
               line("2:2:2", "edit.", "edit", "ed~o, edere, ~ed~i, ~esum, v.", "pres. ind. act. 3 sg.");
    folder.Write("quorread.txt", readings);
  }
  std::string readings;
};

TEST_F(StudyAidsWithReadings, ReadingsPrintAFableWordByWordWithItsMarks) {
  ToolRun one = Tool("readings 2");
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(
      one.out,
      "0:1\tOvis\tovis\tovis, ovis, f.\tnom. sg.\n"
      "1:1\tOvem\tovem\tovis, ovis, f.\tacc. sg.\n"
      "1:2\tlupus\tlupus\tlupus, lup\u00EE, m.\tnom. sg.\n"
      "1:3\tvidit.\tv\u00EEdit\tvide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.\tperf. ind. act. 3 sg.\tpres. "
      "ind. act. 3 sg.\n"
      "2:1\tOvis\tovis\tovis, ovis, f.\tnom. sg.\n"
      "2:2\tedit.\tedit\ted\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v.\tpres. ind. act. 3 sg.\n");
  EXPECT_EQ(Tool("readings 002").out, one.out);
  ToolRun none = Tool("readings 3");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  for (const char* args : {"readings", "readings 0", "readings 32", "readings x", "readings 1 2", "readings 1 --all"})
    EXPECT_EQ(Tool(args).status, 2) << args;

  // A book without readings says so.
  std::filesystem::remove(folder.Path() / "quorread.txt");
  ToolRun without = Tool("readings 1");
  EXPECT_EQ(without.status, 2);
  EXPECT_EQ(without.out, "");
  EXPECT_NE(without.err.find("has no readings: there is no quorread.txt beside its quorvix.txt"), std::string::npos)
      << without.err;
  // A malformed line is the data fault it is for every command that reads it: the study
  // aids read every fable's readings, `readings N` those of fable N alone.
  folder.Write("quorread.txt", readings + "2:2:3\tedit\n");
  EXPECT_EQ(Tool("readings 1").status, 0);
  for (const char* args : {"readings 2", "vocab 1", "where lupus", "handout 1"}) {
    ToolRun fault = Tool(args);
    EXPECT_EQ(fault.status, 2) << args;
    EXPECT_NE(fault.err.find("\"quorread.txt\""), std::string::npos) << args << ": " << fault.err;
    EXPECT_NE(fault.err.find("has at line 26 no reading"), std::string::npos) << args << ": " << fault.err;
  }
}

TEST_F(StudyAidsWithReadings, VocabListsAndCountsTheHeadwordsTheTextMeans) {
  struct Case {
    const char* args;
    const char* out;
  };
  const Case cases[] = {
      // No edo in fable 1: its est is sum's. The words of fable 3 count for all they reach.
      {"vocab 1",
       "lupus, lup\u00EE, m. \u2014 wolf  (8 in the book; new)\n"
       "et, conj. \u2014 and & <also>  (4 in the book; new)\n"
       "agnus, agn\u00EE, m. \u2014 lamb  (7 in the book; new)\n"
       "vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v. \u2014 to see  (3 in the book; new)\n"
       "sum, esse, fu\u00EE, v. \u2014 to be  (2 in the book; new)\n"},
      // The record of ovis lists no "ovis": the readings of the title's Ovis and of line 2's
      // name it, and so are no readings, as the box and the check take them; edo is first
      // met in fable 2.
      {"vocab 2 --new",
       "ovis, ovis, f.  (1 in the book; new)\n"
       "ed\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v. \u2014 to eat  (1 in the book; new)\n"},
      {"vocab 2 --tsv --new", "ovis, ovis, f.\t\t2\ned\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v.\tto eat\t2\n"},
      {"vocab 2 --new --macrons",
       "ovis, ovis, f.  (1 in the book; new)\n"
       "ed\u014D, edere, \u0113d\u012B, \u0113sum, v. \u2014 to eat  (1 in the book; new)\n"},
      {"vocab 2 --tsv --new --macrons",
       "ovis, ovis, f.\t\t2\ned\u014D, edere, \u0113d\u012B, \u0113sum, v.\tto eat\t2\n"},
      // Anki's header lines, then each word tagged with the fable: two digits in a short book.
      {"vocab 2 --anki",
       "#separator:tab\n#html:false\n#tags column:3\n"
       "ovis, ovis, f.\t\tfabula02\nlupus, lup\u00EE, m.\twolf\tfabula02\n"
       "vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.\tto see\tfabula02\n"
       "ed\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v.\tto eat\tfabula02\n"},
  };
  for (const Case& c : cases) {
    ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, 0) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
  }
}

TEST_F(StudyAidsWithReadings, WhereFindsTheLinesThatMeanAHeadwordOfTheWord) {
  struct Case {
    const char* word;
    int status;
    const char* out;
  };
  const Case cases[] = {
      // edit reaches edo alone, and edo is meant only by edit: est is sum's.
      // Each line names the headword meant there, after the place.
      {"edit", 0, "fable 2, line 2 [ed\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v.]: Ovis [edit].\n"},
      {"est", 0,
       "fable 1, line 3 [sum, esse, fu\u00EE, v.]: Lupus [est].\n"
       "fable 1, line 5 [sum, esse, fu\u00EE, v.]: Lupo agnus [est].\n"
       "fable 2, line 2 [ed\u00F4, edere, \u00EAd\u00EE, \u00EAsum, v.]: Ovis [edit].\n"},
      // A headword written without marks, though the index lists no such form.
      {"sum", 0,
       "fable 1, line 3 [sum, esse, fu\u00EE, v.]: Lupus [est].\n"
       "fable 1, line 5 [sum, esse, fu\u00EE, v.]: Lupo agnus [est].\n"},
      {"video", 0,
       "fable 1, line 1 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Lupus agnum [videt].\n"
       "fable 1, line 2 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Agnus lupum non [videt].\n"
       "fable 2, line 1 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Ovem lupus [vidit].\n"},
      {"ovis", 0, "fable 2, line 1 [ovis, ovis, f.]: [Ovem] lupus vidit.\n"},
      // With its long marks the headword so written, and a form a reading gives so.
      {"vide\u00F4", 0,
       "fable 1, line 1 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Lupus agnum [videt].\n"
       "fable 1, line 2 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Agnus lupum non [videt].\n"
       "fable 2, line 1 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Ovem lupus [vidit].\n"},
      {"vide\u014D", 0,
       "fable 1, line 1 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Lupus agnum [videt].\n"
       "fable 1, line 2 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Agnus lupum non [videt].\n"
       "fable 2, line 1 [vide\u00F4, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v.]: Ovem lupus [vidit].\n"},
      {"v\u00EEdeo", 1, ""},  // marks no heading has
      {"canis", 1, ""},       // a headword the text never means
      {"non", 1, ""},
  };
  for (const Case& c : cases) {
    ToolRun run = Tool(std::string("where '") + c.word + "'");
    EXPECT_EQ(run.status, c.status) << c.word << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.word;
  }
}

TEST_F(StudyAidsWithReadings, TheHandoutsTextCarriesTheLongVowelsOfItsReadings) {
  ToolRun circumflex = Tool("handout 1");
  ASSERT_EQ(circumflex.status, 0) << circumflex.err;
  EXPECT_NE(circumflex.out.find("<td class=\"line\">Lup\u00F4 agnus est.</td>"), std::string::npos);
  // A word whose reading names no headword of the index keeps the text's spelling.
  EXPECT_NE(circumflex.out.find("<td class=\"line\">Agnus lupum non videt.</td>"), std::string::npos);
  // Only the words new in fable 1 that it means: no edo.
  EXPECT_EQ(circumflex.out.find("to eat"), std::string::npos);
  ToolRun macrons = Tool("handout 2 --macrons");
  EXPECT_NE(macrons.out.find("<td class=\"line\">Ovem lupus v\u012Bdit.</td>"), std::string::npos);
  // --plain: the text as it stands, the notes and the words with their marks.
  ToolRun plain = Tool("handout 2 --macrons --plain");
  EXPECT_NE(plain.out.find("<td class=\"line\">Ovem lupus vidit.</td>"), std::string::npos);
  EXPECT_NE(plain.out.find("<b lang=\"la\">ed\u014D, edere"), std::string::npos);
  // --all: every word of the fable, lupus too, under its own heading.
  ToolRun all = Tool("handout 2 --all");
  EXPECT_NE(all.out.find("<h2>Words</h2>"), std::string::npos);
  EXPECT_NE(all.out.find("<li><b lang=\"la\">lupus, lup\u00EE, m.</b> wolf</li>"), std::string::npos);
  EXPECT_EQ(Tool("handout 2").out.find("wolf"), std::string::npos);
  // Fable 3 has no readings: as it stands, and its markup escaped.
  EXPECT_NE(Tool("handout 3").out.find("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; et &quot;agnus&quot;"),
            std::string::npos);
}

TEST_F(StudyAids, ALookupThatFindsNothingNamesTheHeadwordTheWordIs) {
  struct Case {
    const char* word;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"video", 1,
       "quorvix-tool: video is no form in the index, but the headword vide\u00F4 is: quorvix-tool forms video\n"},
      {"Sum", 1, "quorvix-tool: sum is no form in the index, but the headword sum is: quorvix-tool forms sum\n"},
      {"vides", 1, ""},  // no heading begins with it
      {"lupus", 0, ""},  // a form
      {"ed", 1, ""},     // only a heading's beginning
  };
  // where gives the same hint when it finds no line.
  for (const char* command : {"lookup ", "where "}) {
    for (const Case& c : cases) {
      ToolRun run = Tool(command + std::string(c.word));
      EXPECT_EQ(run.status, c.status) << command << c.word;
      EXPECT_EQ(run.err, c.err) << command << c.word;
      EXPECT_EQ(run.out.empty(), c.status == 1) << command << c.word;
    }
  }
}

TEST_F(StudyAids, TheHandoutsPageIsTheSizeOfThePaperAskedForOrOfTheLocale) {
  struct Case {
    const char* args;
    const char* environment;
    const char* size;
  };
  const Case cases[] = {
      {"handout 1", "LC_ALL=C", "A4"},
      {"handout 1 --paper letter", "LC_ALL=C", "letter"},
      {"handout 1 --paper a4", "LC_ALL=C", "A4"},
      {"handout 1", "LC_ALL=C.UTF-8", "A4"},
      {"handout 1", "LC_ALL= LC_PAPER=no_such_locale", "A4"},
  };
  for (const Case& c : cases) {
    ToolRun run = testing::RunTool(folder, c.args, c.environment);
    EXPECT_EQ(run.status, 0) << c.args << "\n" << run.err;
    EXPECT_NE(run.out.find(std::string("@page { size: ") + c.size + "; }"), std::string::npos) << c.args;
  }
  for (const char* args : {"handout 1 --paper", "handout 1 --paper a5", "handout 1 --paper letter --paper a4"})
    EXPECT_EQ(Tool(args).status, 2) << args;

  // A locale whose paper is Letter, made for the test from the system's locale sources.
  std::filesystem::path locales = folder.Path() / "locales";
  std::string make = "localedef -i en_US -f UTF-8 '" + (locales / "en_US.UTF-8").string() + "' >/dev/null 2>&1";
  std::filesystem::create_directory(locales);
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no en_US locale could be made here";
  std::string letter = "LOCPATH='" + locales.string() + "' LC_ALL= LANG=C LC_PAPER=en_US.UTF-8";
  EXPECT_NE(testing::RunTool(folder, "handout 1", letter).out.find("@page { size: letter; }"), std::string::npos);
  EXPECT_NE(testing::RunTool(folder, "handout 1 --paper a4", letter).out.find("@page { size: A4; }"),
            std::string::npos);
  // LC_ALL rules over LC_PAPER.
  EXPECT_NE(testing::RunTool(folder, "handout 1", letter + " LC_ALL=C").out.find("@page { size: A4; }"),
            std::string::npos);
}

}  // namespace
}  // namespace quorvix
