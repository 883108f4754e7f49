#include "windows/reader_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string_view>

#include "widget_fixture.h"
#include "windows/text_box.h"
#include "windows/title_window.h"
#include "windows/window_style.h"

namespace quorvix {
namespace {

using testing::FableFile;
using testing::OnNextDialog;

std::string Latin(int n) { return "Fabula " + std::to_string(n) + "\r\nline two of " + std::to_string(n) + "\r\n"; }
std::string Notes(int n) { return "notes " + std::to_string(n) + " f\u00E2bula\r\n"; }

class ReaderWindowTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder.Write("quorvix.txt", FableFile(31));
  }
  ReaderWindow& W() { return program->Reader(); }
  // Starts and goes on to the reader, as the user does from the title window.
  Program& Open() {
    Start();
    QTest::mouseClick(program->Title().ContinueButton, Qt::LeftButton);
    EXPECT_TRUE(W().isVisible());
    return *program;
  }
  int Current() { return program->Variables().CurrentFable; }
  // Replies to the go-to prompt; returns the prompt shown.
  std::string Choose(const QString& reply, bool cancel = false) {
    QString prompt, title;
    OnNextDialog([&](QDialog* d) {
      auto* input = qobject_cast<QInputDialog*>(d);
      prompt = input->labelText();
      title = input->windowTitle();
      input->setTextValue(reply);
      cancel ? input->reject() : input->accept();
    });
    W().ChooseFab->trigger();
    EXPECT_EQ(title.toStdString(), "QUORVIX I");
    return prompt.toStdString();
  }
};

TEST_F(ReaderWindowTest, StartsOnFableOneWithTheLatinTextOnShow) {
  Start();
  EXPECT_TRUE(fatal.empty());
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(program->State().ViewMode, ViewMode::LatinText);
  EXPECT_EQ(W().windowTitle().toStdString(), "QUORVIX LIBER I   FABULA  1");
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(1));
  EXPECT_EQ(W().NoteBox->Text(), Notes(1));
  // On screen the CR LF pairs are plain lines.
  EXPECT_EQ(W().LatinTextBox->toPlainText(), QString("Fabula 1\nline two of 1\n"));
  EXPECT_FALSE(W().LatinTextBox->isHidden());
  EXPECT_TRUE(W().NoteBox->isHidden());
  EXPECT_EQ(W().LexBox->Text(), " ");
  // Prepared behind the title window.
  EXPECT_FALSE(W().isVisible());
}

TEST_F(ReaderWindowTest, ArrowsStepAndStopAtBothEnds) {
  Open();
  QTest::mouseClick(W().RevButton, Qt::LeftButton);
  EXPECT_EQ(Current(), 1);
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(3));
  QTest::mouseClick(W().RevButton, Qt::LeftButton);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(2));
  QTest::mouseClick(W().RevButton, Qt::LeftButton);
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(1));
  EXPECT_EQ(W().NoteBox->Text(), Notes(1));
  for (int i = 0; i < 40; ++i) QTest::mouseClick(W().ForButton, Qt::LeftButton);
  EXPECT_EQ(Current(), 31);
  EXPECT_EQ(W().windowTitle().toStdString(), "QUORVIX LIBER I   FABULA  31");
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(31));
  EXPECT_TRUE(fatal.empty());
}

TEST_F(ReaderWindowTest, GoToAcceptsOnlyFablesOneToThirtyOne) {
  Open();
  EXPECT_EQ(Choose("7x"), "Scribe numerum fabulae. (1-31)");
  EXPECT_EQ(Current(), 7);
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(7));
  for (const QString& reply :
       QStringList{"", "0", "32", "-3", "40000", "1e400", "nan", "abc", QString(10000, QChar('9'))}) {
    Choose(reply);
    EXPECT_EQ(Current(), 7) << reply.left(20).toStdString();
  }
  Choose("12", /*cancel=*/true);
  EXPECT_EQ(Current(), 7);
  Choose("31");
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(31));
  EXPECT_TRUE(fatal.empty());
}

TEST_F(ReaderWindowTest, GoingToTheFableOnShowReadsItAgainFromTheFile) {
  Open();
  W().LatinTextBox->SetText("typed over");
  Choose("1");
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(1));
  EXPECT_EQ(Current(), 1);
}

