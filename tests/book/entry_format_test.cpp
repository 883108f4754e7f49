// The lexicon box's lines and the command's, made from a lookup's values: the analyses
// come from each entry's heading as stored.
#include "book/entry_format.h"

#include <gtest/gtest.h>

#include "lookup/lexicon_search.h"
#include "reading/shown_text.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::TestFolder;

LookupResult OneEntry(const std::string& storedLine, const std::string& word) {
  LookupResult result;
  result.word = word;
  FoundEntry found;
  found.entry = LexiconEntry{storedLine, 1};
  result.entries.push_back(found);
  ReadForms(result);
  return result;
}

TEST(EntryLine, AddsOneBracketPerMarkingOfTheWord) {
  struct Case {
    const char* stored;
    const char* word;
    const char* expected;
  };
  const Case cases[] = {
      {"capi~o, capere, c~ep~i, captum, v. \u2014 to take", "ceperat",
       "capi\u00F4, capere, c\u00EAp\u00EE, captum, v. \u2014 to take  [c\u00EAperat: plpf. ind. act. 3 sg.]"},
      // The same spelling with two quantities: one bracket each, each written compactly.
      {"rosa, rosae, f. \u2014 rose", "rosa",
       "rosa, rosae, f. \u2014 rose  [rosa: nom./voc. sg.] [ros\u00E2: abl. sg.]"},
      // An enclitic is named after the analysis of the word without it.
      {"maestus, maesta, maestum, adj. \u2014 sad", "maestusque",
       "maestus, maesta, maestum, adj. \u2014 sad  [maestusque: nom. sg. m. + -que]"},
      {"video, vid~ere, v~id~i, v~isum, v. \u2014 to see", "videsne",
       "video, vid\u00EAre, v\u00EEd\u00EE, v\u00EEsum, v. \u2014 to see  [vid\u00EAsne: pres. ind. act. 2 sg. + -ne]"},
      {"hortor, hort~ar~i, hort~atus sum, v. \u2014 to urge", "hortata",
       "hortor, hort\u00E2r\u00EE, hort\u00E2tus sum, v. \u2014 to urge  [hort\u00E2ta: perf. ptcp. nom./voc. sg. f.; "
       "perf. ptcp. nom./acc./voc. pl. n.] [hort\u00E2t\u00E2: perf. ptcp. abl. sg. f.]"},
      // Unreadable heading, a word the heading does not make, a word that does not inflect: the line alone.
      {"gr~us, gruis, m. or f. \u2014 crane", "gruem", "gr\u00FBs, gruis, m. or f. \u2014 crane"},
      {"rosa, rosae, f. \u2014 rose", "rosis", "rosa, rosae, f. \u2014 rose  [ros\u00EEs: dat./abl. pl.]"},
      {"rosa, rosae, f. \u2014 rose", "rosum", "rosa, rosae, f. \u2014 rose"},
      {"et, conj. \u2014 and", "et", "et, conj. \u2014 and"},
      // Each of the three enclitics, on a word that inflects and on one that does not.
      {"rosa, rosae, f. \u2014 rose", "rosave",
       "rosa, rosae, f. \u2014 rose  [rosave: nom./voc. sg. + -ve] [ros\u00E2ve: abl. sg. + -ve]"},
      {"saepe, adv. \u2014 often", "saepeve", "saepe, adv. \u2014 often  [saepeve: + -ve]"},
      {"saepe, adv. \u2014 often", "saepeque", "saepe, adv. \u2014 often  [saepeque: + -que]"},
      {"saepe, adv. \u2014 often", "saepene", "saepe, adv. \u2014 often  [saepene: + -ne]"},
      {"", "et", ""},
      // Every dash between blanks ends the heading alike, a hyphen too.
      {"rosa, rosae, f. - rose", "rosam", "rosa, rosae, f. - rose  [rosam: acc. sg.]"},
      {"rosa, rosae, f. \u2013 rose", "rosam", "rosa, rosae, f. \u2013 rose  [rosam: acc. sg.]"},
      // A mark the box drops is no mark of the heading: the stored heading is read.
      {"c~ura, c~urae, f. \u2014 care", "curae",
       "c\u00FBra, c\u00FBrae, f. \u2014 care  [c\u00FBrae: gen./dat. sg.; nom./voc. pl.]"},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryLine(OneEntry(c.stored, c.word).entries.front()), c.expected) << c.word;
}

