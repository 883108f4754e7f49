// The reader's aids to reading: line numbers, the window that explains the lexicon box,
// the box's scroll bar and bold lead, the fable keys, the focus ring, the place kept
// through zoom, and the settings kept between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QIcon>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "captions/caption_texts.h"
#include "focus_ring.h"
#include "inflection/analysis.h"
#include "small_book.h"
#include "widget_fixture.h"
#include "windows/compendia_window.h"
#include "windows/platform.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"
#include "windows/title_window.h"
#include "windows/window_style.h"

namespace quorvix {
namespace {

using testing::FableFile;

// A fable text of `lines` lines after its title, each naming its number; with `wide`,
// each long enough to wrap, so that the rows above a line change with the type's size.
std::string LongFable(int lines, bool wide = false) {
  std::string text = "notes\r\n#\r\nTitulus\r\n";
  for (int i = 1; i <= lines; ++i) {
    text += "versus " + std::to_string(i) + " lupus";
    if (wide)
      for (int j = 0; j < 12; ++j) text += " et agnus ad rivum";
    text += "\r\n";
  }
  return text + "*\r\n" + FableFile(30);
}

// Each test keeps its settings in a folder of its own (ProgramTest's).
class ComfortTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder.Write("quorvix.txt", FableFile(31));
  }
  ReaderWindow& W() { return program->Reader(); }
  void Open() {
    Start();
    QTest::mouseClick(program->Title().ContinueButton, Qt::LeftButton);
    ASSERT_TRUE(W().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
  }
  // Ends the run as the program's end does: the windows go, the settings are written.
  void End() { program.reset(); }
  QString SettingsPath() const { return config.path() + "/quorvix/quorvix.conf"; }
  int Current() { return program->Variables().CurrentFable; }
};

// The numbers the margin paints, read from the layout of the lines it numbers.
TEST_F(ComfortTest, TheMarginNumbersEveryFifthLineAndStaysOutOfSelectionAndLookup) {
  folder.Write("quorvix.txt", LongFable(12));
  Open();
  TextBox* text = W().LatinTextBox;
  auto* margin = text->findChild<QWidget*>("LineNumbers");
  ASSERT_NE(margin, nullptr);
  // Inside the box's rectangle, which stays the design's; the text starts right of it.
  EXPECT_EQ(text->geometry(), testing::DesignPixels(testing::kReaderDesign[5]));
  EXPECT_TRUE(text->geometry().contains(margin->geometry().translated(text->pos())));
  EXPECT_GE(text->viewport()->x(), margin->geometry().right());
  EXPECT_GT(margin->width(), QFontMetrics(text->font()).horizontalAdvance("10") - 1);

  // Its picture: ink beside lines 5 and 10, none beside the title or line 1.
  const QImage shot = margin->grab().toImage();
  auto inkBeside = [&](int line) {
    const QTextBlock block = text->document()->findBlockByNumber(line);
    QTextCursor c(block);
    const QRect row = text->cursorRect(c);
    int ink = 0;
    for (int y = std::max(0, row.top()); y <= std::min(shot.height() - 1, row.bottom()); ++y)
      for (int x = 0; x < shot.width(); ++x) ink += qGray(shot.pixel(x, y)) < 160;
    return ink;
  };
  EXPECT_EQ(inkBeside(0), 0);
  EXPECT_EQ(inkBeside(1), 0);
  EXPECT_EQ(inkBeside(4), 0);
  EXPECT_GT(inkBeside(5), 0);
  EXPECT_GT(inkBeside(10), 0);
  EXPECT_EQ(inkBeside(11), 0);

  // Select all, copy: the text alone, no number.
  text->selectAll();
  EXPECT_EQ(text->SelText().rfind("Titulus\nversus 1 lupus\n", 0), 0u);
  EXPECT_EQ(text->SelText().find("\n5"), std::string::npos);
  text->copy();
  EXPECT_EQ(QApplication::clipboard()->text().left(8), QString("Titulus\n"));
  // A click on the margin selects nothing and looks nothing up.
  text->moveCursor(QTextCursor::Start);
  W().LexBox->SetText(" ");
  QTest::mouseDClick(text, Qt::LeftButton, {},
                     QPoint(margin->x() + margin->width() / 2, text->cursorRect().center().y()));
  EXPECT_EQ(W().LexBox->Text(), " ");
  EXPECT_TRUE(fatal.empty());
}

TEST_F(ComfortTest, CompendiaOpensOneModelessWindowInTheLanguageOnShowAndEscapeClosesIt) {
  Open();
  // After the help item, before the exit item, in both languages.
  const QList<QAction*> items = W().MenuBar()->actions();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[2], W().ChooseAbbr);
  EXPECT_EQ(W().ChooseAbbr->text(), QString("&Compendia"));

