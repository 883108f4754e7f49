// At a scale factor of 2 (the test program sets it): both windows keep their layout in
// device-independent pixels, are drawn at twice the size, and every caption still fits
// its control.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <cstdlib>

#include "captions/caption_texts.h"
#include "focus_ring.h"
#include "widget_fixture.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"
#include "windows/title_window.h"

namespace quorvix {
namespace {

using testing::FableFile;

// The caption as shown: "&" marks the access key and is not drawn, "&&" draws one "&".
QString Shown(QString caption) {
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QChar('&'));
  caption.replace(QChar('\x01'), QChar('&'));
  return caption;
}

// Pixels drawn in the label's text colour.
int TextPixels(const QImage& image, const QLabel* label) {
  const QColor text = label->palette().color(QPalette::WindowText);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue()) < 120)
        ++count;
    }
  return count;
}

// The label drawn again with room below it: the captions are drawn from the top edge,
// so whatever this shows more than the label itself was cut off.
QImage TallerTwin(const QLabel* label) {
  QLabel twin;
  twin.setTextFormat(label->textFormat());
  twin.setAlignment(label->alignment());
  twin.setFont(label->font());
  twin.setPalette(label->palette());
  twin.setAutoFillBackground(true);
  twin.setMargin(label->margin());
  twin.setIndent(label->indent());
  twin.setText(label->text());
  twin.resize(label->width(), label->height() + 40);
  return twin.grab().toImage();
}

class HighDpiTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder.Write("quorvix.txt", FableFile(31));
    Start();
    ASSERT_TRUE(fatal.empty());
    // Both on screen at once, so that both are laid out and polished.
    R().setVisible(true);
    T().setVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&T()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&R()));
  }
  TitleWindow& T() { return program->Title(); }
  ReaderWindow& R() { return program->Reader(); }

  // Every caption of both windows fits the control that shows it.
  void ExpectNoCaptionClipped(const char* language) {
    SCOPED_TRACE(language);
    TitleWindow& t = T();
    for (QLabel* label : {t.Line1, t.Line2, t.Line3, t.Line4, t.CopyriteBox}) {
      SCOPED_TRACE(label->objectName().toStdString());
      const QFontMetrics fm(label->font(), label);
      for (const QString& line : label->text().split('\n', Qt::SkipEmptyParts))
        EXPECT_LE(fm.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
      if (label != t.Line1) {
        EXPECT_EQ(TextPixels(label->grab().toImage(), label), TextPixels(TallerTwin(label), label))
            << "the caption loses pixels at the label's bottom edge";
      }
    }
    ReaderWindow& r = R();
    for (QPushButton* button : {t.ContinueButton, t.QuitButton, r.NoteButton, r.ForButton, r.RevButton}) {
      SCOPED_TRACE(button->objectName().toStdString());
      const QFontMetrics fm(button->font(), button);
      const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
      const QString shown = Shown(button->text());
      EXPECT_LE(fm.horizontalAdvance(shown) + 2 * frame, button->width()) << shown.toStdString();
      EXPECT_LE(fm.height() + 2 * frame, button->height());
    }
    // The menu commands stand side by side within the window's width.
    QMenuBar* bar = r.MenuBar();
    for (QAction* action : {r.ChooseFab, r.ChooseAux, r.ChooseAbbr, r.ChooseExit}) {
      const QRect item = bar->actionGeometry(action);
      EXPECT_FALSE(item.isEmpty()) << action->text().toStdString();
      EXPECT_LE(item.right(), bar->width() - 1) << action->text().toStdString();
      EXPECT_LE(QFontMetrics(bar->font(), bar).horizontalAdvance(Shown(action->text())), item.width());
    }
  }
};

