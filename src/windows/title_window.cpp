#include "windows/title_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "captions/caption_texts.h"
#include "windows/fatal_error.h"
#include "windows/platform.h"
#include "windows/twips.h"
#include "windows/window_style.h"

namespace quorvix {

TitleWindow::TitleWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QLatin1String(kTitleWindowRow.name));
  // No title bar shows it; it names the window for the taskbar and assistive technology.
  setWindowTitle(QString::fromUtf8(ApplicationTitle));
  setFixedSize(TwipsSize(kTitleWindowRow.box));
  SetBackground(this, ToColour(kTitleWindowRow.background));

  const std::vector<QWidget*> controls = BuildControls(this, kTitleControls);
  ContinueButton = Control<QPushButton>(controls, "ContinueButton");
  QuitButton = Control<QPushButton>(controls, "QuitButton");
  Picture1 = Control<QLabel>(controls, "Picture1");
  Line2 = Control<QLabel>(controls, "Line2");
  CopyriteBox = Control<QLabel>(controls, "CopyriteBox");
  TopBorder = Control<QLabel>(controls, "TopBorder");
  LeftBorder = Control<QLabel>(controls, "LeftBorder");
  BottomBorder = Control<QLabel>(controls, "BottomBorder");
  RightBorder = Control<QLabel>(controls, "RightBorder");
  Line4 = Control<QLabel>(controls, "Line4");
  Line3 = Control<QLabel>(controls, "Line3");
  Line1 = Control<QLabel>(controls, "Line1");

  // The illustration sits at the inner top-left corner of a one-pixel frame; the
  // box is a picture only, so clicks and focus pass it by.
  Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Picture1->setLineWidth(1);
  Picture1->setMargin(0);
  Picture1->setIndent(0);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFile illustration(":/quorvix/illustration.bmp");
  if (illustration.open(QIODevice::ReadOnly)) Picture1->setPixmap(QPixmap::fromImage(ReadBitmap(&illustration)));
  Picture1->setFocusPolicy(Qt::NoFocus);
  Picture1->setAttribute(Qt::WA_TransparentForMouseEvents);

  CopyriteBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Labels take no focus, so Tab goes round the two buttons only.
  ContinueButton->setFocus();

  move(TwipsPosition(kTitleWindowRow.box));
}

void TitleWindow::SetNotice(const std::string& notice) { CopyriteBox->setText(ToDisplay(notice)); }

std::string TitleWindow::Notice() const { return FromDisplay(CopyriteBox->text()); }

void TitleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (queryUnloadHandler) RunHandler(queryUnloadHandler);
}

}  // namespace quorvix
