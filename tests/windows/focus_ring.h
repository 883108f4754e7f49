#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "windows/window_style.h"

namespace quorvix::testing {

// WCAG's relative luminance and contrast ratio.
inline double Luminance(QRgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `button`, focused, shows a ring at least two device pixels wide along each side that
// has a contrast of at least 3:1 with the button's face and with `ground`; unfocused
// (the focus on `elsewhere`), it shows none.
inline void ExpectFocusRing(QPushButton* button, QWidget* elsewhere, QRgb ground) {
  SCOPED_TRACE(button->objectName().toStdString());
  button->setFocus();
  ASSERT_TRUE(button->hasFocus());
  const QImage focused = button->grab().toImage();
  elsewhere->setFocus();
  ASSERT_FALSE(button->hasFocus());
  const QImage unfocused = button->grab().toImage();
  const int ring = static_cast<int>(std::lround(kFocusRingWidth * focused.devicePixelRatio()));
  EXPECT_GE(ring, 2);
  const int w = focused.width(), h = focused.height();
  const QRgb face = unfocused.pixel(w / 6, h / 2);
  for (int d = 0; d < ring; ++d)
    for (QPoint p : {QPoint(w / 2, d), QPoint(w / 2, h - 1 - d), QPoint(d, h / 2), QPoint(w - 1 - d, h / 2)}) {
      EXPECT_GE(Contrast(focused.pixel(p), face), 3.0) << p.x() << "," << p.y();
      EXPECT_GE(Contrast(focused.pixel(p), ground), 3.0) << p.x() << "," << p.y();
      EXPECT_NE(focused.pixel(p), unfocused.pixel(p)) << p.x() << "," << p.y();
    }
}

}  // namespace quorvix::testing
