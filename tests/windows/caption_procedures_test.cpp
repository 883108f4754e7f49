#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "widget_fixture.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"
#include "windows/title_window.h"

namespace quorvix {
namespace {

using testing::FableFile;
using testing::OnNextDialog;
using Captions = std::vector<std::string>;

// The captions in the order of CaptionSet (caption_texts.h), NoteButton while the Latin
// text is on show.
const Captions kLatin{"LIBER  I  FABULARUM  QUORVIX",
                      "cum",
                      "NOTIS ET SIGNIFICATIONIBUS",
                      "notas et picturam fecerunt socii operis QUORVIX I",
                      "&Desiste",
                      "&Perge",
                      "&Ostende Notas",
                      "&Elige Fabulam...",
                      "&Auxilium",
                      "&Compendia",
                      "E&xitus"};
const Captions kEnglish{"Book I of the Fables of Quorvix",
                        "",
                        "with vocabulary and notes",
                        "notes and illustration by the QUORVIX I contributors",
                        "&Quit",
                        "&Continue",
                        "&Show Notes",
                        "&Choose Fable...",
                        "&Help",
                        "A&bbreviations",
                        "E&xit"};

class CaptionTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder.Write("quorvix.txt", FableFile(31));
    Start();
  }
  TitleWindow& T() { return program->Title(); }
  ReaderWindow& R() { return program->Reader(); }
  quorvix::Language CurrentLanguage() { return program->State().Language; }
  Captions Shown() {
    auto s = [](const QString& text) { return text.toStdString(); };
    return {s(T().Line1->text()),      s(T().Line2->text()),      s(T().Line3->text()),
            s(T().Line4->text()),      s(T().QuitButton->text()), s(T().ContinueButton->text()),
            s(R().NoteButton->text()), s(R().ChooseFab->text()),  s(R().ChooseAux->text()),
            s(R().ChooseAbbr->text()), s(R().ChooseExit->text())};
  }
  void Perge() { QTest::mouseClick(T().ContinueButton, Qt::LeftButton); }
  // A key going down at `control`, the focused control of its window.
  static void KeyDown(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(control, &down);
  }
  static void KeyUp(QWidget* control, Qt::Key key) {
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(control, &up);
  }
};

TEST_F(CaptionTest, StartUpAppliesTheLatinColumn) {
  EXPECT_EQ(Shown(), kLatin);
  EXPECT_EQ(CurrentLanguage(), Language::Latin);
}

TEST_F(CaptionTest, F5SwapsAllCaptionsFromEitherWindowAndAnyShift) {
  struct Case {
    const char* where;
    std::function<QWidget*()> control;
    bool onReader;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"title, ContinueButton", [&] { return T().ContinueButton; }, false, {}},
      {"title, QuitButton, Shift", [&] { return T().QuitButton; }, false, Qt::ShiftModifier},
      {"title, ContinueButton, Ctrl", [&] { return T().ContinueButton; }, false, Qt::ControlModifier},
      {"reader, LatinTextBox", [&] { return R().LatinTextBox; }, true, {}},
      {"reader, NoteButton, Shift+Ctrl", [&] { return R().NoteButton; }, true, Qt::ShiftModifier | Qt::ControlModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    if (c.onReader && !R().isVisible()) Perge();
    QWidget* control = c.control();
    control->setFocus();
    KeyDown(control, Qt::Key_F5, c.modifiers);
    EXPECT_EQ(Shown(), kEnglish);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    KeyUp(control, Qt::Key_F5);
    EXPECT_EQ(CurrentLanguage(), Language::English) << "the release switches nothing";
    QTest::keyClick(control, Qt::Key_F5, c.modifiers);
    EXPECT_EQ(Shown(), kLatin);
    EXPECT_EQ(CurrentLanguage(), Language::Latin);
  }
}

TEST_F(CaptionTest, EveryKeyDownReportSwitchesOnceAutoRepeatsIncluded) {
  KeyDown(T().ContinueButton, Qt::Key_F5);
  EXPECT_EQ(CurrentLanguage(), Language::English);
  KeyDown(T().ContinueButton, Qt::Key_F5, {}, true);
  EXPECT_EQ(CurrentLanguage(), Language::Latin);
  KeyDown(T().ContinueButton, Qt::Key_F5, {}, true);
  EXPECT_EQ(CurrentLanguage(), Language::English);
  KeyUp(T().ContinueButton, Qt::Key_F5);
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(Shown(), kEnglish);
}

