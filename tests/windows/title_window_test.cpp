#include "windows/title_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "captions/caption_texts.h"
#include "widget_fixture.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"

namespace quorvix {
namespace {

using testing::ExitStatusOf;
using testing::FableFile;

class TitleWindowTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder.Write("quorvix.txt", FableFile(31));
  }
  TitleWindow& T() { return program->Title(); }
  ReaderWindow& R() { return program->Reader(); }
  void Perge() { QTest::mouseClick(T().ContinueButton, Qt::LeftButton); }
  void Exitus() { R().ChooseExit->trigger(); }
  // Exactly one of the two windows is on screen.
  void ExpectOnShow(QWidget* shown) {
    EXPECT_EQ(T().isVisible(), shown == &T());
    EXPECT_EQ(R().isVisible(), shown == &R());
  }
  // The controls in the design's order.
  std::vector<QWidget*> Table() {
    TitleWindow& t = T();
    return {t.ContinueButton, t.QuitButton,   t.Picture1,    t.Line2, t.CopyriteBox, t.TopBorder,
            t.LeftBorder,     t.BottomBorder, t.RightBorder, t.Line4, t.Line3,       t.Line1};
  }
};

TEST_F(TitleWindowTest, StartsOnTheTitleWithFableOneBehindIt) {
  Start();
  EXPECT_TRUE(fatal.empty());
  ExpectOnShow(&T());
  EXPECT_EQ(program->State().Language, Language::Latin);
  EXPECT_EQ(program->Variables().CurrentFable, 1);
  EXPECT_EQ(R().windowTitle().toStdString(), "QUORVIX LIBER I   FABULA  1");
  EXPECT_EQ(R().LatinTextBox->Text(), "Fabula 1\r\nline two of 1\r\n");
  EXPECT_EQ(T().Line1->text().toStdString(), "LIBER  I  FABULARUM  QUORVIX");
  EXPECT_EQ(T().Line2->text().toStdString(), "cum");
  EXPECT_EQ(T().Line3->text().toStdString(), "NOTIS ET SIGNIFICATIONIBUS");
  EXPECT_EQ(T().ContinueButton->text().toStdString(), "&Perge");
  EXPECT_EQ(T().QuitButton->text().toStdString(), "&Desiste");
}

TEST_F(TitleWindowTest, NoticeIsFourCrLfLinesFromTheCopyrightSign) {
  Start();
  const std::string notice = T().Notice();
  ASSERT_EQ(notice.rfind("\u00A9", 0), 0u) << notice;
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = notice.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(notice.substr(start, end - start));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(notice.size(), lines[0].size() + lines[1].size() + lines[2].size() + lines[3].size() + 8);
  for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_NE(lines[1].find('@'), std::string::npos) << "an e-mail address: " << lines[1];
  // On screen the pairs are plain line breaks.
  EXPECT_FALSE(T().CopyriteBox->text().contains('\r'));
}

TEST_F(TitleWindowTest, LayoutIsTheDesigns) {
  Start();
  testing::ExpectDesignLayout(&T(), testing::kTitleDesign);
  std::vector<QWidget*> table = Table();
  ASSERT_EQ(table.size(), testing::kTitleDesign.size());
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i]->objectName(), testing::kTitleDesign[i].name);
  EXPECT_EQ(T().objectName(), "Titlepg");
  // Twips round to the nearest pixel.
  EXPECT_EQ(T().size(), QSize(testing::PixelsOf(testing::kTitleWidth), testing::PixelsOf(testing::kTitleHeight)));
  EXPECT_EQ(T().size(), QSize(482, 376));
  EXPECT_EQ(T().Line1->geometry(), QRect(16, 16, 449, 27));
  EXPECT_EQ(T().minimumSize(), T().maximumSize());
  EXPECT_EQ(T().pos(), QPoint(testing::PixelsOf(testing::kTitleLeft), testing::PixelsOf(testing::kTitleTop)));
  EXPECT_TRUE(T().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(T().palette().color(QPalette::Window), QColor(Qt::white));
  for (QLabel* bar : {T().TopBorder, T().LeftBorder, T().BottomBorder, T().RightBorder}) {
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(0, 255, 255)) << bar->objectName().toStdString();
    EXPECT_TRUE(bar->text().isEmpty());
  }
  for (QLabel* label : {T().Line1, T().Line2, T().Line3, T().Line4})
    EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop) << label->objectName().toStdString();
  EXPECT_EQ(T().CopyriteBox->alignment(), Qt::AlignLeft | Qt::AlignTop);
  // Where the stacking shows: the side bars over the ends of Line3 and Line4, Line4 over Line3.
  EXPECT_EQ(T().childAt(8, 60), T().LeftBorder);
  EXPECT_EQ(T().childAt(472, 76), T().RightBorder);
  EXPECT_EQ(T().childAt(240, 76), T().Line4);
  EXPECT_EQ(T().childAt(240, 60), T().Line3);
}

