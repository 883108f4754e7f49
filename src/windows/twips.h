#pragma once

#include <QRect>

#include "windows/control_tables.h"

namespace quorvix {

// The control tables give rectangles in twips; at 96 dots per inch a pixel is 15 of
// them. Qt scales device-independent pixels for high-density screens itself.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline QRect TwipsRect(const TwipsBox& box) {
  return QRect(TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width), TwipsToPixels(box.height));
}

inline QSize TwipsSize(const TwipsBox& box) { return QSize(TwipsToPixels(box.width), TwipsToPixels(box.height)); }

inline QPoint TwipsPosition(const TwipsBox& box) { return QPoint(TwipsToPixels(box.left), TwipsToPixels(box.top)); }

}  // namespace quorvix
