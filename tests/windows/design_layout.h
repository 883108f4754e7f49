#pragma once

// Both windows as the design gives them, typed here from its control tables, so that
// the layout tests do not read the tables the windows are built from. Rectangles are
// in twips; a pixel is 15 of them, rounded to the nearest.

#include <QColor>
#include <QRect>
#include <optional>
#include <vector>

namespace quorvix::testing {

enum class DesignKind { TextBox, Button, Label };

struct DesignFont {
  const char* family;
  double points;
  bool bold;
};

struct DesignControl {
  const char* name;
  DesignKind kind;
  int left, top, width, height;
  std::optional<QColor> background;
  std::optional<QColor> text;
  std::optional<DesignFont> font;
  int tab;  // -1: takes no focus
};

constexpr int PixelsOf(int twips) { return (twips + 7) / 15; }

inline QRect DesignPixels(int left, int top, int width, int height) {
  return QRect(PixelsOf(left), PixelsOf(top), PixelsOf(width), PixelsOf(height));
}

inline QRect DesignPixels(const DesignControl& c) { return DesignPixels(c.left, c.top, c.width, c.height); }

inline const QColor kWhite{255, 255, 255}, kBlack{0, 0, 0}, kCyan{0, 255, 255}, kRed{255, 0, 0};

// The reader window: at left 1005, top 990 on the screen, a client area of 7455 × 5895.
inline constexpr int kReaderLeft = 1005, kReaderTop = 990, kReaderWidth = 7455, kReaderHeight = 5895;

inline const std::vector<DesignControl> kReaderDesign{
    {"NoteBox", DesignKind::TextBox, 360, 240, 6735, 4215, kWhite, kBlack, std::nullopt, 4},
    {"NoteButton", DesignKind::Button, 2880, 5280, 1695, 375, std::nullopt, std::nullopt, std::nullopt, 0},
    {"LexBox", DesignKind::TextBox, 360, 4440, 6735, 615, kCyan, kBlack, std::nullopt, -1},
    {"ForButton", DesignKind::Button, 6120, 5280, 855, 435, std::nullopt, std::nullopt,
     DesignFont{"MS Sans Serif", 18, true}, 1},
    {"RevButton", DesignKind::Button, 480, 5280, 855, 435, std::nullopt, std::nullopt,
     DesignFont{"MS Sans Serif", 18, true}, 2},
    {"LatinTextBox", DesignKind::TextBox, 360, 240, 6735, 4215, kWhite, kBlack, DesignFont{"MS Sans Serif", 9.75, true},
     3},
};

// The title window: at left 1110, top 675, 7230 × 5640, all of it client area.
inline constexpr int kTitleLeft = 1110, kTitleTop = 675, kTitleWidth = 7230, kTitleHeight = 5640;

// Line1 stands 30 twips taller than the design's 375 (two pixels): its 18-point line is
// 27 pixels high, and the tail of its Q would be clipped on a doubled screen.
inline const std::vector<DesignControl> kTitleDesign{
    {"ContinueButton", DesignKind::Button, 5640, 4680, 975, 495, std::nullopt, std::nullopt, std::nullopt, 0},
    {"QuitButton", DesignKind::Button, 600, 4680, 975, 495, std::nullopt, std::nullopt, std::nullopt, 1},
    {"Picture1", DesignKind::Label, 1560, 1680, 4095, 2295, kWhite, std::nullopt, std::nullopt, -1},
    {"Line2", DesignKind::Label, 3120, 600, 615, 255, kWhite, kBlack, DesignFont{"MS Sans Serif", 8.25, false}, -1},
    {"CopyriteBox", DesignKind::Label, 2520, 4440, 2175, 975, kWhite, kBlack, std::nullopt, -1},
    {"TopBorder", DesignKind::Label, 120, 0, 7215, 135, kCyan, std::nullopt, std::nullopt, -1},
    {"LeftBorder", DesignKind::Label, 0, 0, 135, 5655, kCyan, std::nullopt, std::nullopt, -1},
    {"BottomBorder", DesignKind::Label, 120, 5520, 7215, 135, kCyan, std::nullopt, std::nullopt, -1},
    {"RightBorder", DesignKind::Label, 7080, 120, 135, 5415, kCyan, std::nullopt, std::nullopt, -1},
    {"Line4", DesignKind::Label, 120, 1080, 6975, 255, kWhite, kBlack, std::nullopt, -1},
    {"Line3", DesignKind::Label, 120, 840, 6975, 375, kWhite, kBlack, DesignFont{"MS Sans Serif", 9.75, true}, -1},
    {"Line1", DesignKind::Label, 240, 240, 6735, 375 + 30, kWhite, kRed, DesignFont{"Times New Roman", 18, true}, -1},
};

}  // namespace quorvix::testing
