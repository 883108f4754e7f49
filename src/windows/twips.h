#pragma once

#include <QRect>

namespace quorvix {

// Layouts are given in twips; at 96 dots per inch a pixel is 15 of them. Qt scales
// device-independent pixels for high-density screens itself.
inline constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace quorvix
