// The whole book in memory must find what the reader's own search finds.
#include "book/study_book.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "book/entry_format.h"
#include "lookup/lexicon_search.h"
#include "lookup/literal_search.h"
#include "reading/clean_word.h"

namespace quorvix {
namespace {

TEST(StudyBook, FindsForEveryWordOfTheBundledBookWhatTheReaderFinds) {
  DataFolders data({QUORVIX_DATA_DIR});
  StudyBook book(data);
  LexiconSearch search(data);
  std::set<std::string> seen;
  for (const BookFable& fable : book.Fables()) {
    std::vector<const BookLine*> lines{&fable.title};
    for (const BookLine& line : fable.lines) lines.push_back(&line);
    for (const BookLine* line : lines) {
      std::istringstream words(line->text);
      for (std::string word; words >> word;) {
        CleanWord(word);
        if (word.empty() || !seen.insert(word).second) continue;
        std::string mine;
        for (int id : book.Headwords().HeadwordsOf(word)) {
          const LexiconEntry* entry = book.Headwords().EntryOf(id);
          mine += (entry ? Shown(entry->line) : "(none)") + "\r\n";
        }
        EXPECT_EQ(mine, reference::ListedText(search.FindWord(word))) << word;
      }
    }
  }
  EXPECT_GT(seen.size(), 1000u);
}

TEST(LineWithLongVowels, WritesEachReadWordWithItsFormsMarksInTheTextsCase) {
  struct Case {
    const char* text;
    std::vector<const char*> forms;  // the form of each word, nullptr for one without a reading
    const char* circumflex;
    const char* macron;
  };
  const Case cases[] = {
      {"Lupo os aperiente,",
       {"lup~o", "~os", "aperiente"},
       "Lup\u00F4 \u00F4s aperiente,",
       "Lup\u014D \u014Ds aperiente,"},
      // Capitals keep their case; what is not a letter a-z keeps its place.
      {"\"Os, ACTA!\"", {"~os", "~act~a"}, "\"\u00D4s, \u00C2CT\u00C2!\"", "\"\u014Cs, \u0100CT\u0100!\""},
      {"Ira-que", {"~iraque"}, "\u00CEra-que", "\u012Ara-que"},
      // A word without a reading stands as it is.
      {"Lupo os", {nullptr, "~os"}, "Lupo \u00F4s", "Lupo \u014Ds"},
      {"", {}, "", ""},
  };
  for (const Case& c : cases) {
    BookLine line{c.text, {}};
    std::vector<Reading> readings(c.forms.size());
    std::vector<TextWord> words = WordsOfLine(c.text);
    ASSERT_EQ(words.size(), c.forms.size()) << c.text;
    for (std::size_t i = 0; i < words.size(); ++i) {
      line.words.push_back({words[i].begin, words[i].end, {}, {}, nullptr});
      if (c.forms[i] == nullptr) continue;
      readings[i].form = c.forms[i];
      line.words.back().reading = &readings[i];
    }
    EXPECT_EQ(LineWithLongVowels(line, VowelMarks::Circumflex), c.circumflex) << c.text;
    EXPECT_EQ(LineWithLongVowels(line, VowelMarks::Macron), c.macron) << c.text;
  }
}

// With the bundled readings, each word of the text means the one headword its reading names.
TEST(StudyBook, TakesTheHeadwordOfEachReadingOfTheBundledBookAsTheOneMeant) {
  StudyBook book(DataFolders({QUORVIX_DATA_DIR}));
  ASSERT_NE(book.Readings(), nullptr);
  for (const BookFable& fable : book.Fables()) {
    std::vector<const BookLine*> lines{&fable.title};
    for (const BookLine& line : fable.lines) lines.push_back(&line);
    for (std::size_t place = 0; place < lines.size(); ++place)
      for (std::size_t w = 0; w < lines[place]->words.size(); ++w) {
        const BookLine::Word& word = lines[place]->words[w];
        ASSERT_NE(word.reading, nullptr) << fable.number << ":" << place << ":" << w + 1;
        std::optional<Reading> there = book.Readings()->At(fable.number, place, w + 1);
        ASSERT_TRUE(there);
        EXPECT_EQ(word.reading->form, there->form);
        ASSERT_EQ(word.meant.size(), 1u);
        EXPECT_EQ(book.Headwords().Headword(word.meant[0]), word.reading->headword);
      }
  }
}

// The table on records made here: headwords named by several records, a headword that
// begins another and a lexicon line of a longer word, a forms line out of form.
TEST(HeadwordTable, NamesEachHeadwordOnceInIndexOrderAndFindsItsFirstLine) {
  const std::vector<IndexRecord> records = {{"lupus, lup~i, m.", "/lupus/lupi/lupo/", 1},
                                            {"agnus, agn~i, m.", "/agnus/agni/lupi/", 3},
                                            {"lupus, lup~i, m.", "/lupum/lupi/lupi/", 5},
                                            {"lup", "/lup/lupi/", 7},
                                            {"bad", "no/slash//x", 9}};
  const std::vector<LexiconEntry> lexicon = {
      {"agnus, agn~i, m. - lamb", 1}, {"lupa - she-wolf", 2}, {"lupus, lup~i, m. - wolf", 3}};
  HeadwordTable table(records, lexicon);
  ASSERT_EQ(table.Size(), 4u);
  EXPECT_EQ(std::vector<int>({table.HeadwordOfRecord(0), table.HeadwordOfRecord(1), table.HeadwordOfRecord(2),
                              table.HeadwordOfRecord(3), table.HeadwordOfRecord(4)}),
            std::vector<int>({0, 1, 0, 2, 3}));
  EXPECT_EQ(table.Headword(2), "lup");

  struct Case {
    const char* form;
    std::vector<int> headwords;
  };
  const Case cases[] = {{"lupi", {0, 1, 2}}, {"lupum", {0}}, {"lup", {2}}, {"lupu", {}}, {"lu", {}},
                        {"slash", {3}},      {"no", {}},     {"x", {}},    {"", {}},     {"lupus/lupi", {}}};
  for (const Case& c : cases) EXPECT_EQ(table.HeadwordsOf(c.form), c.headwords) << c.form;
  EXPECT_EQ(&table.HeadwordsOf("lupi"), &table.HeadwordsOf("lupi"));

  EXPECT_EQ(table.IdOf("lupus, lup~i, m."), 0);
  EXPECT_EQ(table.IdOf("lup"), 2);
  EXPECT_EQ(table.IdOf("lupus"), std::nullopt);
  // A headword takes the first line it begins, though that is a longer word's.
  auto line = [&](int id) { return table.EntryOf(id) ? table.EntryOf(id)->lineNumber : 0; };
  EXPECT_EQ(std::vector<std::size_t>({line(0), line(1), line(2), line(3)}), std::vector<std::size_t>({3, 1, 2, 0}));
}

}  // namespace
}  // namespace quorvix
