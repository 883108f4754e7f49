#include "check/collatinus.h"

#include <gtest/gtest.h>

#include <fstream>

#include "check/data_check.h"
#include "small_book.h"

namespace quorvix {
namespace {

using testing::SmallBook;
using testing::TestFolder;

// A few lemmas in the lemma list's own format: the word before "=" marks quantities by
// nature; a macron or breve may be precomposed or combining (the "ā̆" of amo: either).
constexpr const char* kLemmas =
    "! lemmes.la, a fixture\r\n"
    "vĕnĭo|audio|||is, ire, ueni, uentum|2796\r\n"
    "aestās=āestās|miles|āestāt||tatis, f.|139\r\n"
    "ăquĭla|uita|||ae, f.|68\r\n"
    "pătrĭa|uita|||ae, f.|500\r\n"
    "mājor|doctus|||a, um|100\r\n"
    "fōrma|uita|||ae, f.|300\r\n"
    "lĭber2=lĭbĕr|ager|||bri, m.|300\r\n"
    "līber=lībĕr|miser|||era, erum|566\r\n"
    "adfĭcĭo=ādfĭcĭo|capio|ādfēc|ādfēct|is, ere, feci, fectum|226\r\n"
    "cĭtŏ|inv|||adv.|1\r\n"
    "a\xCC\x84\xCC\x86mo|amo|||as, are|100\r\n"
    "Lŭpus2|lupus|||i, m.|13\r\n"
    "căpĭo|capio|cēp|capt|is, ere, cepi, captum|1000\r\n"
    "ăbrĭpĭo|capio|ābrĭpŭ|ābrēpt|is, ere, ripui, reptum|50\r\n"
    "ăger|ager|āgr||agri, m.|500\r\n"
    "sĕquor|sequor||sĕcūt|eris, i, secutus sum|900\r\n"
    "broken line without fields\r\n";

std::vector<CollatinusLemma> FixtureLemmas() {
  TestFolder folder;
  folder.Write("lemmes.la", kLemmas);
  std::ifstream in(folder.Path() / "lemmes.la");
  return ReadCollatinusLemmas(in);
}

TEST(Collatinus, ReadsTheLemmaListSkippingCommentsAndBrokenLines) {
  std::vector<CollatinusLemma> lemmas = FixtureLemmas();
  ASSERT_EQ(lemmas.size(), 16u);
  EXPECT_EQ(lemmas[0].word, "vĕnĭo");
  EXPECT_EQ(lemmas[0].model, "audio");
  EXPECT_EQ(lemmas[0].morphology, "is, ire, ueni, uentum");
  EXPECT_EQ(lemmas[1].word, "aestās");  // the word by nature, not its variants after "="
  EXPECT_EQ(lemmas[12].stems, "cēp");
  EXPECT_EQ(lemmas[12].supines, "capt");
}

struct QuantityCase {
  const char* heading;
  const char* difference;  // "" when the heading agrees
};

TEST(Collatinus, ComparesOnlyTheMarkedVowelsOfOpenSyllables) {
  const QuantityCase cases[] = {
      {"veni~o, ven~ire, v~en~i, ventum, v.", ""},
      {"v~enio, ven~ire, v~en~i, ventum, v.", "e (1st vowel) long here, short there"},
      // A diphthong is not compared; a final vowel before one consonant is.
      {"aest~as, aest~atis, f.", ""},
      {"aestas, aest~atis, f.", "a (2nd vowel) short here, long there"},
      // qu is one consonant, and a stop before r leaves the syllable open.
      {"~aquila, aquilae, f.", "a (1st vowel) long here, short there"},
      {"p~atria, patriae, f.", "a (1st vowel) long here, short there"},
      // A consonantal i between vowels and two consonants close the syllable.
      {"maior, maius, adj.", ""},
      {"forma, formae, f.", ""},
      // The lemma of the heading's part of speech, not the adjective of the same word.
      {"liber, libr~i, m.", ""},
      {"l~iber, libr~i, m.", "i (1st vowel) long here, short there"},
      {"l~iber, l~ibera, l~iberum, adj.", ""},
      // The list writes prefixes unassimilated.
      {"affici~o, afficere, aff~ec~i, affectum, v.", ""},
      {"aff~ici~o, afficere, aff~ec~i, affectum, v.", "i (2nd vowel) long here, short there"},
      // A vowel marked both ways agrees with either.
      {"~am~o, am~are, am~av~i, am~atum, v.", ""},
      {"amo, am~are, am~av~i, am~atum, v.", ""},
      // Names match names only.
      {"lupus, lup~i, m.", ""},
      // Perfect, supine and genitive against the stems, which mark length by position:
      // a stop with l or r closes the syllable there (ab-ripiô, agrî).
      {"capi~o, capere, c~ep~i, captum, v.", ""},
      {"capi~o, capere, cep~i, captum, v.",
       "\"cep~i\" and collatinus's \"cēp\" differ in an open syllable: e (1st vowel)"},
      {"abripi~o, abripere, abripu~i, abreptum, v.", ""},
      {"ager, agr~i, m.", ""},
      {"sequor, sequ~i, sec~utus sum, v.", ""},
      {"sequor, sequ~i, secutus sum, v.", "u (2nd vowel) short here, long there"},
      // What a heading states is no part of its words: it is read as one of its class.
      {"veni~o, ven~ire, v~en~i, ventum, v. intr.", ""},
      {"v~enio, ven~ire, v~en~i, ventum, v. intr.", "e (1st vowel) long here, short there"},
      {"capi~o, capere, cep~i/c~ep~i, captum, v. (fut. ptcp. capt~urus)",
       "\"cep~i\" and collatinus's \"cēp\" differ in an open syllable: e (1st vowel)"},
  };
  std::vector<CollatinusLemma> lemmas = FixtureLemmas();
  for (const QuantityCase& c : cases) {
    QuantityComparison result = CompareQuantities({{7, c.heading}}, lemmas, {});
    if (*c.difference == '\0') {
      EXPECT_TRUE(result.differences.empty()) << c.heading << ": " << result.differences.front().message;
      continue;
    }
    ASSERT_EQ(result.differences.size(), 1u) << c.heading;
    EXPECT_EQ(result.differences[0].line, 7u);
    EXPECT_NE(result.differences[0].message.find(c.difference), std::string::npos)
        << c.heading << ": " << result.differences[0].message;
  }
  QuantityComparison lupus = CompareQuantities({{1, "lupus, lup~i, m."}}, lemmas, {});
  EXPECT_EQ(lupus.notFound, 1u);  // the list's Lupus is a name
}

TEST(Collatinus, TheAllowListAcceptsADifferenceByTheHeadingsFirstWord) {
  std::vector<CollatinusLemma> lemmas = FixtureLemmas();
  std::vector<HeadingAt> headings = {{3, "cit~o, adv."}, {4, "ven~io, ven~ire, v~en~i, ventum, v."}};
  QuantityComparison result = CompareQuantities(headings, lemmas, {{"cit~o", "the poets shorten it"}});
  EXPECT_EQ(result.compared, 2u);
  EXPECT_EQ(result.allowed, 1u);
  ASSERT_EQ(result.differences.size(), 1u);
  EXPECT_EQ(result.differences[0].line, 4u);
  EXPECT_EQ(result.differences[0].message,
            "\"ven~io\" and collatinus's \"vĕnĭo\" differ in an open syllable: i (2nd vowel) long here, short there");
}

TEST(Collatinus, TheDataCheckReportsADifferenceAtItsLexiconLine) {
  if (!std::ifstream(kCollatinusLemmaFile)) GTEST_SKIP() << "collatinus is not installed";
  SmallBook book;  // lupus with a long u, which the lemma list marks short
  for (std::string* file : {&book.index, &book.lexicon}) {
    std::size_t at = file->find("lupus, lup~i, m.");
    file->replace(at, 5, "l~upus");
  }
  TestFolder folder;
  book.WriteTo(folder);
  CheckReport report = CheckData(folder.Path(), true);
  std::vector<CheckFault> quantities;
  for (const CheckFault& f : report.faults)
    if (f.message.find("collatinus") != std::string::npos) quantities.push_back(f);
  ASSERT_EQ(quantities.size(), 1u) << report.quantityNote;
  EXPECT_EQ(quantities[0].file, "quorvlex.txt");
  EXPECT_EQ(quantities[0].line, 3u);
  EXPECT_NE(quantities[0].message.find("u (1st vowel) long here, short there"), std::string::npos);

  folder.Write(kQuantityAllowFile, "# comment\nl~upus\tkept for this test\n");
  report = CheckData(folder.Path(), true);
  for (const CheckFault& f : report.faults) EXPECT_EQ(f.message.find("collatinus"), std::string::npos) << f.message;
  EXPECT_NE(report.quantityNote.find("1 differ in long vowels, 1 of them allowed"), std::string::npos)
      << report.quantityNote;

  folder.Write(kQuantityAllowFile, "l~upus\n");
  report = CheckData(folder.Path(), true);
  ASSERT_FALSE(report.faults.empty());
  EXPECT_EQ(report.faults.back().file, kQuantityAllowFile);
}

}  // namespace
}  // namespace quorvix