// The entry meant leads, marked, with the reading meant alone; a word that does not
// inflect leads without a bracket, unless it was read with an enclitic.
TEST(LeadWithMeant, TheEntryMeantLeadsWithItsReadingAlone) {
  auto lookup = [](const std::string& word) {
    LookupResult result;
    result.word = word;
    for (const char* stored : {"rosa, rosae, f. \u2014 rose", "et, conj. \u2014 and"}) {
      FoundEntry found;
      found.entry = LexiconEntry{stored, 1};
      found.headword = std::string(found.entry->Heading());
      result.entries.push_back(found);
    }
    ReadForms(result);
    return result;
  };
  struct Led {
    const char* word;
    FormReading meant;
    const char* lead;
  };
  const Led cases[] = {
      {"et", {"et", "", {Analysis{}}}, "\u00BB et, conj. \u2014 and"},
      {"etque", {"etque", "que", {Analysis{}}}, "\u00BB et, conj. \u2014 and  [etque: + -que]"},
  };
  for (const Led& c : cases) {
    LookupResult result = lookup(c.word);
    ASSERT_TRUE(LeadWithMeant(result, "et, conj.", c.meant)) << c.word;
    EXPECT_EQ(EntryLine(result.entries.front()), c.lead) << c.word;
    EXPECT_EQ(EntryLine(result.entries.back()), "rosa, rosae, f. \u2014 rose") << c.word;
  }
  LookupResult rosa = lookup("rosam");
  ASSERT_TRUE(
      LeadWithMeant(rosa, "rosa, rosae, f.",
                    {"rosam", "", {Analysis{.grammaticalCase = Case::Accusative, .number = Number::Singular}}}));
  EXPECT_EQ(EntryLine(rosa.entries.front()), "\u00BB rosa, rosae, f. \u2014 rose  [rosam: acc. sg.]");
  EXPECT_FALSE(LeadWithMeant(rosa, "lupus, lup~i, m.", {"lupum", "", {}}));
}

