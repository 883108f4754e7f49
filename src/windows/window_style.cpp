#include "windows/window_style.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "windows/text_box.h"
#include "windows/twips.h"

namespace quorvix {

QColor ToColour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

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

QFont LayoutFont(const FontSetting& setting) {
  QFont font(QString::fromLatin1(setting.family));
  font.setPointSizeF(setting.points);
  font.setBold(setting.bold);
  return font;
}

void InstallFontSubstitutes() {
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

namespace {

// A push button whose focus shows as a black ring two pixels wide just inside its edge:
// black stands out from the button's face and from any ground the tables give (at
// least 4.4:1 against teal), where the style's own dotted line hardly shows.
class FocusRingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, kFocusRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = kFocusRingWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }
};

QWidget* MakeControl(QWidget* parent, ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox: return new TextBox(parent);
    case ControlKind::Button: return new FocusRingButton(parent);
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      return label;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<QWidget*> BuildControls(QWidget* parent, std::span<const ControlRow> rows) {
  std::vector<QWidget*> made;
  for (const ControlRow& row : rows) {
    QWidget* w = MakeControl(parent, row.kind);
    w->setObjectName(QLatin1String(row.name));
    w->setGeometry(TwipsRect(row.box));
    if (row.background && row.text)
      SetColours(w, ToColour(*row.background), ToColour(*row.text));
    else if (row.background)
      SetBackground(w, ToColour(*row.background));
    if (row.font.family != nullptr) w->setFont(LayoutFont(row.font));
    made.push_back(w);
  }
  // Qt stacks later children above earlier ones; the tables want the reverse.
  for (auto it = made.rbegin(); it != made.rend(); ++it) (*it)->raise();

  std::vector<std::pair<int, QWidget*>> stops;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].tabIndex != kNoTabStop) stops.emplace_back(rows[i].tabIndex, made[i]);
  std::sort(stops.begin(), stops.end());
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
  return made;
}

}  // namespace quorvix
