#include "windows/compendia_window.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quorvix {

CompendiaWindow::CompendiaWindow(QWidget* parent) : QDialog(parent), text_(new QTextEdit(this)) {
  setObjectName("Compendia");
  setModal(false);
  text_->setObjectName("CompendiaText");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  text_->setAcceptRichText(false);
  text_->setUndoRedoEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  const QFontMetrics metrics(text_->font());
  // Wide enough for the longest key beside its meaning, tall enough for a good part of the list.
  text_->setTabStopDistance(metrics.horizontalAdvance(QStringLiteral("Alt+\u2192, Ctrl+PageDown  ")));
  resize(metrics.horizontalAdvance(QLatin1Char('x')) * 100, metrics.height() * 34);
}

void CompendiaWindow::SetContents(const std::string& title, const std::string& text) {
  setWindowTitle(QString::fromStdString(title));
  text_->setAccessibleName(windowTitle());
  text_->setPlainText(QString::fromStdString(text));
  // A line with a meaning hangs: what runs over goes on under the meaning, not under the key.
  const qreal column = text_->tabStopDistance();
  QTextCursor cursor(text_->document());
  for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
    if (!block.text().contains(QLatin1Char('\t'))) continue;
    QTextBlockFormat hanging = block.blockFormat();
    hanging.setLeftMargin(column);
    hanging.setTextIndent(-column);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(hanging);
  }
}

std::string CompendiaWindow::Contents() const { return text_->toPlainText().toStdString(); }

}  // namespace quorvix