  W().ChooseAbbr->trigger();
  CompendiaWindow* window = W().Compendia();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(window->windowTitle(), QString("Compendia"));
  EXPECT_EQ(window->Contents(), CompendiaText(Language::Latin));
  // A second choice shows the same window again.
  W().ChooseAbbr->trigger();
  EXPECT_EQ(W().findChildren<CompendiaWindow*>().size(), 1);

  // F5 on the reader swaps the item and the open window with the rest.
  QTest::keyClick(W().LatinTextBox, Qt::Key_F5);
  EXPECT_EQ(W().ChooseAbbr->text(), QString("A&bbreviations"));
  EXPECT_EQ(window->windowTitle(), QString("Abbreviations"));
  EXPECT_EQ(window->Contents(), CompendiaText(Language::English));

  QTest::keyClick(window->findChild<QWidget*>("CompendiaText"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // The help message stays the design's four lines.
  EXPECT_EQ(HelpText(Language::English),
            "  If you need the definition of a Latin word:\r\nPlace the pointer on the word and double-click the mouse "
            "button.\r\nor\r\nWhile holding down the mouse button, drag the pointer over the word.");
}

TEST(CompendiaText, ExplainsTheMarksTheBracketEveryAbbreviationAndTheKeysInBothLanguages) {
  for (Language language : {Language::Latin, Language::English}) {
    SCOPED_TRACE(static_cast<int>(language));
    const std::string text = CompendiaText(language);
    auto hasLine = [&](const std::string& start) {
      return text.rfind(start, 0) == 0 || text.find("\n" + start) != std::string::npos;
    };
    EXPECT_TRUE(hasLine("\u00BB \t"));
    EXPECT_TRUE(hasLine("? \t"));
    EXPECT_TRUE(hasLine(language == Language::Latin ? "[forma: analysis]\t" : "[form: analysis]\t"));
    EXPECT_TRUE(hasLine("/\t"));
    EXPECT_TRUE(hasLine(";\t"));
    // Every word the engine writes an analysis with, each with a meaning.
    for (std::string_view abbreviation : AnalysisAbbreviations()) {
      const std::string meaning = AbbreviationMeaning(language, abbreviation);
      EXPECT_FALSE(meaning.empty()) << abbreviation;
      EXPECT_TRUE(hasLine(std::string(abbreviation) + "\t" + meaning + "\n")) << abbreviation;
    }
    for (const char* key : {"Enter\t", "F5\t", "Ctrl+plus\t", "Ctrl+minus\t", "Ctrl+0\t", "Alt+\u2192, Ctrl+PageDown\t",
                            "Alt+\u2190, Ctrl+PageUp\t"})
      EXPECT_TRUE(hasLine(key)) << key;
  }
  EXPECT_NE(CompendiaText(Language::Latin), CompendiaText(Language::English));
  EXPECT_EQ(AbbreviationMeaning(Language::English, "plpf."), "pluperfect");
  EXPECT_EQ(AbbreviationMeaning(Language::English, "gerv."), "gerundive");
  EXPECT_EQ(AbbreviationMeaning(Language::English, "futp."), "future perfect");
  EXPECT_EQ(AbbreviationMeaning(Language::English, "lupus"), "");
  // The names are the ones ParseAnalysis reads back: each alone, or with what it needs.
  for (std::string_view abbreviation : AnalysisAbbreviations()) {
    if (abbreviation.rfind("+ ", 0) == 0) continue;
    EXPECT_TRUE(ParseAnalysis(abbreviation, nullptr) || abbreviation == "adv." || abbreviation == "ptcp." ||
                abbreviation == "ger." || abbreviation == "gerv." || abbreviation == "sup." ||
                ParseAnalysis(std::string(abbreviation) + " sg.", nullptr) ||
                ParseAnalysis("pres. ind. act. " + std::string(abbreviation) + " sg.", nullptr))
        << abbreviation;
  }
}

TEST_F(ComfortTest, TheLexiconBoxShowsAScrollBarOnlyWhileItsEntriesDoNotFitAndTheMeantEntryIsBold) {
  Open();
  TextBox* box = W().LexBox;
  struct Case {
    const char* what;
    std::string text;
    bool bar, boldLead;
  };
  std::string many;
  for (int i = 0; i < 12; ++i) many += "entry " + std::to_string(i) + " - one of many\r\n";
  const Case cases[] = {
      {"one entry", "lupus, lup\u00EE, m. - wolf\r\n", false, false},
      {"two entries, the first meant", "\u00BB lupus, lup\u00EE, m. - wolf  [lupus: nom. sg.]\r\nlupa - she-wolf\r\n",
       false, true},
      {"a proposal", "? lupus, lup\u00EE, m. - wolf\r\n", false, true},
      {"twelve entries", many, true, false},
      {"one entry again", "agnus - lamb\r\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box->SetText(c.text);
    QApplication::processEvents();
    EXPECT_EQ(box->ScrollBarShown(), c.bar);
    EXPECT_EQ(box->verticalScrollBar()->isVisible(), c.bar);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    // The text is as set, for the clipboard and screen readers alike.
    EXPECT_EQ(box->Text(), c.text);
    const QTextBlock first = box->document()->firstBlock();
    EXPECT_EQ(first.begin().fragment().charFormat().fontWeight() == QFont::Bold, c.boldLead);
    if (box->document()->blockCount() > 2) {
      EXPECT_NE(first.next().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    }
  }
  // Entries that fit do not move under the wheel.
  box->SetText("\u00BB lupus - wolf\r\nlupa - she-wolf\r\n");
  QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(box->viewport(), &wheel);
  EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST_F(ComfortTest, FableKeysDoWhatTheArrowButtonsDoAndNothingAtTheEnds) {
  Open();
  W().LatinTextBox->setFocus();
  struct Step {
    QKeyCombination key;
    int fable;
  };
  const Step steps[] = {
      {Qt::ALT | Qt::Key_Left, 1},      {Qt::CTRL | Qt::Key_PageUp, 1}, {Qt::ALT | Qt::Key_Right, 2},
      {Qt::CTRL | Qt::Key_PageDown, 3}, {Qt::ALT | Qt::Key_Left, 2},    {Qt::CTRL | Qt::Key_PageUp, 1},
  };
  for (const Step& s : steps) {
    QTest::keyClick(QApplication::focusWidget(), s.key.key(), s.key.keyboardModifiers());
    EXPECT_EQ(Current(), s.fable) << QKeySequence(s.key).toString().toStdString();
  }
  program->Variables().CurrentFable = 30;
  W().ForButton->setFocus();
  QTest::keyClick(W().ForButton, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Current(), 31);
  EXPECT_EQ(W().windowTitle().toStdString(), "QUORVIX LIBER I   FABULA  31");
  QTest::keyClick(W().ForButton, Qt::Key_PageDown, Qt::ControlModifier);
  QTest::keyClick(W().ForButton, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Current(), 31);
  // The notes on show step as well, and stay on show.
  QTest::mouseClick(W().NoteButton, Qt::LeftButton);
  QTest::keyClick(W().NoteButton, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Current(), 30);
  EXPECT_EQ(W().NoteBox->Text(), "notes 30 f\u00E2bula\r\n");
  EXPECT_FALSE(W().NoteBox->isHidden());
  EXPECT_TRUE(fatal.empty());
}

TEST_F(ComfortTest, TheFocusedButtonShowsARingThatStandsOutFromTheButtonAndTheTeal) {
  Open();
  for (QPushButton* button : {W().NoteButton, W().ForButton, W().RevButton})
    testing::ExpectFocusRing(button, W().LatinTextBox, qRgb(0, 128, 128));
}

TEST_F(ComfortTest, ZoomKeepsTheTopLineOfTheTextAndOfTheNotes) {
  folder.Write("quorvix.txt", LongFable(200, true));
  Open();
  TextBox* text = W().LatinTextBox;
  // Scrolled down as a reader scrolls, so that the wrapped lines above are laid out and
  // a change of type changes how many rows they take.
  for (int line = 0; line <= 60; line += 4) {
    text->ShowLineAtTop(line);
    QApplication::processEvents();
  }
  ASSERT_EQ(text->TopLine(), 60);
  const QList<QKeyCombination> keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Minus,
                                       Qt::CTRL | Qt::Key_0, Qt::CTRL | Qt::Key_Minus};
  for (QKeyCombination key : keys) {
    QTest::keyClick(text, key.key(), key.keyboardModifiers());
    QApplication::processEvents();
    EXPECT_EQ(text->TopLine(), 60) << QKeySequence(key).toString().toStdString();
  }
  EXPECT_LT(W().TextScale(), 1.0);
  // The notes, on show, keep theirs too.
  std::string notes;
  for (int i = 0; i < 200; ++i)
    notes += "nota " + std::to_string(i) + std::string(30, ' ') + std::string(200, 'x') + "\r\n";
  W().NoteBox->SetText(notes);
  QTest::mouseClick(W().NoteButton, Qt::LeftButton);
  for (int line = 0; line <= 120; line += 8) {
    W().NoteBox->ShowLineAtTop(line);
    QApplication::processEvents();
  }
  ASSERT_EQ(W().NoteBox->TopLine(), 120);
  for (QKeyCombination key : keys) {
    QTest::keyClick(W().NoteBox, key.key(), key.keyboardModifiers());
    QApplication::processEvents();
    EXPECT_EQ(W().NoteBox->TopLine(), 120) << QKeySequence(key).toString().toStdString();
  }
}

TEST_F(ComfortTest, TheWindowSizeMaximisingAndTypeScaleAreKeptForTheNextRun) {
  Open();
  // The first run opens at the design's size and writes nothing until something changes.
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  End();
  EXPECT_FALSE(QFile::exists(SettingsPath()));
  Open();
  const QSize design = W().size();
  EXPECT_EQ(W().centralWidget()->size(),
            QSize(testing::PixelsOf(testing::kReaderWidth), testing::PixelsOf(testing::kReaderHeight)));
  W().resize(design + QSize(120, 80));
  QTest::keyClick(W().LatinTextBox, Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(W().LatinTextBox, Qt::Key_Plus, Qt::ControlModifier);
  const double scale = W().TextScale();
  End();
  ASSERT_TRUE(QFile::exists(SettingsPath()));

  Open();
  EXPECT_EQ(W().size(), design + QSize(120, 80));
  EXPECT_DOUBLE_EQ(W().TextScale(), scale);
  EXPECT_EQ(Current(), 1);
  EXPECT_FALSE(W().isMaximized());
  W().showMaximized();
  QApplication::processEvents();
  End();

  Open();
  EXPECT_TRUE(W().isMaximized());
  EXPECT_EQ(Current(), 1);
  EXPECT_TRUE(fatal.empty());
}

TEST_F(ComfortTest, KeptSettingsThatWouldNotFitOrAreBrokenAreIgnored) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  struct Case {
    const char* what;
    QByteArray file;
    bool designSize;
    double scale;
  };
  const Case cases[] = {
      {"wider than the screen",
       "[General]\nsize=@Size(" + QByteArray::number(screen.width() + 1) + " 600)\ntextScale=2\n", true,
       std::pow(1.1, 7)},  // the step nearest the scale kept
      {"taller than the screen", "[General]\nsize=@Size(700 " + QByteArray::number(screen.height() + 1) + ")\n", true,
       1.0},
      {"smaller than the layout", "[General]\nsize=@Size(20 20)\n", true, 1.0},
      {"a scale too large", "[General]\ntextScale=4.5\n", true, 1.0},
      {"a scale too small", "[General]\ntextScale=0.49\n", true, 1.0},
      {"the smallest scale", "[General]\ntextScale=0.5\n", true, 0.5},
      {"no number", "[General]\ntextScale=big\nsize=wide\nmaximized=perhaps\n", true, 1.0},
      {"not a settings file at all", QByteArray("\x00\xff\xfe[[[\n=\n", 9), true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::create_directories(config.path().toStdString() + "/quorvix");
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.file);
    file.close();
    Open();
    EXPECT_EQ(W().centralWidget()->size(),
              QSize(testing::PixelsOf(testing::kReaderWidth), testing::PixelsOf(testing::kReaderHeight)));
    EXPECT_DOUBLE_EQ(W().TextScale(), c.scale);
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(fatal.empty());
    End();
  }
}

TEST_F(ComfortTest, ASettingsFileThatCannotBeReadOrWrittenChangesNothing) {
  // A settings path that is a folder is no file to read or write.
  std::filesystem::create_directories(SettingsPath().toStdString());
  Open();
  EXPECT_DOUBLE_EQ(W().TextScale(), 1.0);
  QTest::keyClick(W().LatinTextBox, Qt::Key_Plus, Qt::ControlModifier);
  W().resize(W().size() + QSize(30, 30));
  End();
  EXPECT_TRUE(fatal.empty());
  std::filesystem::remove(SettingsPath().toStdString());

  if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes any file";
  {
    QSettings kept(SettingsPath(), QSettings::IniFormat);
    kept.setValue("textScale", 2.0);
  }
  QFile::setPermissions(SettingsPath(), {});
  QFile::setPermissions(config.path() + "/quorvix", QFile::ReadOwner | QFile::ExeOwner);
  Open();
  EXPECT_DOUBLE_EQ(W().TextScale(), 1.0);
  QTest::keyClick(W().LatinTextBox, Qt::Key_Plus, Qt::ControlModifier);
  W().resize(W().size() + QSize(30, 30));
  End();
  EXPECT_TRUE(fatal.empty());
  QFile::setPermissions(config.path() + "/quorvix", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile::setPermissions(SettingsPath(), QFile::ReadOwner | QFile::WriteOwner);
}

// A character Qt lays out as a line break but the file does not is shown as U+FFFD, and
// the places of the words after it stay the file's.
TEST_F(ComfortTest, ForeignLineBreaksAreShownAsReplacementCharactersAndKeepThePlaces) {
  testing::ReadingsBook book;
  book.WriteTo(folder);
  // "Corvus, caseo contentus, sedet." with a paragraph separator inside "Corvus," and a
  // form feed, a blank to the tool, between the last two words.
  std::string fables = book.fables;
  fables.replace(fables.find("Corvus, caseo contentus, sedet."), 31, "Cor\u2029vus, caseo contentus,\fsedet. \u2028\v");
  folder.Write("quorvix.txt", fables);
  Open();
  TextBox* text = W().LatinTextBox;
  EXPECT_EQ(text->document()->blockCount(), 4);
  EXPECT_EQ(text->document()->findBlockByNumber(1).text(),
            QString::fromUtf8("Cor\uFFFDvus, caseo contentus,\uFFFDsedet. \uFFFD\uFFFD"));
  // The word after the separators still leads with its reading.
  const int at = static_cast<int>(text->toPlainText().indexOf("sedet") + 2);
  QTextCursor c(text->document());
  c.setPosition(at);
  QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(c).center());
  EXPECT_EQ(W().LexBox->Text().rfind("\u00BB sede\u00F4", 0), 0u) << W().LexBox->Text();
  const int contentus = static_cast<int>(text->toPlainText().indexOf("contentusque") + 2);
  c.setPosition(contentus);
  QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(c).center());
  EXPECT_EQ(W().LexBox->Text().rfind("\u00BB contentus", 0), 0u) << W().LexBox->Text();
  EXPECT_EQ(WithoutForeignBreaks(QString::fromUtf8("a\u2029b\u2028c\fd\ve\nf")),
            QString::fromUtf8("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\nf"));
  EXPECT_TRUE(fatal.empty());
}

}  // namespace
}  // namespace quorvix

namespace quorvix {
namespace {

// The icon and the title's picture are read without the image plugins, and come out as
// Qt's own readers make them.
TEST(StartUpPictures, TheIconAndTheIllustrationAreTheAssetsAsQtReadsThem) {
  const QImage icon = ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage viaPlugin = QImage(":/quorvix/quorvix.ico").convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(icon.size(), QSize(32, 32));
  ASSERT_EQ(viaPlugin.size(), QSize(32, 32));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb a = icon.pixel(x, y), b = viaPlugin.pixel(x, y);
      // A clear pixel has no colour of its own.
      if (qAlpha(a) == 0 && qAlpha(b) == 0) continue;
      ASSERT_EQ(a, b) << x << "," << y;
    }
  QFile bmp(":/quorvix/illustration.bmp");
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(ReadBitmap(&bmp), QImage(":/quorvix/illustration.bmp"));
  // Anything else is no picture, and no crash.
  QByteArray junk("BM not a bitmap");
  QBuffer buffer(&junk);
  buffer.open(QIODevice::ReadOnly);
  EXPECT_TRUE(ReadBitmap(&buffer).isNull());
}

}  // namespace
}  // namespace quorvix