TEST(HeadingEnd, OneRuleForEveryLine) {
  struct Case {
    const char* line;
    const char* heading;
    const char* gloss;
  };
  const Case cases[] = {
      {"lupus, lup~i, m. \u2014 wolf \u2014 beast", "lupus, lup~i, m.", "wolf \u2014 beast"},
      {"lupus, lup~i, m. - wolf", "lupus, lup~i, m.", "wolf"},
      {"lupus, lup~i, m. \u2013 wolf", "lupus, lup~i, m.", "wolf"},
      // The first dash of any kind ends it.
      {"a - b \u2014 c", "a", "b \u2014 c"},
      {"-que, enclitic conj. \u2014 and", "-que, enclitic conj.", "and"},
      {"no dash here", "no dash here", ""},
      {"dash-joined \u2014", "dash-joined \u2014", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    LexiconEntry entry{c.line, 1};
    EXPECT_EQ(entry.Heading(), c.heading) << c.line;
    EXPECT_EQ(entry.Gloss(), c.gloss) << c.line;
  }
}

TEST(PartsOf, HeadingAndGlossTrimmedWithTheMarksAsked) {
  LexiconEntry entry{"c~ura, c~urae, f.  -  care, worry ", 3};
  ShownParts circumflex = PartsOf(&entry, "c~ura", VowelMarks::Circumflex);
  EXPECT_EQ(circumflex.heading, "c\u00FBra, c\u00FBrae, f.");
  EXPECT_EQ(circumflex.gloss, "care, worry");
  ShownParts macron = PartsOf(&entry, "c~ura", VowelMarks::Macron);
  EXPECT_EQ(macron.heading, "c\u016Bra, c\u016Brae, f.");
  ShownParts none = PartsOf(nullptr, " c~ura ", VowelMarks::Circumflex);
  EXPECT_EQ(none.heading, "c\u00FBra");
  EXPECT_EQ(none.gloss, "");
}

// The box lists at most so many entries, the readings after each line it keeps, and its
// last line, saying what was left out, has none.
TEST(BoxText, BoundsTheEntriesAndReadsOnlyThoseListed) {
  LookupResult result;
  result.word = "rosam";
  for (std::size_t i = 0; i < kMaxListedEntries + 20; ++i) {
    FoundEntry found;
    found.entry = LexiconEntry{"rosa, rosae, f. \u2014 rose", i + 1};
    result.entries.push_back(found);
    // A record whose headword has no entry shows nothing.
    result.entries.push_back(FoundEntry{});
  }
  result.more = 5;
  ReadForms(result);
  std::string line = "rosa, rosae, f. \u2014 rose  [rosam: acc. sg.]\r\n";
  std::string expected;
  for (std::size_t i = 0; i < kMaxListedEntries; ++i) expected += line;
  expected += "[... and 25 more entries, not listed]\r\n";
  EXPECT_EQ(BoxText(result), expected);
  result.entries.resize(4);
  result.more = 0;
  EXPECT_EQ(BoxText(result), line + line);
  EXPECT_EQ(EntryLines(result),
            (std::vector<std::string>{line.substr(0, line.size() - 2), line.substr(0, line.size() - 2)}));
}

// A lookup through the files: each record's entry in index order, each analysed.
TEST(BoxText, AnalysesEachEntryOfALookup) {
  TestFolder folder;
  folder.Write("quohdwds.dat",
               "capi~o, capere, c~ep~i, captum, v.\r\n/ceperat/capit/\r\n"
               "gr~us, gruis, m. or f.\r\n/ceperat/\r\n"
               "capi~o, capere, c~ep~i, captum, v.\r\n/ceperat/\r\n");
  folder.Write("quorvlex.txt",
               "capi~o, capere, c~ep~i, captum, v. \x97 to take\r\n"
               "gr~us, gruis, m. or f. \x97 crane\r\n");
  LexiconSearch search(folder.Folders());
  LookupResult found = search.FindWord("ceperat");
  ReadForms(found);
  const std::string capio =
      "capi\u00F4, capere, c\u00EAp\u00EE, captum, v. \u2014 to take  [c\u00EAperat: plpf. ind. act. 3 sg.]\r\n";
  EXPECT_EQ(BoxText(found), capio + "gr\u00FBs, gruis, m. or f. \u2014 crane\r\n" + capio);
  EXPECT_EQ(BoxText(search.FindWord("lupus")), "");
}

TEST(ParadigmLines, OneLinePerAnalysisOrEachFormThatDoesNotInflect) {
  auto sg = [](Case c) {
    Analysis a;
    a.grammaticalCase = c;
    a.number = Number::Singular;
    return a;
  };
  std::vector<WordForm> forms = {
      {"ros~a", sg(Case::Ablative)}, {"rosa", sg(Case::Nominative)}, {"rosa", sg(Case::Vocative)}};
  EXPECT_EQ(ParadigmLines(forms),
            (std::vector<std::string>{"  abl. sg.  ros\u00E2", "  nom. sg.  rosa", "  voc. sg.  rosa"}));
  EXPECT_EQ(ParadigmLines({{"n~on", Analysis{}}}), (std::vector<std::string>{"  n\u00F4n  (does not inflect)"}));
}

}  // namespace
}  // namespace quorvix
