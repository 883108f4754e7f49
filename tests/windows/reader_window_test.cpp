#include <gtest/gtest.h>

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "widget_fixture.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"
#include "windows/title_window.h"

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
  for (const QString& reply : QStringList{"", "0", "32", "-3", "40000", "1e400", "nan", "abc", QString(10000, QChar('9'))}) {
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

TEST_F(ReaderWindowTest, LayoutFollowsTheTable) {
  Start();
  testing::ExpectTableLayout(&W(), ReaderControls);
  EXPECT_EQ(W().objectName(), "Quorvx1");
  // Twips round to the nearest pixel.
  EXPECT_EQ(W().centralWidget()->size(), QSize(497, 393));
  EXPECT_EQ(W().LatinTextBox->geometry(), QRect(24, 16, 449, 281));
  EXPECT_EQ(W().centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 128));
  EXPECT_EQ(W().LexBox->palette().color(QPalette::Base), QColor(0, 255, 255));
  EXPECT_TRUE(W().LexBox->isReadOnly());
  EXPECT_EQ(W().ForButton->text(), " >>");
  EXPECT_EQ(W().RevButton->text(), " <<");
  QStringList menu;
  for (QAction* a : W().menuBar()->actions()) menu << a->text();
  EXPECT_EQ(menu, QStringList({"&Elige Fabulam...", "&Auxilium", "E&xitus"}));
  for (QAction* a : W().menuBar()->actions()) EXPECT_EQ(a->menu(), nullptr);
}

TEST_F(ReaderWindowTest, ClosingTheWindowEndsTheProgram) {
  Open();
  EXPECT_EQ(testing::ExitStatusOf([&] { W().close(); }), 0);
}

TEST_F(ReaderWindowTest, MissingFableFileIsReportedOnce) {
  std::filesystem::remove(folder.path() / "quorvix.txt");
  Start();
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_NE(fatal[0].find("quorvix.txt"), std::string::npos);
  EXPECT_NE(fatal[0].find(folder.path().string()), std::string::npos);
}

TEST_F(ReaderWindowTest, ShortFileIsReportedWithTheFableItEndsBefore) {
  folder.Write("quorvix.txt", FableFile(19));
  Open();
  Choose("25");
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_NE(fatal[0].find("before fable 20"), std::string::npos) << fatal[0];
}

}  // namespace
}  // namespace quorvix