TEST_F(ReaderWindowTest, ToggleSwapsBoxesAndKeepsTheViewWhileMoving) {
  Open();
  QTest::mouseClick(W().NoteButton, Qt::LeftButton);
  EXPECT_EQ(program->State().ViewMode, ViewMode::Notes);
  EXPECT_TRUE(W().LatinTextBox->isHidden());
  EXPECT_FALSE(W().NoteBox->isHidden());
  EXPECT_EQ(W().NoteButton->text().toStdString(), "&Ostende Fabulam");
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  EXPECT_FALSE(W().NoteBox->isHidden());
  EXPECT_EQ(W().NoteBox->Text(), Notes(2));
  QTest::mouseClick(W().NoteButton, Qt::LeftButton);
  EXPECT_EQ(program->State().ViewMode, ViewMode::LatinText);
  EXPECT_FALSE(W().LatinTextBox->isHidden());
  EXPECT_TRUE(W().NoteBox->isHidden());
  EXPECT_EQ(W().NoteButton->text().toStdString(), "&Ostende Notas");
}

TEST_F(ReaderWindowTest, ToggleWithEmptyNotesStillSwaps) {
  folder.Write("quorvix.txt", "#\r\ntext\r\n*\r\n");
  Open();
  QTest::mouseClick(W().NoteButton, Qt::LeftButton);
  EXPECT_FALSE(W().NoteBox->isHidden());
  EXPECT_EQ(W().NoteBox->Text(), "");
}

TEST_F(ReaderWindowTest, HelpShowsFourLinesWithTheirLeadingSpaces) {
  Open();
  QString text, title;
  OnNextDialog([&](QDialog* d) {
    text = static_cast<QMessageBox*>(d)->text();
    title = d->windowTitle();
    d->accept();
  });
  W().ChooseAux->trigger();
  EXPECT_EQ(text.toStdString(),
            "Si significationem verbi Latini requiris:\n     Pone sagittam in verbo et bis preme murem.\n"
            "     aut\n     Dum murem premis, trahe sagittam per verbum.");
  EXPECT_EQ(title, QString());
}

TEST_F(ReaderWindowTest, LayoutIsTheDesignsWhereTheWindowOpens) {
  Open();
  testing::ExpectDesignLayout(W().centralWidget(), testing::kReaderDesign);
  EXPECT_EQ(W().objectName(), "Quorvx1");
  // Twips round to the nearest pixel.
  const QSize client(testing::PixelsOf(testing::kReaderWidth), testing::PixelsOf(testing::kReaderHeight));
  EXPECT_EQ(client, QSize(497, 393));
  EXPECT_EQ(W().centralWidget()->size(), client);
  EXPECT_EQ(W().pos(), QPoint(testing::PixelsOf(testing::kReaderLeft), testing::PixelsOf(testing::kReaderTop)));
  EXPECT_EQ(W().LatinTextBox->geometry(), QRect(24, 16, 449, 281));
  EXPECT_EQ(W().centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 128));
  EXPECT_EQ(W().LexBox->palette().color(QPalette::Base), QColor(0, 255, 255));
  EXPECT_TRUE(W().LexBox->isReadOnly());
  EXPECT_EQ(W().ForButton->text(), " >>");
  EXPECT_EQ(W().RevButton->text(), " <<");
  QStringList menu;
  for (QAction* a : W().MenuBar()->actions()) menu << a->text();
  EXPECT_EQ(menu, QStringList({"&Elige Fabulam...", "&Auxilium", "&Compendia", "E&xitus"}));
  for (QAction* a : W().MenuBar()->actions()) EXPECT_EQ(a->menu(), nullptr);
}

// What the reader window keeps of the design's layout in a client area `added` pixels
// larger each way: the text and the notes take two thirds of the added height and the
// lexicon box the rest, all three the added width; the buttons keep their size and
// their distance from the bottom, << from the left edge, >> from the right, and the
// note button stays centred.
void ExpectGrownLayout(ReaderWindow& w, QSize added) {
  const QSize client = w.centralWidget()->size();
  const QSize design(testing::PixelsOf(testing::kReaderWidth), testing::PixelsOf(testing::kReaderHeight));
  ASSERT_EQ(client, design + added);
  auto designed = [](const char* name) {
    for (const auto& c : testing::kReaderDesign)
      if (std::string_view(c.name) == name) return testing::DesignPixels(c);
    return QRect();
  };
  const QRect text = designed("LatinTextBox"), lex = designed("LexBox");
  const int textGain = w.LatinTextBox->height() - text.height();
  const int lexGain = w.LexBox->height() - lex.height();
  EXPECT_EQ(textGain + lexGain, added.height());
  EXPECT_LE(std::abs(3 * textGain - 2 * added.height()), 2) << "two thirds of " << added.height();
  for (TextBox* box : {w.LatinTextBox, w.NoteBox}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(box->geometry(), QRect(text.topLeft(), text.size() + QSize(added.width(), textGain)));
  }
  // Under the text, overlapping its last pixel row as at the design's size.
  EXPECT_EQ(w.LexBox->geometry(), QRect(lex.topLeft() + QPoint(0, textGain), lex.size() + added - QSize(0, textGain)));
  for (QPushButton* button : {w.RevButton, w.NoteButton, w.ForButton}) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QRect was = designed(button->objectName().toUtf8().constData());
    const QRect now = button->geometry();
    EXPECT_EQ(now.size(), was.size());
    EXPECT_EQ(client.height() - now.bottom(), design.height() - was.bottom());
    if (button == w.RevButton) {
      EXPECT_EQ(now.left(), was.left());
    } else if (button == w.ForButton) {
      EXPECT_EQ(client.width() - now.right(), design.width() - was.right());
    } else {
      EXPECT_LE(std::abs(2 * now.left() + now.width() - client.width()), 1) << "centred";
    }
  }
}