// A key that a control takes for itself, then F5 at the window around it: each is a key
// of its own, whichever control the first one stopped at.
TEST_F(CaptionTest, FiveAfterAKeyTheControlTookIsReportedAtItsParentToo) {
  Perge();
  R().LatinTextBox->setFocus();
  QTest::keyClick(R().LatinTextBox, Qt::Key_Return);
  QTest::keyClick(R().centralWidget(), Qt::Key_F5);
  EXPECT_EQ(CurrentLanguage(), Language::English);
  QTest::keyClick(R().LatinTextBox, Qt::Key_Return);
  QTest::keyClick(&R(), Qt::Key_F5);
  EXPECT_EQ(CurrentLanguage(), Language::Latin);
}

TEST_F(CaptionTest, NoOtherKeyChangesAnything) {
  Perge();
  for (QWidget* control : {static_cast<QWidget*>(R().LatinTextBox), static_cast<QWidget*>(R().NoteButton)}) {
    for (Qt::Key key : {Qt::Key_F4, Qt::Key_F6, Qt::Key_F15, Qt::Key_Escape, Qt::Key_Shift, Qt::Key_Control}) {
      KeyDown(control, key);
      KeyDown(control, key, Qt::ShiftModifier);
      EXPECT_EQ(CurrentLanguage(), Language::Latin) << key;
    }
  }
  EXPECT_EQ(Shown(), kLatin);
  // 116 is F5's code, so neither 't' (116 in ASCII) nor anything else stands in for it.
  for (Qt::Key key : {Qt::Key_T, Qt::Key_L, Qt::Key_5, Qt::Key_F1}) KeyDown(R().NoteButton, key);
  EXPECT_EQ(Shown(), kLatin);
  EXPECT_EQ(CurrentLanguage(), Language::Latin);
}

TEST_F(CaptionTest, WithTheNotesOnShowTheButtonOffersTheFable) {
  Perge();
  QTest::mouseClick(R().NoteButton, Qt::LeftButton);
  ASSERT_EQ(program->State().ViewMode, ViewMode::Notes);
  KeyDown(R().NoteButton, Qt::Key_F5);
  EXPECT_EQ(R().NoteButton->text().toStdString(), "&Show Fable");
  KeyDown(R().NoteButton, Qt::Key_F5);
  EXPECT_EQ(R().NoteButton->text().toStdString(), "&Ostende Fabulam");
  EXPECT_EQ(program->State().ViewMode, ViewMode::Notes);
  EXPECT_FALSE(R().NoteBox->isHidden());
}

TEST_F(CaptionTest, HelpAndPromptOpenedAfterASwitchAreInTheNewLanguage) {
  Perge();
  auto help = [&] {
    QString text;
    OnNextDialog([&](QDialog* d) {
      text = static_cast<QMessageBox*>(d)->text();
      d->accept();
    });
    R().ChooseAux->trigger();
    return text.toStdString();
  };
  auto prompt = [&] {
    QString text;
    OnNextDialog([&](QDialog* d) {
      text = static_cast<QInputDialog*>(d)->labelText();
      d->reject();
    });
    R().ChooseFab->trigger();
    return text.toStdString();
  };
  KeyDown(R().LatinTextBox, Qt::Key_F5);
  EXPECT_EQ(help(),
            "  If you need the definition of a Latin word:\nPlace the pointer on the word and double-click the mouse "
            "button.\nor\nWhile holding down the mouse button, drag the pointer over the word.");
  EXPECT_EQ(prompt(), "Write the number of the fable. (1-31)");
  // The title window's F5 switches the reader's texts too.
  R().ChooseExit->trigger();
  KeyDown(T().ContinueButton, Qt::Key_F5);
  Perge();
  EXPECT_EQ(help().substr(0, 41), "Si significationem verbi Latini requiris:");
  EXPECT_EQ(prompt(), "Scribe numerum fabulae. (1-31)");
  EXPECT_TRUE(fatal.empty());
}

