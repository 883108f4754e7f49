#include <gtest/gtest.h>

#include <QTest>

#include "making/make_book.h"
#include "widget_fixture.h"
#include "windows/reader_window.h"
#include "windows/text_box.h"

namespace quorvix {
namespace {

// The reader opens a book that make-book made from a text of one's own, and a word whose
// reading is proposed leads its box marked "? ".
class MadeBookWindowTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    testing::TestFolder text;
    text.Write("fabula.txt", "Canis et Lupus\nLupus canem videt.\n");
    MakeBookOptions options;
    options.texts = {text.Path() / "fabula.txt"};
    options.output = folder.Path();  // empty, so make-book may write it
    options.collatinus = std::filesystem::path();
    options.bundled = QUORVIX_DATA_DIR;
    ASSERT_EQ(MakeBook(options).status, 0);
    Start();
    W().show();
    W().LatinTextBox->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
  }
  ReaderWindow& W() { return program->Reader(); }
  void DoubleClick(const char* word) {
    int at = W().LatinTextBox->toPlainText().indexOf(QString::fromUtf8(word));
    ASSERT_GE(at, 0) << word;
    QTextCursor c(W().LatinTextBox->document());
    c.setPosition(at + 2);
    QTest::mouseDClick(W().LatinTextBox->viewport(), Qt::LeftButton, {}, W().LatinTextBox->cursorRect(c).center());
  }
};

TEST_F(MadeBookWindowTest, AProposalLeadsTheBoxMarkedWithAQuestionMark) {
  DoubleClick("Canis");
  std::string box = W().LexBox->Text();
  EXPECT_EQ(box.rfind("? canis, canis, m.", 0), 0u) << box;
  EXPECT_NE(box.find("can\u00F4, canere, cecin\u00EE, cantum, v."), std::string::npos) << box;
  DoubleClick("canem");  // a confirmed reading leads as always
  box = W().LexBox->Text();
  EXPECT_EQ(box.rfind("\u00BB canis, canis, m.", 0), 0u) << box;
  EXPECT_TRUE(fatal.empty());
}

}  // namespace
}  // namespace quorvix
