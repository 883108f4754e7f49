#include "windows/text_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "windows/platform.h"

namespace quorvix {
namespace {

bool IsBreak(QChar c) {
  return c == QChar(' ') || c == QChar('\t') || c == QChar('\n') || c == QChar('\r') || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator;
}

}  // namespace

class LineNumberMargin : public QWidget {
 public:
  explicit LineNumberMargin(TextBox* box) : QWidget(box), box_(box) {
    setObjectName("LineNumbers");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* event) override { box_->PaintLineNumbers(event); }

 private:
  TextBox* box_;
};

namespace {

// Every fifth line carries its number, as the handout numbers its lines.
constexpr int kNumberedEvery = 5;

bool IsForeignBreak(QChar c) {
  return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar('\f') || c == QChar('\v');
}

}  // namespace

QString WithoutForeignBreaks(QString text) {
  for (QChar& c : text)
    if (IsForeignBreak(c)) c = QChar::ReplacementCharacter;
  return text;
}

qsizetype LongestUnbrokenRun(QStringView text) {
  qsizetype longest = 0, run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsBreak(text[i])) {
      run = 0;
    } else if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate()) {
      longest = std::max(longest, ++run);
    }
  }
  return longest;
}

QString BreakLongRuns(const QString& text) {
  if (LongestUnbrokenRun(text) <= kLongestRun) return text;
  QString broken;
  broken.reserve(text.size() + text.size() / kLongestRun);
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool secondHalf = c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate();
    if (IsBreak(c)) {
      run = 0;
    } else if (!secondHalf) {
      if (run == kLongestRun) {
        broken += QChar('\n');
        run = 0;
      }
      ++run;
    }
    broken += c;
  }
  return broken;
}

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent), usualWrap_(wordWrapMode()) {
  setTabChangesFocus(true);
  setUndoRedoEnabled(false);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int from, int /*removed*/, int added) { WrapAnywhereIfLongRun(from, added); });
}

void TextBox::SetText(const std::string& text) {
  setWordWrapMode(usualWrap_);
  asSet_ = ToDisplay(text);
  QString shown = WithoutForeignBreaks(asSet_);
  // A broken box is no text of the file's lines: what it shows is all it holds.
  if (longRuns_ == LongRuns::Break) asSet_ = shown = BreakLongRuns(shown);
  setPlainText(shown);
  if (!entryBox_) return;
  const QTextBlock first = document()->firstBlock();
  const QString lead = first.text();
  if (std::any_of(leadMarks_.begin(), leadMarks_.end(), [&](const QString& m) { return lead.startsWith(m); })) {
    QTextCursor cursor(first);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
  }
  FitScrollBar();
}

QString TextBox::LineAsSet(const QTextBlock& block) const { return asSet_.mid(block.position(), block.length() - 1); }

void TextBox::ShowLineNumbers() {
  if (margin_) return;
  margin_ = new LineNumberMargin(this);
  connect(this, &QPlainTextEdit::updateRequest, margin_, [this](const QRect& rect, int dy) {
    if (dy != 0)
      margin_->scroll(0, dy);
    else
      margin_->update(0, rect.y(), margin_->width(), rect.height());
  });
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { PlaceMargin(); });
  PlaceMargin();
}

int TextBox::MarginWidth() const {
  int digits = 1;
  for (int n = std::max(kNumberedEvery, blockCount()); n >= 10; n /= 10) ++digits;
  const QFontMetrics metrics(font());
  return metrics.horizontalAdvance(QString(digits, QChar('0'))) + metrics.horizontalAdvance(QChar('0'));
}

void TextBox::PlaceMargin() {
  // Measured once the box is on show: its font need not be found before.
  if (!margin_ || !isVisible()) return;
  const int width = MarginWidth();
  setViewportMargins(width, 0, 0, 0);
  const QRect inside = contentsRect();
  margin_->setGeometry(inside.left(), inside.top(), width, inside.height());
  margin_->update();
}

