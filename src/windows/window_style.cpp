#include "windows/window_style.h"

#include <QPalette>
#include <QWidget>

namespace quorvix {

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette palette = widget->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, background);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QFont LayoutFont(const char* family, double pointSize, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

void InstallFontSubstitutes() {
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

}  // namespace quorvix