TEST_F(TitleWindowTest, OnlyTheTwoButtonsTakeTheFocusContinueFirst) {
  Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&T()));
  EXPECT_EQ(QApplication::focusWidget(), T().ContinueButton);
  QTest::keyClick(T().ContinueButton, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), T().QuitButton);
  QTest::keyClick(T().QuitButton, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), T().ContinueButton);
  QTest::keyClick(T().ContinueButton, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), T().QuitButton);
  for (QWidget* w : Table()) {
    bool button = w == T().ContinueButton || w == T().QuitButton;
    EXPECT_EQ(w->focusPolicy() != Qt::NoFocus, button) << w->objectName().toStdString();
  }
  // The picture passes the mouse by: a press on it reaches the window, not the box.
  EXPECT_TRUE(T().Picture1->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(T().childAt(T().Picture1->geometry().center()), nullptr);
}

TEST_F(TitleWindowTest, PergeAndExitusSwapWindowsAndKeepTheReaderAsItWas) {
  Start();
  const std::string notice = T().Notice();
  Perge();
  ExpectOnShow(&R());
  QTest::mouseClick(R().ForButton, Qt::LeftButton);
  QTest::mouseClick(R().ForButton, Qt::LeftButton);
  QTest::mouseClick(R().NoteButton, Qt::LeftButton);
  R().LexBox->SetText("lupus, lupi, m.\r\n");
  // Anything opened again from here on would fail.
  std::filesystem::rename(folder.Path() / "quorvix.txt", folder.Path() / "away.txt");
  Exitus();
  ExpectOnShow(&T());
  Perge();
  ExpectOnShow(&R());
  EXPECT_TRUE(fatal.empty());
  EXPECT_EQ(program->Variables().CurrentFable, 3);
  EXPECT_EQ(program->State().ViewMode, ViewMode::Notes);
  EXPECT_FALSE(R().NoteBox->isHidden());
  EXPECT_TRUE(R().LatinTextBox->isHidden());
  EXPECT_EQ(R().NoteBox->Text(), "notes 3 f\u00E2bula\r\n");
  EXPECT_EQ(R().LexBox->Text(), "lupus, lupi, m.\r\n");
  EXPECT_EQ(R().windowTitle().toStdString(), "QUORVIX LIBER I   FABULA  3");
  // The fable file is still open where it was: back in place unchanged, the next fable reads on.
  std::filesystem::rename(folder.Path() / "away.txt", folder.Path() / "quorvix.txt");
  QTest::mouseClick(R().ForButton, Qt::LeftButton);
  EXPECT_EQ(R().NoteBox->Text(), "notes 4 f\u00E2bula\r\n");
  EXPECT_TRUE(fatal.empty());
  // The title window kept its captions and notice.
  Exitus();
  EXPECT_EQ(T().Line1->text().toStdString(), "LIBER  I  FABULARUM  QUORVIX");
  EXPECT_EQ(T().Notice(), notice);
}

TEST_F(TitleWindowTest, AccessKeysPressTheButtons) {
  Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&T()));
  // An access key presses its button as a click does, after a short animation.
  QTest::keyClick(&T(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return R().isVisible(); }, 2000));
  ExpectOnShow(&R());
  Exitus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&T()));
  EXPECT_EQ(ExitStatusOf([&] { QTest::keyClick(&T(), Qt::Key_D, Qt::AltModifier); }), 0);
}