TEST_F(CaptionTest, SwitchingLeavesEverythingElseAlone) {
  Perge();
  QTest::mouseClick(R().ForButton, Qt::LeftButton);
  R().LexBox->SetText("lupus, lupi, m.\r\n");
  auto untouched = [&] {
    return std::vector<std::string>{R().windowTitle().toStdString(),
                                    R().ForButton->text().toStdString(),
                                    R().RevButton->text().toStdString(),
                                    T().Notice(),
                                    R().LatinTextBox->Text(),
                                    R().NoteBox->Text(),
                                    R().LexBox->Text()};
  };
  const auto before = untouched();
  const QImage picture = T().Picture1->grab().toImage();
  const QImage bar = T().TopBorder->grab().toImage();
  KeyDown(R().LatinTextBox, Qt::Key_F5);
  ASSERT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(untouched(), before);
  EXPECT_EQ(T().Picture1->grab().toImage(), picture);
  EXPECT_EQ(T().TopBorder->grab().toImage(), bar);
  EXPECT_EQ(before[0], "QUORVIX LIBER I   FABULA  2");
}

// What assistive technology is told a control is called.
std::string AccessibleName(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name).toStdString() : "<none>";
}

TEST_F(CaptionTest, EveryControlHasAnAccessibleNameInTheCurrentLanguage) {
  struct Names {
    std::vector<std::string> buttons, labels, textBoxes, arrows, menu;
    std::string picture;
  };
  const Names latin{{"Perge", "Desiste", "Ostende Notas"},
                    {"LIBER  I  FABULARUM  QUORVIX", "cum", "NOTIS ET SIGNIFICATIONIBUS",
                     "notas et picturam fecerunt socii operis QUORVIX I"},
                    {"Textus fabulae", "Notae", "Significationes"},
                    {"Fabula sequens", "Fabula prior"},
                    {"Elige Fabulam...", "Auxilium", "Compendia", "Exitus"},
                    "Pictura: avis volans"};
  const Names english{{"Continue", "Quit", "Show Notes"},
                      {"Book I of the Fables of Quorvix", "", "with vocabulary and notes",
                       "notes and illustration by the QUORVIX I contributors"},
                      {"Fable text", "Notes", "Lexicon entries"},
                      {"Next fable", "Previous fable"},
                      {"Choose Fable...", "Help", "Abbreviations", "Exit"},
                      "Picture: a bird in flight"};
  auto shown = [&] {
    Names n;
    for (QObject* o : {static_cast<QObject*>(T().ContinueButton), static_cast<QObject*>(T().QuitButton),
                       static_cast<QObject*>(R().NoteButton)})
      n.buttons.push_back(AccessibleName(o));
    for (QLabel* l : {T().Line1, T().Line2, T().Line3, T().Line4}) n.labels.push_back(AccessibleName(l));
    for (TextBox* b : {R().LatinTextBox, R().NoteBox, R().LexBox}) n.textBoxes.push_back(AccessibleName(b));
    for (QPushButton* b : {R().ForButton, R().RevButton}) n.arrows.push_back(AccessibleName(b));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(R().MenuBar());
    for (int i = 0; bar && i < bar->childCount(); ++i)
      n.menu.push_back(bar->child(i)->text(QAccessible::Name).toStdString());
    n.picture = AccessibleName(T().Picture1);
    return n;
  };
  auto expectNames = [](const Names& got, const Names& want) {
    EXPECT_EQ(got.buttons, want.buttons);
    EXPECT_EQ(got.labels, want.labels);
    EXPECT_EQ(got.textBoxes, want.textBoxes);
    EXPECT_EQ(got.arrows, want.arrows);
    EXPECT_EQ(got.menu, want.menu);
    EXPECT_EQ(got.picture, want.picture);
  };
  expectNames(shown(), latin);
  KeyDown(T().ContinueButton, Qt::Key_F5);
  expectNames(shown(), english);
  KeyDown(T().ContinueButton, Qt::Key_F5);
  expectNames(shown(), latin);
}

}  // namespace
}  // namespace quorvix
