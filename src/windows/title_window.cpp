#include "windows/title_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "captions/caption_texts.h"
#include "windows/fatal_error.h"
#include "windows/platform.h"
#include "windows/twips.h"
#include "windows/window_style.h"

namespace quorvix {
namespace {

const QColor kCyan(0, 255, 255);

QLabel* MakeLabel(QWidget* parent, const char* name, QRect rect) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

QLabel* MakeBar(QWidget* parent, const char* name, QRect rect) {
  QLabel* bar = MakeLabel(parent, name, rect);
  SetBackground(bar, kCyan);
  return bar;
}

}  // namespace

TitleWindow::TitleWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("Titlepg");
  // No title bar shows it; it names the window for the taskbar and assistive technology.
  setWindowTitle(QString::fromUtf8(ApplicationTitle));
  setFixedSize(TwipsToPixels(7230), TwipsToPixels(5640));
  SetBackground(this, Qt::white);

  const CaptionSet& latin = CaptionsFor(LatinLanguage);

  ContinueButton = new QPushButton(QString::fromUtf8(latin.continueButton), this);
  ContinueButton->setObjectName("ContinueButton");
  ContinueButton->setGeometry(TwipsRect(5640, 4680, 975, 495));

  QuitButton = new QPushButton(QString::fromUtf8(latin.quitButton), this);
  QuitButton->setObjectName("QuitButton");
  QuitButton->setGeometry(TwipsRect(600, 4680, 975, 495));

  // The illustration sits at the inner top-left corner of a one-pixel frame; the
  // box is a picture only, so clicks and focus pass it by.
  Picture1 = MakeLabel(this, "Picture1", TwipsRect(1560, 1680, 4095, 2295));
  Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Picture1->setLineWidth(1);
  Picture1->setMargin(0);
  Picture1->setIndent(0);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetColours(Picture1, Qt::white, Qt::black);
  Picture1->setPixmap(QPixmap(":/quorvix/illustration.bmp"));
  Picture1->setFocusPolicy(Qt::NoFocus);
  Picture1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Picture1->setAccessibleName(QString::fromUtf8(latin.pictureName));

  Line2 = MakeLabel(this, "Line2", TwipsRect(3120, 600, 615, 255));
  SetColours(Line2, Qt::white, Qt::black);
  Line2->setFont(LayoutFont("MS Sans Serif", 8.25, false));
  Line2->setText(QString::fromUtf8(latin.line2));

  CopyriteBox = MakeLabel(this, "CopyriteBox", TwipsRect(2520, 4440, 2175, 975));
  SetColours(CopyriteBox, Qt::white, Qt::black);
  CopyriteBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  TopBorder = MakeBar(this, "TopBorder", TwipsRect(120, 0, 7215, 135));
  LeftBorder = MakeBar(this, "LeftBorder", TwipsRect(0, 0, 135, 5655));
  BottomBorder = MakeBar(this, "BottomBorder", TwipsRect(120, 5520, 7215, 135));
  RightBorder = MakeBar(this, "RightBorder", TwipsRect(7080, 120, 135, 5415));

  Line4 = MakeLabel(this, "Line4", TwipsRect(120, 1080, 6975, 255));
  SetColours(Line4, Qt::white, Qt::black);
  Line4->setText(QString::fromUtf8(latin.line4));

  Line3 = MakeLabel(this, "Line3", TwipsRect(120, 840, 6975, 375));
  SetColours(Line3, Qt::white, Qt::black);
  Line3->setFont(LayoutFont("MS Sans Serif", 9.75, true));
  Line3->setText(QString::fromUtf8(latin.line3));

  // Two pixels taller than its 375 twips: the 18-point line is 27 pixels high, and the
  // tail of its Q would be clipped on a doubled screen. Nothing shows below it there.
  Line1 = MakeLabel(this, "Line1", TwipsRect(240, 240, 6735, 405));
  SetColours(Line1, Qt::white, QColor(255, 0, 0));
  Line1->setFont(LayoutFont("Times New Roman", 18, true));
  Line1->setText(QString::fromUtf8(latin.line1));

  // Qt stacks later children above earlier ones; the layout wants the reverse.
  for (QWidget* w : {static_cast<QWidget*>(Line1), static_cast<QWidget*>(Line3), static_cast<QWidget*>(Line4),
                     static_cast<QWidget*>(RightBorder), static_cast<QWidget*>(BottomBorder),
                     static_cast<QWidget*>(LeftBorder), static_cast<QWidget*>(TopBorder),
                     static_cast<QWidget*>(CopyriteBox), static_cast<QWidget*>(Line2),
                     static_cast<QWidget*>(Picture1), static_cast<QWidget*>(QuitButton),
                     static_cast<QWidget*>(ContinueButton)})
    w->raise();

  // Labels take no focus, so Tab goes round the two buttons only.
  QWidget::setTabOrder(ContinueButton, QuitButton);
  ContinueButton->setFocus();

  move(TwipsToPixels(1110), TwipsToPixels(675));
}

void TitleWindow::SetNotice(const std::string& notice) { CopyriteBox->setText(ToDisplay(notice)); }

std::string TitleWindow::Notice() const { return FromDisplay(CopyriteBox->text()); }

void TitleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (queryUnloadHandler) RunHandler(queryUnloadHandler);
}

}  // namespace quorvix