TEST_F(TitleWindowTest, DesisteEndsTheProgramBeforeTheReaderWasVisited) {
  Start();
  EXPECT_EQ(ExitStatusOf([&] { QTest::mouseClick(T().QuitButton, Qt::LeftButton); }), 0);
}

TEST_F(TitleWindowTest, DesisteEndsTheProgramAfterTheReaderWasVisited) {
  Start();
  Perge();
  QTest::mouseClick(R().ForButton, Qt::LeftButton);
  Exitus();
  EXPECT_EQ(ExitStatusOf([&] { QTest::mouseClick(T().QuitButton, Qt::LeftButton); }), 0);
}

TEST_F(TitleWindowTest, ClosedByTheDesktopTheProgramEndsWithStatusZero) {
  Start();
  EXPECT_EQ(ExitStatusOf([&] { T().close(); }), 0);
}

TEST_F(TitleWindowTest, CaptionsFitTheirControlsInBothLanguages) {
  Start();
  auto fits = [](QWidget* w, const QString& text, int spare) {
    QFontMetrics metrics(w->font());
    QStringList lines = text.split('\n');
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    EXPECT_LE(widest + spare, w->contentsRect().width()) << w->objectName().toStdString() << ": " << text.toStdString();
    // Every line starts inside.
    EXPECT_LE((lines.size() - 1) * metrics.lineSpacing() + metrics.ascent(), w->contentsRect().height())
        << w->objectName().toStdString();
  };
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    for (QLabel* label : {T().Line1, T().Line2, T().Line3, T().Line4}) fits(label, label->text(), 0);
    for (QPushButton* button : {T().ContinueButton, T().QuitButton})
      fits(button, QString(button->text()).remove('&'), 8);
    // The trailing line break makes an empty last line, which may fall outside.
    fits(T().CopyriteBox, T().CopyriteBox->text().chopped(1), 0);
    QTest::keyClick(T().ContinueButton, Qt::Key_F5);
  }
}

bool SameColour(const QImage& image, QRect area, QRgb colour, QPoint* where) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != colour) {
        *where = {x, y};
        return false;
      }
  return true;
}

TEST_F(TitleWindowTest, DrawsTheCyanFrameAndTheFramedIllustration) {
  Start();
  const QImage shot = T().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), QSize(482, 376));
  const QRgb cyan = qRgb(0, 255, 255), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
  struct Area {
    const char* what;
    QRect rect;
    QRgb colour;
  };
  const Area areas[] = {
      // The bars, unbroken where they lie over the ends of Line3 and Line4; the window
      // clips the top and bottom bars at its right edge and the bottom bar at 8 rows.
      {"top bar", {0, 0, 482, 9}, cyan},
      {"left bar", {0, 0, 9, 376}, cyan},
      {"bottom bar", {0, 368, 482, 8}, cyan},
      {"right bar", {472, 0, 9, 376}, cyan},
      // The right bar stops one pixel short of the edge.
      {"last column between the bars", {481, 9, 1, 359}, white},
      {"ground left of the picture", {9, 100, 95, 190}, white},
      {"ground right of the picture", {377, 100, 95, 200}, white},
      {"ground under the picture", {120, 265, 240, 30}, white},
      {"picture frame, top", {104, 112, 273, 1}, black},
      {"picture frame, bottom", {104, 264, 273, 1}, black},
      {"picture frame, left", {104, 112, 1, 153}, black},
      {"picture frame, right", {376, 112, 1, 153}, black},
      {"picture ground right of the illustration", {368, 113, 8, 151}, white},
  };
  for (const Area& area : areas) {
    QPoint where;
    EXPECT_TRUE(SameColour(shot, area.rect, area.colour, &where))
        << area.what << " at " << where.x() << "," << where.y() << ": " << std::hex << shot.pixel(where);
  }
  const QImage illustration = QImage(":/quorvix/illustration.bmp").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(illustration.size(), QSize(263, 151));
  EXPECT_EQ(shot.copy(105, 113, 263, 151), illustration);
  // The title is drawn in red somewhere on Line1.
  bool red = false;
  for (int y = 16; y < 41 && !red; ++y)
    for (int x = 16; x < 465 && !red; ++x) red = shot.pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_TRUE(red);
}