TEST_F(HighDpiTest, WindowsAreDrawnAtTwiceTheirSizeWithTheLayoutUnchanged) {
  ASSERT_EQ(T().devicePixelRatioF(), 2.0);
  EXPECT_EQ(T().size(), QSize(482, 376));
  // Geometry stays in device-independent pixels: the same rectangles as at a scale of 1.
  for (const auto& c : testing::kTitleDesign)
    EXPECT_EQ(T().findChild<QWidget*>(c.name)->geometry(), testing::DesignPixels(c)) << c.name;
  for (const auto& c : testing::kReaderDesign)
    EXPECT_EQ(R().findChild<QWidget*>(c.name)->geometry(), testing::DesignPixels(c)) << c.name;
  EXPECT_EQ(R().centralWidget()->size(), QSize(497, 393));

  const QImage title = T().grab().toImage();
  ASSERT_EQ(title.size(), QSize(964, 752));
  const QImage reader = R().centralWidget()->grab().toImage();
  EXPECT_EQ(reader.size(), QSize(994, 786));

  // The cyan frame, each bar twice as thick, and the white pixel column (two at this
  // scale) that the right bar leaves at the right edge.
  const QRgb cyan = qRgb(0, 255, 255);
  for (int d = 0; d < 18; ++d) {
    EXPECT_EQ(title.pixel(482, d), cyan) << d;
    EXPECT_EQ(title.pixel(d, 376), cyan) << d;
    EXPECT_EQ(title.pixel(944 + d, 376), cyan) << d;
  }
  EXPECT_NE(title.pixel(482, 18), cyan);
  EXPECT_NE(title.pixel(18, 376), cyan);
  EXPECT_EQ(title.pixel(962, 376), qRgb(255, 255, 255));
  EXPECT_EQ(title.pixel(963, 376), qRgb(255, 255, 255));
}

TEST_F(HighDpiTest, EnlargedTheReaderGrowsInDeviceIndependentPixelsAndIsDrawnDoubled) {
  const QSize design = R().centralWidget()->size();
  R().resize(R().size() + QSize(300, 150));
  ASSERT_TRUE(QTest::qWaitFor([&] { return R().centralWidget()->size() == design + QSize(300, 150); }));
  EXPECT_EQ(R().LatinTextBox->geometry(), QRect(24, 16, 449 + 300, 281 + 100));
  EXPECT_EQ(R().LexBox->geometry(), QRect(24, 296 + 100, 449 + 300, 41 + 50));
  EXPECT_EQ(R().ForButton->geometry(), QRect(408 + 300, 352 + 150, 57, 29));
  EXPECT_EQ(R().centralWidget()->grab().size(), 2 * (design + QSize(300, 150)));
  // The zoomed type is drawn at twice its points' pixels too.
  R().EnlargeText();
  EXPECT_DOUBLE_EQ(R().LatinTextBox->font().pointSizeF(), 9.75 * 1.1);
}

TEST_F(HighDpiTest, NoCaptionIsClippedInEitherLanguage) {
  ExpectNoCaptionClipped("Latin");
  QTest::keyClick(&T(), Qt::Key_F5);
  ASSERT_EQ(program->State().Language, Language::English);
  ExpectNoCaptionClipped("English");
  // The notes view brings the other caption of the note button.
  R().NoteButton->click();
  ExpectNoCaptionClipped("English, notes on show");
  QTest::keyClick(&R(), Qt::Key_F5);
  ExpectNoCaptionClipped("Latin, notes on show");
}

TEST_F(HighDpiTest, TheFocusedButtonShowsARingOfAtLeastTwoDevicePixels) {
  for (QPushButton* button : {R().NoteButton, R().ForButton, R().RevButton})
    testing::ExpectFocusRing(button, R().LatinTextBox, qRgb(0, 128, 128));
  T().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&T()));
  testing::ExpectFocusRing(T().QuitButton, T().ContinueButton, qRgb(255, 255, 255));
}

// Line1's 18-point bold caption has a line 27 pixels high; at a scale of 2 the tail of
// its Q needs every one of them.
TEST_F(HighDpiTest, TitleLineKeepsTheTailOfItsQ) {
  for (Language language : {Language::Latin, Language::English}) {
    SCOPED_TRACE(static_cast<int>(language));
    if (program->State().Language != language) QTest::keyClick(&T(), Qt::Key_F5);
    EXPECT_EQ(TextPixels(T().Line1->grab().toImage(), T().Line1), TextPixels(TallerTwin(T().Line1), T().Line1));
  }
}

}  // namespace
}  // namespace quorvix
