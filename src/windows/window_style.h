#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "windows/control_tables.h"

namespace quorvix {

// Colours and fonts as the control tables (control_tables.h) give them.
QColor ToColour(const Rgb& rgb);
void SetBackground(QWidget* widget, const QColor& colour);
void SetColours(QWidget* widget, const QColor& background, const QColor& text);
// A font asked for by its layout name; fontconfig (or the substitutes below) finds it.
QFont LayoutFont(const FontSetting& setting);
// Fonts of the tables that Linux desktops lack, mapped to metric-compatible ones.
void InstallFontSubstitutes();

// The width of the ring that marks the focused button, in pixels of the layout: two
// pixels of the screen or more at any scale.
inline constexpr int kFocusRingWidth = 2;

// Makes the controls of a table in `parent`: kind, name, rectangle, colours and font
// of each row, stacked and tab-ordered as the table says. Returns them in table order.
std::vector<QWidget*> BuildControls(QWidget* parent, std::span<const ControlRow> rows);

// The control of that name among those BuildControls made. A table without it, or
// with a row of another kind, is a fault of the program: it throws std::logic_error.
template <typename T>
T* Control(const std::vector<QWidget*>& controls, const char* name) {
  for (QWidget* w : controls) {
    if (w->objectName() != QLatin1String(name)) continue;
    if (auto* control = qobject_cast<T*>(w)) return control;
    throw std::logic_error(std::string("the control ") + name + " is a " + w->metaObject()->className() + ", not a " +
                           T::staticMetaObject.className());
  }
  throw std::logic_error(std::string("no control is named ") + name);
}

}  // namespace quorvix
