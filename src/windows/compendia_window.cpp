#include "windows/compendia_window.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quorvix {

CompendiaWindow::CompendiaWindow(QWidget* parent) : QDialog(parent), text_(new QPlainTextEdit(this)) {
  setObjectName("Compendia");
  setModal(false);
  text_->setObjectName("CompendiaText");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
}

std::string CompendiaWindow::Contents() const { return text_->toPlainText().toStdString(); }

}  // namespace quorvix
