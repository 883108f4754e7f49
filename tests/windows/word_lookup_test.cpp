#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "small_book.h"
#include "widget_fixture.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"

namespace quorvix {
namespace {

using testing::FableFile;
using testing::ReadingsBook;

class WordLookupTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::string fables = "notes\r\n#\r\nLupus, agnus et ovis.\r\nAgnus bibit.\r\n*\r\n" + FableFile(30);
    folder.Write("quorvix.txt", fables);
    folder.Write("quohdwds.dat",
                 "lupus, lup~i, m.\r\n/lupus/\r\nagnus, agn~i, m.\r\n/agnus/\r\net, conj.\r\n/et/\r\n"
                 "bib~o, bibere, bib~i, v.\r\n/bibit/\r\ncanis, canis, m.\r\n/agnus/\r\n");
    folder.Write("quorvlex.txt",
                 "agnus, agn~i, m. - lamb\r\nbib~o, bibere, bib~i, v. - to drink\r\ncanis, canis, m. - dog\r\n"
                 "et, conj. - and\r\nlupus, lup~i, m. - wolf\r\n");
    Start();
    W().show();
    W().LatinTextBox->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
    QApplication::clipboard()->setText("before");
  }
  ReaderWindow& W() { return program->Reader(); }
  QWidget* Text() { return W().LatinTextBox->viewport(); }
  // The point in the text box of the character at `position`.
  QPoint At(int position) {
    QTextCursor c(W().LatinTextBox->document());
    c.setPosition(position);
    return W().LatinTextBox->cursorRect(c).center();
  }
  void Select(int from, int to) {
    QTextCursor c(W().LatinTextBox->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    W().LatinTextBox->setTextCursor(c);
  }
  std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }
  std::string Lex() { return W().LexBox->Text(); }
};

TEST_F(WordLookupTest, ALookupListsAHundredEntriesAndSaysHowManyMoreThereWere) {
  std::string index;
  for (int i = 0; i < 150; ++i) index += "et, conj.\r\n/et/\r\n";
  folder.Write("quohdwds.dat", index);
  QTest::mouseDClick(Text(), Qt::LeftButton, {}, At(14));  // in "et"
  std::string lex = Lex();
  std::string line = lex.substr(0, lex.find("\r\n") + 2);
  EXPECT_EQ(line.rfind("et, conj. - and", 0), 0u) << line;
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += line;
  EXPECT_EQ(lex, expected + "[... and 50 more entries, not listed]\r\n");
  EXPECT_TRUE(fatal.empty());
}

TEST_F(WordLookupTest, DoubleClickLooksUpTheWordUnderThePointer) {
  QTest::mouseDClick(Text(), Qt::LeftButton, {}, At(9));  // in "agnus"
  EXPECT_EQ(Clipboard(), "agnus");
  EXPECT_EQ(program->Variables().LookupWord, "/agnus/");
  EXPECT_EQ(Lex(), "agnus, agn\u00EE, m. - lamb  [agnus: nom. sg.]\r\ncanis, canis, m. - dog\r\n");
  EXPECT_TRUE(fatal.empty());
}