TEST_F(ReaderWindowTest, EnlargedTheBoxesTakeTheRoomAndTheButtonsKeepTheirSizeAndPlaces) {
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
  const QSize design = W().centralWidget()->size();
  const QSize frame = W().size() - design;  // the menu bar
  EXPECT_GT(W().maximumSize().width(), 4000) << "the window can grow";
  EXPECT_EQ(W().minimumSize(), W().size()) << "it opens at its smallest";
  const QSize cases[] = {{1, 1}, {2, 2}, {3, 5}, {100, 61}, {869, 337}, {1423, 1143}, {0, 0}};
  for (QSize added : cases) {
    SCOPED_TRACE(std::to_string(added.width()) + "x" + std::to_string(added.height()));
    W().resize(design + frame + added);
    ASSERT_TRUE(QTest::qWaitFor([&] { return W().centralWidget()->size() == design + added; }));
    ExpectGrownLayout(W(), added);
  }
  // Never smaller than the design's size.
  W().resize(300, 200);
  QTest::qWait(20);
  EXPECT_EQ(W().centralWidget()->size(), design);
  ExpectGrownLayout(W(), {0, 0});
}

TEST_F(ReaderWindowTest, MaximisedTheWindowFillsTheScreenInTheSameProportions) {
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
  const QSize design = W().centralWidget()->size();
  const QSize frame = W().size() - design;
  W().showMaximized();
  const QSize screen = W().screen()->availableGeometry().size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return W().frameGeometry().size() == screen; }))
      << W().frameGeometry().width() << "x" << W().frameGeometry().height();
  ExpectGrownLayout(W(), W().size() - frame - design);
  EXPECT_GT(W().LexBox->height(), 2 * testing::PixelsOf(615));
  W().showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return W().centralWidget()->size() == design; }));
  testing::ExpectDesignLayout(W().centralWidget(), testing::kReaderDesign);
}

// Where plus needs Shift (Ctrl+Shift+= on a US keyboard), the window system also
// reports it as Ctrl+plus; the end-to-end tests press it so on a real keyboard map.
struct ZoomKey {
  const char* what;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int step;  // +1 enlarges, -1 shrinks, 0 restores
};

