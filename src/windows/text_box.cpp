#include "windows/text_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "windows/platform.h"

namespace quorvix {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setUndoRedoEnabled(false);
}

void TextBox::SetText(const std::string& text) { setPlainText(ToDisplay(text)); }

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
    emit clicked();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  // The release that follows ends the double-click, not a new click.
  pressedInside_ = false;
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace quorvix