TEST_F(WordLookupTest, DragAcrossAWordLooksItUpWhenTheButtonIsReleased) {
  QTest::mousePress(Text(), Qt::LeftButton, {}, At(0) - QPoint(2, 0));
  QMouseEvent move(QEvent::MouseMove, At(6), Text()->mapToGlobal(At(6)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(Text(), &move);
  QTest::mouseRelease(Text(), Qt::LeftButton, {}, At(6));
  EXPECT_EQ(Clipboard(), "Lupus,");  // as selected, capital and comma kept
  EXPECT_EQ(Lex(), "lupus, lup\u00EE, m. - wolf  [lupus: nom. sg.]\r\n");
}

TEST_F(WordLookupTest, EnterLooksUpTheSelectionAndNeverTypesALineBreak) {
  std::string text = W().LatinTextBox->Text();
  Select(16, 27);  // "ovis.\nAgnus" across the line break
  QTest::keyClick(W().LatinTextBox, Qt::Key_Return);
  EXPECT_EQ(Clipboard(), "ovis.\nAgnus");
  EXPECT_EQ(program->Variables().LookupWord, "/ovisagnus/");
  EXPECT_EQ(Lex(), "");  // searched, and nothing lists "ovisagnus"
  Select(28, 33);        // "bibit"
  for (auto mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                    Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    QTest::keyClick(W().LatinTextBox, Qt::Key_Return, mods);
    QTest::keyClick(W().LatinTextBox, Qt::Key_Enter, mods | Qt::KeypadModifier);
  }
  EXPECT_EQ(Lex(),
            "bib\u00F4, bibere, bib\u00EE, v. - to drink  [bibit: pres. ind. act. 3 sg.; perf. ind. act. 3 sg.]\r\n");
  EXPECT_EQ(W().LatinTextBox->Text(), text);
  EXPECT_EQ(W().LatinTextBox->document()->blockCount(), 3);
}

TEST_F(WordLookupTest, NothingSelectedEmptiesTheClipboardAndKeepsTheLexiconBox) {
  QTest::mouseDClick(Text(), Qt::LeftButton, {}, At(2));
  std::string shown = Lex();
  ASSERT_EQ(shown, "lupus, lup\u00EE, m. - wolf  [lupus: nom. sg.]\r\n");
  QTest::mouseClick(Text(), Qt::LeftButton, {}, At(15));  // only places the caret
  EXPECT_EQ(Clipboard(), "");
  EXPECT_EQ(program->Variables().LookupWord, "");
  EXPECT_EQ(Lex(), shown);
  Select(5, 7);  // ", " cleans to nothing
  QTest::keyClick(W().LatinTextBox, Qt::Key_Return);
  EXPECT_EQ(Clipboard(), ", ");
  EXPECT_EQ(Lex(), shown);
  std::string text = W().LatinTextBox->Text();
  Select(3, 3);
  QTest::keyClick(W().LatinTextBox, Qt::Key_Return);
  EXPECT_EQ(Clipboard(), "");
  EXPECT_EQ(W().LatinTextBox->Text(), text);
}

TEST_F(WordLookupTest, ALookupLeavesTheFablePositionAlone) {
  QTest::mouseDClick(Text(), Qt::LeftButton, {}, At(9));
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  EXPECT_EQ(program->Variables().CurrentFable, 2);
  EXPECT_EQ(W().LatinTextBox->Text(), "Fabula 1\r\nline two of 1\r\n");  // the first block of FableFile
  EXPECT_EQ(Lex(),
            "agnus, agn\u00EE, m. - lamb  [agnus: nom. sg.]\r\ncanis, canis, m. - dog\r\n");  // navigation keeps it
}

TEST_F(WordLookupTest, LongResultsStayReachableInTheLexiconBox) {
  std::string index, lexicon;
  for (int i = 0; i < 12; ++i) {
    index += "entry" + std::to_string(i) + "\r\n/lupus/\r\n";
    lexicon += "entry" + std::to_string(i) + " - one of many meanings\r\n";
  }
  folder.Write("quohdwds.dat", index);
  folder.Write("quorvlex.txt", lexicon);
  QTest::mouseDClick(Text(), Qt::LeftButton, {}, At(2));
  EXPECT_EQ(W().LexBox->document()->blockCount(), 13);
  QApplication::processEvents();  // the scroll bar follows the new text's layout
  EXPECT_TRUE(W().LexBox->verticalScrollBar()->isVisible());
  EXPECT_GT(W().LexBox->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(W().LexBox->focusPolicy(), Qt::NoFocus);
  QTest::keyClick(W().LexBox, Qt::Key_A);
  EXPECT_EQ(W().LexBox->document()->blockCount(), 13);
}

TEST_F(WordLookupTest, AMissingLexiconIsFatalAndNamesItsFolder) {
  std::filesystem::remove(folder.Path() / "quorvlex.txt");
  QTest::mouseDClick(Text(), Qt::LeftButton, {}, At(2));
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_NE(fatal[0].find("quorvlex.txt"), std::string::npos);
  EXPECT_NE(fatal[0].find(folder.Path().string()), std::string::npos);
}

// A book that records the reading of each word: fable 1 is "Corvus contentus" /
// "Corvus, caseo contentus, sedet." / "Corvus contentusque sedet.".
class MeantReadingTest : public testing::ProgramTest {
 protected:
  void Open(bool withReadings) {
    book.WriteTo(folder, withReadings);
    Start();
    W().show();
    W().LatinTextBox->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
  }
  ReaderWindow& W() { return program->Reader(); }
  QWidget* Text() { return W().LatinTextBox->viewport(); }
  // Where the `nth` (from 0) occurrence of `piece` begins in the text box.
  int Find(const char* piece, int nth = 0) {
    QString text = W().LatinTextBox->toPlainText();
    int at = -1;
    for (int i = 0; i <= nth; ++i) at = text.indexOf(QString::fromUtf8(piece), at + 1);
    EXPECT_GE(at, 0) << piece;
    return at;
  }
  QPoint At(int position) {
    QTextCursor c(W().LatinTextBox->document());
    c.setPosition(position);
    return W().LatinTextBox->cursorRect(c).center();
  }
  void DoubleClick(int position) { QTest::mouseDClick(Text(), Qt::LeftButton, {}, At(position)); }
  // Selects [from, to) and presses Enter there.
  void SelectAndEnter(int from, int to) {
    QTextCursor c(W().LatinTextBox->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    W().LatinTextBox->setTextCursor(c);
    QTest::keyClick(W().LatinTextBox, Qt::Key_Return);
  }
  std::string Lex() { return W().LexBox->Text(); }

  // The box of "contentus": led by the adjective, or in the index's order.
  static std::string Box(bool led, const std::string& form = "contentus", const std::string& enclitic = "") {
    const std::string adjective =
        "contentus, contenta, contentum, adj. - content  [" + form + ": nom. sg. m." + enclitic + "]\r\n";
    const std::string verbs = "contine\u00F4, contin\u00EAre, continu\u00EE, contentum, v. - to hold  [" + form +
                              ": perf. ptcp. pass. nom. sg. m." + enclitic + "]\r\n" +
                              "contend\u00F4, contendere, contend\u00EE, contentum, v. - to strive  [" + form +
                              ": perf. ptcp. pass. nom. sg. m." + enclitic + "]\r\n";
    return led ? "\u00BB " + adjective + verbs : verbs + adjective;
  }

  ReadingsBook book;
};

TEST_F(MeantReadingTest, AWholeWordOfTheTextLeadsWithTheEntryMeantAndPartOfAWordDoesNot) {
  Open(true);
  struct Case {
    const char* what;
    std::function<void()> select;
    std::string lex;
  };
  const Case cases[] = {
      {"double-click in the first line", [&] { DoubleClick(Find("contentus,") + 3); }, Box(true)},
      {"double-click in the title", [&] { DoubleClick(Find("contentus") + 3); }, Box(true)},
      {"selected with its comma", [&] { SelectAndEnter(Find("contentus,"), Find("contentus,") + 10); }, Box(true)},
      {"with the blanks around it", [&] { SelectAndEnter(Find("contentus,") - 1, Find("contentus,") + 11); },
       Box(true)},
      {"with its enclitic", [&] { DoubleClick(Find("contentusque") + 3); }, Box(true, "contentusque", " + -que")},
      {"the word without its enclitic", [&] { SelectAndEnter(Find("contentusque"), Find("contentusque") + 9); },
       Box(false)},
      {"two words", [&] { SelectAndEnter(Find("caseo"), Find("contentus,") + 9); }, ""},
      {"a word and the line break after it", [&] { SelectAndEnter(Find("contentus"), Find("contentus") + 10); },
       Box(false)},
  };
  for (const Case& c : cases) {
    W().LexBox->SetText("");
    c.select();
    EXPECT_EQ(Lex(), c.lex) << c.what;
  }
  EXPECT_TRUE(fatal.empty());
}

TEST_F(MeantReadingTest, ABookWithoutReadingsListsTheIndexOrder) {
  Open(false);
  DoubleClick(Find("contentus,") + 3);
  EXPECT_EQ(Lex(), Box(false));
  EXPECT_TRUE(fatal.empty());
}

TEST_F(MeantReadingTest, TypingIntoTheTextEndsTheLeadUntilTheFableIsReadAgain) {
  Open(true);
  QTextCursor end(W().LatinTextBox->document());
  end.movePosition(QTextCursor::End);
  W().LatinTextBox->setTextCursor(end);
  QTest::keyClicks(W().LatinTextBox, " abit");  // the first two lines are as they were
  DoubleClick(Find("contentus,") + 3);
  EXPECT_EQ(Lex(), Box(false));
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  QTest::mouseClick(W().RevButton, Qt::LeftButton);
  ASSERT_EQ(program->Variables().CurrentFable, 1);
  DoubleClick(Find("contentus,") + 3);
  EXPECT_EQ(Lex(), Box(true));
}

// Readings of an older text: the word at a reading's place is another form of the
// headword it names, which therefore lists it; the reading leads nothing.
TEST_F(MeantReadingTest, AReadingOfAnotherWordThanTheOneAtItsPlaceLeadsNothing) {
  book.fables =
      "notes\r\n#\r\nCorvus contentus\r\nCorvus, caseo contentusque, sedet.\r\n*\r\n" + testing::FableFile(30);
  Open(true);
  DoubleClick(Find("contentusque") + 3);
  EXPECT_EQ(Lex(), Box(false, "contentusque", " + -que"));
  DoubleClick(Find("contentus") + 3);  // the title is as it was read
  EXPECT_EQ(Lex(), Box(true));
  EXPECT_TRUE(fatal.empty());
}

TEST_F(MeantReadingTest, AMalformedReadingsFileIsFatalAndNamesItsLine) {
  book.readings += "1:3\tnone\r\n";
  Open(true);
  DoubleClick(Find("contentus,") + 3);
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_NE(fatal[0].find("quorread.txt"), std::string::npos) << fatal[0];
  EXPECT_NE(fatal[0].find("at line 10"), std::string::npos) << fatal[0];
}

TEST_F(MeantReadingTest, TheEntryMeantLeadsAHundredEntriesWhereverTheIndexHasIt) {
  const std::string verb = "contine~o, contin~ere, continu~i, contentum, v.\r\n/contentus/\r\n";
  book.index.clear();
  for (int i = 0; i < 150; ++i) book.index += verb;
  book.index += "contentus, contenta, contentum, adj.\r\n/contentus/\r\n";
  Open(true);
  DoubleClick(Find("contentus,") + 3);
  const std::string box = Box(true);
  std::string expected = box.substr(0, box.find("\r\n") + 2);
  const std::string verbLine = box.substr(expected.size(), box.find("\r\n", expected.size()) + 2 - expected.size());
  for (int i = 0; i < 99; ++i) expected += verbLine;
  EXPECT_EQ(Lex(), expected + "[... and 51 more entries, not listed]\r\n");
}

}  // namespace
}  // namespace quorvix