// Little-endian fields of a file's header.
class Header {
 public:
  explicit Header(const char* path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t Size() const { return bytes_.size(); }
  std::uint32_t At(std::size_t offset, int width) const {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes_.at(offset + i));
    return value;
  }

 private:
  std::vector<char> bytes_;
};

TEST(TitleAssets, IllustrationIsA263By151GreyBitmapOf16Colours) {
  Header bmp(QUORVIX_ASSETS_DIR "/illustration.bmp");
  ASSERT_GT(bmp.Size(), 54u + 64u);
  EXPECT_EQ(bmp.At(0, 2), 0x4D42u);  // "BM"
  EXPECT_EQ(bmp.At(2, 4), bmp.Size());
  EXPECT_EQ(bmp.At(14, 4), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(bmp.At(18, 4), 263u);
  EXPECT_EQ(bmp.At(22, 4), 151u);
  EXPECT_EQ(bmp.At(26, 2), 1u);
  EXPECT_EQ(bmp.At(28, 2), 4u);  // bits per pixel
  EXPECT_EQ(bmp.At(30, 4), 0u);  // BI_RGB: no compression
  const std::uint32_t rowBytes = (263 * 4 + 31) / 32 * 4;
  EXPECT_EQ(bmp.At(10, 4), 54u + 16 * 4);
  EXPECT_EQ(bmp.Size(), 54u + 16 * 4 + rowBytes * 151);
  // The standard 16-colour palette; each entry is the bytes blue, green, red, 0.
  const std::array<std::uint32_t, 16> standard{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                               0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(bmp.At(54 + 4 * i, 4), standard[i]) << "palette entry " << i;
  }
  // Black and greys on white: every pixel grey, most of them white, some black.
  const QImage image(QUORVIX_ASSETS_DIR "/illustration.bmp");
  ASSERT_EQ(image.size(), QSize(263, 151));
  int whites = 0, blacks = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QRgb p = image.pixel(x, y);
      ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
      whites += p == qRgb(255, 255, 255);
      blacks += p == qRgb(0, 0, 0);
    }
  EXPECT_GT(whites, image.width() * image.height() / 2);
  EXPECT_GT(blacks, 0);
}

TEST(TitleAssets, IconIsA32By32SixteenColourIco) {
  Header ico(QUORVIX_ASSETS_DIR "/quorvix.ico");
  ASSERT_GT(ico.Size(), 22u + 40u);
  EXPECT_EQ(ico.At(0, 2), 0u);
  EXPECT_EQ(ico.At(2, 2), 1u);  // an icon, not a cursor
  ASSERT_GE(ico.At(4, 2), 1u);
  EXPECT_EQ(ico.At(6, 1), 32u);
  EXPECT_EQ(ico.At(7, 1), 32u);
  EXPECT_EQ(ico.At(8, 1), 16u);  // colours
  const std::uint32_t imageOffset = ico.At(18, 4);
  ASSERT_LE(imageOffset + ico.At(14, 4), ico.Size());
  EXPECT_EQ(ico.At(imageOffset, 4), 40u);
  EXPECT_EQ(ico.At(imageOffset + 4, 4), 32u);
  EXPECT_EQ(ico.At(imageOffset + 8, 4), 64u);  // the colour image and its mask
  EXPECT_EQ(ico.At(imageOffset + 14, 2), 4u);  // bits per pixel
}

TEST_F(TitleWindowTest, PicturesComeFromTheResourcesAndTheIconLoads) {
  Start();
  EXPECT_EQ(QImage(":/quorvix/quorvix.ico").size(), QSize(32, 32));
  EXPECT_EQ(T().Picture1->pixmap().size(), QSize(263, 151));
  EXPECT_TRUE(R().windowIcon().availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
}

}  // namespace
}  // namespace quorvix
