#include "windows/reader_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "captions/caption_texts.h"
#include "windows/fatal_error.h"
#include "windows/platform.h"
#include "windows/text_box.h"
#include "windows/twips.h"
#include "windows/window_style.h"

namespace quorvix {

ReaderWindow::ReaderWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Quorvx1");
  SetCaption(" QUORVIX LIBER I");

  auto* client = new QWidget(this);
  client->setObjectName("ReaderClientArea");
  client->setFixedSize(TwipsToPixels(7455), TwipsToPixels(5895));
  SetBackground(client, QColor(0, 128, 128));
  setCentralWidget(client);

  // In table order; the stacking below puts earlier controls above later ones.
  NoteBox = new TextBox(client);
  NoteBox->setObjectName("NoteBox");
  NoteBox->setGeometry(TwipsRect(360, 240, 6735, 4215));
  NoteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetColours(NoteBox, Qt::white, Qt::black);
  NoteBox->setVisible(false);

  NoteButton = new QPushButton(" &Ostende Notas", client);
  NoteButton->setObjectName("NoteButton");
  NoteButton->setGeometry(TwipsRect(2880, 5280, 1695, 375));

  LexBox = new TextBox(client);
  LexBox->setObjectName("LexBox");
  LexBox->setGeometry(TwipsRect(360, 4440, 6735, 615));
  SetColours(LexBox, QColor(0, 255, 255), Qt::black);
  LexBox->SetText(" ");
  // Neither focus nor typing; the scroll bar appears only while the entries overflow.
  LexBox->setReadOnly(true);
  LexBox->setFocusPolicy(Qt::NoFocus);
  LexBox->setTextInteractionFlags(Qt::NoTextInteraction);
  LexBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  LexBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  ForButton = new QPushButton(" >>", client);
  ForButton->setObjectName("ForButton");
  ForButton->setGeometry(TwipsRect(6120, 5280, 855, 435));
  ForButton->setFont(LayoutFont("MS Sans Serif", 18, true));

  RevButton = new QPushButton(" <<", client);
  RevButton->setObjectName("RevButton");
  RevButton->setGeometry(TwipsRect(480, 5280, 855, 435));
  RevButton->setFont(LayoutFont("MS Sans Serif", 18, true));

  LatinTextBox = new TextBox(client);
  LatinTextBox->setObjectName("LatinTextBox");
  LatinTextBox->setGeometry(TwipsRect(360, 240, 6735, 4215));
  LatinTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetColours(LatinTextBox, Qt::white, Qt::black);
  LatinTextBox->setFont(LayoutFont("MS Sans Serif", 9.75, true));
  LatinTextBox->SetText(" ");

  // Names for assistive technology; the caption procedures keep them in the language.
  const CaptionSet& latin = CaptionsFor(LatinLanguage);
  NoteBox->setAccessibleName(QString::fromUtf8(latin.noteBoxName));
  LexBox->setAccessibleName(QString::fromUtf8(latin.lexBoxName));
  ForButton->setAccessibleName(QString::fromUtf8(latin.forButtonName));
  RevButton->setAccessibleName(QString::fromUtf8(latin.revButtonName));
  LatinTextBox->setAccessibleName(QString::fromUtf8(latin.latinTextBoxName));

  for (QWidget* w : {static_cast<QWidget*>(RevButton), static_cast<QWidget*>(ForButton),
                     static_cast<QWidget*>(LexBox), static_cast<QWidget*>(NoteButton),
                     static_cast<QWidget*>(NoteBox)})
    w->raise();

  QWidget::setTabOrder(NoteButton, ForButton);
  QWidget::setTabOrder(ForButton, RevButton);
  QWidget::setTabOrder(RevButton, LatinTextBox);
  QWidget::setTabOrder(LatinTextBox, NoteBox);

  // Three commands straight on the menu bar, no drop-down menus.
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  ChooseFab = bar->addAction("&Elige Fabulam...");
  ChooseFab->setObjectName("ChooseFab");
  ChooseAux = bar->addAction("&Auxilium");
  ChooseAux->setObjectName("ChooseAux");
  ChooseExit = bar->addAction("E&xitus");
  ChooseExit->setObjectName("ChooseExit");

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(TwipsToPixels(1005), TwipsToPixels(990));
}

void ReaderWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void ReaderWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (queryUnloadHandler) RunHandler(queryUnloadHandler);
}

}  // namespace quorvix
