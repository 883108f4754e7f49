#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace quorvix {

// Colours and fonts as the layouts give them.
void SetBackground(QWidget* widget, const QColor& colour);
void SetColours(QWidget* widget, const QColor& background, const QColor& text);
// A font asked for by its layout name; fontconfig (or the substitutes below) finds it.
QFont LayoutFont(const char* family, double pointSize, bool bold);
// Fonts of the layouts that Linux desktops lack, mapped to metric-compatible ones.
void InstallFontSubstitutes();

}  // namespace quorvix
