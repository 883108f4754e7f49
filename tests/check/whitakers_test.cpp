// The reader of whitakers-words' output, and the check's bounds on the parser: real
// child processes, a stand-in parser put first on PATH.
#include "check/whitakers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "check/data_check.h"
#include "check/whitakers_analyses.h"
#include "small_book.h"

namespace quorvix {
namespace {

using testing::SmallBook;
using testing::TestFolder;

const std::string kDelimiter = "MMM                  NUM    2 0 X   X X CARD\n3000  as a ROMAN NUMERAL;\n\n";

std::vector<std::string> Texts(const std::vector<ParserReading>& readings) {
  std::vector<std::string> out;
  for (const ParserReading& r : readings)
    out.push_back(AnalysisText(r.analysis) + (r.dated ? " (dated) " : " ") + r.lemma.front());
  return out;
}

TEST(WordsOutput, ReadsEachAnswerUpToItsDelimiter) {
  std::string output = "lup.us  N 2 1 NOM S M\r\nlupus, lupi  N (2nd) M   [XXXAX]\r\nwolf; [x => y]\r\n\r\n" +
                       kDelimiter + "xyzzy   ========   UNKNOWN\n\n" + kDelimiter + kDelimiter +
                       "que  TACKON\n-que = and (enclitic)\nalt.um  ADJ 1 1 NOM S N POS\n"
                       "altus, alta -um, altior -or -us  ADJ   [XXXAO]\n\n" +
                       kDelimiter;
  std::vector<WordsAnswer> answers = ReadWordsOutput(output);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(answers[0].known);
  ASSERT_EQ(answers[0].lines.size(), 2u);
  EXPECT_EQ(answers[0].lines[0].kind, WordsLine::Kind::Reading);
  EXPECT_EQ(answers[0].lines[1].kind, WordsLine::Kind::Entry);
  EXPECT_EQ(answers[0].lines[1].part, WordsPart::Noun);
  EXPECT_EQ(answers[0].lines[1].words, (std::vector<std::string>{"lupus", "lupi"}));
  EXPECT_FALSE(answers[1].known);
  // A form the parser says nothing of (a single letter) has an empty answer.
  EXPECT_TRUE(answers[2].known);
  EXPECT_TRUE(answers[2].lines.empty());
  // "que  TACKON" with nothing after its part of speech is no reading line.
  ASSERT_EQ(answers[3].lines.size(), 3u);
  EXPECT_EQ(answers[3].lines[0].kind, WordsLine::Kind::Tackon);
  EXPECT_EQ(answers[3].lines[0].words, std::vector<std::string>{"que"});
  EXPECT_EQ(answers[3].lines[2].words, (std::vector<std::string>{"altus", "alta", "-um", "altior", "-or", "-us"}));
  EXPECT_EQ(answers[3].lines[2].beginsPart, (std::vector<bool>{true, true, false, true, false, false}));
  EXPECT_EQ(FoldLatin("Iuvenis Jovis"), "iuuenis iouis");
}

TEST(WordsOutput, ReadsEachReadingUnderItsEntryAsValues) {
  std::string output =
      "cep.erat             V      3 1 PLUP ACTIVE  IND 3 S\n"
      "capio, capere, cepi, captus  V (3rd) TRANS   [XXXAO]\n"
      "take\n"
      "capt.a               VPAR   3 1 NOM S F PERF PASSIVE PPL\n\n" +
      kDelimiter +
      "ros.a                N      1 1 NOM S F\n"
      "ros.a                N      1 1 LOC S F\n"
      "rosa, rosae  N (1st) F   [XXXBO]\n"
      "rose\n"
      "bon.a                ADJ    1 1 ABL S F COMP\n"
      "av.is                N      3 3 ACC P F                   Early\n"
      "bonus, bona -um, melior -or -us  ADJ   [XXXAO]\n\n" +
      kDelimiter + "maxime               ADV    SUPER\nmaxime  ADV   [XXXAO]\nespecially\n\n" + kDelimiter +
      "tard.e               ADJ    1 1 VOC S M POS\n"
      "tardus, tarda -um, tardior -or -us, tardissimus -a -um  ADJ   [XXXAX]\n"
      "e                    SUFFIX\n"
      "tard.e               ADV    POS\n"
      "tardus, tarda -um, tardior -or -us, tardissimus -a -um  ADJ   [XXXAX]\n\n" +
      kDelimiter;
  std::vector<WordsAnswer> answers = ReadWordsOutput(output);
  ASSERT_EQ(answers.size(), 4u);
  // A participle printed after its verb's entry belongs to it.
  EXPECT_EQ(Texts(ParserReadings(answers[0])),
            (std::vector<std::string>{"plpf. ind. act. 3 sg. capio", "perf. ptcp. pass. nom. sg. f. capio"}));
  // The locative is left out; the dated reading is kept and marked; a noun's reading
  // among an adjective's belongs to the last noun entry.
  EXPECT_EQ(Texts(ParserReadings(answers[1])),
            (std::vector<std::string>{"nom. sg. rosa", "comp. abl. sg. f. bonus", "acc. pl. (dated) rosa"}));
  // An entry of one word looks like a reading line; an adverb made by a suffix is
  // printed before the adjective it comes from.
  EXPECT_EQ(Texts(ParserReadings(answers[2])), std::vector<std::string>{"superl. adv. maxime"});
  std::vector<ParserReading> tarde = ParserReadings(answers[3]);
  EXPECT_EQ(Texts(tarde), (std::vector<std::string>{"voc. sg. m. tardus", "adv. tardus"}));
  ASSERT_EQ(tarde.size(), 2u);
  EXPECT_EQ(tarde[1].pos, WordsPart::Adverb);
}

TEST(WordsOutput, ALongLineIsReadInOnePass) {
  // Once a std::regex recursed over a line like these and overflowed the stack.
  for (std::string line : {std::string(10'000, ' '), "a" + std::string(1'000'000, ' ') + "b  [XXXAO",
                           "x  " + std::string(1'000'000, '[') + "N"}) {
    auto start = std::chrono::steady_clock::now();
    std::vector<WordsAnswer> answers = ReadWordsOutput(line + "\n" + kDelimiter);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].lines.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
}

// A stand-in for whitakers-words, first on PATH for the test's life.
class FakeParser {
 public:
  explicit FakeParser(const std::string& script) {
    bin_.Write("whitakers-words", "#!/bin/sh\n" + script);
    std::filesystem::permissions(bin_.Path() / "whitakers-words", std::filesystem::perms::owner_all);
    const char* old = std::getenv("PATH");
    oldPath_ = old ? old : "";
    ::setenv("PATH", (bin_.Path().string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeParser() { ::setenv("PATH", oldPath_.c_str(), 1); }
  FakeParser(const FakeParser&) = delete;
  FakeParser& operator=(const FakeParser&) = delete;

 private:
  TestFolder bin_;
  std::string oldPath_;
};

// Every way a parser fails is one failure of the check, never faults of the book, and
// leaves nothing in the scratch folder.
TEST(WordsParser, AFailingParserIsOneFailureOfTheCheck) {
  TestFolder book;
  SmallBook().WriteTo(book);
  struct Case {
    std::string script, message;
  };
  const std::vector<Case> cases = {
      {"exec sleep 30\n", "whitakers-words failed: no answer within 1 s; it was ended"},
      {"exec yes lupus\n", "whitakers-words failed: its output passed 1 MiB; it was ended"},
      {"echo broken >&2; exit 1\n", "whitakers-words failed: it exited with status 1: broken"},
      {"kill -SEGV $$\n", "whitakers-words failed: it was ended by signal 11 (Segmentation fault)"},
      {"echo '<html>no words here</html>'\n", "whitakers-words failed: it answered 0 of the 3 forms it was given"},
      {"printf '%10000s\\n' x\n", "whitakers-words failed: it answered 0 of the 3 forms it was given"},
      {"printf 'MMM  NUM\\n\\nMMM  NUM\\n\\nMMM  NUM\\n\\nmore\\n'\n",
       "whitakers-words failed: it printed what is no answer after its last answer"},
  };
  for (const Case& c : cases) {
    FakeParser parser(c.script);
    TestFolder tmp;
    ::setenv("TMPDIR", tmp.Path().c_str(), 1);
    CheckOptions options;
    options.parser.timeoutSeconds = 1;
    options.parser.outputBytes = 1024 * 1024;
    auto start = std::chrono::steady_clock::now();
    try {
      CheckData(book.Path(), options);
      ADD_FAILURE() << c.script << ": no failure";
    } catch (const ParserFailure& e) {
      EXPECT_EQ(e.what(), c.message) << c.script;
    }
    ::unsetenv("TMPDIR");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << c.script;
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path())) << c.script;
  }
}

// A parser that answers as the real one does, the delimiter included, passes; split over
// several runs, the answers come back in the order of the forms.
TEST(WordsParser, AnswersComeBackInTheOrderOfTheForms) {
  FakeParser parser(
      "while read -r w; do case $w in MMM) printf 'MMM   NUM    2 0 X   X X CARD\\n3000  as a ROMAN NUMERAL;\\n\\n';;"
      " *) printf '%s  N 2 1 NOM S M\\n%s, %si  N (2nd) M   [XXXAX]\\n\\n' $w $w $w;; esac; done < \"$1\"\n");
  std::vector<std::string> forms;
  for (int i = 0; i < 1000; ++i) forms.push_back("w" + std::to_string(1000 + i));
  ParserLimits limits;
  limits.processes = 4;
  std::vector<WordsAnswer> answers =
      ParseForms(*FindWhitakersWords(), std::vector<std::string_view>(forms.begin(), forms.end()), limits);
  ASSERT_EQ(answers.size(), forms.size());
  for (std::size_t i = 0; i < forms.size(); ++i) {
    ASSERT_EQ(answers[i].lines.size(), 2u) << i;
    EXPECT_EQ(answers[i].lines[1].words.front(), forms[i]);
  }
}

}  // namespace
}  // namespace quorvix