void TextBox::PaintLineNumbers(QPaintEvent* event) {
  QPainter painter(margin_);
  const QPalette& colours = palette();
  painter.fillRect(event->rect(), colours.color(QPalette::Base));
  QColor ink = colours.color(QPalette::Text);
  ink.setAlpha(160);
  painter.setPen(ink);
  QFont numbers = font();
  numbers.setBold(false);
  painter.setFont(numbers);
  const int gap = QFontMetrics(numbers).horizontalAdvance(QChar('0')) / 2;
  const int lineHeight = QFontMetrics(numbers).height();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    if (box.top() > event->rect().bottom()) break;
    const int n = block.blockNumber();
    if (!block.isVisible() || n == 0 || n % kNumberedEvery != 0 || box.bottom() < event->rect().top()) continue;
    painter.drawText(QRect(0, static_cast<int>(box.top()), margin_->width() - gap, lineHeight),
                     Qt::AlignRight | Qt::AlignTop, QString::number(n));
  }
}

int TextBox::TopLine() const { return firstVisibleBlock().blockNumber(); }

void TextBox::ShowLineAtTop(int line) {
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  // The scroll bar counts rows as the document does, lines not laid out yet as one row.
  verticalScrollBar()->setValue(block.firstLineNumber());
}

void TextBox::SetEntryBox(QStringList leadMarks) {
  entryBox_ = true;
  leadMarks_ = std::move(leadMarks);
  FitScrollBar();
}

bool TextBox::ScrollBarShown() const { return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }

void TextBox::FitScrollBar() {
  if (!entryBox_ || fitting_) return;
  fitting_ = true;
  // Measured without the bar, which would only narrow the lines and lengthen the text.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The line break after the last entry opens an empty line, which needs no room.
  const QTextBlock last = document()->lastBlock();
  const int room = viewport()->height();
  qreal height = 2 * document()->documentMargin();
  for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
    if (b == last && b.text().isEmpty() && b != document()->firstBlock()) break;
    height += blockBoundingRect(b).height();
    if (height > room) break;
  }
  const bool fits = height <= room;
  setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
  if (fits) verticalScrollBar()->setValue(0);
  fitting_ = false;
}

void TextBox::showEvent(QShowEvent* event) {
  QPlainTextEdit::showEvent(event);
  PlaceMargin();
}

void TextBox::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  PlaceMargin();
  if (entryBox_) FitScrollBar();
}

void TextBox::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    PlaceMargin();
    if (entryBox_) FitScrollBar();
  }
}

void TextBox::wheelEvent(QWheelEvent* event) {
  // Entries that fit do not move.
  if (entryBox_ && !ScrollBarShown()) {
    event->ignore();
    return;
  }
  QPlainTextEdit::wheelEvent(event);
}

void TextBox::WrapAnywhereIfLongRun(int from, int added) {
  if (wordWrapMode() == QTextOption::WrapAnywhere) return;
  const QTextBlock last = document()->findBlock(from + added);
  for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
    if (LongestUnbrokenRun(block.text()) > kLongestRun) {
      setWordWrapMode(QTextOption::WrapAnywhere);
      return;
    }
    if (block == last) return;
  }
}

std::string TextBox::Text() const { return FromDisplay(toPlainText()); }

std::string TextBox::SelText() const {
  QString selected = textCursor().selectedText();
  selected.replace(QChar::ParagraphSeparator, QChar('\n'));
  selected.replace(QChar::LineSeparator, QChar('\n'));
  return selected.toStdString();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (keyPressHandler) {
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    int code = enter ? KEY_RETURN : (event->text().isEmpty() ? -1 : event->text().at(0).unicode());
    if (code >= 0) {
      keyPressHandler(code);
      if (code == 0) {
        event->accept();
        return;
      }
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  pressedInside_ = true;
  QPlainTextEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  bool wasPressed = std::exchange(pressedInside_, false);
  if (wasPressed && event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
    emit Clicked();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  // The release that follows ends the double-click, not a new click.
  pressedInside_ = false;
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

}  // namespace quorvix
