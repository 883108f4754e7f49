// Text without a break: Qt's layout of an unbroken run costs the square of its length,
// so the notes and the lexicon box break a run longer than kLongestRun for display,
// and the Latin text, whose selection is looked up, keeps it and wraps anywhere.
#include "windows/text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>

#include "widget_fixture.h"
#include "windows/reader_window.h"

namespace quorvix {
namespace {

using testing::FableFile;

QString Letters(qsizetype n, QChar c = QChar('a')) { return QString(n, c); }

TEST(LongRuns, AreBrokenAfterEveryThousandCharactersWithoutABreak) {
  const QString smile = QString::fromUtf8("\U0001F600");  // two UTF-16 units, one character
  const QChar nbsp(0x00A0);
  struct Case {
    const char* what;
    QString text;
    QString broken;
    qsizetype longest;
  };
  const Case cases[] = {
      {"empty", "", "", 0},
      {"a thousand", Letters(1000), Letters(1000), 1000},
      {"one more", Letters(1001), Letters(1000) + "\n" + Letters(1), 1001},
      {"two and a half thousand", Letters(2500), Letters(1000) + "\n" + Letters(1000) + "\n" + Letters(500), 2500},
      {"a space starts a new run", Letters(999) + " " + Letters(1001, 'b'),
       Letters(999) + " " + Letters(1000, 'b') + "\nb", 1001},
      {"so do a tab and a line break", Letters(800) + "\t" + Letters(800) + "\n" + Letters(800) + "\r" + Letters(800),
       Letters(800) + "\t" + Letters(800) + "\n" + Letters(800) + "\r" + Letters(800), 800},
      {"a no-break space does not", Letters(600) + nbsp + Letters(600),
       Letters(600) + nbsp + Letters(399) + "\n" + Letters(201), 1201},
      {"a pair of surrogates is one character", Letters(999) + smile + smile, Letters(999) + smile + "\n" + smile,
       1001},
      {"words of every day", "lupus et agnus\nad rivum", "lupus et agnus\nad rivum", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LongestUnbrokenRun(c.text), c.longest);
    EXPECT_EQ(BreakLongRuns(c.text), c.broken);
    EXPECT_LE(LongestUnbrokenRun(BreakLongRuns(c.text)), kLongestRun);
  }
}

// What a box shows: its longest unbroken run, and its text without line breaks.
qsizetype LongestRunShown(const TextBox* box) { return LongestUnbrokenRun(box->toPlainText()); }

QString Unbroken(const TextBox* box) { return box->toPlainText().remove(QChar('\n')); }

class LongRunBoxTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    run_ = std::string(2500, 'x');
    folder.Write("quorvix.txt", "Nota " + run_ + " finis\r\n#\r\nLupus " + run_ + "\r\nagnus\r\n*\r\n" + FableFile(30));
    folder.Write("quohdwds.dat", "lupus, lup~i, m.\r\n/lupus/\r\n");
    folder.Write("quorvlex.txt", "lupus, lup~i, m. \u2014 wolf " + run_ + "\r\n");
    Start();
    W().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
  }
  ReaderWindow& W() { return program->Reader(); }
  std::string run_;
};

TEST_F(LongRunBoxTest, TheNotesAndTheLexiconBoxBreakTheRunForDisplayAndKeepEveryCharacter) {
  TextBox* notes = W().NoteBox;
  EXPECT_EQ(LongestRunShown(notes), kLongestRun);
  EXPECT_EQ(Unbroken(notes).toStdString(), "Nota " + run_ + " finis");
  EXPECT_EQ(notes->toPlainText().split('\n').at(1), QString(1000, 'x'));

  // Lupus, at the start of the text, looked up with a double-click.
  TextBox* text = W().LatinTextBox;
  QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(QTextCursor(text->document())).center());
  ASSERT_TRUE(fatal.empty()) << fatal[0];
  TextBox* lex = W().LexBox;
  EXPECT_EQ(LongestRunShown(lex), kLongestRun);
  EXPECT_EQ(Unbroken(lex).toStdString().rfind("lupus, lup\u00EE, m. \u2014 wolf " + run_, 0), 0u)
      << Unbroken(lex).left(60).toStdString();
  EXPECT_EQ(lex->document()->blockCount(), 3 + 1) << "the entry in three lines, and the empty one after it";
  // Broken, they wrap as ever: at word boundaries.
  EXPECT_NE(lex->wordWrapMode(), QTextOption::WrapAnywhere);
  EXPECT_NE(notes->wordWrapMode(), QTextOption::WrapAnywhere);
}

TEST_F(LongRunBoxTest, TheLatinTextKeepsTheRunAsReadAndWrapsAnywhereUntilTheNextFable) {
  TextBox* text = W().LatinTextBox;
  const QTextOption::WrapMode usual = W().NoteBox->wordWrapMode();
  ASSERT_NE(usual, QTextOption::WrapAnywhere);
  EXPECT_EQ(text->Text(), "Lupus " + run_ + "\r\nagnus\r\n");
  EXPECT_EQ(text->wordWrapMode(), QTextOption::WrapAnywhere);
  // Every character of the run stays selectable as it was read.
  QTextCursor all(text->document());
  all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  text->setTextCursor(all);
  EXPECT_EQ(text->SelText(), "Lupus " + run_ + "\nagnus\n");

  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  EXPECT_EQ(text->Text(), "Fabula 1\r\nline two of 1\r\n");
  EXPECT_EQ(text->wordWrapMode(), usual);

  // A run pasted or typed in is kept too, and wraps anywhere.
  text->moveCursor(QTextCursor::End);
  text->insertPlainText(QString::fromStdString(std::string(1200, 'y')));
  EXPECT_EQ(text->Text(), "Fabula 1\r\nline two of 1\r\n" + std::string(1200, 'y'));
  EXPECT_EQ(text->wordWrapMode(), QTextOption::WrapAnywhere);
  // Short lines pasted into the notes change nothing there.
  W().NoteBox->insertPlainText("short words\nof every day");
  EXPECT_EQ(W().NoteBox->wordWrapMode(), usual);
  EXPECT_TRUE(fatal.empty());
}

}  // namespace
}  // namespace quorvix
