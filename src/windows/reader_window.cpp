#include "windows/reader_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "windows/fatal_error.h"
#include "windows/platform.h"
#include "windows/text_box.h"
#include "windows/twips.h"
#include "windows/window_style.h"

namespace quorvix {

ReaderWindow::ReaderWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QLatin1String(ReaderWindowRow.name));

  auto* client = new QWidget(this);
  client->setObjectName("ReaderClientArea");
  client->setFixedSize(TwipsSize(ReaderWindowRow.box));
  SetBackground(client, ToColour(ReaderWindowRow.background));
  setCentralWidget(client);

  const std::vector<QWidget*> controls = BuildControls(client, ReaderControls);
  NoteBox = Control<TextBox>(controls, "NoteBox");
  NoteButton = Control<QPushButton>(controls, "NoteButton");
  LexBox = Control<TextBox>(controls, "LexBox");
  ForButton = Control<QPushButton>(controls, "ForButton");
  RevButton = Control<QPushButton>(controls, "RevButton");
  LatinTextBox = Control<TextBox>(controls, "LatinTextBox");

  NoteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  NoteBox->setVisible(false);
  LexBox->SetText(" ");
  // Neither focus nor typing; the scroll bar appears only while the entries overflow.
  LexBox->setReadOnly(true);
  LexBox->setFocusPolicy(Qt::NoFocus);
  LexBox->setTextInteractionFlags(Qt::NoTextInteraction);
  LexBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  LexBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The arrows are the same in both languages.
  ForButton->setText(" >>");
  RevButton->setText(" <<");
  LatinTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LatinTextBox->SetText(" ");

  // Three commands straight on the menu bar, no drop-down menus; the caption
  // procedures name them.
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  ChooseFab = bar->addAction(QString());
  ChooseFab->setObjectName("ChooseFab");
  ChooseAux = bar->addAction(QString());
  ChooseAux->setObjectName("ChooseAux");
  ChooseExit = bar->addAction(QString());
  ChooseExit->setObjectName("ChooseExit");

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(TwipsPosition(ReaderWindowRow.box));
}

void ReaderWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void ReaderWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (queryUnloadHandler) RunHandler(queryUnloadHandler);
}

}  // namespace quorvix