const ZoomKey kZoomKeys[] = {
    {"Ctrl+plus", Qt::Key_Plus, Qt::ControlModifier, +1},
    {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, +1},
    {"Ctrl+keypad plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, +1},
    {"Ctrl+minus", Qt::Key_Minus, Qt::ControlModifier, -1},
    {"Ctrl+keypad minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, -1},
    {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 0},
    {"Ctrl+keypad 0", Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 0},
};

TEST_F(ReaderWindowTest, ZoomKeysScaleTheTypeOfTheThreeBoxesFromHalfToFourTimes) {
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
  std::vector<std::pair<QWidget*, double>> boxes;
  for (QWidget* box :
       {static_cast<QWidget*>(W().LatinTextBox), static_cast<QWidget*>(W().NoteBox), static_cast<QWidget*>(W().LexBox)})
    boxes.emplace_back(box, box->font().pointSizeF());
  EXPECT_DOUBLE_EQ(boxes[0].second, 9.75);
  const double buttonPoints = W().ForButton->font().pointSizeF();
  const std::string text = W().LatinTextBox->Text();
  auto expectScale = [&](double scale) {
    EXPECT_DOUBLE_EQ(W().TextScale(), scale);
    for (auto [box, points] : boxes)
      EXPECT_NEAR(box->font().pointSizeF(), points * scale, 1e-9) << box->objectName().toStdString();
    EXPECT_DOUBLE_EQ(W().ForButton->font().pointSizeF(), buttonPoints);
  };
  // From the Latin text, which has the focus as the user reads, and from a button.
  for (QWidget* focus : {static_cast<QWidget*>(W().LatinTextBox), static_cast<QWidget*>(W().NoteButton)}) {
    focus->setFocus();
    for (const ZoomKey& k : kZoomKeys) {
      SCOPED_TRACE(std::string(k.what) + " at " + focus->objectName().toStdString());
      W().RestoreTextSize();
      QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
      ASSERT_DOUBLE_EQ(W().TextScale(), 1.1);
      QTest::keyClick(focus, k.key, k.modifiers);
      expectScale(k.step == 0 ? 1.0 : k.step > 0 ? 1.1 * 1.1 : 1.0);
    }
  }
  W().LatinTextBox->setFocus();
  for (int i = 0; i < 30; ++i) QTest::keyClick(W().LatinTextBox, Qt::Key_Plus, Qt::ControlModifier);
  expectScale(4.0);
  QTest::keyClick(W().LatinTextBox, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_NEAR(W().TextScale(), 3.8, 0.05) << "a tenth below four times";
  for (int i = 0; i < 40; ++i) QTest::keyClick(W().LatinTextBox, Qt::Key_Minus, Qt::ControlModifier);
  expectScale(0.5);
  QTest::keyClick(W().LatinTextBox, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_NEAR(W().TextScale(), 0.51, 0.01) << "a tenth above half";
  QTest::keyClick(W().LatinTextBox, Qt::Key_0, Qt::ControlModifier);
  expectScale(1.0);
  // None of the keys is typed into the text, and the design's keys keep their meaning.
  EXPECT_EQ(W().LatinTextBox->Text(), text);
  QTest::keyClick(W().LatinTextBox, Qt::Key_F5);
  EXPECT_EQ(program->State().Language, Language::English);
  QTest::keyClick(W().LatinTextBox, Qt::Key_Return);
  EXPECT_EQ(W().LatinTextBox->Text(), text);
  EXPECT_TRUE(fatal.empty());
}

TEST_F(ReaderWindowTest, AFatalErrorEndsTheEventLoopWithStatusOneAndNoHandlerRunsAfterIt) {
  folder.Write("quorvix.txt", FableFile(2));
  ReportFatalErrorsAsTheProgramDoes();
  Open();
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  ASSERT_EQ(Current(), 2);
  std::vector<std::string> shown;
  QString title;
  // The file loses its blocks: the next step finds it has none, which is fatal.
  folder.Write("quorvix.txt", "no block at all\r\n");
  const int status = testing::ExitStatusOf([&] {
    OnNextDialog([&](QDialog* d) {
      shown.push_back(static_cast<QMessageBox*>(d)->text().toStdString());
      title = d->windowTitle();
      // The program is ending: a command given now is not carried out.
      W().RevButton->click();
      d->accept();
    });
    W().ForButton->click();
  });
  EXPECT_EQ(status, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("holds no fable"), std::string::npos) << shown[0];
  EXPECT_EQ(title.toStdString(), "QUORVIX I");
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(W().windowTitle().toStdString(), "QUORVIX LIBER I   FABULA  2");
  // Once the loop has returned, handlers run again (for the next test in this process).
  folder.Write("quorvix.txt", FableFile(2));
  W().RevButton->click();
  EXPECT_EQ(Current(), 1);
}

TEST_F(ReaderWindowTest, ClosingTheWindowEndsTheProgram) {
  Open();
  EXPECT_EQ(testing::ExitStatusOf([&] { W().close(); }), 0);
}

TEST_F(ReaderWindowTest, MissingFableFileIsReportedOnce) {
  std::filesystem::remove(folder.Path() / "quorvix.txt");
  Start();
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_NE(fatal[0].find("quorvix.txt"), std::string::npos);
  EXPECT_NE(fatal[0].find(folder.Path().string()), std::string::npos);
}

// A book has as many fables as its file has blocks: the arrows stop at its ends, and the
// go-to prompt names its range and takes nothing outside it.
TEST_F(ReaderWindowTest, ABookOfAnyLengthIsReadToItsLastFable) {
  for (int count : {1, 2, 40}) {
    SCOPED_TRACE(count);
    folder.Write("quorvix.txt", FableFile(count));
    Open();
    QTest::mouseClick(W().RevButton, Qt::LeftButton);
    EXPECT_EQ(Current(), 1);
    for (int i = 0; i < count + 1; ++i) QTest::mouseClick(W().ForButton, Qt::LeftButton);
    EXPECT_EQ(Current(), count);
    EXPECT_EQ(W().LatinTextBox->Text(), Latin(count));
    EXPECT_EQ(W().windowTitle().toStdString(), "QUORVIX LIBER I   FABULA  " + std::to_string(count));
    std::string range = "(1-" + std::to_string(count) + ")";
    EXPECT_EQ(Choose("1"), "Scribe numerum fabulae. " + range);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(W().NoteBox->Text(), Notes(1));
    EXPECT_EQ(Choose(QString::number(count)), "Scribe numerum fabulae. " + range);
    EXPECT_EQ(Current(), count);
    for (int beyond : {count + 1, 32}) {
      if (beyond <= count) continue;
      Choose(QString::number(beyond));
      EXPECT_EQ(Current(), count);
    }
    if (count == 40) {
      Choose("32");
      EXPECT_EQ(Current(), 32);
      EXPECT_EQ(W().LatinTextBox->Text(), Latin(32));
    }
    EXPECT_TRUE(fatal.empty()) << fatal.front();
    QTest::keyClick(&W(), Qt::Key_F5);
    EXPECT_EQ(Choose("0"), "Write the number of the fable. " + range);
    QTest::keyClick(&W(), Qt::Key_F5);
    program.reset();
  }
}

// The file is counted again once it has changed: a book grown by a fable reaches it, one
// shortened stops at its new last fable.
TEST_F(ReaderWindowTest, AChangedFileIsCountedAgain) {
  folder.Write("quorvix.txt", FableFile(2));
  Open();
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  ASSERT_EQ(Current(), 2);
  folder.Write("quorvix.txt", FableFile(3));
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(W().LatinTextBox->Text(), Latin(3));
  folder.Write("quorvix.txt", FableFile(1) + "\r\n\r\n");
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(Choose("2"), "Scribe numerum fabulae. (1-1)");
  EXPECT_EQ(Current(), 3);
  // Fable 2, before the one on show, is no longer there either.
  QTest::mouseClick(W().RevButton, Qt::LeftButton);
  EXPECT_EQ(Current(), 3);
  Choose("1");
  EXPECT_EQ(Current(), 1);
  EXPECT_TRUE(fatal.empty()) << fatal.front();
}

// A last block with its "#" line but no "*" line is a fable; a file with no block, or one
// that ends inside a fable's notes, is the one fatal message at start-up.
TEST_F(ReaderWindowTest, TheLastBlockAndAFileWithoutBlocks) {
  folder.Write("quorvix.txt", FableFile(1) + "notes 2\r\n#\r\nFabula 2\r\nkept\r\nlost\r\n");
  Open();
  QTest::mouseClick(W().ForButton, Qt::LeftButton);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(W().LatinTextBox->Text(), "Fabula 2\r\nkept\r\n");
  EXPECT_TRUE(fatal.empty());
  for (const char* text : {"", "only notes\r\nand more\r\n", "#\r\ntext\r\n*\r\nnotes of a second\r\n"}) {
    program.reset();
    fatal.clear();
    folder.Write("quorvix.txt", text);
    Start();
    ASSERT_EQ(fatal.size(), 1u) << text;
    EXPECT_NE(fatal[0].find(*text == '#' ? "ends inside the notes of fable 2" : "holds no fable"), std::string::npos)
        << fatal[0];
  }
}

TEST(ControlLookup, ARowOfAnotherKindOrAMissingNameThrows) {
  QWidget parent;
  constexpr std::array<ControlRow, 2> kRows{{
      {"Box", ControlKind::TextBox, {0, 0, 1500, 1500}, kWhite, kBlack, kOwnFont, 0},
      {"Caption", ControlKind::Label, {0, 1500, 1500, 300}, kWhite, kBlack, kOwnFont, kNoTabStop},
  }};
  const std::vector<QWidget*> controls = BuildControls(&parent, kRows);
  EXPECT_EQ(Control<TextBox>(controls, "Box"), controls[0]);
  EXPECT_EQ(Control<QLabel>(controls, "Caption"), controls[1]);
  EXPECT_THROW(Control<QPushButton>(controls, "Box"), std::logic_error);
  EXPECT_THROW(Control<TextBox>(controls, "Caption"), std::logic_error);
  EXPECT_THROW(Control<QLabel>(controls, "Line9"), std::logic_error);
}

}  // namespace
}  // namespace quorvix
