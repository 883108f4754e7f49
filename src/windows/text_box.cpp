#include "windows/text_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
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
  const QString shown = ToDisplay(text);
  setPlainText(longRuns_ == LongRuns::Break ? BreakLongRuns(shown) : shown);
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
